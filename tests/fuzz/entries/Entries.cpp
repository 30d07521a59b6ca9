/*
 * Ties each reader's name to its entry point in one fixed table, which can be walked whole or
 * searched by name, and ends the process when an entry reports a result that does not hold.
 */
#include "tests/fuzz/entries/Entries.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>

namespace wb::fuzz {
namespace {

constexpr std::array kTargets{
    Target{"json", Json},       Target{"codec", Codec},     Target{"reply", Reply}, Target{"local", Local},
    Target{"answers", Answers}, Target{"save", Save},       Target{"text", Text},   Target{"richtext", RichText},
    Target{"rooms", Rooms},     Target{"sandbox", Sandbox},
};

}  // namespace

std::span<const Target> Targets() {
    return kTargets;
}

const Target* FindTarget(std::string_view name) {
    const auto found = std::ranges::find(kTargets, name, &Target::name);
    return found == kTargets.end() ? nullptr : &*found;
}

void Broken(std::string_view what) {
    // A string_view need not end in a null, so its length bounds the print.
    std::fprintf(stderr, "%.*s\n", static_cast<int>(what.size()), what.data());
    std::abort();
}

}  // namespace wb::fuzz
