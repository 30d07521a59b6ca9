/*
 * Loads the table of alert kinds from a JSON resource and searches it in order, by name or by id.
 */
#include "game/shell/UserInterfaces/AlertSystem/AlertDataHolder.h"

#include "engine/codec/Json.h"
#include "engine/log/Log.h"
#include "engine/storage/Resources.h"

namespace wb::game {

AlertDataHolder AlertDataHolder::Load() {
    const std::string text = storage::ReadTextResource("AlertData/AlertDataHolder").value_or("");
    const json::Value file = json::TryParse(text, {.allowComments = true}).value_or(nullptr);
    // A missing resource, text that does not parse and a missing array all end here. The load
    // still goes on, to return a table without entries.
    if (!file["m_AlertDatabase"].IsArray()) {
        log::Error(
            "Scriptable Asset by name AlertDataHolderNot found under "
            "VQPlugins/UserInterfaces/AlertSystem/Resources/AlertData");
    }
    AlertDataHolder database;
    for (const json::Value& entry : file["m_AlertDatabase"].Items()) {
        // A negative number wraps around: -1 is stored as 4294967295.
        const auto number = [&](std::string_view key) { return static_cast<std::uint32_t>(entry[key].AsInt()); };
        // The order must match the fields of `AlertInfo`; the three numbers share a type, so a
        // swap would still compile.
        database.m_AlertDatabase.push_back({entry["m_AlertScriptName"].AsString(), number("m_Id"),
                                            number("m_EntryAnimation"), number("m_ExitAnimation")});
    }
    return database;
}

std::uint32_t AlertDataHolder::GetAlertIDFromName(std::string_view inAlertName) const {
    const auto entry = std::ranges::find(m_AlertDatabase, inAlertName, &AlertInfo::m_AlertScriptName);
    // 0 can also be a listed id, in which case unlisted kinds get that entry's animations.
    return entry != m_AlertDatabase.end() ? entry->m_Id : 0;
}

AlertDataHolder::AlertInfo AlertDataHolder::WithId(std::uint32_t id) const {
    const auto entry = std::ranges::find(m_AlertDatabase, id, &AlertInfo::m_Id);
    return entry != m_AlertDatabase.end() ? *entry : AlertInfo{};
}

}  // namespace wb::game
