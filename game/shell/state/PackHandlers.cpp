/*
 * Serves both pack catalogues with one set of methods, driven by the file name and keys that each
 * subclass passes in. Init fills the list from the file, lookups search it by product id, and a
 * purchase marks the entry in memory until Serialize stores the list.
 */
#include "game/shell/state/PackHandlers.h"

#include <fmt/format.h>

namespace wb::game {

using namespace ControlSystemConstants;

CS_BuyCoinsHandler::CS_BuyCoinsHandler()
    : PackHandler({"CoinsList2.txt", kBuyCoinsPackList, kBuyCoinsProductId, kBuyCoinsCoins, kBuyCoinsCost,
                   kBuyCoinsIsPurchased}) {}

CS_BuyGemsHandler::CS_BuyGemsHandler()
    : PackHandler(
          {"GemsList2.txt", kBuyGemsPackList, kBuyGemsProductId, kBuyGemsGems, kBuyGemsCost, kBuyGemsIsPurchased}) {}

void PackHandler::Init() {
    m_packs = LoadOwnFile(m_layout.file)[m_layout.list].AsList();
}

void PackHandler::Validate(const SaveTable& table) const {
    // The values are read only so that a missing or mistyped one is caught here. The purchased
    // flag is not among them, so a pack may lack it.
    for (const SaveValue& pack : table[m_layout.list].AsList()) {
        pack[m_layout.productId].AsText();
        pack[m_layout.worth].AsInt();
        pack[m_layout.cost].ToText();
    }
}

bool PackHandler::Serialize() {
    return Store(FilePath(), {{m_layout.list, m_packs}});
}

const SaveTable* PackHandler::GetPackWithId(std::string_view productId) const {
    for (const SaveValue& pack : m_packs) {
        // If two packs share an id, the first one wins.
        if (pack[m_layout.productId].AsText() == productId) return &pack.AsTable();
    }
    return nullptr;
}

const SaveTable& PackHandler::Pack(std::string_view productId) const {
    if (const SaveTable* pack = GetPackWithId(productId)) return *pack;
    throw SaveDataError(fmt::format("There is no pack '{}'", productId));
}

int PackHandler::GetWorthOfPack(std::string_view productId) const {
    return Pack(productId)[m_layout.worth].AsInt();
}

std::string PackHandler::GetCostOfPack(std::string_view productId) const {
    return Pack(productId)[m_layout.cost].ToText();
}

void PackHandler::SetPackIsPurchased(std::string_view productId) {
    // The cast is allowed because the entry lives in m_packs, which this non-const method may
    // change.
    const_cast<SaveTable&>(Pack(productId)).Set(m_layout.purchased, true);
}

}  // namespace wb::game
