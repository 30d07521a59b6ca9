#include <csignal>
#include <cstdio>
#include <fstream>

#include <CLI/CLI.hpp>

#include "engine/log/Log.h"
#include "engine/storage/Settings.h"
#include "sandbox/engagement/EngagementServer.h"
#include "sandbox/rooms/RoomServer.h"
#include "sandbox/server/Server.h"
#include "sandbox/server/core/PrivateFiles.h"

namespace {

using namespace wb;

void WriteFile(const std::filesystem::path& path, const json::Value& value) {
    sandbox::files::MakePrivateFile(path);
    std::ofstream file(path);
    file << json::Write(value, {.indent = 4}) << std::endl;
    if (!file) throw std::runtime_error(path.string() + " cannot be written");
}

}  // namespace

int main(int argc, char** argv) {
    std::filesystem::path folder;
    std::filesystem::path settingsFile;
    int port = 0;
    bool liveChallenges = false;
    CLI::App commandLine("The Wake Blitz sandbox: a platform server with play money, on loopback.");
    commandLine.add_option("folder", folder, "Where the world and the TLS key are kept")->required();
    commandLine.add_option("--port", port, "The TCP and UDP port to listen on (default: any free one)")
        ->check(CLI::Range(1, 65535));
    commandLine.add_option("--settings", settingsFile, "Overrides of the cipher, app secret and product id");
    commandLine.add_flag("--live", liveChallenges, "Offer real-time challenges in place of tournaments");
    CLI11_PARSE(commandLine, argc, argv);

    // Blocked before the server's threads exist, so that they all leave these to sigwait.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

    try {
        storage::settings::Overrides overrides;
        if (!settingsFile.empty()) overrides.Load(settingsFile);
        auto options = sandbox::ServerOptions::InFolder(folder);
        options.port = port;
        options.liveChallenges = liveChallenges;
        sandbox::Server server(options);
        const sandbox::EngagementServer engagement(server);
        const sandbox::RoomServer rooms({.port = port});

        const std::filesystem::path gameSettings = folder / "settings.json";
        json::Value addresses = server.SettingsForGames();
        addresses.Set("rooms", rooms.SettingsForGames()["rooms"]);
        WriteFile(gameSettings, addresses);
        fmt::print("Listening at {}\nJoin with: wakeblitz --settings {}\n", server.ApiUrl(), gameSettings.string());
        std::fflush(stdout);

        int signal = 0;
        sigwait(&stopSignals, &signal);
        return 0;
    } catch (const std::exception& error) {
        log::Error("{}", error.what());
        return 1;
    }
}
