/*
 * Passes each input that libFuzzer makes to the one entry point chosen at build time.
 */
#include <cstddef>
#include <cstdint>

#include "tests/fuzz/entries/Entries.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Looked up on the first input and kept for the rest.
    static const wb::fuzz::Target* const target = wb::fuzz::FindTarget(WB_FUZZ_TARGET);
    target->entry({reinterpret_cast<const char*>(data), size});
    return 0;
}
