/*
 * Follows a player's profile and the screens that it leads to: the question before a block or an
 * unfriending, the photo viewer, the chat and the moderator's panel. Most tests prepare relations
 * or account columns on the sandbox server, open the profile, act through its buttons and then
 * compare the labels with the server's own record. Where both sides matter, the test signs in as
 * the second player while the server keeps its data. Faults are injected just ahead of the request
 * that they are meant to hit, so their place in a test matters.
 */
#include <gmock/gmock.h>

#include "engine/core/Time.h"
#include "platform/client/core/account/SessionClient.h"
#include "platform/client/core/config/ConfigClient.h"
#include "platform/ui/payloads/ProfilePayloads.h"
#include "platform/ui/payloads/SocialPayloads.h"
#include "tests/support/friends/FriendsTest.h"

namespace wb::test {
namespace {

using sandbox::Fault;
using testing::HasSubstr;

class Profile : public FriendsTest {
protected:
    // The screens are left before the logout and the logout settles before the next sign-in, so
    // nothing of the first player's session is still under way when the second one begins. What
    // the first player did stays on the server for the second to see.
    void SwitchTo(const std::string& phoneNumber) {
        platform::Stack().LeavePlatform();
        Manager().Session().Logout();
        Settle();
        SignInAs({.phone = phoneNumber});
    }

    void ChooseOption(const std::string& text) {
        Choose("FriendProfileUI/options");
        ChooseText(text);
    }

    // The columns are pasted into the statement as they are: text brings its own quotes, as in
    // city = 'Pune', and NULL stands bare.
    void Change(const std::string& accountId, const std::string& columns) {
        server.Query("UPDATE accounts SET " + columns + " WHERE id = '" + accountId + "'");
    }
};

TEST_F(Profile, TwoPlayersBefriendLikeAndPartAndEachSeesIt) {
    ShowProfile(other);
    Choose("FriendProfileUI/add");
    Choose("FriendProfileUI/like");
    // A sent request keeps the button in place but renames it and makes it dead, so it can't be
    // sent twice.
    EXPECT_EQ(TextOf("FriendProfileUI/add"), platform::GetLocalizedString("requested"));
    EXPECT_FALSE(CanTap("FriendProfileUI/add"));
    EXPECT_EQ(TextOf("FriendProfileUI/likes"), "1");

    SwitchTo("919800000002");
    Show(Screen::eRecentLikers);
    Choose("RecentLikerElement/like");
    ChooseText("Asha Verma");
    // A request from the other side takes the place of the add button with one that accepts it.
    EXPECT_FALSE(IsShown("FriendProfileUI/add"));
    EXPECT_EQ(TextOf("FriendProfileUI/like"), "Liked");
    Choose("FriendProfileUI/accept");
    EXPECT_EQ(TextOf("FriendProfileUI/friends"), "1");

    SwitchTo("919800000001");
    Show(Screen::eFriendsAndContactsUI);
    ChooseText("Bela Rao");
    EXPECT_TRUE(IsShown("FriendProfileUI/afterAccept"));
    ChooseOption("Unfriend");
    // Cancelling must leave the friendship on the server; the same path is then taken again and
    // confirmed.
    Choose("RemoveFriendUI/cancel");
    EXPECT_TRUE(AreRelated(me, "friend", other));
    ChooseOption("Unfriend");
    Choose("RemoveFriendUI/confirm");
    EXPECT_TRUE(IsShown("FriendProfileUI/add"));
    EXPECT_EQ(TextOf("FriendProfileUI/friends"), "0");
    // The friends list lies beneath the profile and must have lost the row by the time it is seen
    // again.
    Choose("FriendProfileUI/back");
    EXPECT_TRUE(Shows("No friends yet"));

    // The friendship ends for both: the player who was removed is offered the add button as well.
    SwitchTo("919800000002");
    ShowProfile(server.AccountOf("919800000001"));
    EXPECT_TRUE(IsShown("FriendProfileUI/add"));
}

TEST_F(Profile, BlockingANewFriendEndsTheFriendshipAndAddingThemAsksFirst) {
    Relate(other, "request", me);
    // The request was written straight to the server, so the client has to fetch its relations
    // before the profile can offer to accept it.
    platform::Host().GetUsersSocialDetails({});
    ShowProfile(other);
    Choose("FriendProfileUI/accept");
    ChooseOption("Block");
    Choose("RemoveFriendUI/confirm");
    EXPECT_TRUE(AreRelated(me, "block", other));
    EXPECT_FALSE(AreRelated(other, "friend", me));
    // Asked in the other player's name, the server itself must turn down a friend request to
    // someone who has blocked them.
    EXPECT_NE(server.Ask(other, Message::eAddFriend, json::Value::Object({{"id_to", me}}))["status"].AsInt(), 200);

    Choose("FriendProfileUI/options");
    EXPECT_TRUE(Shows("Unblock"));
    EXPECT_FALSE(CanTap("OptionPopUp/option[2]"));
    Choose("OptionPopUp/dismiss");

    // Adding a blocked player raises a question first. No changes nothing; yes sends the request
    // and lifts the block along with it.
    Choose("FriendProfileUI/add");
    Choose("SimpleDialogUI/no");
    EXPECT_FALSE(AreRelated(me, "request", other));
    Choose("FriendProfileUI/add");
    Choose("SimpleDialogUI/yes");
    EXPECT_TRUE(AreRelated(me, "request", other));
    EXPECT_FALSE(AreRelated(me, "block", other));
}

TEST_F(Profile, ABlockShowsInTheChatOfEachSide) {
    ShowProfile(other);
    ChooseOption("Block");
    // Taken from the label itself, so that the bold and colour tags around the name are compared
    // too.
    EXPECT_EQ(Find<ui::Label>("RemoveFriendUI/question").Text(),
              platform::GetLocalizedString("block_confirm") + " <b><color=#000000> Bela Rao </color></b>?");
    EXPECT_EQ(TextOf("RemoveFriendUI/confirm"), platform::GetLocalizedString("block_label"));
    EXPECT_EQ(TextOf("RemoveFriendUI/cancel"), platform::GetLocalizedString("cancel"));
    Choose("RemoveFriendUI/confirm");
    Choose("FriendProfileUI/chat");
    EXPECT_EQ(TextOf("blocked/header"), "You have blocked Bela Rao");

    SwitchTo("919800000002");
    ShowProfile(server.AccountOf("919800000001"));
    Choose("FriendProfileUI/chat");
    // The same block reads the other way round for the player who was blocked.
    EXPECT_EQ(TextOf("blocked/header"), "Asha Verma has blocked you");
}

TEST_F(Profile, UnblockingKeepsAFriend) {
    MakeFriends(me, other);
    // Written to the server directly, the block stands beside the friendship. A block chosen on
    // the profile would have ended it, and there would be nothing left to keep.
    Relate(me, "block", other);
    ShowProfile(other);
    ChooseOption("Unblock");
    Choose("RemoveFriendUI/confirm");
    EXPECT_FALSE(AreRelated(me, "block", other));
    EXPECT_TRUE(AreRelated(me, "friend", other));
}

TEST_F(Profile, AReportIsThankedForOnlyWhenItArrives) {
    ShowProfile(other);
    // The fault hits the first report alone, so the second one goes through and brings the thanks.
    server.Inject(Fault::Status(500), {.message = Message::eReportPlayer});
    ChooseOption("Report");
    EXPECT_FALSE(Shows("Player reported"));
    ChooseOption("Report");
    EXPECT_TRUE(Shows("Player reported"));
    EXPECT_EQ(server.Query("SELECT subject FROM reports").At(0)["subject"].AsString(), other);
}

TEST_F(Profile, ARefusedLikeOrUnlikeIsTakenBack) {
    ShowProfile(other);
    // The first pass refuses a like, which falls back to 0, and then likes for good. The second
    // refuses the unlike, which falls back to 1, and then unlikes.
    for (const char* likes : {"0", "1"}) {
        server.Inject(Fault::Status(500), {.message = Message::eLikeUnlikeFriend});
        Choose("FriendProfileUI/like");
        EXPECT_EQ(TextOf("FriendProfileUI/likes"), likes);
        Choose("FriendProfileUI/like");
        EXPECT_NE(TextOf("FriendProfileUI/likes"), likes);
    }
}

TEST_F(Profile, NothingOfTheLastPlayerStaysAndTheKeptCopyStandsIn) {
    // This first showing leaves the copy that the last step depends on.
    ShowProfile(other);
    Choose("FriendProfileUI/back");
    // Two refusals: one for the new player, of whom no copy exists, and one for the second opening
    // of the first player.
    server.Inject(Fault::Status(500), {.message = Message::eFriendProfileDetails, .times = 2});

    ShowProfile(server.CreateAccount({.name = "Chirag"}));
    EXPECT_FALSE(Shows("Bela Rao"));
    // Without an answer or a copy the screen can't know how the two players stand, so none of
    // these buttons may be offered.
    for (const std::string button : {"add", "like", "options", "chat"})
        EXPECT_FALSE(IsShown("FriendProfileUI/" + button)) << button;
    Choose("FriendProfileUI/back");

    ShowProfile(other);
    EXPECT_EQ(TextOf("FriendProfileUI/playerName"), "Bela Rao");
}

// An opening asks in one request about every player whose status is known, and about the shown one.
TEST_F(Profile, AnOpeningAsksAboutEveryKnownPlayerAndTheShownOne) {
    server.ChangeSettings(json::Value::Object({{"on_refrsh_tm", 0}}));  // every answer goes stale at once
    // Coming back from the background makes the client read the changed settings.
    GoToBackground();
    ReturnToForeground();
    Rest();
    ShowProfile(other);
    Choose("FriendProfileUI/back");
    const std::string third = server.CreateAccount({.name = "Chirag"});
    ShowProfile(third);
    const json::Value body = LastBody(Message::eOnlineStatus);
    std::vector<std::string> asked;
    for (const auto& id : body["user_ids"].Items()) asked.push_back(id.AsString());
    // The first player is known from the earlier opening and already stale; the third is new. The
    // order is part of the check: known players first, the shown one last.
    EXPECT_THAT(asked, testing::ElementsAre(other, third));
}

// The screens that lie full-size over others leave them drawn beneath.
TEST_F(Profile, TheScreenBelowStaysDrawn) {
    const auto showProfile = [this] { ShowProfile(other); };
    // Each case names the screen beneath, how the one above is opened, and the interface whose
    // canvas must stay enabled.
    const std::tuple<Screen, std::function<void()>, const char*> cases[] = {
        {Screen::eRecentLikers, [this] { Show(Screen::eFriendZoneUI); }, "RecentLikesUI"},
        {Screen::eFriendZoneUI, [this] { Show(Screen::eRecentLikers); }, "FriendZoneUI"},
        {Screen::eFriendZoneUI, showProfile, "FriendZoneUI"}};
    for (const auto& [below, open, name] : cases) {
        SCOPED_TRACE(name);
        // Leaves the screens of the case before, which could otherwise still lie in the stack.
        platform::Stack().LeavePlatform();
        Show(below);
        open();
        EXPECT_TRUE(Find<platform::SDKUserInterface>(name).MainCanvas().IsEnabled());
    }
}

TEST_F(Profile, AnAnswerAboutTheLastPlayerDoesNotReachTheNext) {
    ShowProfile(other);
    // Taps without waiting, so that both answers are still on their way when the profile closes
    // and the next player's opens.
    Tap("FriendProfileUI/add");
    Tap("FriendProfileUI/like");
    platform::Stack().OnClose();
    ShowProfile(server.CreateAccount({.name = "Chirag"}));
    EXPECT_TRUE(IsShown("FriendProfileUI/add"));
    EXPECT_EQ(TextOf("FriendProfileUI/like"), "Like");
}

TEST_F(Profile, AHostileNameIsShownAsItIsAndCoversNothing) {
    // Markup that would enlarge the text, insert a picture and close a tag never opened, then a
    // script with combining signs, an emoji and 900 wide letters.
    const std::string name = "<size=400><sprite=1></color>राम 🎉 " + std::string(900, 'W');
    Change(other, "name = '" + name + "'");
    ShowProfile(other);
    EXPECT_EQ(TextOf("FriendProfileUI/playerName"), name);
    ChooseOption("Block");
    // The question shortens the name to 59 code points and an ellipsis: 28 of the tags, 6 of the
    // word and the emoji with their spaces, and 25 of the letters. The tags count as plain text.
    const std::string cutShort = "<size=400><sprite=1></color>राम 🎉 " + std::string(25, 'W') + "…";
    EXPECT_THAT(TextOf("RemoveFriendUI/question"), HasSubstr(" " + cutShort + " "));
    // The long name must not push the buttons away or lie over them.
    EXPECT_TRUE(CanTap("RemoveFriendUI/cancel"));
}

// With battles switched off in the settings, a profile and a friend's row offer the chat alone.
TEST_F(Profile, WithBattlesSwitchedOffOnlyTheChatIsOffered) {
    server.ChangeSettings(json::Value::Object({{"disable_bz_sdk", true}}));
    // Asks for the settings directly; the profile and the friends list opened below both depend on
    // the new value.
    Manager().Config().UpdateSettings();
    Settle();
    MakeFriends(me, other);
    ShowProfile(other);
    EXPECT_TRUE(IsShown("FriendProfileUI/chat"));
    EXPECT_FALSE(IsShown("FriendProfileUI/battle"));
    Back();
    Rest();
    Show(Screen::eFriendsAndContactsUI);
    Rest();
    EXPECT_TRUE(IsShown("FriendScrollItem/chat"));
    EXPECT_FALSE(IsShown("FriendScrollItem/battle"));
}

// Without an account there is nobody to load: the screen waits under its spinner and asks nothing.
TEST_F(Profile, AnOpeningWithoutAnAccountAsksNothing) {
    server.ClearReceived();
    Show(Screen::eFriendsProfile, platform::FriendsAccountDetails{""});
    Rest();
    // The spinner stays and the profile part stays hidden, since no answer will ever come to
    // replace them.
    EXPECT_TRUE(IsShown("FriendProfileUI/busy"));
    EXPECT_FALSE(IsShown("FriendProfileUI/profile"));
    EXPECT_TRUE(server.Received(Message::eFriendProfileDetails).empty());
}

TEST_F(Profile, OffersOnlyWhatFitsThePlayerAndTheOpener) {
    // A state that is NULL adds no comma here, unlike in the list of likers, which shows "Pune, "
    // for the same account.
    Change(other, "official = 1, city = 'Pune', state = NULL");
    Show(Screen::eFriendsProfile, platform::FriendsAccountDetails{other, true});
    EXPECT_EQ(TextOf("FriendProfileUI/place"), "Pune");
    for (const std::string button : {"add", "accept", "chat", "battle", "admin"})
        EXPECT_FALSE(IsShown("FriendProfileUI/" + button)) << button;

    Choose("FriendProfileUI/picture");
    EXPECT_TRUE(IsShown("ProfileViewer/photo"));
    Back();
    Rest();
    // Back closes the picture alone and returns to the profile beneath it.
    EXPECT_EQ(Top(), Screen::eFriendsProfile);
    Back();

    // An official account takes no request, but one that it sent may be accepted.
    Relate(other, "request", me);
    // Brings the new request to the client, as the profile's accept button depends on it.
    platform::Host().GetUsersSocialDetails({});
    ShowProfile(other);
    EXPECT_FALSE(IsShown("FriendProfileUI/add"));
    Choose("FriendProfileUI/accept");
    EXPECT_TRUE(IsShown("FriendProfileUI/afterAccept"));
    EXPECT_EQ(TextOf("FriendProfileUI/friends"), "1");
}

// The place joins what is known of city and state; winnings show to two decimals at most, and never below nothing.
// Games are listed by tournaments played, ties in the order the server gave.
TEST_F(Profile, TellsPlaceWinningsAndGamesAsTheServerHasThem) {
    // 1234.5 keeps its single decimal, 12345.678 is rounded to 12,345.68, and a loss of 5 shows as
    // 0.
    const struct {
        const char *city, *state;
        double won;
        const char *place, *cash;
    } profiles[] = {{"Pune", "", 1234.5, "Pune", "\u20b9 1,234.5"},
                    {"", "Goa", 12345.678, "Goa", "\u20b9 12,345.68"},
                    {"Pune", "Maharashtra", 0, "Pune, Maharashtra", "\u20b9 0"},
                    {"", "", -5, "", "\u20b9 0"}};
    // All three entries carry the same game, so the number of challenges is what tells the rows
    // apart.
    const auto game = [this](int tournaments, int challenges) {
        return json::Value::Object({{"game", Manager().GameID()}, {"t_played", tournaments}, {"c_played", challenges}});
    };
    for (const auto& profile : profiles) {
        SCOPED_TRACE(profile.place);
        const json::Value details =
            json::Value::Object({{"name", "Diya"},
                                 {"city", profile.city},
                                 {"state", profile.state},
                                 {"total_w", profile.won},
                                 {"play_details", json::Array{game(3, 1), game(7, 2), game(3, 3)}}});
        server.Inject(Fault::Reply(json::Value::Object({{"status", 200}, {"details", details}})),
                      {.message = Message::eFriendProfileDetails});
        ShowProfile(other);
        EXPECT_EQ(Find<ui::Label>("FriendProfileUI/place").Text(), profile.place);
        EXPECT_EQ(TextOf("FriendProfileUI/cashWon"), profile.cash);
        // The sum over the games: 3 + 7 + 3.
        EXPECT_EQ(TextOf("FriendProfileUI/tournamentsPlayed"), "13");
        std::string order;
        for (int row = 0; row < 3; ++row) {
            // The last character of each row is its number of challenges. The row with 7
            // tournaments comes first (2), then the two with 3 tournaments as the server sent them
            // (1, 3), which gives 213.
            order += Find<ui::Label>(fmt::format("FriendProfileGameElements[{}]/challenges", row)).Text().back();
        }
        EXPECT_EQ(order, "213");
        EXPECT_EQ(Find<ui::Label>("FriendProfileGameElements[0]/tournaments").Text(), "<size=33><sprite=0></size>7");
        EXPECT_EQ(Find<ui::Label>("FriendProfileGameElements[0]/challenges").Text(), "<size=33><sprite=1></size>2");
        Back();
        Rest();
    }
}

// The question comes up from 1000 below its place, a frame after it is opened.
TEST_F(Profile, TheQuestionRisesFromBelowAFrameAfterItOpens) {
    ShowProfile(other);
    // Opened on the stack directly and without running a frame, so the state before the first
    // frame can be seen.
    platform::Stack().DisplayUI(Screen::eRemoveFriend, platform::RemoveFriendUIData{"Sure?", "Yes", "No", 7});
    auto& panel = Find("RemoveFriendUI/panel");
    EXPECT_EQ(panel.Offset(), Vec2());
    EXPECT_FALSE(panel.IsVisible()) << "nothing shows in its place before it rises";
    Frame();
    EXPECT_TRUE(panel.IsVisible());
    // One frame of the movement covers less than 100 of the 1000.
    EXPECT_LT(panel.Offset().y, -900);
    Rest();
    EXPECT_EQ(panel.Offset(), Vec2());
    Tap("RemoveFriendUI/outside");
    Rest();
    EXPECT_EQ(Top(), Screen::eRemoveFriend) << "only its own two buttons and the back key answer it";
    Choose("RemoveFriendUI/confirm");
    EXPECT_EQ(Top(), Screen::eFriendsProfile);
}

TEST_F(Profile, ThePhotoViewerZoomsInAtOnceForGoodOnceAnOpeningHadNoPicture) {
    const platform::ProfilePhotoData slow{"https://127.0.0.1:9/none.png", "a1"};
    // Tells whether the photo is shown one frame after the opening, then closes the viewer for the
    // next try.
    const auto open = [&](const platform::ProfilePhotoData& photo) {
        platform::Host().DisplayUI(Screen::eProfilePhotoViewer, photo);
        Frame();
        const bool shown = IsShown("ProfileViewer/photo");
        platform::Stack().OnClose();
        Rest();
        return shown;
    };
    // The same slow picture is tried before and after an opening without one. The empty opening in
    // between is what changes the result, and the change lasts.
    EXPECT_FALSE(open(slow)) << "the first opening waits for its picture";
    EXPECT_TRUE(open({}));
    EXPECT_TRUE(open(slow));

    platform::Host().DisplayUI(Screen::eProfilePhotoViewer, platform::ProfilePhotoData{});
    Rest();
    Tap("ProfileViewer/photo");
    Rest();
    EXPECT_EQ(Top(), Screen::eProfilePhotoViewer) << "only its back button and the back key close it";
}

// Zooms in from a fifth of its size over half a second, and out to nothing in a tenth before it closes.
TEST_F(Profile, ThePhotoViewerZoomsInAndShrinksAwayBeforeItCloses) {
    platform::Host().DisplayUI(Screen::eProfilePhotoViewer, platform::ProfilePhotoData{});
    // Read through the owner's scale on each call, as the zoom changes it from frame to frame.
    const auto scale = [this] { return Find("ProfileViewer/photo").Owner().LocalScale().x; };
    Frame();
    EXPECT_GT(scale(), 0.2f);
    EXPECT_LT(scale(), 0.5f);
    // A little longer than the half second that the zoom takes, so it must have ended exactly at
    // 1.
    RunFor(0.6);
    EXPECT_EQ(scale(), 1);

    Back();
    const float shrunk = scale();
    Frame();
    // The shrinking is even: the scale loses the frame's time divided by 0.1 s, so a frame of 0.02
    // s takes off 0.2.
    EXPECT_NEAR(shrunk - scale(), Time::UnscaledDelta() / 0.1f, 1e-3f);
    EXPECT_EQ(Top(), Screen::eProfilePhotoViewer);
    Rest();
    EXPECT_NE(Top(), Screen::eProfilePhotoViewer);
    // The scale is restored after closing, or the viewer would keep the size of nothing.
    EXPECT_EQ(scale(), 1);
}

TEST_F(Profile, LeadsToTheChatWithThatPlayer) {
    ShowProfile(other);
    Tap("FriendProfileUI/promo");
    EXPECT_GT(PlayingTaps(), 0) << "the banner sounds like every other tap";
    // The banner opens exactly one link and leaves the profile in place, so the chat can be chosen
    // next.
    EXPECT_THAT(openedLinks, testing::SizeIs(1));
    Choose("FriendProfileUI/chat");
    EXPECT_EQ(Top(), Screen::ePersonalChatUI);
    EXPECT_THAT(VisibleText("PersonalChatUI"), HasSubstr("Bela Rao"));
}

TEST_F(Profile, AModeratorProposesEachBanOnceWithTheReasonThatIsTicked) {
    // The right is set on the server, so the player signs in once more before the profile offers
    // the panel.
    Change(me, "admin = 1");
    SwitchTo("919800000001");
    ShowProfile(other);
    Choose("FriendProfileUI/admin");
    Rest();
    EXPECT_EQ(TextOf("adminPanel/account"), "AccountID : " + other);
    EXPECT_EQ(TextOf("adminPanel/player"), "Player : Bela Rao");
    EXPECT_EQ(TextOf("adminPanel/ban"), "Ban Status : eNone");
    // Two reasons are ticked one after the other; the later one, abuse, is sent as 3.
    Tap("adminPanel/sellingMods");
    EXPECT_GT(PlayingTaps(), 0);
    Tap("adminPanel/abuse");
    Choose("adminPanel/reportChat");
    EXPECT_EQ(LastBody(Message::eReportSuspiciousActivity)["reason"].AsInt(), 3);
    // Each of the two reports has its own button, and a used one goes dead while the other still
    // works.
    EXPECT_FALSE(CanTap("adminPanel/reportChat"));

    // This unticks abuse. The earlier reason stays ticked but isn't taken up again, so the reason
    // sent is 0.
    Tap("adminPanel/abuse");
    Choose("adminPanel/reportGame");
    EXPECT_EQ(LastBody(Message::eReportSuspiciousActivity)["reason"].AsInt(), 0);
    EXPECT_EQ(LastBody(Message::eReportSuspiciousActivity)["ban"].AsInt(), 2);

    // The reasons are ticked apart: untick the last one and none is sent, though another stays ticked.
    Choose("adminPanel/close");
    Choose("FriendProfileUI/admin");
    Rest();
    // Opening the panel again clears the ticks, and the chat report used before can be sent once
    // more.
    EXPECT_FALSE(Find<ui::Toggle>("adminPanel/abuse").IsOn());
    Tap("adminPanel/crossSelling");
    Tap("adminPanel/score");
    EXPECT_TRUE(Find<ui::Toggle>("adminPanel/crossSelling").IsOn());
    Tap("adminPanel/score");
    Choose("adminPanel/reportChat");
    EXPECT_EQ(LastBody(Message::eReportSuspiciousActivity)["reason"].AsInt(), 0);
    // Ticks the score again, then unticks and ticks cross-selling. Now that is the last one
    // ticked, so 1 is sent although the score is ticked too.
    Tap("adminPanel/score");
    Tap("adminPanel/crossSelling");
    Tap("adminPanel/crossSelling");
    Choose("adminPanel/reportGame");
    EXPECT_EQ(LastBody(Message::eReportSuspiciousActivity)["reason"].AsInt(), 1);
}

}  // namespace
}  // namespace wb::test
