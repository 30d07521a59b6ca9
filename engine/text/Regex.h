#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace wb::text {

/// A Perl-style regular expression over UTF-8, with Unicode properties (\p{L}, \p{Extended_Pictographic}, \X).
/// \d and \w are ASCII, and $ matches only at the very end. A bad pattern, or a search that backtracks without end,
/// matches nothing. Cheap to copy.
class Regex {
public:
    enum class Case { Sensitive, Ignore };

    struct Match {
        std::size_t offset = 0;  ///< In bytes.
        std::string text;
        std::vector<std::string> groups;  ///< groups[0] is the first bracket.
    };

    explicit Regex(std::string_view pattern, Case letterCase = Case::Sensitive);

    /// Anywhere in the text from `offset`; anchor the pattern to test all of it.
    std::optional<Match> Find(std::string_view text, std::size_t offset = 0) const;
    std::vector<Match> FindAll(std::string_view text) const;
    /// Replaces every match with a literal text.
    std::string Replace(std::string_view text, std::string_view replacement) const;

private:
    struct Compiled;
    std::shared_ptr<const Compiled> mCompiled;
};

}  // namespace wb::text
