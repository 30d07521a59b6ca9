#pragma once

namespace wb {

/// Called first thing in main. The allocator takes some of its settings only from the environment that a process
/// starts with, so a process that lacks them sets them and starts again in its own place, with the same arguments.
void TuneAllocator(char** argv);

}  // namespace wb
