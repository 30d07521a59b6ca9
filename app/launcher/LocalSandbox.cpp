/*
 * Starts the local servers, with the engagement server built on the main one, and then applies the
 * settings of the main server and the room server.
 */
#include "app/launcher/LocalSandbox.h"

#include "sandbox/engagement/AnalyticsRecorder.h"
#include "sandbox/engagement/EngagementServer.h"
#include "sandbox/rooms/RoomServer.h"
#include "sandbox/server/Server.h"

namespace wb::app {

LocalSandbox::LocalSandbox(const std::filesystem::path& folder)
    : mServer(std::make_unique<sandbox::Server>(sandbox::ServerOptions::InFolder(folder))),
      mEngagement(std::make_unique<sandbox::EngagementServer>(*mServer)),
      mAnalytics(std::make_unique<sandbox::AnalyticsRecorder>()),
      mRooms(std::make_unique<sandbox::RoomServer>()) {
    mSettings.Apply(mServer->SettingsForGames());
    mSettings.Apply(mRooms->SettingsForGames());
}

// The settings, declared last, are withdrawn before any server is destroyed.
LocalSandbox::~LocalSandbox() = default;

}  // namespace wb::app
