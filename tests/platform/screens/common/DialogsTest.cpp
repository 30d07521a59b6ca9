/*
 * Opens the platform's dialogs over a small test screen, Opener, and checks their texts,
 * countdowns, movement, tap sounds and the result they hand back. SetUp signs a player in and
 * shows Opener in place of the token-conversion screen; a dialog that closes uncovers it, and its
 * answer is then read through Result. Dialogs about the connection, session, maintenance or a ban
 * are mostly raised by putting the sandbox server into that state and calling AskForBalance, the
 * others by showing them with a payload. Time passes only as the tests run frames, so how far each
 * helper runs decides what can be seen.
 */
#include <cmath>

#include "engine/audio/Source.h"
#include "engine/core/Time.h"
#include "engine/native/Bridge.h"
#include "platform/client/core/config/SDKSettings.h"
#include "platform/client/core/config/SettingsTables.h"
#include "platform/client/features/games/GameRecords.h"
#include "platform/client/features/social/ChatClient.h"
#include "platform/client/features/tournaments/TournamentRecords.h"
#include "platform/ui/payloads/DialogPayloads.h"
#include "platform/ui/payloads/ProfilePayloads.h"
#include "tests/support/platform/PlatformTest.h"

namespace wb::platform {
namespace {

using enum UserinterfaceType;
using testing::HasSubstr;

using test::Opener;

/// Hears what the dialogs report.
struct Witness : Tracked, IMirvoSDKEventObserver {
    // Kept as "account message code" in one string, so a test compares a whole report at once,
    // such as the player's account followed by 115 and 500.
    void OnAPIRequestFailed(const std::string& account, int message, std::int64_t code, const std::string&) override {
        heard.push_back(fmt::format("{} {} {}", account, message, code));
    }
    void OnFeedBackGiven(const std::string&, bool liked, const std::string&) override {
        heard.push_back(liked ? "liked" : "not liked");
    }
    void OnNotNowClicked(const std::string&) override { heard.push_back("not now"); }

    std::vector<std::string> heard;
};

class Dialogs : public test::PlatformTest {
protected:
    void SetUp() override {
        PlatformTest::SetUp();
        player = SignIn();
        // Must be set before the screen is first shown, as it decides what is built for that type.
        // A restart loses it, so a test that restarts has to set it again.
        Stack().Registry().m_PredefinedUIs["eTokenConversion"] = "Opener";
        Show(eTokenConversion);
    }

    // The usual trigger: the server's refusal of this request brings up the dialog that fits its
    // state, and a success closes it again.
    void AskForBalance() {
        Host().GetBalanceInfo();
        Rest();
    }

    static bool IsBackAtOpener() { return Top() == eTokenConversion; }

    /// How many tap sounds are playing.
    static int Taps() {
        // Hides the fixture's account string of the same name, which a static function could not
        // reach anyway.
        const Object& player = Sounds().Owner();
        int playing = 0;
        for (int i = 0; i < player.ChildCount(); ++i) {
            const auto* source = player.Child(i).Get<audio::Source>();
            // Adds 0 or 1. Children without a source are skipped by the short circuit, and a sound
            // that has ended no longer counts, so tests compare with a count taken just before the
            // action.
            playing += source && source->IsPlaying() && source->GetClip().Name() == "eButtonTap";
        }
        return playing;
    }
    // Refers to a field of the Opener itself, so it may be called only while that screen exists.
    const Payload& Result() { return Find<Opener>("Opener").result; }

    std::string player;
};

TEST_F(Dialogs, NoNetworkStaysUntilARetrySucceedsAndCancelLeavesThePlatform) {
    server.SetOffline(true);
    AskForBalance();
    // The first retry runs while the server is still offline and must leave the dialog standing
    // for the second.
    Tap("NoNetworkSDKUI/retry");
    Rest();
    server.SetOffline(false);
    // Granted before the retry, so the 5 tokens prove that the request was really sent again and
    // not merely that the dialog closed.
    server.Grant(player, {.tokens = 5});
    Tap("NoNetworkSDKUI/retry");
    Rest();
    EXPECT_TRUE(IsBackAtOpener());
    EXPECT_EQ(Host().UserWalletInfo().GetBalance(VirtualCurrency::eRallToken), 5);

    server.SetOffline(true);
    AskForBalance();
    // The back key cancels here, and cancelling closes the whole platform and not just the dialog.
    Back();
    EXPECT_FALSE(Host().IsSDKUIVisible());
}

TEST_F(Dialogs, ReturningToTheAppDuringARetryRetriesAgainWithItsSound) {
    server.SetOffline(true);
    AskForBalance();
    RunFor(1);
    Tap("NoNetworkSDKUI/retry");
    ASSERT_TRUE(IsShown("NoNetworkSDKUI/loading"));
    // Counted after the tap on retry, so the one sound more comes from returning to the app.
    const int taps = Taps();
    GoToBackground();
    ReturnToForeground();
    Frame();
    EXPECT_EQ(Taps(), taps + 1);
    server.SetOffline(false);
    Rest();
    EXPECT_TRUE(IsBackAtOpener());
}

// A code with a text of its own is named; any other keeps the general description, and only an HTTP error is reported.
TEST_F(Dialogs, AnHttpErrorIsNamedAndReported) {
    const auto witness = std::make_shared<Witness>();
    Host().RegisterForMirvoSDKEvents(witness);
    const std::pair<int, std::string> cases[] = {
        {500, "Something went wrong on our side. Please try again."},
        {404, GetLocalizedString("no_netwrk_desc")},
    };
    for (const auto& [code, description] : cases) {
        SCOPED_TRACE(code);
        // Injected for the balance request, whose number, 115, comes back in the report. The retry
        // below then succeeds and closes the dialog.
        server.Inject(sandbox::Fault::Http(code), {.message = ServerMessageType::eGetPlayerBalanceData});
        AskForBalance();
        EXPECT_EQ(TextOf("NoNetworkSDKUI/header"), GetLocalizedString("no_netwrk_header"));
        EXPECT_EQ(TextOf("NoNetworkSDKUI/description"), description);
        EXPECT_EQ(witness->heard.back(), fmt::format("{} 115 {}", player, code));

        Tap("NoNetworkSDKUI/retry");
        Rest();
        EXPECT_TRUE(IsBackAtOpener());
    }
    // One report for each error: the successful retries added none.
    EXPECT_EQ(witness->heard.size(), 2);
}

TEST_F(Dialogs, AServerWithAnotherKeyIsNotCalledAConnectionProblem) {
    const auto witness = std::make_shared<Witness>();
    Host().RegisterForMirvoSDKEvents(witness);
    server.SetOffline(true);
    AskForBalance();
    EXPECT_EQ(TextOf("NoNetworkSDKUI/header"), "No connection");
    EXPECT_EQ(TextOf("NoNetworkSDKUI/description"), GetLocalizedString("no_netwrk_desc"));
    EXPECT_THAT(TextOf("NoNetworkSDKUI/description"), HasSubstr("Check your internet connection"));
    EXPECT_THAT(witness->heard, testing::IsEmpty()) << "no HTTP error has come back yet";
    Back();
    // Back online before the restart, so the failure that follows cannot come from a missing
    // connection.
    server.SetOffline(false);

    // Set before the restart, because the platform has to start with it. The two lines after the
    // restart repeat the fixture's set-up, which the restart undid.
    settings.Set("platform.pinnedKey", "00");
    Restart();
    Stack().Registry().m_PredefinedUIs["eTokenConversion"] = "Opener";
    Show(eTokenConversion);
    AskForBalance();
    ASSERT_EQ(Top(), eNoNetworkDialog);
    EXPECT_EQ(TextOf("NoNetworkSDKUI/header"), "Server not recognised");
    EXPECT_THAT(TextOf("NoNetworkSDKUI/description"), HasSubstr("This is not a problem with your connection"));
}

TEST_F(Dialogs, AnExpiredSessionIgnoresTheBackKeyAndClosesOnceRefreshed) {
    server.ExpireTokens();
    AskForBalance();
    // Had the back key closed the dialog, the tap on refresh below would find nothing.
    Back();
    Tap("SessionExpiredSDKUI/refresh");
    Rest();
    EXPECT_TRUE(IsBackAtOpener());
    EXPECT_TRUE(Result().Or<SessionExpiredResult>().SessionRefreshed());
}

// Cancelling leaves the platform: every screen closes, no tournament stays chosen, the game hears that all closed, and
// the refused answer reaches no screen.
TEST_F(Dialogs, CancellingAnExpiredSessionLeavesThePlatformAndForgetsTheTournament) {
    TournamentBasicDetails tournament;
    tournament.mId = "cup";
    Host().SetActiveTournament(&tournament);
    // Serves here as the owner of the subscription; the number of closings is kept in the counter.
    Witness witness;
    int closed = 0;
    Host().OnSDKOverlayClosed.Add(&witness, [&closed] { ++closed; });
    server.ExpireTokens();
    AskForBalance();
    ASSERT_EQ(Top(), eSessionExpiredDialog);
    // A handle and not a reference, because cancelling may destroy the Opener; the last check
    // accepts either a screen that is gone or one without a result.
    const Handle<Opener> opener = &Find<Opener>("Opener");

    Tap("SessionExpiredSDKUI/cancel");
    Rest();
    EXPECT_EQ(Top(), eNone);
    EXPECT_EQ(Host().ActiveTournament(), nullptr);
    EXPECT_EQ(closed, 1);
    EXPECT_TRUE(!opener || opener->result.IsEmpty());
}

// Renewed while the no-network dialog lies above it, the session leaves the dialog standing; its next refresh closes
// it with the news.
TEST_F(Dialogs, ASessionRefreshedFromUnderTheNoNetworkDialogLeavesItForTheNextRefresh) {
    server.ExpireTokens();
    AskForBalance();
    server.SetOffline(true);
    // The refresh itself fails for want of a connection, which puts the no-network dialog on top
    // of the expired-session one.
    Tap("SessionExpiredSDKUI/refresh");
    Rest();
    ASSERT_EQ(Top(), eNoNetworkDialog);
    server.SetOffline(false);
    Tap("NoNetworkSDKUI/retry");
    Rest();
    ASSERT_EQ(Top(), eSessionExpiredDialog);
    EXPECT_FALSE(IsBackAtOpener());

    Tap("SessionExpiredSDKUI/refresh");
    Rest();
    EXPECT_TRUE(IsBackAtOpener());
    EXPECT_TRUE(Result().Or<SessionExpiredResult>().SessionRefreshed());
}

TEST_F(Dialogs, MaintenanceCountsDownAndThenRetriesByItself) {
    server.SetMaintenance(server.Now() + 30);
    AskForBalance();
    // The pattern takes anything from 20 to 39 seconds, so the seconds lost before the text is
    // read do not matter.
    EXPECT_THAT(TextOf("ServerUnderMaintanceUI/countdown"), testing::MatchesRegex("Back in: [23][0-9] Secs"));
    Tap("ServerUnderMaintanceUI/retry");
    // A tap hides the button for ten seconds. After twelve it is back, as the server is still
    // under maintenance.
    RunFor(12);
    EXPECT_TRUE(CanTap("ServerUnderMaintanceUI/retry"));

    server.SetMaintenance(std::nullopt);
    // Some 18 of the 30 seconds remain, and the wait at zero adds ten, so about 28 s are needed
    // and 35 suffice.
    EXPECT_TRUE(RunUntil(IsBackAtOpener, 35));
}

// At zero the countdown empties its line and retries by itself, after the same ten seconds of waiting as a tap.
TEST_F(Dialogs, AtZeroTheMaintenanceCountdownWaitsTenSecondsAndRetries) {
    server.SetMaintenance(server.Now() + 3);
    AskForBalance();
    ASSERT_EQ(Top(), eServerMaintenance);
    ASSERT_TRUE(RunUntil([this] { return TextOf("ServerUnderMaintanceUI/countdown").empty(); }, 5));
    EXPECT_TRUE(IsShown("ServerUnderMaintanceUI/loading"));
    EXPECT_FALSE(IsShown("ServerUnderMaintanceUI/retry"));
    // The server comes back only half a second before the ten are over. Returning within the next
    // 1.5 s therefore shows that the retry was made at the end of the wait and not at zero.
    RunFor(9.5);
    server.SetMaintenance(std::nullopt);
    EXPECT_TRUE(IsShown("ServerUnderMaintanceUI/loading"));
    EXPECT_TRUE(RunUntil(IsBackAtOpener, 1.5));
}

TEST_F(Dialogs, ATemporaryBanEndsWithItsCountdown) {
    // Five seconds, so that the test can outlast the ban. Leaving the app and returning makes the
    // client fetch the changed setting, and the text rounds the five seconds up to one day.
    server.ChangeSettings(json::Value::Object({{"ban_dur", 5}}));
    GoToBackground();
    ReturnToForeground();
    Rest();
    server.Ban(player, static_cast<int>(BanType::eTemporaryGameBan));
    AskForBalance();
    EXPECT_THAT(TextOf("BanUI/description"), HasSubstr("1-day"));
    // Lifted before the countdown ends, so the request made at its end finds no ban and uncovers
    // the opener.
    server.Ban(player, 0);
    EXPECT_TRUE(RunUntil(IsBackAtOpener, 10));
}

// Both countdowns take their first second on their first frame, so they start one second below what they were given.
TEST_F(Dialogs, StatusCountdownsStartOneSecondLow) {
    // Banned for longer on the server, so that only this screen's own countdown ends; it is the screen's first opening.
    Host().SetSDKVisibleStatus(false);
    server.Ban(player, static_cast<int>(BanType::eTemporaryGameBan));
    AskForBalance();
    Host().SetSDKVisibleStatus(true);
    Stack().DisplayUI(eBanUI,
                      BanUIData{.mRemainingTime = TimeSpan::FromSeconds(5), .mBanType = BanType::eTemporaryGameBan});
    Rest();
    // From here the count holds only requests the countdown itself causes: none while it runs, one
    // when it ends.
    server.ClearReceived();
    const auto shows = [](int seconds) {
        return GetLocalizedString("ban_lift_in") + ":\n" + GetCustomFormatTime(TimeSpan::FromSeconds(seconds));
    };
    EXPECT_EQ(TextOf("BanUI/duration"), shows(4));
    for (const int seconds : {3, 2, 1}) {
        RunFor(1);
        EXPECT_EQ(TextOf("BanUI/duration"), shows(seconds));
    }
    EXPECT_TRUE(server.Received(ServerMessageType::eGetPlayerBalanceData).empty());
    // Half a second past the last step, so the countdown is surely over and a second request would
    // have shown up.
    RunFor(1.5);
    EXPECT_EQ(TextOf("BanUI/duration"), GetLocalizedString("ban_lifted"));
    EXPECT_EQ(server.Received(ServerMessageType::eGetPlayerBalanceData).size(), 1u) << "the wallet is asked again once";
    // The server still holds its longer ban, so it has to be lifted before the next request can
    // lead back to the opener.
    server.Ban(player, 0);
    AskForBalance();
    ASSERT_TRUE(IsBackAtOpener());

    // The time is set from the SDK's clock, the one the countdown is measured against; 90 seconds
    // ahead reads 89 on the first frame.
    Show(eServerMaintenance,
         MaintenanceUIData{.mIsUnderMaintance = true, .mBackOn = SDK().CurrentTime() + TimeSpan::FromSeconds(90)});
    EXPECT_EQ(TextOf("ServerUnderMaintanceUI/countdown"),
              GetLocalizedString("server_back_in") + ": " + GetCustomFormatTime(TimeSpan::FromSeconds(89)));
    const std::string header = TextOf("ServerUnderMaintanceUI/header");
    Stack().OnClose();
    // An empty payload says nothing of maintenance, and the screen then leaves its former texts in
    // place.
    Show(eServerMaintenance, MaintenanceUIData{});
    EXPECT_EQ(TextOf("ServerUnderMaintanceUI/header"), header);
}

// Without a time to be back the server is down: it says so, counts nothing down and waits for the player's retry.
TEST_F(Dialogs, AServerDownWithoutABackOnTimeWaitsForTheRetry) {
    Show(eServerMaintenance, MaintenanceUIData{.mIsUnderMaintance = true});
    EXPECT_EQ(TextOf("ServerUnderMaintanceUI/header"), GetLocalizedString("server_down_header"));
    EXPECT_EQ(TextOf("ServerUnderMaintanceUI/description"), GetLocalizedString("server_down_desc"));
    EXPECT_TRUE(IsShown("ServerUnderMaintanceUI/backSoon"));
    EXPECT_FALSE(IsShown("ServerUnderMaintanceUI/countdown"));
    // Three seconds without any step of its own: the button would be gone if the screen had begun
    // a retry.
    RunFor(3);
    EXPECT_TRUE(CanTap("ServerUnderMaintanceUI/retry"));
}

// A ban tells the configured length in whole days, rounded up; a permanent one tells no length.
TEST_F(Dialogs, ABanTellsItsLengthInWholeDays) {
    // The screen reads the length from the live settings at its opening, so writing there saves a
    // trip through the server. The cast is needed because the platform hands them out as const.
    auto& settings = const_cast<SDKSettings&>(Manager().MirvoSDKSettings());
    // One second over a day already makes two: 86400 gives 1, 86401 gives 2, and 0 stays 0. The 30
    // seconds left on the ban do not enter this text.
    const struct {
        BanType type;
        std::int64_t seconds;
        std::string description;
    } bans[] = {{BanType::eTemporaryGameBan, 0, FormatLocalized("temp_ban_desc", 0)},
                {BanType::eTemporaryGameBan, 86400, FormatLocalized("temp_ban_desc", 1)},
                {BanType::eTemporaryChatBan, 86401, FormatLocalized("temp_ban_desc", 2)},
                {BanType::ePermanentGameBan, 86400, GetLocalizedString("perm_ban_desc")}};
    for (const auto& ban : bans) {
        SCOPED_TRACE(ban.seconds);
        settings.mBanDurationInSeconds = ban.seconds;
        Show(eBanUI, BanUIData{.mRemainingTime = TimeSpan::FromSeconds(30), .mBanType = ban.type});
        EXPECT_EQ(TextOf("BanUI/description"), ban.description);
        EXPECT_EQ(IsShown("BanUI/durationPanel"), ban.type != BanType::ePermanentGameBan);
        Stack().OnClose();
        Rest();
    }
}

// After a long frame the ban's countdown catches up one second a frame; only a permanent ban shows no duration.
TEST_F(Dialogs, ABanCountdownTakesOneSecondAFrame) {
    const auto shows = [](int seconds) {
        return GetLocalizedString("ban_lift_in") + ":\n" + GetCustomFormatTime(TimeSpan::FromSeconds(seconds));
    };
    Show(eBanUI, BanUIData{.mRemainingTime = TimeSpan::FromSeconds(30), .mBanType = BanType::eTemporaryChatBan});
    ASSERT_EQ(TextOf("BanUI/duration"), shows(29));
    // One frame of 3 s owes three steps, but takes only the one to 28. The next normal frame takes
    // 27 and the one after it 26; the last frame run shows that the catching up stops there.
    frameSeconds = 3;
    Frame();
    frameSeconds = kFrameSeconds;
    EXPECT_EQ(TextOf("BanUI/duration"), shows(28));
    Frame();
    EXPECT_EQ(TextOf("BanUI/duration"), shows(27));
    Frames(2);
    EXPECT_EQ(TextOf("BanUI/duration"), shows(26));

    // Opened again, it keeps its last text until its first step.
    Stack().OnClose();
    // Goes to the stack directly, which runs no frame, so the old 26 can be seen before the first
    // step turns it into 9.
    Stack().DisplayUI(eBanUI,
                      BanUIData{.mRemainingTime = TimeSpan::FromSeconds(10), .mBanType = BanType::eTemporaryGameBan});
    EXPECT_EQ(TextOf("BanUI/duration"), shows(26));
    EXPECT_TRUE(RunUntil([&] { return TextOf("BanUI/duration") != shows(26); }));
    EXPECT_EQ(TextOf("BanUI/duration"), shows(9));

    Stack().OnClose();
    // No time is given, yet the panel appears: the kind of ban decides, not the time left.
    Show(eBanUI, BanUIData{.mBanType = BanType::eGameBanProposed});
    EXPECT_TRUE(IsShown("BanUI/durationPanel"));
    Stack().OnClose();
    Show(eBanUI, BanUIData{.mBanType = BanType::ePermanentChatBan});
    EXPECT_FALSE(IsShown("BanUI/durationPanel"));
}

// Support is reached with the account in the link and the ban still shown; the back key leaves the whole platform,
// as the button does.
TEST_F(Dialogs, ABanLeavesThePlatformByItsButtonOrTheBackKeyAndKeepsItsPlaceForSupport) {
    // Stands in for the device and records the links opened through it. Nothing hands it over:
    // creating it puts it in use, so it has to live through the whole loop.
    struct Links : native::Host {
        bool HasClass(std::string_view) const override { return false; }
        std::optional<json::Value> Call(std::string_view, std::string_view, const json::Array&) override { return {}; }
        void OpenUrl(std::string_view url) override { opened.emplace_back(url); }
        std::vector<std::string> opened;
    } links;
    const std::function<void()> leave[] = {[this] { Tap("BanUI/ok"); }, [this] { Back(); }};
    for (const auto& how : leave) {
        Show(eBanUI, BanUIData{.mRemainingTime = TimeSpan::FromHours(2), .mBanType = BanType::eTemporaryGameBan});
        Tap("BanUI/contact");
        // Guards the calls to back(), which must not be made on an empty vector.
        ASSERT_FALSE(links.opened.empty());
        EXPECT_EQ(links.opened.back(), FormatLocalized("support_url_ban", SDK().AccountId()));
        EXPECT_THAT(links.opened.back(), HasSubstr(player));
        EXPECT_EQ(Top(), eBanUI);
        how();
        Rest();
        EXPECT_EQ(Top(), eNone);
        // Leaving the platform closed the Opener too, so it is shown again for the second way.
        Show(eTokenConversion);
    }
}

// A ban that has run out by its opening ends at its next whole second, which its carried part of a second brings
// nearer; the length in days is read again at every opening, also one without a ban to show.
TEST_F(Dialogs, ABanOpenedWithNoTimeLeftEndsAtItsNextSecond) {
    auto& settings = const_cast<SDKSettings&>(Manager().MirvoSDKSettings());
    settings.mBanDurationInSeconds = 3 * 86400;
    Show(eBanUI, BanUIData{.mRemainingTime = TimeSpan::FromSeconds(30), .mBanType = BanType::eTemporaryGameBan});
    // Half a second after a step, so that half a second is carried.
    const std::string before = TextOf("BanUI/duration");
    // Waits for a step, so the half second that follows is the part carried when the screen
    // closes.
    ASSERT_TRUE(RunUntil([&] { return TextOf("BanUI/duration") != before; }, 1.1));
    RunFor(0.5);
    const std::string counting = TextOf("BanUI/duration");
    Stack().OnClose();

    settings.mBanDurationInSeconds = 5 * 86400;
    // Shown without a payload: there is no ban to tell, but the description already reads five
    // days instead of three.
    Stack().DisplayUI(eBanUI);
    EXPECT_EQ(TextOf("BanUI/description"), FormatLocalized("temp_ban_desc", 5));
    Stack().OnClose();

    Stack().DisplayUI(eBanUI, BanUIData{.mBanType = BanType::eTemporaryGameBan});
    Frames(3);
    EXPECT_EQ(TextOf("BanUI/duration"), counting);
    // Half a second was carried over from the first opening, so another half second completes the
    // next whole one; 0.6 s would be too short if it started from nothing.
    EXPECT_TRUE(RunUntil([&] { return TextOf("BanUI/duration") == GetLocalizedString("ban_lifted"); }, 0.6));
}

TEST_F(Dialogs, TheGameIconHidesWhileItLoadsAndStaysWhenTheNextCannotBeHad) {
    // The picture is encoded once, when the route is added, and the handler keeps its own copy for
    // the requests.
    server.AddRoute("/icon", [png = ui::Picture::Filled(16, 16, {1, 0, 0}).EncodePng()](const sandbox::HttpRequest&) {
        return sandbox::HttpResponse{.body = png};
    });
    Show(eAboutGameUI);
    BasicGameDetails game{
        .mGameName = "Wake Blitz", .mGameIconLink = server.PlainUrl() + "/icon", .mGameIconHash = "1"};
    // Raising the event by hand plays the arrival of the game's details while the note is already
    // open.
    Host().OnGameBasicDetailUpdate.Raise(game);
    EXPECT_FALSE(Find<ui::Image>("AboutTheGameUI/icon").IsVisible());
    EXPECT_TRUE(Find("AboutTheGameUI/loading").IsVisible());
    Rest();
    ASSERT_TRUE(Find<ui::Image>("AboutTheGameUI/icon").IsVisible());
    // Kept for comparison after the second update, whose link leads nowhere.
    const ui::Picture icon = Find<ui::Image>("AboutTheGameUI/icon").GetPicture();
    ASSERT_EQ(icon.Width(), 16);

    game.mGameIconLink = server.PlainUrl() + "/no-such-icon";
    game.mGameIconHash = "2";
    Host().OnGameBasicDetailUpdate.Raise(game);
    // The spinner's end is the sign that the failed download is over; only then does finding the
    // old picture mean anything.
    EXPECT_TRUE(RunUntil([&] { return !Find("AboutTheGameUI/loading").IsVisible(); }));
    EXPECT_TRUE(Find<ui::Image>("AboutTheGameUI/icon").IsVisible());
    EXPECT_EQ(Find<ui::Image>("AboutTheGameUI/icon").GetPicture(), icon);
}

TEST_F(Dialogs, ThePermissionStepsAreListedOnlyWhenThePlayerMayNotBeAskedAgain) {
    // The description gives up room for the steps: 368 units high without them and 257 with them.
    const auto descriptionHeight = [&] { return Find("PermissionUI/description").LaidOutSize().y; };
    Show(ePermissionUI, PermissionData{.mPerType = PermissionType::ePhoneContacts});
    EXPECT_EQ(Find<ui::Label>("PermissionUI/steps").Text(), "");
    EXPECT_EQ(descriptionHeight(), 368);
    Stack().OnClose();
    Show(ePermissionUI, PermissionData{.mPerType = PermissionType::ePhoneContacts, .mIsNeverAskSelected = true});
    const std::string steps = Find<ui::Label>("PermissionUI/steps").Text();
    EXPECT_THAT(steps, HasSubstr("\n<align=left>1. <indent=3.57%> " + GetLocalizedString("perm_step_settings")));
    EXPECT_THAT(steps, HasSubstr("\n<align=left>3. <indent=3.57%> "));
    EXPECT_EQ(descriptionHeight(), 257);
    Stack().OnClose();
    // The third display repeats the first, since the steps of the second could have remained on a
    // screen that is used again.
    Show(ePermissionUI, PermissionData{.mPerType = PermissionType::ePhoneContacts});
    EXPECT_EQ(Find<ui::Label>("PermissionUI/steps").Text(), "") << "a second display starts empty";
    EXPECT_EQ(descriptionHeight(), 368);
}

TEST_F(Dialogs, ABanLiftedUnderAnotherScreenEndsWhenThatCloses) {
    server.Ban(player, static_cast<int>(BanType::eTemporaryGameBan));
    AskForBalance();
    ASSERT_EQ(Top(), eBanUI);
    Show(eSimpleDialogUI, SimpleDialogUIData{.mLocalizedHeader = "Welcome back"});
    server.Ban(player, 0);
    // The good news arrives while the ban lies under the dialog, so the dialog must stay on top
    // and the ban may end only when uncovered.
    AskForBalance();
    EXPECT_EQ(Top(), eSimpleDialogUI);
    Tap("SimpleDialogUI/yes");
    Rest();
    EXPECT_TRUE(IsBackAtOpener());
}

TEST_F(Dialogs, TheDialogEchoesItsIdAndTellsWhichWayItWasLeft) {
    struct Case {
        std::string_view leave;
        bool bothOptions, agreed, backPressed;
    };
    for (const Case& each :
         {Case{"yes", true, true, false}, Case{"no", true, false, false}, Case{"back", false, false, true}}) {
        SCOPED_TRACE(each.leave);
        // A negative id shows that the number is handed back as it is and not used as an index or
        // a sign for "none".
        Show(eSimpleDialogUI,
             SimpleDialogUIData{.mId = -2, .mLocalizedYesBtnText = "Stay", .mShowBothOptions = each.bothOptions});
        EXPECT_EQ(IsShown("SimpleDialogUI/no"), each.bothOptions);
        if (each.leave == "back") {
            Back();
        } else {
            Tap(fmt::format("SimpleDialogUI/{}", each.leave));
        }
        Rest();
        ASSERT_TRUE(IsBackAtOpener());
        // Gives null for a result of another type, so the check below also covers the kind of
        // answer.
        const auto* feedback = Result().As<SimpleDialogFeedback>();
        ASSERT_TRUE(feedback);
        EXPECT_EQ(feedback->ID(), -2);
        EXPECT_EQ(feedback->Agreed(), each.agreed);
        EXPECT_EQ(feedback->IsBackPressed(), each.backPressed);
    }
}

// An official account with no name still says what it is, and the back key leaves it as the button does.
// The game's note sounds the back key and then its own button's tap; the tickets' note only the back key.
TEST_F(Dialogs, TheBackKeyOnTheAboutNotesSoundsAsTheirOwnCloseDoes) {
    const std::tuple<UserinterfaceType, int> cases[] = {{eAboutGameUI, 2}, {eAboutTickets, 1}};
    for (const auto& [type, sounds] : cases) {
        SCOPED_TRACE(static_cast<int>(type));
        Show(type);
        // The note has to be at rest first, so the count that follows holds nothing of its
        // opening.
        Rest();
        const int taps = Taps();
        Back();
        EXPECT_EQ(Taps(), taps + sounds);
        Rest();
        EXPECT_TRUE(IsBackAtOpener());
        EXPECT_TRUE(Result().IsEmpty());
    }
}

TEST_F(Dialogs, TheOfficialAccountNoteClosesWithoutAResultEitherWay) {
    for (const bool byButton : {true, false}) {
        SCOPED_TRACE(byButton ? "button" : "back key");
        Show(eOfficialsUI, OfficialUIData{"Support"});
        // A first display with a name leaves "Support" in the label, so the nameless one must
        // really clear it.
        Tap("OfficialUI/ok");
        Rest();
        // A planted answer: if closing the note did not replace it with nothing, it would still be
        // there at the end.
        Find<Opener>("Opener").result = OptionPopUpData{7};
        Show(eOfficialsUI, OfficialUIData{""});
        EXPECT_EQ(TextOf("OfficialUI/name"), "");
        EXPECT_TRUE(Shows(GetLocalizedString("official_support_desc")));
        byButton ? Tap("OfficialUI/ok") : Back();
        Rest();
        ASSERT_TRUE(IsBackAtOpener());
        EXPECT_TRUE(Result().IsEmpty());
    }
}

// The question rises from 1000 units below its place, a frame after it opens, for 0.3 s at an even pace; only the
// confirm button hands the opener's id back.
TEST_F(Dialogs, TheFriendQuestionRisesIntoPlaceAndOnlyAConfirmAnswers) {
    struct Case {
        std::string_view leave;
        int id;
        bool answers;
    };
    for (const Case& each :
         {Case{"confirm", 1, true}, Case{"confirm", 2, true}, Case{"cancel", 2, false}, Case{"back", 1, false}}) {
        SCOPED_TRACE(fmt::format("{} {}", each.leave, each.id));
        // An old answer is planted for each case, so a cancel must clear it and a confirm must
        // replace it.
        Find<Opener>("Opener").result = OptionPopUpData{7};
        Host().DisplayUI(eRemoveFriend, RemoveFriendUIData{"Unfriend <b>Bela</b>?", "Unfriend", "Cancel", each.id});
        const auto& panel = Find<ui::Widget>("RemoveFriendUI/panel");
        Frame();
        ASSERT_TRUE(panel.IsVisible());
        const float first = panel.Offset().y;
        Frame();
        const float step = panel.Offset().y - first;
        Rest();
        const float place = panel.Offset().y;
        // At an even pace a frame of delta d covers 1000 * d / 0.3 units; a frame of 0.03 s would
        // cover 100. The unscaled delta is used, so the slide does not depend on the time scale.
        EXPECT_NEAR(step, 1000 * Time::UnscaledDelta() / 0.3f, 0.01f);
        // The first position that can be read already includes one step, so it lies 1000 units
        // less one step below the final place.
        EXPECT_NEAR(first, place - 1000 + step, 0.01f);

        each.leave == "back" ? Back() : Tap(fmt::format("RemoveFriendUI/{}", each.leave));
        Rest();
        ASSERT_TRUE(IsBackAtOpener());
        const auto* answer = Result().As<RemoveFriendFeedbackData>();
        // Stops the case before the id is looked at if an answer is there when none should be, or
        // the reverse.
        ASSERT_EQ(answer != nullptr, each.answers);
        EXPECT_EQ(answer ? answer->ID() : 0, each.answers ? each.id : 0);
        EXPECT_EQ(Result().IsEmpty(), !each.answers);
    }
}

TEST_F(Dialogs, ABlockedOptionCannotBeChosenAndAReopenedMenuHasOnlyItsOwnOptions) {
    Show(eOptionPopUp, std::vector<OptionPopupBlockData>{{"Report"}, {"Block"}, {"Unfriend", true}});
    EXPECT_FALSE(CanTap("OptionPopUp/options/option[2]"));
    Back();
    // Leaving without a choice still gives an answer, with index -1.
    EXPECT_EQ(Result().As<OptionPopUpData>()->SelectedButtonIndex(), -1);

    // Its panel waits out of sight for a frame before it slides in.
    Stack().DisplayUI(eOptionPopUp, std::vector<std::string>{"Nearby", "Top"});
    EXPECT_FALSE(Find("OptionPopUp/panel").IsVisible());
    Frame();
    EXPECT_TRUE(Find("OptionPopUp/panel").IsVisible());
    Rest();
    EXPECT_FALSE(Shows("Unfriend"));
    TapText("Top");
    // The index counts from 0, so "Top", the second option, is 1.
    EXPECT_EQ(Result().As<OptionPopUpData>()->SelectedButtonIndex(), 1);

    // The dismiss control leaves it as the back key does.
    Show(eOptionPopUp, std::vector<std::string>{"Nearby", "Top", "Friends", "Invite"});
    const int taps = Taps();
    Tap("OptionPopUp/dismiss");
    EXPECT_EQ(Taps(), taps + 1);
    Rest();
    EXPECT_EQ(Result().As<OptionPopUpData>()->SelectedButtonIndex(), -1);
}

TEST_F(Dialogs, TheDropDownSearchesOnlyItsOwnRowsAndReturnsTheMarkedOne) {
    const int taps = Taps();
    Show(eDropDownUI,
         DropDownDataStrings{.mOptions = {"Angola", "Bhutan", "India", "Portugal"}, .mNameHolder = "India"});
    EXPECT_EQ(Taps(), taps);  // the row given to begin with is chosen in silence
    TapText("India");
    EXPECT_EQ(Taps(), taps + 1);
    Tap("DropDownUI/done");
    EXPECT_EQ(Result().As<DropDownDataStrings>()->ScrollItem(), "India");

    Show(eDropDownUI, DropDownDataStrings{.mOptions = {"Goa", "West Bengal"}});
    // The search ignores case and looks inside words, so "GAL" finds "West Bengal" and not "Goa".
    // It would find "Portugal" too, so its absence shows that the rows of the first list are gone.
    Type("DropDownUI/search", "GAL");
    EXPECT_FALSE(Shows("Portugal") || Shows("Goa"));
    Type("DropDownUI/search", "   ");  // blanks alone search for nothing
    EXPECT_TRUE(Shows("Goa") && Shows("West Bengal"));
    EXPECT_FALSE(Shows("Portugal"));
    // After a search the back key does not close the screen, and a row can still be chosen.
    Back();
    ASSERT_EQ(Top(), eDropDownUI);
    TapText("West Bengal");
    Tap("DropDownUI/done");
    EXPECT_EQ(Result().As<DropDownDataStrings>()->ScrollItem(), "West Bengal");
}

TEST_F(Dialogs, FeedbackNeedsARatingAndReachesTheServer) {
    Show(eFeedBack, FeedBackGameDetails{"Wake Blitz"});
    EXPECT_EQ(TextOf("FeedBackUI/description"), GetLocalizedString("raet_desc") + "\nWake Blitz?");
    Tap("FeedBackUI/bad");
    // The second tap on the same rating takes it back, so there is nothing to submit.
    Tap("FeedBackUI/bad");
    EXPECT_FALSE(CanTap("FeedBackUI/submit"));
    EXPECT_EQ(PropertyOf("FeedBackUI/submit", "disabledOpacity"), "0.25");
    EXPECT_EQ(PropertyOf("FeedBackUI/submit", "disabledFillOpacity"), "0.5");
    Tap("FeedBackUI/good");
    // Five characters over the limit are cut off.
    Type("FeedBackUI/comment", std::string(SDK().MirvoSDKSettings().MaxCharLimitForFeedBack() + 5, 'x'));
    EXPECT_EQ(TextOf("FeedBackUI/comment").size(), SDK().MirvoSDKSettings().MaxCharLimitForFeedBack());
    // Replaces the long text. Had it been added to it, the limit would have cut it away and it
    // could not reach the server.
    Type("FeedBackUI/comment", "More ramps");
    Tap("FeedBackUI/submit");
    Settle();
    EXPECT_THAT(json::Write(LastBody(ServerMessageType::eReviewGame)),
                testing::AllOf(HasSubstr("More ramps"), HasSubstr("true")));
}

TEST_F(Dialogs, FeedbackReportsOneOutcomeAndTheFirstChoiceIsNotLiked) {
    const auto witness = std::make_shared<Witness>();
    Host().RegisterForMirvoSDKEvents(witness);
    // Four ways out, in the order of the four reports expected below. The back key counts as "not
    // now", and a rating is reported only through submit.
    const std::function<void()> leave[] = {[this] { Back(); }, [this] { Tap("FeedBackUI/notNow"); },
                                           [this] { Tap("FeedBackUI/bad"), Tap("FeedBackUI/submit"); },
                                           [this] { Tap("FeedBackUI/good"), Tap("FeedBackUI/submit"); }};
    for (const auto& how : leave) {
        Show(eFeedBack, FeedBackGameDetails{"Wake Blitz"});
        how();
        EXPECT_TRUE(IsBackAtOpener());
    }
    EXPECT_THAT(witness->heard, testing::ElementsAre("not now", "not now", "not liked", "liked"));
}

TEST_F(Dialogs, AnnouncementsAreHeadedByDayShownLiterallyAndMarkedAsRead) {
    // The server's clock and not the machine's, in seconds and as text, as the announcements carry
    // it. A negative number of days lies in the future.
    const auto daysAgo = [&](int days) { return std::to_string(server.Now() - days * 86'400); };
    // A day ahead of the clock is told by its date.
    const std::vector<AnnouncementInfo> news{{"Z", "ahead", daysAgo(-1)},
                                             {"A", "<b>one", daysAgo(0)},
                                             {"B", "two", daysAgo(0)},
                                             {"Y", "was", daysAgo(1)},
                                             {"C", "three", daysAgo(10)}};
    // Opened first with a single item, so the longer list after it has to be built anew and in its
    // own order.
    Show(eAnnouncementUI, std::vector{news[4]});
    Back();
    Show(eAnnouncementUI, news);
    // A day is headed once: "Today" stands before A and covers B as well. The tag in A's text must
    // appear as typed instead of making it bold.
    EXPECT_THAT(VisibleText("AnnouncementUI/list"),
                testing::MatchesRegex("15/03/26.Z.*ahead.Today.A.*<b>one.B.*two.Yesterday.Y.*was.04/03/26.C.*"));
    // Opening the screen is what marks the items as read; none was tapped.
    EXPECT_FALSE(SDK().Chat().IsUnReadAnnouncement(news[0].TimeStamp()));
    std::vector<std::string> stamps;
    for (const ui::Label* label :
         Find<ui::ScrollView>("AnnouncementUI/list").Owner().AllInChildren<ui::Label>(Search::All)) {
        if (label->Owner().Name() == "timeStamp") stamps.push_back(label->Text());
    }
    EXPECT_THAT(stamps, testing::IsSupersetOf({news[0].TimeStamp(), news[4].TimeStamp()})) << "held as sent";

    // A time no date can hold is taken as now.
    Back();
    // The first stamp is a number beyond any date and the second no number at all. Both fall under
    // one "Today" heading.
    Show(eAnnouncementUI, std::vector<AnnouncementInfo>{{"D", "four", "99999999999999"}, {"E", "five", "soon"}});
    EXPECT_THAT(VisibleText("AnnouncementUI/list"), testing::MatchesRegex("Today.D.*four.E.*five.*"));

    // Back in the app, a refresh whose reply holds no list closes the screen.
    server.Inject(sandbox::Fault::Status(200), {.message = ServerMessageType::eAnnouncements});
    GoToBackground();
    ReturnToForeground();
    Rest();
    EXPECT_TRUE(IsBackAtOpener());
}

TEST_F(Dialogs, AnnouncementsRefreshedOnReturnStayWhereThePlayerScrolled) {
    std::vector<AnnouncementInfo> news;
    json::Array rows;
    // Fifteen items, more than the screen can hold, so there is something to scroll. The refreshed
    // rows keep titles and times and change only the text, so "Again" proves that the refresh took
    // place.
    for (int day = 0; day < 15; ++day) {
        const std::string time = std::to_string(server.Now() - day * 86'400);
        news.push_back({"Cup " + std::to_string(day), "Race on the long lake this week.", time});
        rows.push_back(json::Value::Object({{"title", news.back().Title()}, {"msg", "Again"}, {"timestamp", time}}));
    }
    Show(eAnnouncementUI, news);
    auto& list = Find<ui::ScrollView>("AnnouncementUI/list");
    // 0 is the bottom of the list and 1 the top.
    list.SetVerticalPosition(0);
    Rest();
    server.Inject(sandbox::Fault::Reply(json::Value::Object({{"status", 200}, {"announcements", rows}})),
                  {.message = ServerMessageType::eAnnouncements});
    GoToBackground();
    ReturnToForeground();
    Rest();
    ASSERT_EQ(Top(), eAnnouncementUI);
    EXPECT_THAT(VisibleText("AnnouncementUI/list"), HasSubstr("Again"));
    EXPECT_LT(list.VerticalPosition(), 0.1f);

    Back();
    Show(eAnnouncementUI, news);
    // Only a refresh keeps the place; a new opening starts at the top. The reference taken earlier
    // still serves because the screen is kept and used again.
    EXPECT_EQ(list.VerticalPosition(), 1);
}

TEST_F(Dialogs, ASlidingPopupRisesFromOneScreenBelowInWholeUnits) {
    Host().SetSDKVisibleStatus(true);
    // The distance travelled is the height of the screen, so the orientation is settled before the
    // popup opens.
    GetWindow().SetScreenOrientation(ui::Orientation::Portrait);
    Host().DisplayUI(eCashPrompt);
    const auto height = [&] { return Find("CashPromptUI/panel").Owner().LocalPosition().y; };
    EXPECT_EQ(height(), -Host().MainSDKRect().y);
    std::vector<float> way;
    for (int frame = 0; frame < 40; ++frame) {
        Frame();
        way.push_back(height());
    }
    // Whole units in all forty frames, not just at the two ends.
    EXPECT_THAT(way, testing::Each(testing::Truly([](float y) { return y == std::nearbyint(y); })));
    EXPECT_THAT(way, testing::Contains(testing::Lt(-1.0f)));
    EXPECT_EQ(way.back(), 0);
    // Out-quint over half a second: a tenth of a second in, about a third of the way is left.
    const float screen = Host().MainSDKRect().y;
    // A tenth of a second is a fifth of the slide, so 0.8 to the fifth power, about 0.33 of the
    // screen, is left; the bounds leave room on both sides.
    EXPECT_THAT(way[4], testing::AllOf(testing::Gt(-0.45f * screen), testing::Lt(-0.3f * screen)));

    // In-quint on the way down: it hardly moves in its first half, and ends one screen below.
    Back();
    way.clear();
    for (int frame = 0; frame < 40; ++frame) {
        Frame();
        way.push_back(height());
    }
    // Just before half time an in-quint slide has covered at most 0.5 to the fifth power, about
    // 0.03 of the way, well within the 6 % allowed.
    EXPECT_THAT(way[11], testing::AllOf(testing::Gt(-0.06f * screen), testing::Lt(0.0f)));
    EXPECT_EQ(way.back(), -screen);
}

TEST_F(Dialogs, DepositingFromTheCashPromptSoundsATapAndLeavesThePromptBehind) {
    Show(eCashPrompt);
    const int taps = Taps();
    Tap("CashPromptUI/deposit");
    EXPECT_EQ(Taps(), taps + 1);
    Rest();
    EXPECT_EQ(Top(), eAddCashUI);
    // Closing the deposit screen must lead to the opener: the prompt had gone when the deposit
    // screen opened and may not come back.
    Back();
    Rest();
    EXPECT_TRUE(IsBackAtOpener());
}

// Its buttons wait for the slide-in, and the first tap closes it; the back key leaves at any time, with no answer.
TEST_F(Dialogs, TheBattleZoneIntroductionTakesOneTapOnceItHasArrived) {
    // Shown without the helper that waits for the slide, so that the buttons can be tried one
    // frame into it.
    Host().DisplayUI(ePlazoroIntro);
    Frame();
    EXPECT_FALSE(CanTap("PlazoroIntroUI/start"));
    Rest();
    const int taps = Taps();
    Tap("PlazoroIntroUI/start");
    EXPECT_EQ(Taps(), taps + 1);
    // Both buttons go dead at once, or a second tap during the slide out could give a second
    // answer.
    EXPECT_FALSE(CanTap("PlazoroIntroUI/start"));
    EXPECT_FALSE(CanTap("PlazoroIntroUI/cancel"));
    Rest();
    EXPECT_TRUE(IsBackAtOpener());
    // The pointer must be checked first: leaving by the back key gives no bool at all, which
    // differs from an answer of false.
    ASSERT_NE(Result().As<bool>(), nullptr);
    EXPECT_TRUE(*Result().As<bool>());

    Host().DisplayUI(ePlazoroIntro);
    Frame();
    Back();
    Rest();
    EXPECT_TRUE(IsBackAtOpener());
    EXPECT_TRUE(Result().IsEmpty());
}

// Only the deposit button sounds; the close control and the back key, even during the slide-in, close it quietly.
TEST_F(Dialogs, TheCashPromptClosesQuietlyByItsCloseControlOrTheBackKey) {
    for (const bool byButton : {true, false}) {
        SCOPED_TRACE(byButton ? "close" : "back key");
        if (byButton) {
            Show(eCashPrompt);
        } else {
            Host().DisplayUI(eCashPrompt);
            // Five frames are well short of the half-second slide, so the back key is pressed
            // while the prompt is still moving.
            Frames(5);
            ASSERT_LT(Find("CashPromptUI/panel").Owner().LocalPosition().y, 0) << "still rising";
        }
        const int taps = Taps();
        byButton ? Tap("CashPromptUI/close") : Back();
        EXPECT_EQ(Taps(), taps);
        Rest();
        EXPECT_TRUE(IsBackAtOpener());
    }
}

TEST_F(Dialogs, ASlidingPopupReopenedOnItsWayOutStays) {
    Show(eCashPrompt);
    // Begins the slide out, which is still running when the prompt is shown again. The end of the
    // old slide must not close the new display.
    Back();
    Show(eCashPrompt);
    EXPECT_TRUE(CanTap("CashPromptUI/deposit"));

    Show(ePlazoroIntro);
    Tap("PlazoroIntroUI/start");
    EXPECT_FALSE(CanTap("PlazoroIntroUI/start"));
    for (const char* button : {"PlazoroIntroUI/start", "PlazoroIntroUI/cancel"})
        EXPECT_EQ(PropertyOf(button, "disabledOpacity"), "0.25") << button;
    // The introduction is off the stack as soon as it is answered, though its buttons can still be
    // read on the way out.
    EXPECT_EQ(Top(), eCashPrompt);
}

}  // namespace
}  // namespace wb::platform
