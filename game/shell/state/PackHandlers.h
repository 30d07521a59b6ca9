#pragma once

#include "game/shell/state/CS_ComponentBaseClass.h"

namespace wb::game {

/// A catalogue of packs that are sold for money. A pack's id is the name of its button in the store ("coinpack1").
/// An unknown id throws SaveDataError, except in `GetPackWithId`.
class PackHandler : public CS_ComponentBaseClass {
public:
    void Init();
    bool Serialize() override;

    /// Null when there is none.
    const SaveTable* GetPackWithId(std::string_view productId) const;

    int GetWorthOfPack(std::string_view productId) const;

    /// The price as it is shown.
    std::string GetCostOfPack(std::string_view productId) const;
    void SetPackIsPurchased(std::string_view productId);

protected:
    /// The file of one kind of pack, and its keys.
    struct Layout {
        std::string_view file, list, productId, worth, cost, purchased;
    };

    explicit PackHandler(const Layout& layout) : m_layout(layout) {}

    const SaveList& Packs() const { return m_packs; }

private:
    void Validate(const SaveTable& table) const override;

    const SaveTable& Pack(std::string_view productId) const;

    Layout m_layout;
    SaveList m_packs;
};

class CS_BuyCoinsHandler final : public PackHandler {
public:
    CS_BuyCoinsHandler();
    const SaveList& CoinPacksList() const { return Packs(); }
};

class CS_BuyGemsHandler final : public PackHandler {
public:
    CS_BuyGemsHandler();
    const SaveList& GemsPacksList() const { return Packs(); }
};

}  // namespace wb::game
