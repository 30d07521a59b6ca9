/*
 * Compiles a pattern once with PCRE2 and searches UTF-8 text with it. FindAll repeats Find from
 * the end of the last match, and Replace builds its result from FindAll's offsets. A pattern that
 * doesn't compile leaves mCompiled null, which Find checks, so the other two then find nothing as
 * well.
 */
#include "engine/text/Regex.h"

#include <cstdint>

#define PCRE2_CODE_UNIT_WIDTH 8
#include <pcre2.h>

#include "engine/text/Unicode.h"

namespace wb::text {
namespace {

// An empty view may hold a null pointer, so PCRE2 gets a real address instead.
PCRE2_SPTR Bytes(std::string_view text) {
    return reinterpret_cast<PCRE2_SPTR>(text.empty() ? "" : text.data());
}

}  // namespace

struct Regex::Compiled {
    std::unique_ptr<pcre2_code, decltype(&pcre2_code_free)> code;
};

Regex::Regex(std::string_view pattern, Case letterCase) {
    // Broken UTF-8 in the searched text matches nothing instead of failing the call, and \C is
    // refused because it could split a character.
    const std::uint32_t options = PCRE2_UTF | PCRE2_MATCH_INVALID_UTF | PCRE2_DOLLAR_ENDONLY | PCRE2_NEVER_BACKSLASH_C |
                                  (letterCase == Case::Ignore ? PCRE2_CASELESS : 0);
    int error = 0;
    PCRE2_SIZE errorOffset = 0;
    if (pcre2_code* code = pcre2_compile(Bytes(pattern), pattern.size(), options, &error, &errorOffset, nullptr)) {
        mCompiled = std::make_shared<Compiled>(Compiled{{code, pcre2_code_free}});
    }
}

std::optional<Regex::Match> Regex::Find(std::string_view text, std::size_t offset) const {
    if (!mCompiled || offset > text.size()) return std::nullopt;
    const pcre2_code* code = mCompiled->code.get();
    const std::unique_ptr<pcre2_match_data, decltype(&pcre2_match_data_free)> data(
        pcre2_match_data_create_from_pattern(code, nullptr), pcre2_match_data_free);
    // PCRE2 gets the whole text, so a lookbehind can see what stands before `offset`. Errors and
    // the backtracking limit are negative too, just like no match.
    if (pcre2_match(code, Bytes(text), text.size(), offset, 0, data.get(), nullptr) < 0) return std::nullopt;

    const PCRE2_SIZE* bounds = pcre2_get_ovector_pointer(data.get());
    const auto captured = [&](std::size_t group) {
        const PCRE2_SIZE start = bounds[2 * group];
        // A bracket that took no part gives an empty string, so the later groups keep their
        // numbers.
        return start == PCRE2_UNSET ? std::string() : std::string(text.substr(start, bounds[2 * group + 1] - start));
    };
    Match match{bounds[0], captured(0), {}};
    for (std::size_t group = 1; group < pcre2_get_ovector_count(data.get()); ++group) {
        match.groups.push_back(captured(group));
    }
    return match;
}

std::vector<Regex::Match> Regex::FindAll(std::string_view text) const {
    std::vector<Match> matches;
    std::size_t offset = 0;
    while (const auto match = Find(text, offset)) {
        matches.push_back(*match);
        offset = match->offset + match->text.size();
        if (!match->text.empty()) continue;
        if (offset == text.size()) break;
        // Without this step an empty match would be found again for ever. x* in "axb" matches
        // emptily at 0, "x" at 1, then emptily at 2 and 3.
        NextCodePoint(text, offset);
    }
    return matches;
}

std::string Regex::Replace(std::string_view text, std::string_view replacement) const {
    std::string replaced;
    std::size_t copied = 0;
    for (const Match& match : FindAll(text)) {
        replaced.append(text.substr(copied, match.offset - copied)).append(replacement);
        copied = match.offset + match.text.size();
    }
    return replaced.append(text.substr(copied));
}

}  // namespace wb::text
