#include "engine/codec/Json.h"

#include "tests/fuzz/entries/Entries.h"

namespace wb::fuzz {

// What is read must be written so that it reads back the same, with and without comments allowed.
void Json(std::string_view bytes) {
    for (const bool allowComments : {false, true}) {
        const std::optional<json::Value> value = json::TryParse(bytes, {.allowComments = allowComments});
        if (!value) continue;
        for (const bool asciiOnly : {false, true}) {
            const std::string text = json::Write(*value, {.asciiOnly = asciiOnly});
            const std::optional<json::Value> again = json::TryParse(text);
            if (!again || !(*again == *value)) Broken("A JSON value does not read back as written: " + text);
        }
        (void)value->ToText();
    }
}

}  // namespace wb::fuzz
