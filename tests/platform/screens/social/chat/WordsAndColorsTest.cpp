/*
 * Checks the chat's word mask and its senders' colours by calling both classes directly, with no
 * screen opened.
 */
#include <set>

#include "platform/screens/social/chat/messages/BadWordFilter.h"
#include "platform/screens/social/chat/messages/UniqueColorSelector.h"
#include "tests/support/headless/HeadlessTest.h"

namespace wb::platform {
namespace {

using ChatWordsAndColors = test::HeadlessTest;

TEST_F(ChatWordsAndColors, OnlyWholeWordsAreMasked) {
    // Case is ignored and punctuation after a word goes with it, while a mark in front, as in
    // "!crap", leaves it unmasked. A line break does not part words, so "a\ncrap" stays whole.
    const std::pair<const char*, const char*> cases[] = {
        {"Oh SHIT!! Really", "Oh ** Really"},
        {"kamina?! crap", "** **"},
        {"crappy !crap class", "crappy !crap class"},
        {"a  b \n", "a  b"},
        {"a\ncrap", "a\ncrap"},
        {"", ""},
    };
    for (const auto& [typed, sent] : cases) EXPECT_EQ(BadWordFilter().GetFilteredString(typed), sent);
}

TEST_F(ChatWordsAndColors, SendersDifferWhileThePaletteLasts) {
    // "nonsense" is no hex colour and is passed over, which leaves three to give out.
    UniqueColorSelector colors({"110000", "nonsense", "220000", "330000"});
    const std::set<std::string> first{colors.GetColorHexForId("a"), colors.GetColorHexForId("b"),
                                      colors.GetColorHexForId("c")};
    EXPECT_EQ(first, (std::set<std::string>{"110000", "220000", "330000"}));
    // With all three taken the fourth sender shares the first, and asking again must not move him
    // on to 220000.
    EXPECT_EQ(colors.GetColorHexForId("d"), "110000");
    EXPECT_EQ(colors.GetColorHexForId("d"), "110000");
    EXPECT_EQ(UniqueColorSelector({}).GetColorHexForId("a"), "15B900");
}

}  // namespace
}  // namespace wb::platform
