/*
 * Runs the built programs as child processes on a virtual display and judges them by exit code and
 * output. RunProgram reads the output line by line and, given a cue, ends the program with SIGTERM
 * once the cue appears; the tests differ in arguments and in what they put in the data folder.
 */
#include <sys/wait.h>
#include <csignal>
#include <cstdio>
#include <fstream>

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "tests/support/files/TemporaryFolder.h"
#include "tests/support/render/VirtualDisplay.h"

namespace wb::test {
namespace {

using testing::HasSubstr;

struct Outcome {
    int exitCode = -1;  // when a signal killed it
    std::string output;
};

/// Runs a program that lies beside this one, and asks it to end once it has printed `cue`.
Outcome RunProgram(const std::string& name, const std::string& arguments, const std::string& cue = {}) {
    // The link names this test's own binary, so the programs are found whatever the working
    // directory is.
    const auto program = std::filesystem::read_symlink("/proc/self/exe").replace_filename(name);
    // The shell prints its process id and then becomes the program through exec, which keeps that
    // id. So the first line read is the id to signal, and the rest is the program's output with
    // its errors mixed in.
    FILE* pipe = popen(fmt::format("echo $$; exec '{}' {} 2>&1", program.string(), arguments).c_str(), "r");
    pid_t process = 0;
    Outcome outcome;
    for (char line[1024]; std::fgets(line, sizeof line, pipe);) {
        if (process == 0) {
            process = std::stoi(line);
            continue;
        }
        outcome.output += line;
        // Without a cue nothing is sent, and the program has to end by itself for the loop to
        // finish.
        if (!cue.empty() && std::string_view(line).find(cue) != std::string_view::npos) kill(process, SIGTERM);
    }
    // pclose waits for the child. If SIGTERM kills it outright, WIFEXITED is false and the code
    // stays -1, so an expected 0 or 1 also proves that the program handled the signal.
    if (const int status = pclose(pipe); WIFEXITED(status)) outcome.exitCode = WEXITSTATUS(status);
    return outcome;
}

TEST(Program, StartsInAWindowReachesItsSandboxAndEndsCleanly) {
    UseVirtualDisplay();
    const TemporaryFolder folder;
    const Outcome outcome =
        RunProgram("wakeblitz", fmt::format("--data-dir '{}'", folder.Path().string()), "OnConfigUpdated");
    EXPECT_EQ(outcome.exitCode, 0) << outcome.output;
    EXPECT_THAT(outcome.output, HasSubstr("OnConfigUpdated"));
}

TEST(Program, ABadSettingsFileIsShownInAWindowAndEndsInFailure) {
    UseVirtualDisplay();
    const TemporaryFolder folder;
    const auto settings = folder.Path() / "settings.json";
    // A number where the setting must be a text.
    std::ofstream(settings) << R"({"platform": {"serverAddress": 7}})";
    const Outcome outcome = RunProgram(
        "wakeblitz", fmt::format("--data-dir '{}' --settings '{}'", folder.Path().string(), settings.string()),
        "Cannot start");
    EXPECT_EQ(outcome.exitCode, 1) << outcome.output;
    EXPECT_THAT(outcome.output, HasSubstr("Cannot start: " + settings.string() + ": the setting"));
}

TEST(Program, ADataFolderOrLocalServerThatCannotBeMadeIsShownInAWindowAndEndsInFailure) {
    UseVirtualDisplay();
    struct Case {
        std::string inTheWay;  // a file where a folder must be made
        std::string dataFolder;
        std::string said;
    };
    // In the first case the file stands where the data folder's parent should be. In the second
    // the data folder exists, but a file takes the place of `sandbox` inside it.
    for (const Case& example : {Case{"wakeblitz", "wakeblitz/data", "Cannot create the data folder"},
                                Case{"data/sandbox", "data", "The local server cannot start"}}) {
        const TemporaryFolder folder;
        std::filesystem::create_directories((folder.Path() / example.inTheWay).parent_path());
        std::ofstream(folder.Path() / example.inTheWay) << "not a folder";
        const Outcome outcome = RunProgram(
            "wakeblitz", fmt::format("--data-dir '{}'", (folder.Path() / example.dataFolder).string()), "Cannot start");
        EXPECT_EQ(outcome.exitCode, 1) << outcome.output;
        EXPECT_THAT(outcome.output, HasSubstr("Cannot start: " + example.said)) << example.inTheWay;
    }
}

TEST(Program, EachExplainsItsOptions) {
    for (const char* name : {"wakeblitz", "wakeblitz-sample", "wakeblitz-sandbox"}) {
        // No cue is given: with this option a program must print and end of its own accord.
        const Outcome outcome = RunProgram(name, "--help");
        EXPECT_EQ(outcome.exitCode, 0) << name;
        EXPECT_THAT(outcome.output, HasSubstr("--settings")) << name;
    }
}

}  // namespace
}  // namespace wb::test
