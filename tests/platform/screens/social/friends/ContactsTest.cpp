#include <gmock/gmock.h>

#include "platform/client/core/account/ProfileRecords.h"
#include "platform/client/features/social/FriendRecords.h"
#include "platform/screens/common/PlayerLinks.h"
#include "platform/screens/social/lists/PhoneBook.h"
#include "platform/screens/social/lists/PlayerRows.h"
#include "platform/ui/events/SDKEvents.h"
#include "tests/support/friends/FriendsTest.h"

namespace wb::test {
namespace {

using Contacts = FriendsTest;

/// Hears what the player answered the phone's question, and where.
struct PermissionWitness : Tracked, platform::IMirvoSDKEventObserver {
    void OnGivePermissionSocial(const std::string& inFromUI, const std::string& inPermissionStatus) override {
        heard.push_back(inFromUI + " " + inPermissionStatus);
    }

    std::vector<std::string> heard;
};

TEST_F(Contacts, AreMatchedAndInvitedOnceThePhoneAllowsIt) {
    Show(Screen::eFriendsAndContactsUI);
    // The tab that is not shown is faded.
    const auto alphas = [this] { return std::pair{Find("friendsTab").Alpha(), Find("contactsTab").Alpha()}; };
    EXPECT_EQ(alphas(), std::pair(1.0f, 0.36f));
    Choose("contactsTab");
    EXPECT_EQ(alphas(), std::pair(0.36f, 1.0f));
    ChooseText("Deny");
    EXPECT_TRUE(IsShown("contactsPage/denied"));
    EXPECT_TRUE(server.Received(Message::eGetContactsDetails).empty());

    Choose("contactsPage/allow");
    ChooseText("Allow");
    EXPECT_TRUE(Shows("Diya Nair"));
    EXPECT_FALSE(Shows("Amma"));

    Choose("inviteContacts");
    EXPECT_TRUE(IsShown("InviteContactsScrollItem/playing"));
    Type("InviteContactUI/search", "9812");
    EXPECT_TRUE(IsShown("InviteContactUI/noMatch"));
    Type("InviteContactUI/search", "OFFICE");
    Rest();
    EXPECT_EQ(Count("InviteContactsScrollItem"), 1);
    Choose("InviteContactsScrollItem/invite");
    EXPECT_TRUE(Shows("Message to 919812340022"));
    EXPECT_TRUE(Shows(platform::Host().PlayerProfile()->ReferralCode()));

    ChooseText("Close");
    Choose("InviteContactUI/back");
    Choose("inviteContacts");
    EXPECT_GT(Count("InviteContactsScrollItem"), 1);
}

// The tab is built anew each time, so a list that comes after a failed look does not keep its notice.
TEST_F(Contacts, ALaterListClearsTheNoticeThatNoneOfThemPlay) {
    Show(Screen::eFriendsAndContactsUI);
    server.Inject(sandbox::Fault::Status(404), {.message = Message::eGetContactsDetails});
    Choose("contactsTab");
    ChooseText("Allow");
    EXPECT_TRUE(IsShown("contactsPage/empty"));
    EXPECT_FALSE(IsShown("busy"));

    Choose("friendsTab");
    Choose("contactsTab");
    EXPECT_TRUE(Shows("Diya Nair"));
    EXPECT_FALSE(IsShown("contactsPage/empty"));
}

// Asked from the friends tab, the phone's answer brings the contacts up all the same; a yes or a no is reported.
TEST_F(Contacts, ThePermissionsAnswerIsReportedAndLeadsToTheContacts) {
    const auto witness = std::make_shared<PermissionWitness>();
    platform::Host().RegisterForMirvoSDKEvents(witness);
    Show(Screen::eFriendsAndContactsUI);
    Choose("inviteContacts");
    ChooseText("Deny");
    EXPECT_TRUE(IsShown("contactsPage/denied"));
    EXPECT_FALSE(IsShown("friendsPage"));

    Choose("contactsPage/allow");
    ChooseText("Allow");
    EXPECT_TRUE(Shows("Diya Nair"));
    EXPECT_THAT(witness->heard,
                testing::ElementsAre("friends_contacts_screen reject", "friends_contacts_screen accept"));
}

// A word never to be asked again is not reported, and neither is what the player then allows in the settings.
TEST_F(Contacts, ABlockedPermissionIsGivenInThePhonesSettings) {
    const auto witness = std::make_shared<PermissionWitness>();
    platform::Host().RegisterForMirvoSDKEvents(witness);
    Show(Screen::eFriendsAndContactsUI);
    Choose("inviteContacts");
    ChooseText("Deny and don't ask again");
    EXPECT_TRUE(IsShown("contactsPage/steps"));
    // The settings' steps, numbered from one, as the label shows them once their layout tags are read.
    const auto step = [](int number, const std::string& text) {
        return "\n" + std::to_string(number) + ".  " + text + " \n";
    };
    EXPECT_EQ(TextOf("contactsPage/steps"), step(1, "Open the app's settings.") + step(2, "Choose Permissions.") +
                                                step(3, "Allow access to Contacts."));
    Choose("contactsPage/allow");
    ChooseText("Allow all");
    EXPECT_TRUE(Shows("Diya Nair"));
    EXPECT_THAT(witness->heard, testing::IsEmpty());
}

TEST_F(Contacts, AFriendsUpdateRecountsTheListWithoutFillingItAgain) {
    MakeFriends(me, other);
    Show(Screen::eFriendsAndContactsUI);
    Rest();
    const std::string shown = TextOf("FriendScrollItem/name");
    ASSERT_FALSE(shown.empty());

    platform::FriendsDetail renamed;
    renamed.mId = other;
    renamed.mName = "Renamed";
    platform::Host().OnAllFriendUpdate.Raise(std::vector{renamed});
    EXPECT_EQ(TextOf("FriendScrollItem/name"), shown);
    EXPECT_FALSE(IsShown("friendsPage/empty"));

    platform::Host().OnAllFriendUpdate.Raise(std::vector<platform::FriendsDetail>{});
    EXPECT_TRUE(IsShown("friendsPage/empty"));
}

// A friend's picture is hidden behind its spinner until it comes, and one that cannot be had gives the default.
TEST_F(Contacts, AFriendsPictureStaysHiddenBehindItsSpinnerUntilItArrives) {
    server.AddRoute("/face", [png = ui::Picture::Filled(16, 16, {0, 1, 0}).EncodePng()](const sandbox::HttpRequest&) {
        return sandbox::HttpResponse{.body = png};
    });
    MakeFriends(me, other);
    Show(Screen::eFriendsAndContactsUI);
    Rest();
    for (const auto& [path, isFace] : {std::pair{"/face", true}, {"/no-such-face", false}}) {
        SCOPED_TRACE(path);
        platform::FriendsDetail friendDetail;
        friendDetail.mId = other;
        friendDetail.mPicHash = "7";
        friendDetail.mPicUrl = server.PlainUrl() + path;
        Find<platform::FriendScrollItem>("FriendScrollItem[0]").Initialize(&friendDetail);
        EXPECT_FALSE(Find("FriendScrollItem[0]/photo").IsVisible());
        EXPECT_TRUE(Find("FriendScrollItem[0]/photoLoading").IsVisible());
        ASSERT_TRUE(RunUntil([&] { return Find("FriendScrollItem[0]/photo").IsVisible(); }));
        EXPECT_FALSE(Find("FriendScrollItem[0]/photoLoading").IsVisible());
        EXPECT_EQ(Find<ui::Image>("FriendScrollItem[0]/photo").GetPicture().Width() == 16, isFace);
    }
    // A placeholder has the default picture, and nothing to wait for.
    Find<platform::FriendScrollItem>("FriendScrollItem[0]").Initialize(nullptr);
    Rest();
    EXPECT_EQ(TextOf("FriendScrollItem[0]/name"), "---");
    EXPECT_TRUE(Find("FriendScrollItem[0]/photo").IsVisible());
    EXPECT_FALSE(Find("FriendScrollItem[0]/photoLoading").IsVisible());
    EXPECT_NE(Find<ui::Image>("FriendScrollItem[0]/photo").GetPicture().Width(), 16);
}

// Under the phone book's name a contact row says how the player is known here; a name with a digit of any script
// in it stands alone.
TEST_F(Contacts, ARowIntroducesThePlayersNameUnlessItHasADigit) {
    Show(Screen::eFriendsAndContactsUI);
    Choose("contactsTab");
    ChooseText("Allow");
    ASSERT_TRUE(Shows("Diya Nair"));
    auto& row = Find<platform::ContactScrollItem>("ContactScrollItem[0]");
    for (const auto& [name, line] :
         {std::pair{"Asha", "Plays as Asha"}, {"asha_07", "asha_07"}, {"आशा१", "आशा१"}, {"", ""}}) {
        SCOPED_TRACE(name);
        const platform::ContactDetails contact{.mContact = "919000000001", .mAccountId = "a1", .mName = name};
        row.Initialize(&contact, "");
        EXPECT_EQ(TextOf("ContactScrollItem[0]/name"), "919000000001");
        EXPECT_EQ(IsShown("ContactScrollItem[0]/detail"), *line != '\0');
        if (*line) {
            EXPECT_EQ(TextOf("ContactScrollItem[0]/detail"), line);
        }
    }
}

TEST_F(Contacts, WithoutThePermissionThereIsNobodyToInvite) {
    Show(Screen::eInviteContactUI);
    EXPECT_TRUE(IsShown("InviteContactUI/noContacts"));
    EXPECT_FALSE(IsShown("InviteContactUI/noMatch"));
    EXPECT_FALSE(IsShown("InviteContactUI/busy"));

    // Before the server has told who plays there is nothing to search: a search changes nothing.
    Type("InviteContactUI/search", "ma");
    EXPECT_TRUE(IsShown("InviteContactUI/noContacts"));
    EXPECT_FALSE(IsShown("InviteContactUI/noMatch"));
}

TEST(InviteList, HasAPlayerOnceAndEveryOtherNumber) {
    const platform::PhoneBook book({{"+919000000001", "Home"},
                                    {"9000000002", "Work"},
                                    {"9000000003", "A"},
                                    {"9000000004", "B"},
                                    {"100", "Police"}});
    std::vector<std::string> rows;
    for (const auto& contact : book.Merge({{"919000000002", "7"}, {"919000000001", "7"}, {"919000000004", ""}}))
        rows.push_back(contact.PhoneContactName() + contact.AccountId());
    EXPECT_THAT(rows, testing::ElementsAre("Home7", "A", "B"));
}

// Only leading plus signs go, and ten characters get the country's code: whatever else a number holds stays, and
// counts towards its length as one character (a no-break space is one, not two bytes).
TEST(InviteList, TakesNumbersAsThePhoneWritesThem) {
    const platform::PhoneBook book({{"+919000000001", "Old"},
                                    {"9000000001", "New"},
                                    {"09000000002", "Zero"},
                                    {"12345", "Short"},
                                    {"++919000000003", "Plus"},
                                    {"90000 00004", "Space"},
                                    {"9000\u00A000006", "Wide"},
                                    {"900\u00A000007", "Nine"}});
    std::vector<std::string> rows;
    for (const auto& contact : book.Merge({})) rows.push_back(contact.Contact() + " " + contact.PhoneContactName());
    EXPECT_THAT(rows, testing::ElementsAre("919000000001 New", "09000000002 Zero", "919000000003 Plus",
                                           "90000 00004 Space", "919000\u00A000006 Wide"));
    // A conversation's room joins both accounts in their order as texts.
    EXPECT_EQ(platform::PersonalRoomId("10", "9"), "10_9");
    EXPECT_EQ(platform::PersonalRoomId("9", "10"), "10_9");
}

// The server's matches are shown in the phone book's order under its names, each player once and never the player
// himself: a player is found only by the number of his first match.
TEST(ContactList, HasEveryOtherPlayerOnceInThePhonesOrder) {
    const platform::PhoneBook book({{"9000000003", "Cara"},
                                    {"9000000001", "Ann Home"},
                                    {"9000000002", "Ann Work"},
                                    {"+919000000009", "Me"},
                                    {"9000000004", "Dev"}});
    std::vector<std::string> rows;
    for (const auto& contact : book.Match({{"919000000009", "me"},
                                           {"919000000002", "ann"},
                                           {"919000000001", "ann"},
                                           {"919000000003", "cara"},
                                           {"919000000004", "me"}},
                                          "me"))
        rows.push_back(contact.AccountId() + " " + contact.Contact() + " " + contact.PhoneContactName());
    EXPECT_THAT(rows, testing::ElementsAre("cara 919000000003 Cara", "ann 919000000002 Ann Work"));
    EXPECT_TRUE(book.Match({}, "me").empty());
}

// The rows follow the phone book as the phone lists it, not the numbers' order.
TEST(InviteList, KeepsThePhonesOrder) {
    const platform::PhoneBook book({{"9000000009", "Zoya"}, {"+919000000001", "Amit"}, {"9000000005", "Meena"}});
    std::vector<std::string> rows;
    for (const auto& contact : book.Merge({{"919000000005", "5"}})) rows.push_back(contact.PhoneContactName());
    EXPECT_THAT(rows, testing::ElementsAre("Zoya", "Amit", "Meena"));
}

}  // namespace
}  // namespace wb::test
