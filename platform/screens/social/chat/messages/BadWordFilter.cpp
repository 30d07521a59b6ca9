/*
 * Masks listed words by looking up each piece between spaces in a set read once from a resource.
 */
#include "platform/screens/social/chat/messages/BadWordFilter.h"

#include "engine/codec/Json.h"
#include "engine/storage/Resources.h"
#include "engine/text/Text.h"

namespace wb::platform {
namespace {

constexpr std::string_view kTrailingPunctuation = "!@#$%^&*(),.?\":{}|<>";

}  // namespace

BadWordFilter::BadWordFilter() {
    const json::Value words = storage::ReadJsonResource("BadWords.json");
    for (const json::Value& word : words.Items()) mBadWords.insert(word.AsString());
}

std::string BadWordFilter::GetFilteredString(const std::string& inText) const {
    std::vector<std::string> words = text::Split(inText, ' ');
    for (std::string& word : words) {
        // For the lookup only, "Word!?" becomes "word"; on a match the whole piece, punctuation
        // included, turns into "**".
        if (mBadWords.contains(text::TrimEnd(text::ToLower(word), kTrailingPunctuation))) word = "**";
    }
    return text::TrimEnd(text::Join(words, " "));
}

}  // namespace wb::platform
