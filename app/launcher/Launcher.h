#pragma once

#include <string>

namespace wb::app {

struct Program {
    std::string name;  // of the executable, and of its data folder
    std::string description;
    /// Begins the run, once the data folder, the servers, the main loop and the window are there.
    void (*start)() = nullptr;
};

/// Reads the command line and runs the program to its end. Returns the exit status.
int Launch(const Program& program, int argc, char** argv);

}  // namespace wb::app
