#include "engine/core/Allocator.h"

#include <sys/auxv.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

namespace wb {
namespace {

constexpr char kTunables[] = "GLIBC_TUNABLES";
// Without it each thread keeps up to seven freed blocks of each small size for itself. The rasteriser's threads, Qt's
// and the main one free thousands a frame, and those kept count as in use: they pin the pages around them, which no
// trim hands back, so the heap grew over a race. Without them a drawn race takes 5 to 9 MB less and stays flat.
constexpr char kThreadCache[] = "glibc.malloc.tcache_count";
constexpr char kNoThreadCache[] = "glibc.malloc.tcache_count=0";

}  // namespace

void TuneAllocator(char** argv) {
    // A program started with raised rights does not take the setting, and would start again and again.
    if (getauxval(AT_SECURE) != 0) return;
    const char* given = std::getenv(kTunables);
    const std::string before = given ? given : "";
    if (before.find(kThreadCache) != std::string::npos) return;
    // By its own path rather than the link to it, so that the process keeps the program's name.
    std::error_code error;
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error) return;
    const std::string after = before.empty() ? kNoThreadCache : before + ":" + kNoThreadCache;
    if (setenv(kTunables, after.c_str(), 1) != 0) return;
    execv(program.c_str(), argv);
    // Where it cannot start again, it runs as it is.
    if (given) {
        setenv(kTunables, before.c_str(), 1);
    } else {
        unsetenv(kTunables);
    }
}

}  // namespace wb
