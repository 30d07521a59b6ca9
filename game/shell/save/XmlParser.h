#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "game/shell/save/SaveValue.h"

namespace wb::game {

/// Reads and writes tables in the game's own text format, which in spite of the name is not XML: braces and brackets,
/// with one '#' per level of nesting (docs/saves.md).
///
///     {a:1,b:#[2,#3]#,c:#{x:True}#}
///
/// Paths are names inside the data folder. The loaders give false when there is no such file, and throw SaveDataError
/// for a damaged one; either way `outputHash` stays as it was.
class XmlParser final : public Component {
public:
    static XmlParser& SharedInstance();

    /// Replaces the file whole or not at all; false when that failed.
    bool writeToDisk(std::string_view path, const SaveTable& contentToWrite, bool enciphered) const;

    bool loadFromPathFromNonResourceFolder(std::string_view path, SaveTable& outputHash, bool enciphered) const;

    /// The shipped table that is named like the file, from resources/tables. Its lines may be wrapped and indented.
    bool loadFromResourceFolder(std::string_view filePath, SaveTable& outputHash, bool enciphered) const;

    /// A whole table as text, and back. `delimiter` is one '#' for each container around it.
    static std::string getStringFromDictionary(const SaveTable& input, const std::string& delimiter = {});
    static SaveTable getDictionaryFromString(std::string_view input, const std::string& delimiter = {});

private:
    void OnCreated() override;

    static std::string getStringFromObject(const SaveValue& input, const std::string& curDelimiter);
    static std::string getStringFromList(const SaveList& input, const std::string& delimiter);
    static SaveValue getObjectFromString(std::string_view input, const std::string& curDelimiter);
    static SaveList getListFromString(std::string_view input, const std::string& delimiter);
    static std::vector<std::string_view> getStringList(std::string_view input, std::string_view delimiter);
    static SaveValue getBasicDataType(std::string_view valu) { return SaveValue::Parse(valu); }

    static constexpr char nestedDelimiter = '#';
};

}  // namespace wb::game
