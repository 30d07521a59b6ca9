#pragma once

#include <set>
#include <string>

namespace wb::platform {

/// Masks profanity in a text that the player is about to send.
class BadWordFilter {
public:
    BadWordFilter();

    /// Only a whole word of the list, with or without punctuation after it, becomes "**". White space at the end goes.
    std::string GetFilteredString(const std::string& inText) const;

private:
    std::set<std::string> mBadWords;  // in lower case
};

}  // namespace wb::platform
