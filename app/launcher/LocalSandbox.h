#pragma once

#include <filesystem>
#include <memory>

#include "engine/storage/Settings.h"

namespace wb::sandbox {
class AnalyticsRecorder;
class EngagementServer;
class RoomServer;
class Server;
}  // namespace wb::sandbox

namespace wb::app {

/// Runs the sandbox in this process and points the settings at it, for as long as it lives.
class LocalSandbox {
public:
    explicit LocalSandbox(const std::filesystem::path& folder);
    ~LocalSandbox();

private:
    std::unique_ptr<sandbox::Server> mServer;
    std::unique_ptr<sandbox::EngagementServer> mEngagement;
    std::unique_ptr<sandbox::AnalyticsRecorder> mAnalytics;
    std::unique_ptr<sandbox::RoomServer> mRooms;
    storage::settings::Overrides mSettings;
};

}  // namespace wb::app
