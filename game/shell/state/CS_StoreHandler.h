#pragma once

#include "game/shell/state/CS_ComponentBaseClass.h"

namespace wb::game {

/// What is on sale for coins. Only jet skis have items; asking for any other item throws SaveDataError.
class CS_StoreHandler final : public CS_ComponentBaseClass {
public:
    void Init();
    bool Serialize() override;

    const SaveList& StoreJetSkisList() const { return m_storeJetSkisList; }

    /// Null for a type without items.
    const SaveList* GetStoreItemList(eStoreItemType itemType) const;

    const SaveTable& GetItemProperties(eStoreItemType type, int id) const;
    int GetCostOfItem(eStoreItemType type, int id) const;
    int GetLevelToUnlock(eStoreItemType type, int id) const;
    bool GetItemIsPurchased(eStoreItemType type, int id) const;
    void SetItemIsPurchased(eStoreItemType type, int id);

private:
    void Validate(const SaveTable& table) const override;

    SaveList m_storeJetSkisList;
};

}  // namespace wb::game
