#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace wb::render::recipe {

/// A fault in a recipe; the message starts with the line's number.
class Error : public std::runtime_error {
public:
    Error(int line, std::string_view problem);
};

/// One line of a recipe with the lines indented under it: `keyword Name flag key=1,2 key=(a list)`.
/// The readers throw Error for a value of the wrong form.
class Statement {
public:
    struct Setting {
        std::string key;
        std::vector<std::string> items;  ///< empty for a flag, several for a list in brackets
        mutable bool wasRead = false;
    };

    int line = 0;
    std::string keyword;
    std::vector<Setting> settings;
    std::vector<Statement> children;

    /// The bare word after the keyword.
    const std::string& Name() const;
    bool Has(std::string_view key) const;
    /// Empty when the key is absent.
    const std::vector<std::string>& Words(std::string_view key) const;
    std::string Word(std::string_view key) const;

    /// Without a fallback the key is required. One number stands for all of a vector's.
    float Number(std::string_view key, std::optional<float> fallback = {}) const;
    int Count(std::string_view key, int fallback, int least) const;
    Vec2 Pair(std::string_view key, std::optional<Vec2> fallback = {}) const;
    Vec3 Triple(std::string_view key, std::optional<Vec3> fallback = {}) const;
    std::vector<float> Numbers(std::string_view key) const;
    std::vector<Vec2> Pairs(std::string_view key, std::size_t least) const;
    std::vector<Vec3> Triples(std::string_view key, std::size_t least) const;

    float ParseNumber(std::string_view text) const;
    /// Catches misspelt keys: call it once everything that applies has been read.
    void RejectUnread() const;
    [[noreturn]] void Fail(std::string_view problem) const;

private:
    const Setting* Find(std::string_view key) const;
    template <class Vector>
    Vector ParseVector(std::string_view text) const;
    template <class Vector>
    Vector One(std::string_view key, const std::optional<Vector>& fallback) const;
    template <class Vector>
    std::vector<Vector> Many(std::string_view key, std::size_t least) const;
};

std::vector<Statement> Parse(std::string_view text);

}  // namespace wb::render::recipe
