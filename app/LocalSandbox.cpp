#include "app/LocalSandbox.h"

#include "sandbox/server/Server.h"

namespace wb::app {

LocalSandbox::LocalSandbox(const std::filesystem::path& folder)
    : mServer(std::make_unique<sandbox::Server>(sandbox::ServerOptions::InFolder(folder))) {
    mSettings.Apply(mServer->SettingsForGames());
}

LocalSandbox::~LocalSandbox() = default;

}  // namespace wb::app
