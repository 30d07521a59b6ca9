#include "engine/text/Unicode.h"
#include "game/shell/save/SaveValue.h"
#include "game/shell/save/XmlParser.h"
#include "tests/fuzz/entries/Entries.h"

namespace wb::fuzz {

// The save files' text format, its values, and the UTF-16 that the save cipher leaves. A damaged text may only throw
// SaveDataError, and a table that was read must be written so that it reads back the same.
void Save(std::string_view bytes) {
    (void)text::FromUtf16Bytes(bytes);
    try {
        (void)game::SaveValue::Parse(bytes);
    } catch (const game::SaveDataError&) {
    }
    game::SaveTable table;
    try {
        table = game::XmlParser::getDictionaryFromString(text::WithoutByteOrderMark(bytes));
    } catch (const game::SaveDataError&) {
        return;
    }
    const std::string text = game::XmlParser::getStringFromDictionary(table);
    try {
        if (!(game::XmlParser::getDictionaryFromString(text) == table))
            Broken("A save table reads back otherwise: " + text);
    } catch (const game::SaveDataError& error) {
        Broken("A save table that was written does not read back: " + text + ": " + error.what());
    }
}

}  // namespace wb::fuzz
