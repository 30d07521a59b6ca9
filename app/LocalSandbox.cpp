/*
 * Builds the sandbox server on the given folder, the engagement server on top of it and the
 * analytics recorder, then applies the settings that the server has for games.
 */
#include "app/LocalSandbox.h"

#include "sandbox/engagement/AnalyticsRecorder.h"
#include "sandbox/engagement/EngagementServer.h"
#include "sandbox/server/Server.h"

namespace wb::app {

LocalSandbox::LocalSandbox(const std::filesystem::path& folder)
    : mServer(std::make_unique<sandbox::Server>(sandbox::ServerOptions::InFolder(folder))),
      mEngagement(std::make_unique<sandbox::EngagementServer>(*mServer)),
      mAnalytics(std::make_unique<sandbox::AnalyticsRecorder>()) {
    mSettings.Apply(mServer->SettingsForGames());
}

LocalSandbox::~LocalSandbox() = default;

}  // namespace wb::app
