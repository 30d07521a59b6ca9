#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace wb::game {

/// The kinds of alert, by class name. Whatever it lacks reads as 0, and of two entries the first counts.
struct AlertDataHolder {
    struct AlertInfo {
        std::string m_AlertScriptName;
        std::uint32_t m_Id = 0;
        // These mean whatever the animator makes of them.
        std::uint32_t m_EntryAnimation = 0;
        std::uint32_t m_ExitAnimation = 0;
    };

    /// From the resource "AlertData/AlertDataHolder"; empty, with an error logged, when there is none.
    static AlertDataHolder Load();

    std::uint32_t GetAlertIDFromName(std::string_view inAlertName) const;
    std::uint32_t GetEntryAnimationType(std::uint32_t inAlertID) const { return WithId(inAlertID).m_EntryAnimation; }
    std::uint32_t GetExitAnimationType(std::uint32_t inAlertID) const { return WithId(inAlertID).m_ExitAnimation; }

    std::vector<AlertInfo> m_AlertDatabase;

private:
    AlertInfo WithId(std::uint32_t id) const;
};

}  // namespace wb::game
