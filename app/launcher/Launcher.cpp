/*
 * Turns a command line into a run. Launch parses the options, then Play sets up settings, data
 * folder, loop, window and sandbox in that order and gives control to the program's start function
 * and the window. A failure before the loop exists goes through Refuse, which builds a loop and a
 * window only to show the reason; a sandbox that cannot start is reported in the window already
 * there.
 */
#include "app/launcher/Launcher.h"

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <system_error>

#include <CLI/CLI.hpp>

#include "app/launcher/LocalSandbox.h"
#include "app/launcher/StartFailure.h"
#include "engine/audio/Audio.h"
#include "engine/core/Allocator.h"
#include "engine/core/Loop.h"
#include "engine/log/Log.h"
#include "engine/storage/Settings.h"
#include "engine/storage/Storage.h"
#include "engine/ui/Window.h"

namespace wb::app {
namespace {

struct Options {
    std::filesystem::path dataFolder;
    std::filesystem::path settingsFile;
    LoopOptions loop;
    ui::WindowOptions window{.drawsOnItsOwnThread = true};
    bool isVerbose = false;
};

void Describe(CLI::App& commandLine, Options& options) {
    commandLine.set_version_flag("--version", [] { return "Wake Blitz " + Loop::AppVersion(); });
    commandLine
        .add_option("--data-dir", options.dataFolder, "Where saves, the account and the sandbox's world are kept")
        ->type_name("DIR");
    commandLine.add_option("--settings", options.settingsFile, "A file that overrides resources/settings.json")
        ->type_name("FILE");
    commandLine.add_option("--seed", options.loop.seed, "Makes the game's chance repeatable")->type_name("N");
    commandLine.add_flag("--fullscreen", options.window.fullScreen, "Start in full screen (F11 toggles it)");
    commandLine.add_flag("--verbose", options.isVerbose, "Print debug messages too");
}

/// Shows why the run cannot go on until the player quits.
int ShowRefusal(Loop& loop, ui::Window& window, const std::string& reason) {
    Object::Create("StartFailure").Add<StartFailure>(reason);
    // Returns once StartFailure has asked the loop to quit, by its button or a key.
    window.Run();
    loop.Shutdown();
    return EXIT_FAILURE;
}

/// The same before the main loop and the window are there. Without a display it only logs it.
int Refuse(const Options& options, const std::string& reason) {
    try {
        Loop loop(options.loop);
        ui::Window window(options.window);
        ShowRefusal(loop, window, reason);
    } catch (const ui::NoDisplayError&) {
        StartFailure::Log(reason);
    }
    return EXIT_FAILURE;
}

int Play(const Program& program, const Options& options) {
    if (options.isVerbose) log::SetConsoleLevel(log::Level::Debug);
    // Declared before everything else in the run, so it is destroyed last and the overrides hold
    // until the end.
    storage::settings::Overrides settings;
    try {
        if (!options.settingsFile.empty()) settings.Load(options.settingsFile);
    } catch (const json::Error& error) {
        return Refuse(options, error.what());
    }
    // An optional, so that it can be built inside the try block and still live as long as the run.
    std::optional<storage::DataFolder> data;
    try {
        data.emplace(options.dataFolder);
    } catch (const std::system_error& error) {
        return Refuse(options, error.what());
    }

    // The sandbox outlives the run, but starts after the window, which changes the environment that its threads read.
    std::optional<LocalSandbox> sandbox;
    Loop loop(options.loop);
    ui::Window window(options.window);
    try {
        // The sandbox starts only if no server address is set, so a settings file that names one
        // keeps it off.
        if (storage::settings::Text("platform.serverAddress").empty()) sandbox.emplace(options.dataFolder / "sandbox");
    } catch (const std::exception& error) {
        return ShowRefusal(loop, window, fmt::format("The local server cannot start: {}", error.what()));
    }
    audio::OpenDevice();
    program.start();
    window.Run();
    // Comes while window, sandbox and settings still exist. The locals then go in reverse order:
    // window, loop, sandbox, data folder, settings.
    loop.Shutdown();
    return EXIT_SUCCESS;
}

}  // namespace

int Launch(const Program& program, int argc, char** argv) {
    TuneAllocator(argv);
    try {
        Options options;
        // Only the last part of the default path changes, so programs with different names keep
        // separate data. It is set before parsing, so that --data-dir can replace it.
        options.dataFolder = storage::DataFolder::DefaultPath().replace_filename(program.name);
        CLI::App commandLine(program.description, program.name);
        Describe(commandLine, options);
        // The macro itself returns from Launch on --help, --version or a faulty argument, and Play
        // is not reached.
        CLI11_PARSE(commandLine, argc, argv);
        return Play(program, options);
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}: {}\n", program.name, error.what());
        return EXIT_FAILURE;
    }
}

}  // namespace wb::app
