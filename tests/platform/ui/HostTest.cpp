/*
 * Drives the platform's host through direct calls, raised events and changes to the sandbox
 * server, then checks which screen is on top, what payload it carries and what reached the game.
 * HostTest signs a player in, attaches a Witness as the game's side and opens the platform, so a
 * test body starts with the main menu showing. Witness::heard and HostTest::answers collect what
 * comes back in order of arrival. Whatever depends on a server reply needs Settle, Rest or Frames
 * before it is checked, while routes that open a screen directly are checked right after the event
 * is raised.
 */
#include "engine/core/Time.h"
#include "engine/log/Log.h"
#include "platform/client/core/ServerClock.h"
#include "platform/client/core/account/BalanceClient.h"
#include "platform/client/core/account/ProfileClient.h"
#include "platform/client/core/account/SessionClient.h"
#include "platform/client/core/config/UserPreference.h"
#include "platform/client/core/request/RequestQueue.h"
#include "platform/client/features/engagement/CampaignsClient.h"
#include "platform/client/features/games/GamesClient.h"
#include "platform/client/features/notifications/NotificationsClient.h"
#include "platform/client/features/tournaments/TournamentStore.h"
#include "platform/ui/payloads/ChallengePayloads.h"
#include "platform/ui/payloads/DialogPayloads.h"
#include "platform/ui/payloads/SocialPayloads.h"
#include "platform/ui/payloads/TournamentPayloads.h"
#include "tests/platform/ui/RecordingScreens.h"

namespace wb::platform {
namespace {

using enum UserinterfaceType;
using sandbox::Fault;
using testing::ElementsAre;

/// Plays the game's side and listens to the bus.
struct Witness : Tracked, IMirvoSDKEventObserver {
    // Keeps the id alone, so an expected entry such as "play cup" says which tournament was
    // started and nothing about the other two arguments.
    void OnTournamentPlay(const std::string& id, bool, double) override { heard.push_back("play " + id); }
    void OnTapGameBan() override { heard.push_back("ban"); }
    void OnPushNotificationReceived(int id, const std::string&) override {
        heard.push_back(fmt::format("push {}", id));
    }
    void OnChallengePlay(const std::string& id, const ChallengeInfo&, const std::string&, const std::string&, bool,
                         double, bool) override {
        heard.push_back("challenge " + id);
    }

    // One entry per event, written by the overrides above and by the lambdas that SetUp and single
    // tests add. An exact comparison with this list therefore also proves that no other recorded
    // event came in between.
    std::vector<std::string> heard;
};

// Fixture for the host tests. The helpers act as a screen or the system would: PressPlay asks for
// a race, Push builds the payload of a push notification, and TapReminder raises a tapped local
// notification and reports where it led.
class HostTest : public RecordingTest {
protected:
    void SetUp() override {
        RecordingTest::SetUp();
        // The amounts are picked up again by the HUD checks: 1234.56 has a fraction to drop and a
        // thousand to separate, 12.5 has a fraction to keep, and 3 is whole.
        player = SignIn({.wallet = {.deposit = 1234.56, .tokens = 12.5, .tickets = 3}});
        Host().RegisterForMirvoSDKEvents(witness);
        // Registering the same observer again must not double its events: the race tests expect
        // exactly one "play cup" and one "challenge duel-5".
        Host().RegisterForMirvoSDKEvents(witness);
        Host().OnStartGameEvent.Add(
            witness.get(), [this](int pattern) { witness->heard.push_back(fmt::format("start {}", pattern)); });
        Host().OnSDKOverlayClosed.Add(witness.get(), [this] { witness->heard.push_back("closed"); });
        // Comes after the registrations, so anything raised while opening would land in heard too.
        // Tests that expect an empty or exact list thereby cover the opening as well.
        OpenPlatform();
    }

    /// As a tournament's screen does.
    void PressPlay() {
        // This local is gone when PressPlay returns, while the answer may come only at a later
        // Settle. The race test still expects "cup" in the result screen long afterwards, so the
        // host must not depend on the object staying alive.
        TournamentBasicDetails tournament;
        tournament.mId = "cup";
        tournament.mPatternId = 4;
        Host().SetActiveTournament(&tournament);
        Host().StartGameEvent([this](RequestStatus status) {
            answers.push_back(status);
            // Only a success leaves the platform. A press answered with eSuspended or eFailed is
            // just noted, so the screens stay as they were for the checks that follow.
            if (status == RequestStatus::eSuccess) Stack().LeavePlatform();
        });
    }

    // The inner data is JSON text carried as a string inside the outer JSON, so it is parsed in
    // two steps. The leading 1 is the id that the witness reports as "push 1", whatever the type.
    static PushNotificationDataEventArgs Push(int type, const std::string& data) {
        return {1, json::Write(json::Value::Object({{"type", type}, {"data", data}}))};
    }

    /// Taps a local notification of that template over the tasks screen, and waits for what it asks for.
    UserinterfaceType TapReminder(int templateId, const std::string& data) {
        // Starting from the main menu with the tasks screen on top makes the outcome readable:
        // eTasksUI as the return value means that the reminder opened nothing and closed nothing.
        Host().CloseTillMainMenu();
        Host().DisplayUI(eTasksUI);
        const std::string extra = json::Write(json::Value::Object({{"type", 0}, {"data", data}}));
        // The template id travels beside the extra text, not in it. The tests vary this number to
        // choose the route and keep the type inside at 0.
        SDK().Notifications().OnLaunchByNotification.Raise({templateId, extra});
        Settle();
        return Top();
    }

    // Reads the last update handed to the main menu, which may lie below another screen. This
    // shows which tab a notification chose even when a result screen covers it.
    MainMenuNotificationData TabSwitch() { return Screen(eMainMenu).update.Or<MainMenuNotificationData>(); }

    std::string player;
    std::shared_ptr<Witness> witness = std::make_shared<Witness>();
    // Statuses given to the race callbacks, in order of arrival. A race that is refused and one
    // that succeeds both leave exactly one entry.
    std::vector<RequestStatus> answers;
};

// Walks one race from the press to the result. Doubled presses and doubled scores are thrown in on
// the way, and neither may start a second race or open a second result.
TEST_F(HostTest, HandsOverToARaceAndTakesItsScoreBackOnce) {
    EXPECT_TRUE(Top() == eMainMenu && GetWindow().IsPortrait());
    // The cash is cut, not rounded: 1234.56 would round to 1,235 but has to read 1,234.
    EXPECT_EQ(TextOf("MirvoSdkHud/cash/count"), "1,234");
    EXPECT_EQ(TextOf("MirvoSdkHud/tokens/count"), "12.5");
    EXPECT_EQ(TextOf("MirvoSdkHud/tickets/count"), "3") << "the tickets are counted like the rest";

    PressPlay();
    PressPlay();
    Settle();
    // Two presses before any waiting give two answers but one race. The eSuspended comes first,
    // ahead of the success that needs Settle, and the game hears a single "play cup" and a single
    // "start 4".
    EXPECT_THAT(answers, ElementsAre(RequestStatus::eSuspended, RequestStatus::eSuccess));
    EXPECT_THAT(witness->heard, ElementsAre("play cup", "start 4", "closed"));
    // Fails if even one of the three still holds, so the screens, the portrait orientation and the
    // HUD must all be gone once the game has taken over.
    EXPECT_FALSE(Host().IsSDKUIVisible() || GetWindow().IsPortrait() || IsShown("MirvoSdkHud"));

    // Stands in for a game that slowed time down during its race. The result screen must come up
    // at normal speed, which the check for a scale of 1 confirms.
    Time::SetScale(0.25f);
    Host().SubmitScore({.inScore = 900, .inTimeTaken = 61.5});
    Host().SubmitScore({.inScore = 900, .inTimeTaken = 61.5});
    Frames(2);
    // The first two submissions fall into the same frame, this one comes after the result has
    // opened. The count of 1 below covers both kinds of repeat.
    Host().SubmitScore({.inScore = 900, .inTimeTaken = 61.5});
    Frames(2);
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_EQ(Host().GetNumberOfTimesUIDisplayed(eTournamentResultUI), 1);
    const auto result = Screen(eTournamentResultUI).data.Or<TournamentResultUIData>();
    EXPECT_TRUE(result.ShouldSubmitScore() && result.LatestScore() == 900 && result.TournamentID() == "cup");

    Host().CloseSDKUI();
    // Closing the result hands the window back to the game, and with it the orientation the game
    // had before.
    EXPECT_FALSE(GetWindow().IsPortrait());
}

TEST_F(HostTest, OpeningWhileTheMainMenuIsOnTopOpensAndShowsNothing) {
    Object& hud = *Host().Owner().FindDescendant("MirvoSdkHud");
    // Hidden by hand to serve as a probe: if Open did any of its showing work, the HUD would be
    // active again two frames later.
    hud.SetActive(false);
    Host().Open();
    Frames(2);
    EXPECT_FALSE(hud.IsActiveSelf());
    EXPECT_EQ(Host().GetNumberOfTimesUIDisplayed(eMainMenu), 1);

    // The pop-up changes the case: the main menu is still on the stack but no longer on top, so
    // the same Open call now displays a second one and brings the HUD back.
    Host().DisplayUI(eSimpleDialogUI);
    Host().Open();
    Frames(2);
    EXPECT_TRUE(hud.IsActiveSelf());
    EXPECT_EQ(Host().GetNumberOfTimesUIDisplayed(eMainMenu), 2) << "a main menu under a pop-up is not on top";
}

TEST_F(HostTest, ClosingDownToAScreenStopsAtItOrLeavesThePlatform) {
    // With the main menu already on top there is nothing to close, so the call must leave it
    // standing and must not count as leaving the platform.
    Host().CloseTillMainMenu();
    EXPECT_EQ(Top(), eMainMenu);
    for (const UserinterfaceType type : {eTournamentDetailsUI, eTournamentResultUI, eSimpleDialogUI})
        Host().DisplayUI(type);
    // Of the main menu, details, result and dialog now on the stack, only the dialog lies above
    // the target. The platform stays open, so nothing is heard yet.
    Host().CloseTillUI(eTournamentResultUI);
    EXPECT_EQ(Top(), eTournamentResultUI);
    EXPECT_TRUE(witness->heard.empty());

    // This screen is not on the stack, so the search for it closes everything, and emptying the
    // stack is what raises "closed".
    Host().CloseTillUI(eFriendsProfile);
    EXPECT_EQ(Top(), eNone);
    EXPECT_FALSE(Host().IsSDKUIVisible());
    EXPECT_THAT(witness->heard, ElementsAre("closed"));
}

// A tournament with less than a second left counts as over, and so does none at all.
TEST_F(HostTest, ATournamentInItsLastSecondHasExpired) {
    Host().SetActiveTournament(nullptr);
    EXPECT_TRUE(Host().ActiveTournamentExpired());

    const DateTime now = SDK().CurrentTime();
    const std::int64_t whole = UnixSeconds(now);
    // The boundary case needs a fraction of a second. If now is whole + 0.4, a tournament ending
    // at whole + 1 has 0.6 seconds left and is over, while one ending at whole + 2 has 1.6 left
    // and is not. On a full second the first would have exactly one second left.
    ASSERT_GT((now - LocalTime(whole)).TotalSeconds(), 0) << "the clock stands inside a second";
    for (const auto& [endsAfter, isExpired] : {std::pair{0, true}, {1, true}, {2, false}, {3, false}}) {
        TournamentBasicDetails tournament;
        tournament.mId = "cup";
        tournament.mStartTimeStamp = whole - 60;
        // The start lies 60 seconds back and the duration adds them again, so the end falls on
        // whole + endsAfter. For endsAfter = 2 that is whole - 60 + 62.
        tournament.mDuration = 60 + endsAfter;
        Host().SetActiveTournament(&tournament);
        EXPECT_EQ(Host().ActiveTournamentExpired(), isExpired) << "ends after the second " << endsAfter;
    }
}

TEST_F(HostTest, AChallengeRaceStartsWithItsOwnPatternAndReplacesAnOldResult) {
    ChallengeInfo challenge{.mRoomID = "room"};
    challenge.mChallengeDetails.mTemplateID = "duel-5";
    Host().SetActiveChallenge(&challenge, 7, "rival");
    // Unlike PressPlay, the callback leaves the platform whatever the status is. The check on
    // answers below makes sure that it was a success.
    Host().StartChallengeGameEvent([this](RequestStatus status) {
        answers.push_back(status);
        Stack().LeavePlatform();
    });
    Settle();
    EXPECT_THAT(answers, ElementsAre(RequestStatus::eSuccess));
    // The game is given the template's id and pattern 1, not the room and not the 7 passed along
    // with the challenge.
    EXPECT_THAT(witness->heard, ElementsAre("challenge duel-5", "start 1", "closed"));

    Host().SubmitScore({.inScore = 300, .inBotOpponentScore = 250, .inPlayerAborted = true});
    Frames(2);
    ASSERT_EQ(Top(), eChallengeResultUI);
    // Submitted while the first result is still open. The old screens must give way to a new pair,
    // and the payload must carry 400 instead of 300.
    Host().SubmitScore({.inScore = 400});
    Frames(2);
    EXPECT_EQ(Top(), eChallengeResultUI);
    EXPECT_EQ(Stack().Find(eMainMenu)->CanvasSortingOrder(), 302) << "a fresh main menu under the new result";
    EXPECT_EQ(Screen(eChallengeResultUI).CanvasSortingOrder(), 303);
    // One main menu from SetUp and one under each of the two results make three. The neighbouring
    // sorting orders 302 and 303 show that the second result lies directly above its own menu.
    EXPECT_EQ(Host().GetNumberOfTimesUIDisplayed(eMainMenu), 3);
    const auto result = Screen(eChallengeResultUI).data.Or<ChallengeResultUIData>();
    EXPECT_TRUE(result.mScore == 400 && result.mShoulSubmitScore && result.mChallengeInfo.RoomID() == "room");
}

// A race asked for while offline is given up in the dialog. A retry that succeeds later must not
// bring the abandoned race back to life.
TEST_F(HostTest, ACancelledSessionCheckFreesTheHostAndStartsNoRaceLater) {
    server.SetOffline(true);
    PressPlay();
    Rest();
    ASSERT_EQ(Top(), eNoNetworkDialog);
    Host().OnNetworkConnectionCancelled();
    // Takes the dialog itself off the stack; the cancellation before it is about the request that
    // was waiting.
    Stack().OnClose();

    server.SetOffline(false);
    // The connection is back and the retry gets a callback of its own. The first callback must not
    // be called again, so answers keeps its single eFailed and the game hears nothing.
    Host().OnClickNoNetworkRetry([](RequestStatus) {});
    Rest();
    EXPECT_THAT(answers, ElementsAre(RequestStatus::eFailed));
    EXPECT_THAT(witness->heard, ElementsAre());

    // A host that still counted the cancelled race as running would refuse this press, so "start
    // 4" proves that it is free again.
    PressPlay();
    Settle();
    EXPECT_THAT(witness->heard, testing::Contains("start 4"));
}

// Provokes an expired session, maintenance, a game ban and a chat ban on the server one after the
// other, with a plain balance request as the trigger. Each trouble is cleared before the next,
// since the checks look at what is on top.
TEST_F(HostTest, EachKindOfTroubleBringsUpItsScreenOnceButNeverOverTheGame) {
    server.ExpireTokens();
    Host().GetBalanceInfo();
    Rest();
    EXPECT_EQ(Top(), eSessionExpiredDialog);
    SDK().Session().RefreshSession();
    Rest();
    // The main menu learns through its result, not its update, that the session dialog closed
    // because the session was refreshed.
    EXPECT_TRUE(Screen(eMainMenu).result.Or<SessionExpiredResult>().SessionRefreshed());

    server.SetMaintenance(server.Now() + 600);
    Host().GetBalanceInfo();
    Rest();
    EXPECT_EQ(Host().GetNumberOfTimesUIDisplayed(eServerMaintenance), 1);
    server.SetMaintenance(std::nullopt);
    // The callback closes the maintenance dialog itself, because a successful retry leaves that to
    // the screen that asked for it.
    Host().OnClickServerMaintenanceRetry([](bool, DateTime) { Stack().OnClose(); });
    Rest();

    server.Ban(player, static_cast<int>(BanType::eTemporaryGameBan));
    Host().GetBalanceInfo();
    Rest();
    EXPECT_GT(Screen(eBanUI).data.Or<BanUIData>().RemainingTime().TotalMinutes(), 1);
    EXPECT_THAT(witness->heard, ElementsAre("ban"));
    // A ban type of 0 lifts the ban. The next balance reply must then take the ban screen down
    // without any call from the test.
    server.Ban(player, 0);
    Host().GetBalanceInfo();
    Rest();
    EXPECT_EQ(Top(), eMainMenu);

    // Added only now, after the game ban has been lifted, so the entry "banned 3" below comes from
    // the chat ban.
    Host().OnPlayerBanned.Add(witness.get(), [this](BanType type, TimeSpan) {
        witness->heard.push_back(fmt::format("banned {}", static_cast<int>(type)));
    });
    server.Ban(player, static_cast<int>(BanType::eTemporaryChatBan));
    Host().GetBalanceInfo();
    Rest();
    EXPECT_EQ(Top(), eMainMenu) << "a chat ban leaves the chat screens to show it";
    EXPECT_THAT(witness->heard, testing::Contains("banned 3"));

    // With the platform closed the same kind of failure must stay silent, since a dialog would
    // otherwise cover the running game.
    Host().CloseSDKUI();
    server.SetOffline(true);
    Host().GetBalanceInfo();
    Rest();
    EXPECT_EQ(Top(), eNone);
}

// A status dialog opens over any other platform screen, once while it is on top, and never over the game; the
// session dialog closes only from the top, and the maintenance dialog is never closed by the event.
TEST_F(HostTest, AStatusEventOpensItsDialogOnlyOverAnotherPlatformScreen) {
    RequestQueue& queue = SDK().Queue();
    std::vector<RequestStatus> told;
    Host().OnNetworkStatusUpdate.Add(witness.get(), [&told](RequestStatus status) { told.push_back(status); });
    ASSERT_EQ(Top(), eMainMenu);
    // Raised twice in a row: the second finds the dialog already on top, so the display count
    // stays at 1 although listeners are told both times.
    for (int i = 0; i < 2; ++i) queue.OnNetworkStatusUpdate.Raise(RequestStatus::eFailed);
    EXPECT_EQ(Top(), eNoNetworkDialog);
    EXPECT_EQ(Host().GetNumberOfTimesUIDisplayed(eNoNetworkDialog), 1);
    Stack().RemoveAllUI();
    Stack().OnClose();
    // The stack is empty here, which means that the game is showing. The host still passes the
    // status on, making three entries in told, but opens no dialog.
    queue.OnNetworkStatusUpdate.Raise(RequestStatus::eFailed);
    EXPECT_EQ(Top(), eNone);
    EXPECT_EQ(told, std::vector(3, RequestStatus::eFailed));

    // Something of the platform has to be on the stack again, or the session events below would
    // open nothing.
    Host().DisplayUI(eMainMenu);
    queue.OnSesionStatusUpdate.Raise(true);
    Host().DisplayUI(eSimpleDialogUI);
    queue.OnSesionStatusUpdate.Raise(true);
    EXPECT_EQ(Top(), eSessionExpiredDialog);
    EXPECT_EQ(Host().GetNumberOfTimesUIDisplayed(eSessionExpiredDialog), 2) << "the one below the pop-up is not on top";
    Host().DisplayUI(eSimpleDialogUI);
    // The session dialog lies under a pop-up at this point. Closing from the top would take away
    // the pop-up instead, so the event must leave the stack as it is.
    queue.OnSesionStatusUpdate.Raise(false);
    EXPECT_EQ(Top(), eSimpleDialogUI) << "a refreshed session closes its dialog only from the top";

    const DateTime backOn = SDK().CurrentTime() + TimeSpan::FromSeconds(600);
    queue.OnServerMaintenanceStatusUpdate.Raise(true, backOn);
    EXPECT_EQ(Top(), eServerMaintenance);
    EXPECT_EQ(Screen(eServerMaintenance).data.Or<MaintenanceUIData>().ServerBackOn(), backOn);
    queue.OnServerMaintenanceStatusUpdate.Raise(false, backOn);
    EXPECT_EQ(Top(), eServerMaintenance);
}

// A ban lasts from its start for the length its kind has in the settings; a start that is no number counts as 1970.
// A challenge alone lights the challenge mark at once and the unread mark only at the next frame; a stranger's message
// alone lights the unread mark but does not set the chat button bouncing.
TEST_F(HostTest, TheChatButtonMarksWhatIsUnreadAndBouncesForMessagesAndChallenges) {
    using Time = std::optional<std::string>;
    struct Case {
        Time chat, strangers;
        int challenges;
        bool unreadAtOnce, sword, bounces;
    };
    // Both remembered chat times are cleared first, so the cases differ only in the wallet they
    // bring in.
    SDK().CurrentUserPreference().SetChatTime(std::nullopt);
    SDK().CurrentUserPreference().SetStrangerChatTime(std::nullopt);
    // The cases share one HUD, so their order counts. The challenge case follows two with the
    // unread mark lit, which must go out at once before the next frame lights it again; the last,
    // empty case must put out both marks.
    for (const auto& [chat, strangers, challenges, unreadAtOnce, sword, bounces] : {
             Case{"1700000500", std::nullopt, 0, true, false, true},
             {std::nullopt, "1700000500", 0, true, false, false},
             {std::nullopt, std::nullopt, 2, false, true, true},
             {std::nullopt, std::nullopt, 0, false, false, false},
         }) {
        SCOPED_TRACE(fmt::format("chat {} strangers {} challenges {}", chat.value_or("none"),
                                 strangers.value_or("none"), challenges));
        SDK().Balance().ReplaceWallet(
            {.mChatTime = chat, .mStrangerChatTime = strangers, .mActiveReceivedChallenges = challenges});
        EXPECT_EQ(IsShown("MirvoSdkHud/unread"), unreadAtOnce);
        EXPECT_EQ(IsShown("MirvoSdkHud/challenge"), sword);
        Frame();
        EXPECT_EQ(IsShown("MirvoSdkHud/unread"), chat || strangers || challenges > 0);
        // The bounce waits a second, then swings for a fifth of one.
        bool moved = false;
        // The offset is collected over all 90 frames because the button may be back at rest by the
        // end, where a single look would miss the swing.
        for (int frame = 0; frame < 90; ++frame, Frame()) moved |= Find("MirvoSdkHud/chat").Offset() != Vec2();
        EXPECT_EQ(moved, bounces);
    }
}

TEST_F(HostTest, ABanRemainsForItsKindsLengthFromItsStart) {
    server.ChangeSettings(json::Value::Object({{"ban_dur", 3600}, {"ban_dur_chat", 600}}));
    // The new lengths exist only on the server so far. The trip to the background and back makes
    // the client take them up before the bans are raised.
    GoToBackground();
    ReturnToForeground();
    Rest();
    auto told = std::make_shared<std::vector<double>>();
    Host().OnPlayerBanned.Add(witness.get(), [told](BanType, TimeSpan left) { told->push_back(left.TotalSeconds()); });
    const std::int64_t now = UnixSeconds(SDK().CurrentTime());
    // Of 3600 seconds 1000 have passed, which leaves 2600. The chat ban after it has used 100 of
    // its 600 and leaves 500.
    SDK().Queue().OnPlayerBanned.Raise(BanType::eTemporaryGameBan, std::to_string(now - 1000));
    SDK().Queue().OnPlayerBanned.Raise(BanType::eTemporaryChatBan, std::to_string(now - 100));
    SDK().Queue().OnPlayerBanned.Raise(BanType::eTemporaryChatBan, "soon");
    const std::vector<double>& remaining = *told;
    ASSERT_EQ(remaining.size(), 3u);
    EXPECT_NEAR(remaining[0], 2600, 1);
    EXPECT_NEAR(remaining[1], 500, 1);
    // With "soon" read as 1970 the ban ended 600 seconds into that year, so the time left is the
    // whole span back to then: far below minus a billion seconds, and not zero.
    EXPECT_LT(remaining[2], -1e9);
    // The ban screen still holds the time of the game ban. The two chat bans raised after it
    // reached the listener but did not touch the screen.
    EXPECT_NEAR(Screen(eBanUI).data.Or<BanUIData>().RemainingTime().TotalSeconds(), 2600, 1);
}

TEST_F(HostTest, ACampaignReachesOnlyAMainMenuOnTop) {
    std::vector<std::string> printed;
    // Declared after printed, so it is destroyed first and cannot write into a list that is gone.
    // The prefix has to match the logged text letter for letter, including its spelling.
    const log::Listener console([&printed](log::Level level, std::string_view message) {
        if (level >= log::Level::Info && message.starts_with("campaing")) printed.emplace_back(message);
    });
    auto& campaigns = SDK().Campaigns().OnOrvistanCampaignRecieved;
    Host().DisplayUI(eSimpleDialogUI);
    campaigns.Raise(OrvistanTragettingCampaign::eReplaceTournamentCampaign);
    // The main menu lies under the dialog, so the campaign is logged but not delivered, and it is
    // not kept for later either: the menu's update stays empty.
    EXPECT_TRUE(Screen(eMainMenu).update.IsEmpty());

    Stack().OnClose();
    campaigns.Raise(OrvistanTragettingCampaign::eReplaceTournamentCampaign);
    EXPECT_EQ(Screen(eMainMenu).update.Or<CampaignReceivedInfo>().mCampaignType,
              OrvistanTragettingCampaign::eReplaceTournamentCampaign);
    // Two raises give two plain lines, and only the one that found the main menu on top adds the
    // third, so the log tells delivery from mere arrival.
    EXPECT_THAT(printed, ElementsAre("campaing eReplaceTournamentCampaign", "campaing eReplaceTournamentCampaign",
                                     "campaing receivecc eReplaceTournamentCampaign"));
}

TEST_F(HostTest, AProfileUpdateCarriesTheProfileAsTheClientNowHoldsIt) {
    ASSERT_NE(Host().PlayerProfile(), nullptr);
    std::vector<const PlayerProfileInfo*> heard;
    Host().OnPlayerProfileDetailUpdate.Add(witness.get(),
                                           [&heard](const PlayerProfileInfo* profile) { heard.push_back(profile); });
    // The event carries no profile at all, yet the listener must be given the one the host holds.
    // The comparison is by pointer, so a copy with the same content would not pass.
    SDK().Profile().OnPlayerProfileDetailUpdate.Raise(nullptr);
    EXPECT_THAT(heard, ElementsAre(Host().PlayerProfile()));
}

TEST_F(HostTest, ScreensAreToldOnlyOfAGameRecordThatIsThere) {
    int heard = 0;
    Host().OnGameBasicDetailUpdate.Add(witness.get(), [&heard](const BasicGameDetails&) { ++heard; });
    // The status says success, so the request does not count as failed by its status; what is
    // missing is the record. Listeners take a reference, so there must be something to refer to
    // before they are told.
    server.Inject(Fault::Status(200), {.message = ServerMessageType::eGetGameDetail});
    SDK().Games().UpdateGameDetails();
    Settle();
    EXPECT_EQ(Host().GameDetail(), nullptr);
    EXPECT_EQ(heard, 0);
    // The injected answer was used up by the first request, so this one reaches the real handler
    // and brings the record.
    SDK().Games().UpdateGameDetails();
    Settle();
    EXPECT_EQ(heard, 1);
}

// Runs a table of payloads through one route each. It shows which types need which keys: an empty
// "fid" still opens the profile but a null one does not, and type 6 needs "gid" as well as "tid".
TEST_F(HostTest, ATappedPushOpensItsScreenOverTheMainMenu) {
    const std::string challenge = R"({"cid": "c", "rid": "r", "gid": "g", "sid": "s"})";
    const std::vector<std::pair<PushNotificationDataEventArgs, UserinterfaceType>> routes{
        {Push(2, R"({"fid": "f"})"), eFriendsProfile},
        {Push(4, R"({"fid": ""})"), eFriendsProfile},
        {Push(6, R"({"tid": "t", "gid": "g"})"), eTournamentResultUI},
        {Push(9, challenge), eChallengeMatchUI},
        {Push(11, challenge), eChallengeMatchUI},
        {Push(10, ""), eChatThreadUI},
        {{1, R"({"type": 10})"}, eChatThreadUI},
        {Push(1, R"({"tid": "t", "gid": "g"})"), SDK().IsFTUEMode() ? eMainMenu : eTournamentDetailsUI},
        // These leave the stack alone.
        {Push(3, R"({"fid": null})"), eTasksUI},
        {Push(6, R"({"tid": "t"})"), eTasksUI},
        {Push(5, "{}"), eTasksUI},
        {{1, "not JSON"}, eTasksUI},
    };
    for (const auto& [notification, expected] : routes) {
        Host().CloseTillMainMenu();
        Host().DisplayUI(eTasksUI);
        // No waiting follows, so these routes have to open their screens within the event itself.
        push->OnLaunchByPushNotification.Raise(notification);
        EXPECT_EQ(Top(), expected) << notification.EXTRA_DATA;
        // A push that is acted on closes the tasks screen on its way down to the main menu; one
        // that is ignored must leave it where it was.
        EXPECT_EQ(Stack().Find(eTasksUI) != nullptr, expected == eTasksUI);
    }
    // The ignored pushes stand last in the table, so the update read here was left by an earlier
    // push that did reach the main menu.
    EXPECT_EQ(Screen(eMainMenu).update.Or<MainMenuNotificationData>().SubAction(), 512);
}

// The room and its score are first created on the server, because this result is looked up there
// and not taken from the push. That gives the player time to leave before the answer arrives.
TEST_F(HostTest, AChallengeResultOpensWithTheOwnScoreUnlessThePlayerHasLeftMeanwhile) {
    const std::string room =
        server.Ask(player, ServerMessageType::eMatchmakingforChallenge, json::Value::Object({{"id", "duel-5"}}))["rid"]
            .AsString();
    server.Ask(player, ServerMessageType::eSetChallengeScoreNew, json::Value::Object({{"rid", room}, {"score", 700}}));
    // Doubled braces are how fmt writes a single one; only the empty quotes in the middle are
    // filled with the room.
    const auto result = Push(7, fmt::format(R"({{"cid": "duel-5", "rid": "{}", "gid": "g"}})", room));

    Host().DisplayUI(eTasksUI);
    push->OnLaunchByPushNotification.Raise(result);
    // The tab is switched at once, while the result still waits for the server and appears only
    // after Settle.
    EXPECT_EQ(Top(), eMainMenu);
    EXPECT_EQ(TabSwitch().PanelToMove(), MainMenuPanel::eMyGames);
    EXPECT_EQ(TabSwitch().SubAction(), MainMenuNotificationData::kShowChallenges);
    Settle();
    ASSERT_EQ(Top(), eChallengeResultUI);
    const auto shown = Screen(eChallengeResultUI).data.Or<ChallengeResultUIData>();
    // The score is already on the server, so the screen must show 700 as history and must not
    // submit it again.
    EXPECT_TRUE(shown.mScore == 700 && !shown.mShoulSubmitScore && shown.mHistory);
    EXPECT_EQ(shown.mChallengeInfo.RoomID(), room);

    Host().CloseTillMainMenu();
    push->OnLaunchByPushNotification.Raise(result);
    // Closed between the tap and the answer. The late answer must not reopen the platform over the
    // game, so the display count stays at the 1 from the first tap.
    Host().CloseSDKUI();
    Settle();
    EXPECT_EQ(Top(), eNone);
    EXPECT_EQ(Host().GetNumberOfTimesUIDisplayed(eChallengeResultUI), 1);
}

TEST_F(HostTest, ATappedReminderOpensItsTournamentOrWhatHasBecomeOfIt) {
    const std::string cup = server.AddTournament(
        json::Parse(R"({"dur": 600, "deadline": 60, "reward": [{"min": 1, "max": 1, "type": 4, "count": 50}]})"));
    // One value serves both requests: registering uses the tournament's id, and the leaderboard
    // request takes the score with it.
    const json::Value entry = json::Value::Object({{"tid", cup}, {"score", 900'000}});
    server.Ask(player, ServerMessageType::eRegisterForTournament, entry);
    server.Ask(player, ServerMessageType::eSetLeaderboardNew, entry);
    const std::string reminder = fmt::format(R"({{"id": "{}"}})", cup);

    // Templates of the settings: 1101 comes back, 1102 starts, 1103 ends soon, 1104 has ended.
    EXPECT_EQ(TapReminder(1101, reminder), eTasksUI);
    EXPECT_EQ(TapReminder(1102, reminder), eTasksUI) << "a reminder without its game";
    EXPECT_EQ(TapReminder(1102, fmt::format(R"({{"id": "{}", "gid": "g"}})", cup)), eTournamentDetailsUI);
    // The cup is still running although the template speaks of an ended one, so the player's own
    // record from the history is shown instead of an end screen.
    EXPECT_EQ(TapReminder(1104, reminder), eTournamentResultUIFromHistory);
    const TournamentResultUIData running = Screen(eTournamentResultUIFromHistory).data.Or<TournamentResultUIData>();
    EXPECT_EQ(running.TournamentID(), cup);
    // The history's record made playable: entered, with nothing left of entering.
    EXPECT_TRUE(running.TournamentDetails().Registered());
    EXPECT_EQ(running.TournamentDetails().RegisterationDeadline(), 0);
    EXPECT_EQ(running.LatestScore(), -1);
    EXPECT_EQ(TabSwitch().PanelToMove(), MainMenuPanel::eMyGames);

    // The cup lasts 600 seconds, so 700 puts it past its end. The refresh comes before the tap so
    // that the client works with the new time.
    server.Advance(700);
    SDK().Session().RefreshTokenAndTime();
    EXPECT_EQ(TapReminder(1103, reminder), eTournamentEndUI);
}

TEST_F(HostTest, ATappedPushIsReportedUnlessAChallengeRaceIsStarting) {
    const auto challenge = Push(9, R"({"cid": "c", "rid": "r", "gid": "g", "sid": "s"})");
    Host().DisplayUI(eTasksUI);
    // Set directly to stand for a race that is being loaded. The push must then be dropped whole:
    // no screen opens and no entry appears in heard.
    Host().mIsGameLoadingProgress = true;
    push->OnLaunchByPushNotification.Raise(challenge);
    EXPECT_EQ(Top(), eTasksUI);
    Host().mIsGameLoadingProgress = false;
    push->OnLaunchByPushNotification.Raise(Push(5, "{}"));
    push->OnLaunchByPushNotification.Raise(Push(8, ""));
    EXPECT_EQ(Top(), eTasksUI);
    // Types 5 and 8 open nothing but are still reported. Both entries read "push 1" because the id
    // is the same, and a third one would belong to the dropped challenge.
    EXPECT_THAT(witness->heard, ElementsAre("push 1", "push 1"));

    // The route closes what lies above a status dialog, and stops there.
    Host().CloseTillMainMenu();
    for (const auto type : {eNoNetworkDialog, eTasksUI, eTransactionUI}) Host().DisplayUI(type);
    push->OnLaunchByPushNotification.Raise(Push(6, R"({"tid": "t", "gid": "g"})"));
    EXPECT_EQ(Top(), eNoNetworkDialog);
    EXPECT_EQ(Stack().Find(eTasksUI), nullptr);
}

TEST_F(HostTest, AReminderOfATournamentThatHasNotBegunOrWasRefundedOnlySwitchesTheTab) {
    const std::string later = server.AddTournament(json::Parse(R"({"starts_in": 600, "dur": 600})"));
    // Registered but with no score, so the tap before the start has no result to show and falls
    // back to switching the tab.
    server.Ask(player, ServerMessageType::eRegisterForTournament, json::Value::Object({{"tid", later}}));
    EXPECT_EQ(TapReminder(1104, fmt::format(R"({{"id": "{}"}})", later)), eMainMenu);
    EXPECT_EQ(TabSwitch().PanelToMove(), MainMenuPanel::eMyGames);
    EXPECT_EQ(TabSwitch().SubAction(), 0);

    // The tournament starts after 600 seconds and runs for 600, so it ends at 1200, and 1300 lies
    // safely behind that.
    server.Advance(1300);
    SDK().Session().RefreshTokenAndTime();
    server.Query(fmt::format("UPDATE tournaments SET rewarded = 1 WHERE id = '{}'", later));
    EXPECT_EQ(TapReminder(1104, fmt::format(R"({{"id": "{}"}})", later)), eTournamentEndUI);
    // The rewarded mark from the step before is still set, so this also shows that a refund
    // outweighs it.
    server.Query(fmt::format("UPDATE tournaments SET refund = 1 WHERE id = '{}'", later));
    EXPECT_EQ(TapReminder(1104, fmt::format(R"({{"id": "{}"}})", later)), eMainMenu);
}

// Type 10 opens the chat thread when nothing bars the way. Here the tasks screen above the barrier
// is closed, but the closing stops at the barrier and no chat follows.
TEST_F(HostTest, ANotificationNeverGetsPastAScreenThatBarsTheWay) {
    for (const auto barrier : {eNoNetworkDialog, eSessionExpiredDialog, eServerMaintenance, eBanUI, eRegistrationUI}) {
        Host().DisplayUI(barrier);
        Host().DisplayUI(eTasksUI);
        push->OnLaunchByPushNotification.Raise(Push(10, ""));
        EXPECT_EQ(Top(), barrier);
        Host().CloseTillMainMenu();
    }
}

TEST_F(HostTest, AChallengeThatArrivesInTheForegroundShowsOneNotifierOutsideChatAndMatches) {
    // Type 11 is the push for a new challenge. The same lambda is used for the barred screens and
    // for the open main menu, so only the top screen differs between the two outcomes.
    const auto arrive = [&] {
        push->OnPushNotificationMessageReceivedInForeground.Raise(
            Push(11, R"({"cid":"c","rid":"r","gid":"g","sid":"s"})"));
    };
    // The ban screen too: a challenge taken from a notifier would lead a banned player into a race.
    for (const auto top : {eRegistrationUI, eNoNetworkDialog, eSessionExpiredDialog, eServerMaintenance,
                           eChallengeMatchUI, eChallengeResultUI, ePersonalChatUI, eBanUI}) {
        Host().DisplayUI(top);
        arrive();
        EXPECT_EQ(Stack().CurrentNotifierType(), UserinterfaceNotifierType::eNone) << Name(top);
        Host().CloseTillMainMenu();
    }

    push->OnPushNotificationMessageReceivedInForeground.Raise(Push(7, R"({"cid":"c","rid":"r","gid":"g","sid":"s"})"));
    EXPECT_EQ(Stack().CurrentNotifierType(), UserinterfaceNotifierType::eNone) << "a result is no challenge";
    arrive();
    arrive();
    EXPECT_EQ(Find<ui::Canvas>("RecordingNotifier").SortOrder(), 303);
    // A single close has to be enough. If the second arrival had stacked or queued another
    // notifier, one would still be showing here.
    Host().OnCloseNotifierUI();
    EXPECT_EQ(Stack().CurrentNotifierType(), UserinterfaceNotifierType::eNone);
}

}  // namespace

// Over the game the platform is closed: a reminder brings it up with its screen over the main menu, and that screen
// leaves with the platform. A tapped push there opens nothing at all.
TEST_F(HostTest, AReminderTappedOverTheGameBringsThePlatformUpAndLeavesWithIt) {
    const std::string cup = server.AddTournament(json::Parse(R"({"dur": 600})"));
    server.Ask(player, ServerMessageType::eRegisterForTournament, json::Value::Object({{"tid", cup}}));
    const std::string data = fmt::format(R"({{"id": "{}", "gid": "g"}})", cup);
    const std::string extra = json::Write(json::Value::Object({{"type", 0}, {"data", data}}));
    // Held across closing and reopening, which works because the HUD is switched off and on rather
    // than destroyed.
    const Object& hud = *Host().Owner().FindDescendant("MirvoSdkHud");
    for (const auto& [templateId, screen] :
         {std::pair{1102, eTournamentDetailsUI}, {1104, eTournamentResultUIFromHistory}}) {
        Host().CloseSDKUI();
        // Closing the platform in the first round has just raised "closed". Clearing afterwards
        // makes sure that the entry checked below comes from the close at the end of the round.
        witness->heard.clear();
        SDK().Notifications().OnLaunchByNotification.Raise({templateId, extra});
        Frames(2);
        Rest();
        EXPECT_EQ(Top(), screen) << templateId;
        EXPECT_NE(Stack().Find(eMainMenu), nullptr) << templateId;
        EXPECT_TRUE(Host().IsSDKUIVisible()) << templateId;
        EXPECT_TRUE(GetWindow().IsPortrait()) << templateId;
        EXPECT_TRUE(hud.IsActiveSelf()) << templateId;

        Host().CloseSDKUI();
        EXPECT_EQ(Top(), eNone) << templateId;
        EXPECT_FALSE(GetWindow().IsPortrait() || hud.IsActiveSelf()) << templateId;
        EXPECT_THAT(witness->heard, ElementsAre("closed")) << templateId;
    }

    // The list is not cleared before this tap, so the lone "closed" is the one left by the loop. A
    // push over the game therefore adds no "push 1" either.
    push->OnLaunchByPushNotification.Raise(Push(1, fmt::format(R"({{"tid": "{}", "gid": "g"}})", cup)));
    Settle();
    EXPECT_EQ(Top(), eNone);
    EXPECT_FALSE(Host().IsSDKUIVisible());
    EXPECT_THAT(witness->heard, ElementsAre("closed"));
}

}  // namespace wb::platform
