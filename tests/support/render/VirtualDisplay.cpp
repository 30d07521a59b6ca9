/*
 * Gives the process a display of its own by running Xvfb as a child and pointing DISPLAY and Qt at
 * it.
 */
#include "tests/support/render/VirtualDisplay.h"

#include <sys/prctl.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <stdexcept>
#include <string>

namespace wb::test {
namespace {

/// Xvfb picks a free display and writes its number to the pipe once it is ready.
std::string StartServer() {
    int ends[2];
    if (pipe(ends) != 0) throw std::runtime_error("No pipe for Xvfb");
    // Made before the fork, as allocating in the child of a threaded process can deadlock.
    const std::string writeEnd = std::to_string(ends[1]);
    if (fork() == 0) {
        prctl(PR_SET_PDEATHSIG, SIGTERM);
        execlp("Xvfb", "Xvfb", "-displayfd", writeEnd.c_str(), "-screen", "0", "1920x1080x24", "-nolisten", "tcp",
               "-noreset", nullptr);
        _exit(EXIT_FAILURE);
    }
    // While this copy is open, the read below would never see the end of the pipe if Xvfb failed.
    close(ends[1]);
    std::string number;
    for (char digit = 0; read(ends[0], &digit, 1) == 1 && digit != '\n';) number += digit;
    close(ends[0]);
    if (number.empty()) throw std::runtime_error("Xvfb did not start");
    return ":" + number;
}

}  // namespace

void UseVirtualDisplay() {
    // Initialised once; after a throw the next call tries again.
    static const std::string kDisplay = StartServer();
    setenv("DISPLAY", kDisplay.c_str(), 1);
    setenv("QT_QPA_PLATFORM", "xcb", 1);
}

}  // namespace wb::test
