#include <cctype>
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>

#include "engine/storage/Resources.h"
#include "platform/client/core/config/LocalizationData.h"
#include "tests/support/client/ClientTest.h"

namespace wb::platform {
namespace {

namespace fs = std::filesystem;

/// Where texts are looked up, and by which calls.
struct Lookups {
    const char* folder;
    std::vector<std::string> calls;
};

/// The platform's table, in English and Hindi. The game asks it only through these qualified calls.
const Lookups kPlatformLookups[] = {
    {"platform", {"GetLocalizedString(", "FormatLocalized(", "Localized("}},
    {"common", {"GetLocalizedString(", "FormatLocalized("}},
    {"game", {"platform::GetLocalizedString(", "platform::FormatLocalized("}},
    {"app", {"platform::GetLocalizedString(", "platform::FormatLocalized("}},
};

/// The game's own table, in English only.
const Lookups kGameLookups[] = {{"game", {"GameText(", "GetStringForKey(", "Localized("}}};

/// Keys that are missing on purpose: the server kind that would read this address is one that no setting names.
const std::set<std::string, std::less<>> kNeverShipped = {"ov_server_url_"};

bool IsNamePart(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == ':';
}

/// The string literals in the first argument of the call that opens at `at`, such as both keys of a choice. Literals
/// that begin or end with an underscore are pieces of a composed key, and a composed key cannot be checked here.
std::vector<std::string> KeysOfCall(std::string_view source, std::size_t at) {
    std::vector<std::string> keys;
    int depth = 0;
    for (std::size_t i = at; i < source.size(); ++i) {
        const char c = source[i];
        if (c == '"') {
            std::string literal;
            for (++i; i < source.size() && source[i] != '"'; ++i) {
                if (source[i] == '\\') ++i;
                literal += source[i];
            }
            if (!literal.empty() && literal.front() != '_' && literal.back() != '_') keys.push_back(literal);
        } else if (c == '\'') {
            i += source[i + 1] == '\\' ? 3 : 2;
        } else if (c == '(' || c == '[' || c == '{') {
            ++depth;
        } else if (c == ')' || c == ']' || c == '}') {
            if (depth-- == 0) break;
        } else if (c == ',' && depth == 0) {
            break;
        }
    }
    return keys;
}

/// Each key that the code spells out, with the file that spells it.
template <std::size_t N>
std::vector<std::pair<std::string, std::string>> SpelledKeys(const Lookups (&inLookups)[N]) {
    std::vector<std::pair<std::string, std::string>> found;
    for (const Lookups& lookups : inLookups) {
        for (const auto& entry : fs::recursive_directory_iterator(fs::path(WB_SOURCE_ROOT) / lookups.folder)) {
            const std::string extension = entry.path().extension().string();
            if (extension != ".cpp" && extension != ".h") continue;
            std::ifstream file(entry.path());
            const std::string source = (std::ostringstream() << file.rdbuf()).str();
            for (const std::string& call : lookups.calls) {
                for (std::size_t at = source.find(call); at != std::string::npos; at = source.find(call, at + 1)) {
                    if (at > 0 && IsNamePart(source[at - 1])) continue;
                    for (std::string& key : KeysOfCall(source, at + call.size()))
                        found.emplace_back(std::move(key), entry.path().lexically_relative(WB_SOURCE_ROOT).string());
                }
            }
        }
    }
    return found;
}

/// The keys that the platform's views spell in a text property: `key: "..."`, or a property of the view's own that
/// ends in "Key", with every literal of its expression, such as both keys of a choice.
std::vector<std::pair<std::string, std::string>> ViewKeys() {
    static const std::regex kTextProperty(R"((?:^|[\s{;])((?:[a-z][A-Za-z]*K|k)ey)\s*:\s*([^;}\n]*))");
    static const std::regex kLiteral(R"re("([^"\\]*)")re");
    std::vector<std::pair<std::string, std::string>> found;
    for (const char* folder : {"platform", "common"}) {
        for (const auto& entry : fs::recursive_directory_iterator(fs::path(WB_SOURCE_ROOT) / folder)) {
            if (entry.path().extension() != ".qml") continue;
            std::ifstream file(entry.path());
            const std::string source = (std::ostringstream() << file.rdbuf()).str();
            const std::string where = entry.path().lexically_relative(WB_SOURCE_ROOT).string();
            for (auto property = std::sregex_iterator(source.begin(), source.end(), kTextProperty);
                 property != std::sregex_iterator(); ++property) {
                const std::string expression = (*property)[2];
                for (auto literal = std::sregex_iterator(expression.begin(), expression.end(), kLiteral);
                     literal != std::sregex_iterator(); ++literal) {
                    const std::string key = (*literal)[1];
                    if (!key.empty() && key.front() != '_' && key.back() != '_') found.emplace_back(key, where);
                }
            }
        }
    }
    return found;
}

class TextKeys : public test::ClientTest {};

TEST_F(TextKeys, EveryKeyThatTheCodeSpellsHasATextInBothLanguages) {
    const auto keys = SpelledKeys(kPlatformLookups);
    ASSERT_GT(keys.size(), 200U) << "The calls that look texts up are no longer found";
    for (const std::string language : {"en", "hi"}) {
        const LocalizationData table = LocalizationData::Shipped(language);
        for (const auto& [key, file] : keys) {
            if (kNeverShipped.contains(key)) continue;
            EXPECT_TRUE(table.Has(key) && !table.GetLocalizedString(key).empty())
                << file << " asks for \"" << key << "\", which has no text in " << language;
        }
    }
}

TEST_F(TextKeys, EveryKeyThatAViewSpellsHasATextInBothLanguages) {
    const auto keys = ViewKeys();
    ASSERT_GT(keys.size(), 300U) << "The views' text properties are no longer found";
    for (const std::string language : {"en", "hi"}) {
        const LocalizationData table = LocalizationData::Shipped(language);
        for (const auto& [key, file] : keys) {
            EXPECT_TRUE(table.Has(key) && !table.GetLocalizedString(key).empty())
                << file << " shows \"" << key << "\", which has no text in " << language;
        }
    }
}

TEST_F(TextKeys, EveryKeyThatTheGameSpellsHasAnEnglishText) {
    const json::Value table = storage::ReadJsonResource("Configs/localization_details_en.json");
    const auto keys = SpelledKeys(kGameLookups);
    ASSERT_GT(keys.size(), 3U) << "The calls that look texts up are no longer found";
    for (const auto& [key, file] : keys) {
        const json::Value* text = table.Find(key);
        EXPECT_TRUE(text && !text->AsString().empty()) << file << " asks for \"" << key << "\", which has no text";
    }
}

}  // namespace
}  // namespace wb::platform
