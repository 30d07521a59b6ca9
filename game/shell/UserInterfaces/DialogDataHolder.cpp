/*
 * Finds dialog settings by linear search, first the id for a class name, then the whole entry for
 * that id, returned as a copy.
 */
#include "game/shell/UserInterfaces/DialogDataHolder.h"

#include <algorithm>
#include <stdexcept>

namespace wb::game {

std::uint32_t DialogDataHolder::GetDialogIDFromName(std::string_view inDialogname) const {
    const auto entry = std::ranges::find(m_DialogDatabase, inDialogname, &DialogInfo::m_DialogScriptName);
    return entry == m_DialogDatabase.end() ? 0 : entry->m_Id;
}

DialogInfo DialogDataHolder::Entry(std::uint32_t id) const {
    // With priority 0 and no destruction on close, such a dialog shows at once and stays pooled.
    if (m_DialogDatabase.empty()) return {.m_DestroyOnClose = false};
    const auto entry = std::ranges::find(m_DialogDatabase, id, &DialogInfo::m_Id);
    if (entry == m_DialogDatabase.end()) throw std::out_of_range("The dialog database has no id " + std::to_string(id));
    return *entry;
}

}  // namespace wb::game
