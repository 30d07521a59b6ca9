#include "engine/text/Unicode.h"
#include "game/shell/save/SaveValue.h"
#include "game/shell/save/XmlParser.h"
#include "tests/fuzz/entries/Entries.h"

namespace wb::fuzz {

// The save files' text format, its values, and the UTF-16 that the save cipher leaves. A damaged text may only throw
// SaveDataError. The format escapes nothing, so a text with a stray delimiter need not read back as it was written.
void Save(std::string_view bytes) {
    (void)text::FromUtf16Bytes(bytes);
    try {
        (void)game::SaveValue::Parse(bytes);
        const game::SaveTable table = game::XmlParser::getDictionaryFromString(text::WithoutByteOrderMark(bytes));
        (void)game::XmlParser::getDictionaryFromString(game::XmlParser::getStringFromDictionary(table));
    } catch (const game::SaveDataError&) {
    }
}

}  // namespace wb::fuzz
