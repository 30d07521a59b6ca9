/*
 * Answers what each jet ski costs, which level unlocks it and whether it is bought, from a list
 * loaded by Init and written back by Serialize. The getters all go through GetItemProperties,
 * which rejects item types that have no list.
 */
#include "game/shell/state/CS_StoreHandler.h"

namespace wb::game {

using namespace ControlSystemConstants;

void CS_StoreHandler::Init() {
    m_storeJetSkisList = LoadOwnFile("Store2.txt")[kStoreJetSkis].AsList();
}

void CS_StoreHandler::Validate(const SaveTable& table) const {
    for (const SaveValue& item : RequireJetSkiList(table, kStoreJetSkis)) {
        RequireExactInts(item.AsTable(), {kStoreItemValue, kStoreItemUnlockLevel});
        // Called only for its type check; the value is dropped.
        item[kStoreIsItemBought].AsBool();
    }
}

bool CS_StoreHandler::Serialize() {
    return Store(FilePath(), {{kStoreJetSkis, m_storeJetSkisList}});
}

const SaveList* CS_StoreHandler::GetStoreItemList(eStoreItemType itemType) const {
    return itemType == eStoreItemType::JetSkis ? &m_storeJetSkisList : nullptr;
}

const SaveTable& CS_StoreHandler::GetItemProperties(eStoreItemType type, int id) const {
    const SaveList* items = GetStoreItemList(type);
    Require(items != nullptr, "The store has no items of that type");
    return TableAt(*items, id);
}

int CS_StoreHandler::GetCostOfItem(eStoreItemType type, int id) const {
    return GetItemProperties(type, id)[kStoreItemValue].AsInt();
}

int CS_StoreHandler::GetLevelToUnlock(eStoreItemType type, int id) const {
    return GetItemProperties(type, id)[kStoreItemUnlockLevel].AsInt();
}

bool CS_StoreHandler::GetItemIsPurchased(eStoreItemType type, int id) const {
    return GetItemProperties(type, id)[kStoreIsItemBought].AsBool();
}

void CS_StoreHandler::SetItemIsPurchased(eStoreItemType type, int id) {
    // Dropping const is legal because the list is a non-const member and this method is non-const.
    // It only marks the item: no coins are taken, and the file changes at the next Serialize.
    const_cast<SaveTable&>(GetItemProperties(type, id)).Set(kStoreIsItemBought, true);
}

}  // namespace wb::game
