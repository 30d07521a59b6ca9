#include "engine/render/recipe/Statement.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <utility>

#include <fmt/format.h>

namespace wb::render::recipe {
namespace {

constexpr int kLargestCount = 256;

class Parser {
public:
    explicit Parser(std::string_view text) : mText(text) {}

    /// Reads the statements that are indented deeper than their parent.
    std::vector<Statement> Block(int parentIndent) {
        std::vector<Statement> block;
        for (int indent = NextIndent(); indent > parentIndent; indent = NextIndent()) {
            block.push_back(Line());
            block.back().children = Block(indent);
        }
        return block;
    }

private:
    char Peek() const { return mAt < mText.size() ? mText[mAt] : '\n'; }
    bool AtEnd() const { return mAt >= mText.size(); }

    void SkipBlanksAndComment() {
        while (Peek() == ' ' || Peek() == '\t' || Peek() == '\r') ++mAt;
        if (mText.substr(mAt).starts_with("//")) mAt = std::min(mText.find('\n', mAt), mText.size());
    }

    void SkipEmptyLines() {
        for (SkipBlanksAndComment(); Peek() == '\n' && !AtEnd(); SkipBlanksAndComment()) {
            mLineStart = ++mAt;
            ++mLine;
        }
    }

    int NextIndent() {
        SkipEmptyLines();
        return AtEnd() ? -1 : static_cast<int>(mAt - mLineStart);
    }

    std::string Word() {
        const std::size_t end = std::min(mText.find_first_of(" \t\r\n=()", mAt), mText.size());
        if (end == mAt) throw Error(mLine, "a word or a value is missing");
        const std::size_t start = std::exchange(mAt, end);
        return std::string(mText.substr(start, end - start));
    }

    std::vector<std::string> Value() {
        if (Peek() != '(') return {Word()};
        const int openedAt = mLine;
        std::vector<std::string> items;
        ++mAt;
        for (SkipEmptyLines(); Peek() != ')'; SkipEmptyLines()) {
            if (AtEnd() || Peek() == '=') throw Error(openedAt, "a bracket is not closed");
            items.push_back(Word());
        }
        ++mAt;
        return items;
    }

    /// A line that starts with `key=` carries on the one before it.
    bool NextLineContinues() {
        SkipEmptyLines();
        const std::size_t end = mText.find_first_of(" \t\r\n=", mAt);
        return end != std::string_view::npos && mText[end] == '=';
    }

    Statement Line() {
        Statement statement;
        statement.line = mLine;
        statement.keyword = Word();
        for (SkipBlanksAndComment(); Peek() != '\n' || NextLineContinues(); SkipBlanksAndComment()) {
            Statement::Setting& setting = statement.settings.emplace_back(Statement::Setting{Word()});
            if (Peek() != '=') continue;
            ++mAt;
            setting.items = Value();
        }
        return statement;
    }

    std::string_view mText;
    std::size_t mAt = 0;
    std::size_t mLineStart = 0;
    int mLine = 1;
};

}  // namespace

Error::Error(int line, std::string_view problem) : std::runtime_error(fmt::format("line {}: {}", line, problem)) {}

std::vector<Statement> Parse(std::string_view text) {
    return Parser(text).Block(-1);
}

const Statement::Setting* Statement::Find(std::string_view key) const {
    const auto found = std::ranges::find(settings, key, &Setting::key);
    if (found == settings.end()) return nullptr;
    found->wasRead = true;
    return &*found;
}

const std::string& Statement::Name() const {
    if (settings.empty() || !settings.front().items.empty()) Fail(fmt::format("'{}' needs a name", keyword));
    settings.front().wasRead = true;
    return settings.front().key;
}

bool Statement::Has(std::string_view key) const {
    return Find(key) != nullptr;
}

const std::vector<std::string>& Statement::Words(std::string_view key) const {
    static const std::vector<std::string> kNone;
    const Setting* setting = Find(key);
    return setting ? setting->items : kNone;
}

std::string Statement::Word(std::string_view key) const {
    const auto& words = Words(key);
    return words.empty() ? std::string() : words.front();
}

float Statement::ParseNumber(std::string_view text) const {
    float number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(number)) {
        Fail(fmt::format("'{}' is not a number", text));
    }
    return number;
}

template <class Vector>
Vector Statement::ParseVector(std::string_view text) const {
    const auto commas = std::ranges::count(text, ',');
    if (commas == 0) return Vector(ParseNumber(text));
    if (commas + 1 != Vector::length()) Fail(fmt::format("'{}' should be {} numbers", text, Vector::length()));
    Vector vector;
    for (int i = 0; i < Vector::length(); ++i) {
        const std::size_t comma = text.find(',');
        vector[i] = ParseNumber(text.substr(0, comma));
        text.remove_prefix(comma == std::string_view::npos ? text.size() : comma + 1);
    }
    return vector;
}

template <class Vector>
Vector Statement::One(std::string_view key, const std::optional<Vector>& fallback) const {
    return fallback && !Has(key) ? *fallback : Many<Vector>(key, 1).front();
}

template <class Vector>
std::vector<Vector> Statement::Many(std::string_view key, std::size_t least) const {
    std::vector<Vector> vectors;
    for (const std::string& item : Words(key)) vectors.push_back(ParseVector<Vector>(item));
    if (vectors.size() < least) Fail(fmt::format("'{}' needs '{}' with at least {} value(s)", keyword, key, least));
    return vectors;
}

float Statement::Number(std::string_view key, std::optional<float> fallback) const {
    if (Has(key)) return ParseNumber(Word(key));
    if (!fallback) Fail(fmt::format("'{}' needs '{}'", keyword, key));
    return *fallback;
}

int Statement::Count(std::string_view key, int fallback, int least) const {
    const float count = Number(key, static_cast<float>(fallback));
    if (count < static_cast<float>(least) || count > kLargestCount) {
        Fail(fmt::format("'{}' should be from {} to {}", key, least, kLargestCount));
    }
    return static_cast<int>(count);
}

Vec2 Statement::Pair(std::string_view key, std::optional<Vec2> fallback) const {
    return One(key, fallback);
}

Vec3 Statement::Triple(std::string_view key, std::optional<Vec3> fallback) const {
    return One(key, fallback);
}

std::vector<float> Statement::Numbers(std::string_view key) const {
    std::vector<float> numbers;
    for (const std::string& item : Words(key)) numbers.push_back(ParseNumber(item));
    return numbers;
}

std::vector<Vec2> Statement::Pairs(std::string_view key, std::size_t least) const {
    return Many<Vec2>(key, least);
}

std::vector<Vec3> Statement::Triples(std::string_view key, std::size_t least) const {
    return Many<Vec3>(key, least);
}

void Statement::RejectUnread() const {
    for (const Setting& setting : settings) {
        if (!setting.wasRead) Fail(fmt::format("'{}' has no setting '{}'", keyword, setting.key));
    }
}

void Statement::Fail(std::string_view problem) const {
    throw Error(line, problem);
}

}  // namespace wb::render::recipe
