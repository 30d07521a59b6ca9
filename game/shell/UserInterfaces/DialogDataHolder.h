#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/codec/Record.h"

namespace wb::game {

enum class CanvasType { eScreenSpaceCamera, eScreenSpaceOverlay, eWorldSpace };

/// The settings of one class of dialog.
struct DialogInfo {
    std::string m_DialogScriptName;
    std::uint32_t m_Id = 0;
    std::uint32_t m_Priority = 0;  // 0 shows at once; above 0 it queues, lower values first
    bool m_DestroyOnClose = true;
    std::uint32_t m_EntryAnimation = 0;
    std::uint32_t m_ExitAnimation = 0;
    CanvasType m_CanvasType = CanvasType::eScreenSpaceCamera;

    void Fields(json::Visitor& field) {
        field("m_DialogScriptName", m_DialogScriptName);
        field("m_Id", m_Id);
        field("m_Priority", m_Priority);
        field("m_DestroyOnClose", m_DestroyOnClose);
        field("m_EntryAnimation", m_EntryAnimation);
        field("m_ExitAnimation", m_ExitAnimation);
        field("m_CanvasType", m_CanvasType);
    }
};

/// The dialog database. Of two entries with one name or id, the first counts.
struct DialogDataHolder {
    std::vector<DialogInfo> m_DialogDatabase;

    void Fields(json::Visitor& field) { field("m_DialogDatabase", m_DialogDatabase); }

    /// 0 for a name that is not listed.
    std::uint32_t GetDialogIDFromName(std::string_view inDialogname) const;

    /// Everything is zero in an empty database; in any other an unknown id throws.
    DialogInfo Entry(std::uint32_t id) const;
    std::uint32_t GetDialogPriority(std::uint32_t id) const { return Entry(id).m_Priority; }
    bool CanDestroyDialog(std::uint32_t id) const { return Entry(id).m_DestroyOnClose; }
    CanvasType GetCanvasType(std::uint32_t id) const { return Entry(id).m_CanvasType; }
    std::uint32_t GetEntryAnimationType(std::uint32_t id) const { return Entry(id).m_EntryAnimation; }
    std::uint32_t GetExitAnimationType(std::uint32_t id) const { return Entry(id).m_ExitAnimation; }
};

}  // namespace wb::game
