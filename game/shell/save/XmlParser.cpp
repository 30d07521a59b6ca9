/*
 * Turns tables into text and back, and moves that text to and from files, enciphered on request.
 * Both directions recurse through the containers, adding one '#' to the delimiter at each level,
 * so a container must be read with the delimiter it was written with. Reading cuts the input into
 * views, and the keys and values copy what they keep. In a written file the byte order mark stands
 * outside the cipher.
 */
#include "game/shell/save/XmlParser.h"

#include <algorithm>
#include <filesystem>

#include <fmt/format.h>

#include "engine/core/Object.h"
#include "engine/storage/Resources.h"
#include "engine/storage/Storage.h"
#include "engine/text/Unicode.h"
#include "game/shell/save/ZVEncoding.h"

namespace wb::game {
namespace {

Handle<XmlParser> s_globalRef;

std::string Container(char open, const std::vector<std::string>& items, char close, const std::string& delimiter) {
    // The delimiter stands before the opening brace, after each comma and after the closing brace:
    // "#" with the items 2 and 3 gives "#[2,#3]#".
    return fmt::format("{0}{1}{2}{3}{0}", delimiter, open, fmt::join(items, "," + delimiter), close);
}

std::string_view ContainerContent(std::string_view input, std::string_view delimiter) {
    // Each end loses the delimiter and one brace. For "#" that is 2 characters, so "#[2,#3]#"
    // leaves "2,#3".
    const std::size_t margin = delimiter.size() + 1;
    if (input.size() < 2 * margin) throw SaveDataError("A text is shorter than its outer braces");
    return input.substr(margin, input.size() - 2 * margin);
}

/// Drops every line break with the indentation after it.
std::string Unwrapped(std::string_view text) {
    std::string line;
    bool indenting = false;
    for (const char character : text) {
        // The flag stays up through the spaces after a break and drops at the first other
        // character, so spaces inside a line are kept: "a:x y,", a break and "  b:2" become "a:x
        // y,b:2".
        indenting = character == '\n' || character == '\r' || (indenting && character == ' ');
        if (!indenting) line += character;
    }
    return line;
}

SaveTable ReadTable(std::string_view content, bool enciphered) {
    // The mark has to go first, since it is part of neither the Base64 text nor the table.
    content = text::WithoutByteOrderMark(content);
    if (!enciphered) return XmlParser::getDictionaryFromString(content);
    return XmlParser::getDictionaryFromString(ZVEncoding::SharedInstance().Decrypt(content));
}

}  // namespace

WB_REGISTER_COMPONENT(XmlParser);

XmlParser& XmlParser::SharedInstance() {
    return FindOrCreate(s_globalRef, "XmlParser");
}

void XmlParser::OnCreated() {
    s_globalRef = this;
    Owner().KeepAcrossScenes();
}

bool XmlParser::writeToDisk(std::string_view path, const SaveTable& contentToWrite, bool enciphered) const {
    std::string content = getStringFromDictionary(contentToWrite);
    if (enciphered) content = ZVEncoding::SharedInstance().Encrypt(content);
    return storage::Write(path, std::string(text::kByteOrderMark) + content);
}

bool XmlParser::loadFromPathFromNonResourceFolder(std::string_view path, SaveTable& outputHash, bool enciphered) const {
    if (!storage::Exists(path)) return false;
    const auto content = storage::Read(path);
    if (!content) throw SaveDataError("The file cannot be read");
    // The assignment happens only after the whole text has been deciphered and parsed, so an
    // exception on the way leaves the caller's table untouched.
    outputHash = ReadTable(*content, enciphered);
    return true;
}

bool XmlParser::loadFromResourceFolder(std::string_view filePath, SaveTable& outputHash, bool enciphered) const {
    // Only the bare name counts: both "AddonList2.txt" and "saves/AddonList2.txt" lead to
    // "tables/AddonList2".
    const auto content = storage::ReadTextResource("tables/" + std::filesystem::path(filePath).stem().string());
    if (!content) return false;
    // Line breaks must go before parsing, because the parser would take them as part of keys and
    // values.
    outputHash = ReadTable(Unwrapped(*content), enciphered);
    return true;
}

std::string XmlParser::getStringFromObject(const SaveValue& input, const std::string& curDelimiter) {
    if (input.Is<SaveTable>()) return getStringFromDictionary(input.AsTable(), curDelimiter);
    if (input.Is<SaveList>()) return getStringFromList(input.AsList(), curDelimiter);
    return input.ToText();
}

std::string XmlParser::getStringFromDictionary(const SaveTable& input, const std::string& delimiter) {
    std::vector<std::string> items;
    for (const auto& [key, value] : input.Entries()) {
        items.push_back(key + ':' + getStringFromObject(value, delimiter + nestedDelimiter));
    }
    return Container('{', items, '}', delimiter);
}

std::string XmlParser::getStringFromList(const SaveList& input, const std::string& delimiter) {
    std::vector<std::string> items;
    for (const SaveValue& value : input) items.push_back(getStringFromObject(value, delimiter + nestedDelimiter));
    return Container('[', items, ']', delimiter);
}

SaveValue XmlParser::getObjectFromString(std::string_view input, const std::string& curDelimiter) {
    // A container is recognised only with the delimiter of its own level in front. One level down,
    // "#{x:True}#" is a table, but "{x:True}" is read as a plain text.
    if (input.starts_with(curDelimiter + '{')) return getDictionaryFromString(input, curDelimiter);
    if (input.starts_with(curDelimiter + '[')) return getListFromString(input, curDelimiter);
    return getBasicDataType(input);
}

SaveTable XmlParser::getDictionaryFromString(std::string_view input, const std::string& delimiter) {
    SaveTable table;
    for (const std::string_view item : getStringList(ContainerContent(input, delimiter), delimiter)) {
        // The first colon ends the key, so a value may contain more of them: "t:10:30" gives the
        // key "t" and the text "10:30". An item without a colon is skipped.
        const std::size_t colon = item.find(':');
        if (colon == std::string_view::npos) continue;
        table.Set(item.substr(0, colon), getObjectFromString(item.substr(colon + 1), delimiter + nestedDelimiter));
    }
    return table;
}

SaveList XmlParser::getListFromString(std::string_view input, const std::string& delimiter) {
    SaveList list;
    for (const std::string_view item : getStringList(ContainerContent(input, delimiter), delimiter)) {
        list.push_back(getObjectFromString(item, delimiter + nestedDelimiter));
    }
    return list;
}

std::vector<std::string_view> XmlParser::getStringList(std::string_view input, std::string_view delimiter) {
    std::vector<std::string_view> items;
    // Without this exit an empty container would yield one empty item, and "[]" would read back as
    // a list holding an empty text.
    if (input.empty()) return items;

    std::size_t itemStart = 0;
    int nesting = 0;
    for (std::size_t at = 0; at < input.size(); ++at) {
        const char character = input[at];
        // Tracks the depth so that commas inside an inner container do not split it; the inner
        // text is passed on whole and split by the next recursion.
        if (character == '{' || character == '[') {
            ++nesting;
        } else if (character == '}' || character == ']') {
            --nesting;
        } else if (character == ',' && nesting == 0) {
            items.push_back(input.substr(itemStart, at - itemStart));
            // Skips the delimiter that follows a separating comma. In "2,#3" the comma is at 1,
            // `at` moves to 2 and the next item starts at 3.
            at += delimiter.size();
            // The limit keeps the later substr in range when the text ends right after a comma.
            itemStart = std::min(at + 1, input.size());
        }
    }
    // The last item has no comma behind it, so the loop leaves it to be added here.
    items.push_back(input.substr(itemStart));
    return items;
}

}  // namespace wb::game
