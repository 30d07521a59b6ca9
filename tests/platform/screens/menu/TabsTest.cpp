/*
 * Opens the main menu's tabs as a signed-in player and checks what home, my games, social, wallet
 * and profile show, what they ask of the server and where their buttons lead. The phone book's
 * rules for numbers are tested apart, without a client. Many tests queue a canned reply for one
 * message, open or tap the tab that sends it, let the screens rest and read texts and counts by
 * item path. Witnesses registered with the host record the events that the tabs raise. A reply has
 * to be queued before the tab asks, and a request counter read before the action it is to measure.
 */
#include "engine/storage/Preferences.h"
#include "platform/client/core/account/ProfileClient.h"
#include "platform/client/core/account/ProfileRecords.h"
#include "platform/client/core/config/SDKSettings.h"
#include "platform/client/features/games/GamesClient.h"
#include "platform/client/features/social/PersonalChatRecords.h"
#include "platform/screens/challenges/rows/ChallengeHistoryScrollItem.h"
#include "platform/screens/challenges/rows/ChallengesHistoryHandler.h"
#include "platform/screens/challenges/rows/QuickChallengePanel.h"
#include "platform/screens/common/PlayerLinks.h"
#include "platform/screens/menu/MainMenu.h"
#include "platform/screens/menu/MainMenuTournaments.h"
#include "platform/screens/social/lists/PhoneBook.h"
#include "platform/ui/payloads/DialogPayloads.h"
#include "platform/ui/payloads/TournamentPayloads.h"
#include "platform/ui/payloads/WalletPayloads.h"
#include "tests/platform/screens/menu/MenuFlowTest.h"

namespace wb::platform {
namespace {

using enum UserinterfaceType;
using Message = ServerMessageType;
using json::Value;
using sandbox::Fault;
using testing::ElementsAre;
using testing::HasSubstr;

/// Hears which sub-tabs the tabs report.
struct TabWitness : Tracked, IMirvoSDKEventObserver {
    // The sub-tab's value goes into the same list in which a contacts tap is a -1, so one
    // comparison covers both kinds of event and their order.
    void OnSelectTabMainMenuTournaments(MyGamesTabType inTab) override { heard.push_back(static_cast<int>(inTab)); }
    void OnTapContactTab() override { heard.push_back(-1); }

    std::vector<int> heard;
};

/// Hears how many addresses had been opened when a banner's tap was reported.
struct BannerWitness : Tracked, IMirvoSDKEventObserver {
    explicit BannerWitness(const std::vector<std::string>& inLinks) : links(inLinks) {}
    // The size is taken at the moment of the report, so it tells whether the address was opened
    // before or after the report.
    void OnPromoLinkClicked(UserinterfaceType, MainMenuPanel, bool) override { opened.push_back(links.size()); }

    // A reference, so that later additions are seen; the list has to outlive the witness.
    const std::vector<std::string>& links;
    std::vector<std::size_t> opened;
};

class Tabs : public test::MenuFlowTest {
protected:
    // Signing in does not open the platform yet, so a test can still change settings, preferences
    // and replies before the menu looks at them.
    void SetUp() override {
        MenuFlowTest::SetUp();
        SignInRegular();
    }

    // An empty subTab leaves the tab on the sub-tab it opens with. The closing Rest gives slides
    // and requests time to finish before the test reads the screen.
    void Open(const std::string& tab, const std::string& subTab = {}) {
        OpenPlatform();
        GoTo(tab);
        if (!subTab.empty()) Tap(subTab);
        Rest();
    }

    // The reply is queued without kAlways, so tests queue it again before each visit that should
    // see a list of their own.
    void ServeTournaments(const json::Array& history) {
        server.Inject(Fault::Reply(json::Value::Object({{"status", 200}, {"history", history}})),
                      {.message = Message::eGetTournamentHistoryDetail});
    }
};

TEST_F(Tabs, TheHomeBannerReportsItsTapAfterOpeningItsAddressAndTheProfileBannerBefore) {
    const auto witness = std::make_shared<BannerWitness>(openedLinks);
    Host().RegisterForMirvoSDKEvents(witness);
    OpenPlatform();
    Rest();
    ASSERT_EQ(Find("MainMenuTournaments/promo").Alpha(), 1.0f);
    Tap("MainMenuTournaments/promo");
    GoTo("profile");
    Tap("MainMenuProfile/promo");
    // Home opens its address first, so one address is in the list when it reports. The profile
    // reports first, so the list still holds one and grows to two only afterwards. Were the
    // profile to open first as well, the result would be 1 and 2.
    EXPECT_THAT(witness->opened, ElementsAre(1, 1));
    EXPECT_EQ(openedLinks.size(), 2);
}

TEST_F(Tabs, HomeOrdersTheTournaments) {
    const DateTime now = SDK().CurrentTime();
    std::vector<TournamentBasicDetails> tournaments;
    for (const auto& [id, hoursLeft] : {std::pair{"A", 2}, {"B", 3}, {"C", 5}, {"D", -1}, {"E", 1}, {"F", -2}}) {
        auto& tournament = tournaments.emplace_back();
        tournament.mId = id;
        // The start lies 36000 seconds back and the duration is 36000 seconds plus the hours left,
        // so the end falls hoursLeft from now. D, with -1, lasts 32400 seconds and ended an hour
        // ago.
        tournament.mStartTimeStamp = now.ToUnixSeconds(TimeSpan::FromMinutes(330)) - 36000;
        tournament.mDuration = 36000 + hoursLeft * 3600;
        tournament.mRegistered = tournament.mId == "B" || tournament.mId == "E";
        tournament.mIsSpecial = tournament.mId == "C" || tournament.mId == "B";
    }
    const auto order = [&] {
        std::string ids;
        for (const auto& tournament : OrderForHome(tournaments, now)) ids += tournament.Id();
        return ids;
    };
    // C leads as the special one not yet joined. Then come the joined ones by their end, E in one
    // hour and B in three; B is special too, but having been joined counts for more. Of the rest,
    // A still runs and precedes the ended ones, F from two hours ago before D from one.
    EXPECT_EQ(order(), "CEBAFD");
    // One that the player joined and that has ended stays with the joined ones, ahead of them.
    tournaments[3].mRegistered = true;
    // Joined ones go by their end alone, -1 for D, 1 for E and 3 for B, without the split into
    // running and ended that puts A before F.
    EXPECT_EQ(order(), "CDEBAF");
}

TEST_F(Tabs, HomeReportsOnlyTheSubTabsThatArePickedAndTheChallengesAtItsStart) {
    const auto witness = std::make_shared<TabWitness>();
    Host().RegisterForMirvoSDKEvents(witness);
    // The witness has to be registered before this, since the first report comes while home is
    // being prepared.
    OpenPlatform();
    Rest();
    EXPECT_THAT(witness->heard, ElementsAre(2)) << "the challenges as the tab is prepared, and no more on arrival";
    Tap("MainMenuTournaments/tournamentsTab");
    Tap("MainMenuTournaments/challengesTab");
    EXPECT_THAT(witness->heard, ElementsAre(2, 1, 2));
}

// Back from a challenge match, home turns to its challenges as a tap would, but silently.
TEST_F(Tabs, HomeTurnsToItsChallengesWhenAMatchClosesWithoutATap) {
    OpenPlatform();
    Rest();
    RunFor(2);
    // Registered only after the opening, so the report made then is not heard and the single 2
    // below belongs to the closing match.
    const auto witness = std::make_shared<TabWitness>();
    Host().RegisterForMirvoSDKEvents(witness);
    ASSERT_TRUE(IsShown("MainMenuTournaments/tournamentsPage"));
    const int taps = PlayingTaps();
    // The close is told to the panel directly, through its interface; no match has to be played
    // for it.
    IMainMenuPanel& home = Find<MainMenuTournaments>("MainMenuTournaments");
    home.OverlayUIClosed(UserinterfaceType::eChallengeMatchUI, {});
    Frame();
    EXPECT_TRUE(IsShown("MainMenuTournaments/challengesPage"));
    EXPECT_FALSE(IsShown("MainMenuTournaments/tournamentsPage"));
    // The switch is still reported, as the next line shows. What a closing match leaves out is the
    // tap, not the event.
    EXPECT_EQ(PlayingTaps(), taps);
    EXPECT_THAT(witness->heard, ElementsAre(2));
}

TEST_F(Tabs, ContactsLookedAtAgainUnderAClosedScreenAreNoTap) {
    phone.contacts = {{"+919000000003", "Didi"}};
    Open("social", "contactsTab");
    GoTo("home");
    const auto witness = std::make_shared<TabWitness>();
    Host().RegisterForMirvoSDKEvents(witness);
    // A plain tap leaves the slide under way, so that the invite screen can open before it ends.
    Tap("nav/social");
    Show(eInviteContactUI);  // it covers the end of the slide
    CloseTop();
    Rest();
    // A -1 here would mean that the renewed look at the contacts took the same path as a tap on
    // their sub-tab.
    EXPECT_THAT(witness->heard, ElementsAre()) << "the check runs again, without a tap";
    EXPECT_EQ(Count("ContactScrollItem"), 1);
}

TEST_F(Tabs, HomeShowsTheServersTextsInTheShownLanguage) {
    Host().ChangeCurrentLanguage("hi");
    // The language is changed before the restart, so the client starts with Hindi chosen and the
    // lists it loads have to come in that language.
    Restart();
    OpenPlatform();
    EXPECT_TRUE(Shows("रेसिंग"));
    EXPECT_TRUE(Shows("एक अंतहीन नहर-नगर में जेट स्की दौड़ाइए।"));
    // The English texts are looked for as well, because a page that mixed both languages would
    // pass the checks above.
    for (const char* text : {"Racing", "FREE", "Race a jet ski"}) EXPECT_FALSE(Shows(text)) << text;
}

TEST_F(Tabs, HomeLeadsToTournamentsChallengesAndPlayers) {
    OpenPlatform();
    // "Powered by" stands above the tournaments.
    EXPECT_GT(Find("MainMenuTournaments/poweredBy").ScreenRect().min.y,
              Find("TournamentScrollItem[0]").ScreenRect().max.y);
    Tap("TournamentScrollItem[1]/name");
    Rest();
    EXPECT_EQ(Top(), eTournamentDetailsUI);
    Back();
    Rest();

    Tap("MainMenuTournaments/challengesTab");
    EXPECT_EQ(TextOf("ChallengesScrollItem[0]/fee"), "Free");
    EXPECT_THAT(TextOf("ChallengesScrollItem[3]/tickets"), testing::EndsWith(" 3"));
    EXPECT_EQ(Find("ChallengesScrollItem[3]").Size().y, 350) << "room for the tickets";
    EXPECT_EQ(Find("ChallengesScrollItem[0]").Size().y, 286);
    // The fee stands in white with its currency as drawn; only a cash prize is tinted.
    for (const char* card : {"ChallengesScrollItem[1]", "ChallengesScrollItem[2]"}) {
        EXPECT_EQ(Find(fmt::format("{}/fee", card)).GetColor(), HexToColor("FFFFFF")) << card;
        EXPECT_EQ(Find(fmt::format("{}/feeIcon", card)).GetColor(), HexToColor("FFFFFF")) << card;
    }
    EXPECT_EQ(Find("ChallengesScrollItem[1]/prizeIcon").GetColor(), HexToColor("FFFFFF"));
    EXPECT_EQ(Find("ChallengesScrollItem[2]/prizeIcon").GetColor(), HexToColor("103655"));
    Tap("ChallengesScrollItem[2]/entry");
    // The card's template reaches the entry screen in its payload: the third card, at index 2,
    // stands for duel-5.
    EXPECT_EQ(Opened().Or<ChallengeDetails>().ChallengeTemplateID(), "duel-5");
    CloseTop();

    Tap("QuickChallengeItem");
    const auto thread = Opened().Or<ChatThreadInfo>();
    EXPECT_TRUE(thread.ShouldOpenMoreGamesUI());
    // The id joins both accounts as text, the smaller first: 205 and 1033 give 1033_205, since 1
    // sorts before 2. Case counts only between otherwise equal names, so abc goes before ABD, and
    // abc before ABC.
    EXPECT_EQ(thread.RoomId(), PersonalRoomId(thread.SenderAccountId(), account));
    // In the order of words, not of bytes, and so the same from both sides.
    for (const auto& [one, other, room] : {std::tuple{"205", "1033", "1033_205"},
                                           {"abc", "ABD", "abc_ABD"},
                                           {"ABD", "abc", "abc_ABD"},
                                           {"ABC", "abc", "abc_ABC"},
                                           {"Zed", "ann", "ann_Zed"}})
        EXPECT_EQ(PersonalRoomId(one, other), room);
}

TEST_F(Tabs, HomeHidesTheGameIconWhileItLoadsAndKeepsItWhenTheNextCannotBeHad) {
    // The PNG is encoded once, into the closure, and each request gets a copy of it as its body,
    // so the route can answer more than one download.
    server.AddRoute("/icon", [png = ui::Picture::Filled(16, 16, {1, 0, 0}).EncodePng()](const sandbox::HttpRequest&) {
        return sandbox::HttpResponse{.body = png};
    });
    OpenPlatform();
    BasicGameDetails game{
        .mGameName = "Wake Blitz", .mGameIconLink = server.PlainUrl() + "/icon", .mGameIconHash = "1"};
    Host().OnGameBasicDetailUpdate.Raise(game);
    EXPECT_FALSE(Find("MainMenuTournaments/game/gameIcon").IsVisible());
    EXPECT_TRUE(Find("MainMenuTournaments/game/loading").IsVisible());
    ASSERT_TRUE(RunUntil([&] { return Find("MainMenuTournaments/game/gameIcon").IsVisible(); }));
    const ui::Picture icon = Find<ui::Image>("MainMenuTournaments/game/gameIcon").GetPicture();
    // The width of 16 identifies the picture that the route serves, so the comparison at the end
    // is made with a downloaded icon and not with a placeholder.
    ASSERT_EQ(icon.Width(), 16);

    game.mGameIconLink = server.PlainUrl() + "/no-such-icon";
    game.mGameIconHash = "2";
    Host().OnGameBasicDetailUpdate.Raise(game);
    // A failed load brings no new picture to wait for, so its end is read from the spinner. After
    // that the former icon has to be in view again.
    EXPECT_TRUE(RunUntil([&] { return !Find("MainMenuTournaments/game/loading").IsVisible(); }));
    EXPECT_TRUE(Find("MainMenuTournaments/game/gameIcon").IsVisible());
    EXPECT_EQ(Find<ui::Image>("MainMenuTournaments/game/gameIcon").GetPicture(), icon);
}

TEST_F(Tabs, AQuickChallengersPictureStaysHiddenBehindItsSpinnerUntilItArrives) {
    server.AddRoute("/face", [png = ui::Picture::Filled(16, 16, {0, 1, 0}).EncodePng()](const sandbox::HttpRequest&) {
        return sandbox::HttpResponse{.body = png};
    });
    OpenPlatform();
    Tap("MainMenuTournaments/challengesTab");
    // The item is filled directly, so the test does not depend on the server offering a challenger
    // with a picture.
    Find<QuickChallengeItem>("QuickChallengeItem[0]")
        .Initialize({.mAccountId = "42", .mPicHash = "7", .mPicUrl = server.PlainUrl() + "/face", .mName = "Asha"});
    EXPECT_FALSE(Find("QuickChallengeItem[0]/photo").IsVisible());
    EXPECT_TRUE(Find("QuickChallengeItem[0]/photoLoading").IsVisible());
    ASSERT_TRUE(RunUntil([&] { return Find("QuickChallengeItem[0]/photo").IsVisible(); }));
    EXPECT_FALSE(Find("QuickChallengeItem[0]/photoLoading").IsVisible());
    EXPECT_EQ(Find<ui::Image>("QuickChallengeItem[0]/photo").GetPicture().Width(), 16);
}

TEST_F(Tabs, ARefillOfTheStripReusesItsItemsHidesTheRestAndEndsWithViewAll) {
    OpenPlatform();
    Tap("MainMenuTournaments/challengesTab");
    // Builds a reply with that many players, p0 upwards with the names P0 upwards, so a name on
    // the strip tells which entry fills it.
    const auto players = [](int count) {
        json::Value list = json::Value::List();
        for (int player = 0; player < count; ++player)
            list.Push(json::Value::Object(
                {{"account_id", fmt::format("p{}", player)}, {"name", fmt::format("P{}", player)}}));
        return json::Value::Object({{"status", 200}, {"details", list}});
    };
    auto& strip = Find<QuickChallengePanel>("MainMenuTournaments/quick");
    int answers = 0;
    // Ten first and then five: the second fill finds more items than it needs, so five have to be
    // hidden and the fifth has to carry P4 from the new list.
    for (const int count : {10, 5}) {
        server.Inject(Fault::Reply(players(count)), {.message = Message::eGetP2PChallengers});
        strip.Initialize({}, [&] { ++answers; });
        Rest();
    }
    EXPECT_EQ(answers, 2);
    EXPECT_EQ(Count("QuickChallengeItem"), 5);
    EXPECT_EQ(TextOf("QuickChallengeItem[4]/name"), "P4");
    // Items that a fill adds could otherwise end up behind the button, so its place as the last
    // child is checked after both fills.
    const Object& viewAll = Find("MainMenuTournaments/quick/viewAll").Owner();
    EXPECT_EQ(viewAll.Parent()->Children().back(), &viewAll);

    server.Inject(Fault::Status(500), {.message = Message::eGetP2PChallengers});
    strip.Initialize({}, [&] { ++answers; });
    Rest();
    // The callback comes after a failure too, so a caller that waits for it is not left waiting.
    EXPECT_EQ(answers, 3);
    EXPECT_EQ(Count("QuickChallengeItem"), 0) << "a failed reply leaves the strip empty";
}

TEST_F(Tabs, HomeSaysWhyThereAreNoChallenges) {
    server.Inject(Fault::Status(500), {.message = Message::eGetAvailableChallengesForCategories});
    Open("home", "MainMenuTournaments/challengesTab");
    EXPECT_EQ(TextOf("noChallenges"), GetLocalizedString("no_challenges"));

    Stack().LeavePlatform();
    // A daily count of zero has a text of its own and lists no cards, so the player can tell a
    // used-up day from a list that is merely empty.
    Settings().mChallengeDailyCount = 0;
    Open("home", "MainMenuTournaments/challengesTab");
    EXPECT_EQ(TextOf("noChallenges"), GetLocalizedString("chlng_day_limit_reached"));
    EXPECT_EQ(Count("ChallengesScrollItem"), 0);
}

TEST_F(Tabs, HomeMarksTheFirstChallengeWithAnOpponentWaiting) {
    // Two entries share the id that open_id names. The mark goes to the first of them, at index 1;
    // marking every match would give a count of two.
    server.Inject(Fault::Reply(json::Parse(R"({"status": 200, "open_id": "t2", "challenges": [
                      {"id": "t1", "name": "One"}, {"id": "t2", "name": "Two"}, {"id": "t2", "name": "Three"}]})")),
                  {.message = Message::eGetAvailableChallengesForCategories});
    Open("home", "MainMenuTournaments/challengesTab");
    EXPECT_EQ(Count("ChallengesScrollItem"), 3);
    EXPECT_EQ(Count("ChallengesScrollItem/waiting"), 1);
    EXPECT_TRUE(IsShown("ChallengesScrollItem[1]/waiting"));
}

TEST_F(Tabs, HomeIsLockedForABeginnerAndOffersThePromotion) {
    // Signs in anew, in place of the regular player from SetUp, as one for whom the tournaments
    // are still locked.
    SignIn();
    storage::prefs::Remove("dontpromo");
    // With a frequency of 1 each arrival is due, so the promotion comes at the opening and again
    // on the return to the tab.
    Settings().mPromoFrequencies = {{.mUI = eMainMenu, .mFrequency = 1, .mThreshold = 1}};
    OpenPlatform();
    ASSERT_EQ(Top(), ePromoUI);
    CloseTop();
    EXPECT_THAT(TextOf("noTournaments"), HasSubstr("Play 2 challenges"));
    EXPECT_EQ(Count("TournamentScrollItem"), 0);

    // Coming back to the tab, the message is the plain one until the list says otherwise.
    server.Inject(Fault::Delay(std::chrono::seconds(1)), {.message = Message::eGetTournamentsIDsForCategories});
    GoTo("myGames");
    // Tapped without a Rest. The list is held back for a second, so the next lines see the tab
    // while it still waits, with the plain text and the spinner.
    Tap("MainMenu/nav/home");
    EXPECT_EQ(Find<ui::Label>("noTournaments").Text(), GetLocalizedString("no_trns_yet"));
    EXPECT_TRUE(IsShown("MainMenuTournaments/skeleton/spinner"));
    EXPECT_EQ(PropertyOf("MainMenuTournaments/skeleton/spinner", "degreesPerSecond"), "540");
    Rest();
    ASSERT_EQ(Top(), ePromoUI);
    CloseTop();
    EXPECT_THAT(TextOf("noTournaments"), HasSubstr("Play 2 challenges"));
}

// Coming back to the home tab, the promotion is offered when the arrivals before this one are a multiple of its
// frequency; with no frequency given for the main menu, never again.
TEST_F(Tabs, HomeOffersThePromotionAtItsFrequency) {
    storage::prefs::Remove("dontpromo");
    for (const std::optional<int> frequency : {std::optional(3), std::optional<int>()}) {
        SCOPED_TRACE(frequency.value_or(0));
        // Cleared each round, so that the second one runs with no entry for the main menu at all
        // instead of the one left from the first.
        Settings().mPromoFrequencies.clear();
        if (frequency)
            Settings().mPromoFrequencies = {{.mUI = eMainMenu, .mFrequency = *frequency, .mThreshold = 1000}};
        OpenPlatform();
        Rest();
        // A promotion that comes with the opening itself would cover the navigation, so it is
        // closed before the arrivals are counted.
        if (Top() == ePromoUI) CloseTop();
        std::string seen, due;
        for (int arrival = 0; arrival < 6; ++arrival) {
            GoTo("myGames");
            // Read before the tap, since the arrival raises the count and the rule looks at the
            // arrivals before it. With a frequency of 3, the counts 0, 3 and 6 are due, while 1,
            // 2, 4 and 5 are not.
            const int before = Host().GetNumberOfTimesUIDisplayed(eMainMenu);
            // The && comes first for a reason: with no frequency given, the optional is empty and
            // must not be dereferenced for the remainder.
            due += frequency && before % *frequency == 0 ? "+" : "-";
            Tap("MainMenu/nav/home");
            Rest();
            seen += Top() == ePromoUI ? "+" : "-";
            if (Top() == ePromoUI) CloseTop();
        }
        EXPECT_EQ(seen, due);
        // Six counts in a row hold two multiples of 3 wherever they begin, so the 2 does not
        // depend on how often the menu was shown earlier.
        EXPECT_EQ(std::ranges::count(seen, '+'), frequency ? 2 : 0);
        Stack().LeavePlatform();
        Rest();
    }
}

// A real-time game has no tournaments: none are asked for, and its challenges are listed as ever.
TEST_F(Tabs, HomeOfARealTimeGameListsOnlyItsChallenges) {
    server.SetLiveChallenges(true);
    Restart();
    Settle();
    // Counted once the restarted client has settled, so that what it sends at its start is not
    // charged to the opening of the menu.
    const int before = Sent(Message::eGetTournamentsIDsForCategories);
    OpenPlatform();
    Rest();
    EXPECT_EQ(Sent(Message::eGetTournamentsIDsForCategories), before);
    EXPECT_FALSE(IsShown("MainMenuTournaments/tournamentsTab"));
    EXPECT_TRUE(IsShown("noTournaments"));
    EXPECT_EQ(Find<ui::Label>("noTournaments").Text(), GetLocalizedString("no_trns_yet"));
    EXPECT_EQ(Count("TournamentScrollItem"), 0);
    Tap("MainMenuTournaments/challengesTab");
    Rest();
    EXPECT_GT(Count("ChallengesScrollItem"), 0);
}

TEST_F(Tabs, MyGamesFoldsItsSectionsAndForgetsALongerList) {
    // A real record from the server serves as the template, so the canned lists carry the fields
    // that the client reads and a test changes only those it cares about.
    const json::Value played = server.Ask(account, Message::eGetTournamentHistoryDetail)["history"].At(0);
    ServeTournaments({played, played, played});
    Open("myGames");
    EXPECT_EQ(TextOf("CompletedContent/header"), "Completed: 3");
    EXPECT_FALSE(IsShown("OngoingContent"));
    // Folding leaves one row in sight, not none.
    Tap("CompletedContent/fold");
    EXPECT_EQ(Count("TournamentHistoryScrollItem"), 1);

    GoTo("home");
    ServeTournaments({played, played});
    GoTo("myGames");
    EXPECT_EQ(TextOf("CompletedContent/header"), "Completed: 2");
    // Folded and unfolded again, the section has to show two rows. A third would be left over from
    // the longer list of the first visit.
    Tap("CompletedContent/fold");
    Tap("CompletedContent/fold");
    EXPECT_EQ(Count("TournamentHistoryScrollItem"), 2);
}

// Folded, the finished tournaments keep in sight the one that ended last; of two that ended together, the one whose
// id comes first.
TEST_F(Tabs, MyGamesFoldedKeepsTheLastToEnd) {
    const json::Value played = server.Ask(account, Message::eGetTournamentHistoryDetail)["history"].At(0);
    // Makes a tournament of one hour that ended hoursAgo hours ago. For 3, the start lies four
    // hours back and the 3600 seconds of its duration end three hours back.
    const auto ended = [&](const char* id, int hoursAgo) {
        json::Value record = played;
        record.Set("id", std::string(id));
        record.Set("name", std::string(id));
        record.Set("start", server.Now() - (hoursAgo + 1) * 3600);
        record.Set("dur", 3600);
        return record;
    };
    // In the first list c ended last, one hour ago, although it stands in the middle. In the
    // second, b and a both ended an hour ago, and a is kept for its id although the server sends
    // it last.
    for (const auto& [history, kept] : {std::pair{json::Array{ended("b", 3), ended("c", 1), ended("a", 2)}, "c"},
                                        std::pair{json::Array{ended("b", 1), ended("c", 2), ended("a", 1)}, "a"}}) {
        SCOPED_TRACE(kept);
        ServeTournaments(history);
        Open("myGames");
        // The button's text names what a tap will do: less while the section is unfolded, more
        // once it is folded.
        EXPECT_EQ(TextOf("CompletedContent/fold"), GetLocalizedString("less"));
        Tap("CompletedContent/fold");
        EXPECT_EQ(TextOf("CompletedContent/fold"), GetLocalizedString("more"));
        ASSERT_EQ(Count("TournamentHistoryScrollItem"), 1);
        EXPECT_EQ(TextOf("TournamentHistoryScrollItem/name"), kept);
        Stack().LeavePlatform();
    }
}

// A row that moves on turns every section's state and toggles it back; a section of one row or none keeps the turned
// state, so two tournaments that start one after the other end up unfolded in the live section.
TEST_F(Tabs, MyGamesSectionsTakeTheStateTheirRowsLeaveThem) {
    const json::Value played = server.Ask(account, Message::eGetTournamentHistoryDetail)["history"].At(0);
    const auto upcoming = [&](const char* id, int startsIn) {
        json::Value record = played;
        record.Set("id", std::string(id));
        record.Set("name", std::string(id));
        record.Set("start", server.Now() + startsIn);
        record.Set("dur", 3600);
        return record;
    };
    // The starts lie twenty seconds apart, so the first run of twenty seconds moves a alone into
    // the live section and the second moves b.
    ServeTournaments({upcoming("a", 20), upcoming("b", 40)});
    Open("myGames");
    ASSERT_EQ(TextOf("YetToStartContent/fold"), GetLocalizedString("less"));
    RunFor(20);
    ASSERT_EQ(Count("OngoingContent/TournamentHistoryScrollItem"), 1);
    // A section with a single row has nothing to fold and shows no button, so the state it keeps
    // cannot be seen until the second row arrives.
    EXPECT_FALSE(IsShown("OngoingContent/fold"));
    RunFor(20);
    EXPECT_EQ(TextOf("OngoingContent/header"), GetLocalizedString("live_trns") + ": 2");
    EXPECT_EQ(TextOf("OngoingContent/fold"), GetLocalizedString("less"));
    EXPECT_EQ(Count("OngoingContent/TournamentHistoryScrollItem"), 2);
    EXPECT_FALSE(IsShown("YetToStartContent"));
}

TEST_F(Tabs, MyGamesKeepsARowAsideForALeagueButShowsNone) {
    json::Value league = server.Ask(account, Message::eGetTournamentHistoryDetail)["history"].At(0);
    league.Set("type", 4);
    ServeTournaments({league, league});
    Open("myGames");
    EXPECT_EQ(Count("TournamentHistoryScrollItem"), 0);
    EXPECT_TRUE(IsShown("MainMenuMyGames/tournamentsPage/empty"));
    // Find still reaches the hidden row that Count leaves out. Its scale of 1 shows that keeping
    // it out of sight is not done by shrinking it.
    EXPECT_EQ(Find("TournamentHistoryScrollItem").Owner().LocalScale().x, 1);
}

// The result screen reloads the history, the finished screen only when coupons were claimed on it, and a session
// dialog's answer only when it refreshed the session, whichever screen it came back from.
TEST_F(Tabs, MyGamesReloadsAfterTheResultScreenOrARefreshedSession) {
    Open("myGames");
    // The screen and its result decide together. After the result screen an empty result reloads,
    // but a session answer of false prevents it; after the same screen opened from the history an
    // empty result does nothing, but a session answer of true reloads.
    const struct {
        UserinterfaceType screen;
        Payload result;
        bool reloads;
    } cases[] = {{eTournamentResultUI, {}, true},
                 {eTournamentResultUI, SessionExpiredResult{false}, false},
                 {eTournamentResultUIFromHistory, {}, false},
                 {eTournamentResultUIFromHistory, SessionExpiredResult{true}, true},
                 {eTournamentEndUI, TournamentFinishUIFeedback{.couponsClaimed = true}, true},
                 {eTournamentEndUI, TournamentFinishUIFeedback{.homeClicked = true}, false},
                 {eTournamentEndUI, {}, false}};
    for (const auto& [screen, result, reloads] : cases) {
        SCOPED_TRACE(static_cast<int>(screen));
        // Opening my games has already asked for the history, and earlier cases may have too, so
        // each case looks at the difference alone.
        const int before = Sent(Message::eGetTournamentHistoryDetail);
        Show(screen);
        CloseTop(result);
        EXPECT_EQ(Sent(Message::eGetTournamentHistoryDetail) - before, reloads ? 1 : 0);
    }
}

TEST_F(Tabs, GoingToCollectCouponsPointsAtTheHighestRowThatHasThem) {
    const json::Value played = server.Ask(account, Message::eGetTournamentHistoryDetail)["history"].At(0);
    // Makes a rewarded record whose coupons are not yet claimed. The start stays as it was and
    // shorterBy seconds come off the duration, so with 600 it ends ten minutes before the plain
    // record and with 0 together with it.
    const auto withCoupons = [&played](const std::string& name, std::int64_t shorterBy) {
        json::Value record = played;
        record.Set("id", name);
        record.Set("name", name);
        record.Set("rewarded", true);
        record.Set("c_claim", false);
        record.Set("dur", played["dur"].AsInt() - shorterBy);
        record.Set("won_rewards", json::Array{json::Value::Object({{"type", 64}, {"count", 1}})});
        return record;
    };
    ServeTournaments({withCoupons("Earlier", 600), played, withCoupons("Later", 0)});
    OpenPlatform();
    Show(eFirstCouponCollection);
    CloseTop(FirstCouponFeedbackData{.mGoClicked = true});
    // Half a second is short enough to catch the row while its scale is still moving.
    RunFor(0.5);

    EXPECT_EQ(Find<MainMenu>("MainMenu").CurrentPanel(), MainMenuPanel::eMyGames);
    const auto scale = [this](const std::string& row) { return Find(row).Owner().LocalScale().x; };
    ASSERT_EQ(TextOf("TournamentHistoryScrollItem[0]/name"), "Earlier");
    ASSERT_EQ(TextOf("TournamentHistoryScrollItem[2]/name"), "Later");
    // The pointing shows as a change of scale. The row at index 0 is below its full size, with a
    // little room for rounding, while the other row with coupons, at index 2, keeps exactly 1.
    EXPECT_LT(scale("TournamentHistoryScrollItem[0]"), 0.999f);
    EXPECT_EQ(scale("TournamentHistoryScrollItem[2]"), 1);
}

// The scroll goes to (n - k) / n, with n the rows shown and k the place of the first one with coupons, counted over
// the sections from the top, each from its newest row.
TEST_F(Tabs, GoingToCollectCouponsScrollsByThePlaceOfTheRow) {
    const json::Value played = server.Ask(account, Message::eGetTournamentHistoryDetail)["history"].At(0);
    json::Value coupons = played;
    coupons.Set("id", "Coupons");
    coupons.Set("rewarded", true);
    coupons.Set("c_claim", false);
    coupons.Set("won_rewards", json::Array{json::Value::Object({{"type", 64}, {"count", 1}})});
    ServeTournaments({played, played, played, played, played, coupons, played, played});
    OpenPlatform();
    Show(eFirstCouponCollection);
    CloseTop(FirstCouponFeedbackData{.mGoClicked = true});
    // Longer than the half second of the test before, because here the scroll has to have come to
    // its end.
    RunFor(1.5);

    ASSERT_EQ(Find<MainMenu>("MainMenu").CurrentPanel(), MainMenuPanel::eMyGames);
    auto& scroll = Find<ui::ScrollView>("MainMenuMyGames/sections");
    // If all the rows fitted, there would be nothing to scroll and the position would prove
    // nothing.
    ASSERT_GT(scroll.ScrollRange().y, 0);
    // Eight rows are shown and the one with coupons is the sixth, so the scroll ends at (8 - 6) /
    // 8, which is 0.25.
    EXPECT_NEAR(scroll.VerticalPosition(), (8.0f - 6.0f) / 8.0f, 1e-4f);
}

TEST_F(Tabs, TheChallengeHistoryTellsEveryOutcome) {
    using enum ChallengeState;
    const Seat low{.score = 10}, high{.score = 20}, quit{PlayerChallengeStatus::eQuit, 30};
    // The state alone does not settle the text. Under eWon, an own 10 wins against an opponent who
    // quit, even with 30, loses to 20 and ties with 10, where the detail is 22.5, half of the 45.
    // Under eOverNoRefund, having an opponent or not chooses between neither player finishing and
    // the player leaving. A time of "0" is the Unix epoch, hence 01 Jan 1970.
    const struct {
        ChallengeState state;
        std::optional<Seat> own, opponent;
        std::string outcome, detail;
    } cases[] = {
        {eWon, low, quit, "You won", "45"},
        {eWon, low, high, "You lost", "<b>Kabir"},
        {eWon, low, low, "It's a tie", "22.5"},
        {eWon, std::nullopt, high, "", "You"},
        {eStarted, low, std::nullopt, "Finding an opponent", "15 Nov 2023     Prize:  45"},
        {eStarted, low, high, "Your opponent is racing", "<b>Kabir"},
        {eStarted, Seat{.score = 10, .time = "0"}, std::nullopt, "Finding an opponent", "01 Jan 1970"},
        {eRefund, low, std::nullopt, "Cancelled", "25 was refunded"},
        {eOverNoRefund, low, high, "Cancelled", "Neither player finished"},
        {eOverNoRefund, low, std::nullopt, "Cancelled", "You left the race"},
    };
    Open("myGames");
    for (const auto& each : cases) {
        const json::Array rows{HistoryRow(each.state, each.own, each.opponent)};
        server.Inject(Fault::Reply(json::Value::Object({{"status", 200}, {"history", rows}, {"count", 1}})),
                      {.message = Message::eChallengesHistory});
        // Tapping the sub-tab again makes the list ask the server anew, so each round sees the
        // reply queued just before it.
        Tap("MainMenuMyGames/challengesTab");
        Rest();
        EXPECT_EQ(TextOf("ChallengeHistoryScrollItem/outcome"), each.outcome);
        // The detail is searched for in the text of the whole card, since the cases place it in
        // different labels.
        EXPECT_THAT(VisibleText("ChallengeHistoryScrollItem"), HasSubstr(each.detail));
    }
}

// A challenge that ended without an opponent says that none was found, in orange; one that goes on still seeks one.
TEST_F(Tabs, AHistoryCardWithoutAnOpponentTellsWhetherOneWasFound) {
    Open("myGames");
    for (const auto& [state, status, score] : {std::tuple{ChallengeState::eOverNoRefund, "Not found", ""},
                                               std::tuple{ChallengeState::eStarted, "", "---"}}) {
        // The own seat is the same in both rounds and the opponent is missing in both, so the
        // difference between the two cards comes from the state alone.
        const json::Array rows{HistoryRow(state, Seat{.score = 10}, std::nullopt)};
        server.Inject(Fault::Reply(json::Value::Object({{"status", 200}, {"history", rows}, {"count", 1}})),
                      {.message = Message::eChallengesHistory});
        Tap("MainMenuMyGames/challengesTab");
        Rest();
        EXPECT_EQ(TextOf("ChallengeHistoryScrollItem/me/name"), "You");
        EXPECT_EQ(TextOf("ChallengeHistoryScrollItem/opponent/name"), "Opponent");
        EXPECT_EQ(TextOf("ChallengeHistoryScrollItem/opponent/status"), status);
        EXPECT_EQ(TextOf("ChallengeHistoryScrollItem/opponent/score"), score);
        if (*status) {
            EXPECT_EQ(Find<ui::Label>("ChallengeHistoryScrollItem/opponent/status").GetColor(), HexToColor("EA801E"));
        }
    }
}

// The date line shows the prize with the cash sprite, or the token sprite for a prize in tokens; a refund names the
// fee with the cash sprite or the token one.
TEST_F(Tabs, AHistoryRowsDateLineAndRefundShowTheirCurrencies) {
    Open("myGames");
    for (const auto& [challenge, line] : {std::pair{"duel-25", "15 Nov 2023     Prize:  <sprite=0>45"},
                                          {"zone-tokens-10", "15 Nov 2023     Prize:  <sprite=1>18"}}) {
        json::Value row = HistoryRow(ChallengeState::eStarted, Seat{.score = 10}, std::nullopt);
        // Only the id is exchanged. The prizes of 45 and 18 and the fees of 25 and 10 follow from
        // the challenge that it names.
        row.Set("id", challenge);
        server.Inject(Fault::Reply(json::Value::Object({{"status", 200}, {"history", json::Array{row}}, {"count", 1}})),
                      {.message = Message::eChallengesHistory});
        Tap("MainMenuMyGames/challengesTab");
        Rest();
        // Text() gives the label's raw string with its sprite tags, which are what tells the
        // currencies apart here.
        EXPECT_EQ(Find<ui::Label>("ChallengeHistoryScrollItem/date").Text(), line);
    }
    // The sprite numbers differ from those of the date line: cash is 1 and tokens are 2 in this
    // note, against 0 and 1 there. The two texts cannot share one mapping.
    for (const auto& [challenge, note] : {std::pair{"duel-25", "Your entry fee of <sprite=1> 25 was refunded."},
                                          {"zone-tokens-10", "Your entry fee of <sprite=2> 10 was refunded."}}) {
        json::Value row = HistoryRow(ChallengeState::eRefund, Seat{.score = 10}, std::nullopt);
        row.Set("id", challenge);
        server.Inject(Fault::Reply(json::Value::Object({{"status", 200}, {"history", json::Array{row}}, {"count", 1}})),
                      {.message = Message::eChallengesHistory});
        Tap("MainMenuMyGames/challengesTab");
        Rest();
        EXPECT_EQ(Find<ui::Label>("ChallengeHistoryScrollItem/refund").Text(), note);
    }
}

TEST_F(Tabs, AHistoryCardKeepsItsProBadgeAndARealTimeOneNamesThePlayersAlone) {
    // The name label hangs under one of two holders, and the holder's name tells which of the two
    // layouts the card has taken.
    const auto parentOf = [&](const std::string& item) { return Find(item).Owner().Parent()->Name(); };
    const auto serve = [&](const std::optional<Seat>& opponent) {
        const json::Array rows{HistoryRow(ChallengeState::eStarted, Seat{.score = 20}, opponent)};
        server.Inject(Fault::Reply(json::Value::Object({{"status", 200}, {"history", rows}, {"count", 1}})),
                      {.message = Message::eChallengesHistory});
        Tap("MainMenuMyGames/challengesTab");
        Rest();
    };
    Open("myGames");
    serve(Seat{.score = 10, .pro = true});
    EXPECT_FALSE(IsShown("ChallengeHistoryScrollItem/opponent/pro")) << "the badge stays as the last fill left it";
    EXPECT_EQ(TextOf("ChallengeHistoryScrollItem/opponent/score"), "10");
    EXPECT_EQ(parentOf("ChallengeHistoryScrollItem/opponent/name"), "namePosNormal");
    serve(Seat{.status = PlayerChallengeStatus::eNone});
    EXPECT_EQ(TextOf("ChallengeHistoryScrollItem/opponent/score"), "---");

    // The same seat with eNone is served before and after this switch. The dashes then turn into
    // an empty score with an empty caption, and the name moves to the other holder, because of the
    // real-time setting alone.
    server.SetLiveChallenges(true);
    Restart();
    Settle();
    Open("myGames");
    serve(Seat{.status = PlayerChallengeStatus::eNone});
    EXPECT_EQ(TextOf("ChallengeHistoryScrollItem/opponent/score"), "");
    EXPECT_EQ(TextOf("ChallengeHistoryScrollItem/opponent/scoreLabel"), "");
    EXPECT_EQ(parentOf("ChallengeHistoryScrollItem/opponent/name"), "namePosCarrom");
    serve(Seat{.status = PlayerChallengeStatus::eQuit});
    EXPECT_EQ(parentOf("ChallengeHistoryScrollItem/opponent/name"), "namePosNormal") << "beside its aborted line";
}

TEST_F(Tabs, TheChallengeHistoryFetchesEachPageOnceAndEndsWithItsRows) {
    Open("myGames");
    // With two entries to a page, a count of 4 calls for two pages.
    Settings().mGlobalLeaderboardEntriesPerPage = 2;
    const json::Value row = HistoryRow(ChallengeState::eWon, Seat{.score = 2}, Seat{.score = 1});
    for (const json::Array& page : {json::Array{row, row}, json::Array{row}}) {  // one row short of the count
        server.Inject(Fault::Reply(json::Value::Object({{"status", 200}, {"history", page}, {"count", 4}})),
                      {.message = Message::eChallengesHistory});
    }
    const int before = Sent(Message::eChallengesHistory);
    Tap("MainMenuMyGames/challengesTab");
    // The second Rest leaves time for a third request, which must not come although the rows
    // received fall short of the count.
    Rest();
    Rest();
    EXPECT_EQ(Sent(Message::eChallengesHistory) - before, 2);
    // Going by the server's count of 4 would leave a fourth row that loads for ever. The short
    // page ends the list at three.
    EXPECT_EQ(Count("ChallengeHistoryScrollItem"), 3);
    EXPECT_EQ(Count("ChallengeHistoryScrollItem/loading"), 0);
}

// A row that moves on while its page is on the way shows only its new entry; a later empty page counts nothing.
TEST_F(Tabs, AHistoryRowShowsTheEntryOfItsLastIndexAndAnEmptyPageCountsNone) {
    Settings().mGlobalLeaderboardEntriesPerPage = 2;
    // Queues one page whose own scores rise by one from inFirstScore. With pages that begin at 0
    // and 2, the score on a row equals its index.
    const auto page = [&](int inFirstScore, int inRows, int inCount) {
        json::Array rows;
        for (int i = 0; i < inRows; ++i)
            rows.push_back(HistoryRow(ChallengeState::eStarted, Seat{.score = inFirstScore + i}, Seat{.score = 1}));
        server.Inject(Fault::Reply(json::Value::Object({{"status", 200}, {"history", rows}, {"count", inCount}})),
                      {.message = Message::eChallengesHistory});
    };
    // This page only serves to make the tab create a cell, which the test then hands to a handler
    // of its own and so decides which index it is asked for.
    page(100, 1, 1);
    Open("myGames");
    Tap("MainMenuMyGames/challengesTab");
    Rest();
    Object& cell = Find<ChallengeHistoryScrollItem>("ChallengeHistoryScrollItem").Owner();
    const std::string score = "ChallengeHistoryScrollItem/me/score";

    // Declared before the handler, so it is destroyed after it, and the callback that captures it
    // by reference never outlives what it writes to.
    struct Caller : Tracked {
        std::vector<RequestStatus> heard;
    } caller;
    ChallengesHistoryHandler handler;
    page(0, 2, 4);
    handler.Initialize(
        {&caller, [&caller](RequestStatus inStatus, const ServerBasicData*) { caller.heard.push_back(inStatus); }});
    Rest();
    ASSERT_THAT(caller.heard, ElementsAre(RequestStatus::eSuccess));
    // The total is the server's count and not the number of rows at hand: indices 0 and 1 are
    // loaded, 2 and 3 are on the page still to come.
    EXPECT_EQ(handler.TotalChallengeCount(), 4);

    page(2, 2, 4);
    const int before = Sent(Message::eChallengesHistory);
    // Index 2 is not loaded, so the cell turns to its spinner and a request goes out. Index 3 is
    // on the same page and sends no second one. Index 1 is already there, so the cell shows its
    // score of 1 at once.
    handler.ProvideData(cell, 2);
    EXPECT_TRUE(IsShown("ChallengeHistoryScrollItem/loading"));
    EXPECT_EQ(PropertyOf("ChallengeHistoryScrollItem/loading/spinner", "degreesPerSecond"), "360");
    handler.ProvideData(cell, 3);
    handler.ProvideData(cell, 1);
    EXPECT_EQ(TextOf(score), "1");
    Rest();
    EXPECT_EQ(Sent(Message::eChallengesHistory) - before, 1) << "one page out at a time";
    EXPECT_EQ(TextOf(score), "1") << "the row left index 2 before its page came";

    page(0, 0, 0);
    // Asked for directly, since with all four rows accounted for no index would call for another
    // page.
    handler.APICall();
    Rest();
    EXPECT_EQ(handler.TotalChallengeCount(), 0);
    // Still the one report from the first page: neither the second page nor the empty one calls
    // back again.
    EXPECT_EQ(caller.heard.size(), 1u);
}

TEST_F(Tabs, AHistoryRowHidesItsGameIconWhileItComesAndKeepsItWhenTheNextCannotBeHad) {
    server.AddRoute("/icon", [png = ui::Picture::Filled(16, 16, {1, 0, 0}).EncodePng()](const sandbox::HttpRequest&) {
        return sandbox::HttpResponse{.body = png};
    });
    const json::Array rows{HistoryRow(ChallengeState::eStarted, Seat{.score = 20}, std::nullopt)};
    server.Inject(Fault::Reply(json::Value::Object({{"status", 200}, {"history", rows}, {"count", 1}})),
                  {.message = Message::eChallengesHistory});
    Open("myGames");
    Tap("MainMenuMyGames/challengesTab");
    Rest();
    auto& row = Find<ChallengeHistoryScrollItem>("ChallengeHistoryScrollItem");
    const std::string icon = "ChallengeHistoryScrollItem/gameIcon";
    BasicGameDetails game{
        .mGameName = "Wake Blitz", .mGameIconLink = server.PlainUrl() + "/icon", .mGameIconHash = "h1"};
    // The details go to this one row directly. The icon is hidden from this call until its picture
    // arrives, so the checks below come without a Rest.
    row.GameDetailUpdate(game);
    EXPECT_FALSE(Find(icon).IsVisible());
    EXPECT_TRUE(Find("ChallengeHistoryScrollItem/gameIconLoading").IsVisible());
    ASSERT_TRUE(RunUntil([&] { return Find(icon).IsVisible(); }));
    EXPECT_EQ(Find<ui::Image>(icon).GetPicture().Width(), 16);

    game.mGameIconLink = server.PlainUrl() + "/no-such-icon";
    game.mGameIconHash = "h2";
    row.GameDetailUpdate(game);
    // The address has no route, so the wait is for the spinner to go and not for a new picture.
    // The width of 16 then shows that the earlier icon is back.
    EXPECT_TRUE(RunUntil([&] { return !Find("ChallengeHistoryScrollItem/gameIconLoading").IsVisible(); }));
    EXPECT_TRUE(Find(icon).IsVisible());
    EXPECT_EQ(Find<ui::Image>(icon).GetPicture().Width(), 16);
}

TEST(PhoneBookTest, NormalisesNumbersAndListsEachOtherPlayerOnce) {
    // Leading plus signs go, and ten characters that remain get 91 before them: ++9000000001
    // becomes 919000000001. The eleven of 09000000003 stay as they are, and the five of 12345 are
    // dropped. 9000000002 turns into the number already there for Early, so it adds no second
    // entry.
    const PhoneBook book({{"++9000000001", "Plus"},
                          {"+919000000002", "Early"},
                          {"09000000003", "Trunk"},
                          {"12345", "Short"},
                          {"9000000002", "Late"},
                          {"9000000004", "Me"}});
    EXPECT_THAT(book.Numbers(), ElementsAre("919000000001", "919000000002", "09000000003", "919000000004"));
    // Two numbers belong to account a, yet one contact comes of them, and the player's own account
    // is left out. The contact is called Late because the later entry for a number replaces the
    // name of the earlier.
    const auto contacts = book.Match({{"919000000004", "me"}, {"919000000002", "a"}, {"919000000001", "a"}}, "me");
    ASSERT_EQ(contacts.size(), 1u);
    EXPECT_EQ(contacts[0].PhoneContactName(), "Late");
}

TEST(PhoneBookTest, KeepsThePhonesOrderAndItsLaterName) {
    const PhoneBook book({{"9000000009", "Zed"},
                          {"9000000002", "Late"},
                          {"+919000000002", "Early"},
                          {"90000000011", "Eleven"},
                          {"900000 001", "Spaced"},
                          {"919000000001", "Amy"}});
    // The place comes from a number's first entry: the one ending in 002 stays second although
    // Early repeats it later. Length is counted in characters, not digits, so "900000 001" with
    // its space makes ten and gets the 91, while the eleven of 90000000011 stay.
    EXPECT_THAT(book.Numbers(),
                ElementsAre("919000000009", "919000000002", "90000000011", "91900000 001", "919000000001"));
    std::vector<std::string> names;
    for (const auto& contact :
         book.Match({{"919000000001", "a1"}, {"919000000002", "a2"}, {"919000000009", "a9"}}, "me"))
        names.push_back(contact.PhoneContactName());
    // The accounts are given in the opposite order, so this order can only come from the phone.
    // Early is the later name for its number and stands in the place that Late had.
    EXPECT_THAT(names, ElementsAre("Zed", "Early", "Amy"));
}

TEST_F(Tabs, ContactsFollowThePermission) {
    phone.contacts = {{"+919000000003", "Didi"}, {"9111111111", "Plumber"}};
    // The permission is the phone's present state, and the answer is what its question will lead
    // to. Opening the tab asks, and so ends at the denied text.
    phone.permission = PermissionStatus::ePermissionNotYetAsked;
    phone.answer = PermissionStatus::ePermissionDenied;
    Open("social");
    EXPECT_TRUE(IsShown("denied"));

    phone.answer = PermissionStatus::ePermissionBlocked;
    Tap("allow");
    EXPECT_THAT(TextOf("steps"), HasSubstr("3."));
    // The phone will not ask again once it is blocked, so this second tap leads to the phone's
    // settings instead.
    Tap("allow");
    EXPECT_EQ(phone.settingsOpened, 1);

    // Set directly, as if the player had granted it in the settings. The tap on the sub-tab then
    // makes the contacts read it again.
    phone.permission = PermissionStatus::ePermissionGranted;
    Tap("contactsTab");
    Rest();
    // Of the two contacts on the phone, the plumber's number belongs to no player, so one row is
    // left.
    ASSERT_EQ(Count("ContactScrollItem"), 1);
    EXPECT_EQ(TextOf("ContactScrollItem/name"), "Didi");
}

// Looked at again as a screen above closes, the contacts show the text that the permission now calls for and keep
// the other; a tap on the sub-tab starts from neither.
TEST_F(Tabs, ContactsLookedAtAgainKeepTheTextTheyShowed) {
    phone.permission = PermissionStatus::ePermissionDenied;
    Open("social");
    ASSERT_TRUE(IsShown("denied"));
    ASSERT_FALSE(IsShown("blocked"));

    Show(eInviteContactUI);
    // Changed while the invite screen covers the tab, so that closing it is what makes the
    // contacts look again.
    phone.permission = PermissionStatus::ePermissionBlocked;
    CloseTop();
    Rest();
    EXPECT_TRUE(IsShown("blocked"));
    EXPECT_TRUE(IsShown("denied"));

    Tap("contactsTab");
    EXPECT_TRUE(IsShown("blocked"));
    EXPECT_FALSE(IsShown("denied"));
}

// The invite button leads to the invite list, to the phone's question, or to the explainer, which lists the steps in
// the phone's settings only when the phone will not ask again.
TEST_F(Tabs, SocialInviteFollowsThePermission) {
    using enum PermissionStatus;
    Open("social");
    for (const auto& [status, screen, hasSteps] : {std::tuple{ePermissionGranted, eInviteContactUI, false},
                                                   {ePermissionDenied, ePermissionUI, false},
                                                   {ePermissionBlocked, ePermissionUI, true}}) {
        SCOPED_TRACE(static_cast<int>(status));
        phone.permission = status;
        Tap("contactsPage/invite");
        ASSERT_EQ(Top(), screen);
        if (screen == ePermissionUI) {
            // The label is there for both states and holds text only for the blocked one, so the
            // check is for an empty text and not for a hidden label.
            EXPECT_EQ(Find<ui::Label>("PermissionUI/steps").Text().empty(), !hasSteps);
        }
        CloseTop();
    }

    // Kept out of the loop because it opens no screen of the platform: the phone's own question
    // turns the permission into the answer, and the menu stays on top.
    phone.permission = ePermissionNotYetAsked;
    phone.answer = ePermissionDenied;
    Tap("contactsPage/invite");
    EXPECT_EQ(Top(), eMainMenu);
    EXPECT_EQ(phone.permission, ePermissionDenied) << "the phone asked";
    EXPECT_TRUE(IsShown("denied"));
    EXPECT_FALSE(IsShown("blocked")) << "the contacts are looked at anew";
}

// A player banned from chat is not even asked about the global room's unread messages.
TEST_F(Tabs, AChatBanHidesTheGlobalRoomsUnreadCount) {
    Open("social");
    ASSERT_EQ(Sent(Message::eGetNewMessagesCount), 1);
    for (const BanType ban : {BanType::eTemporaryChatBan, BanType::ePermanentChatBan}) {
        SCOPED_TRACE(static_cast<int>(ban));
        Stack().LeavePlatform();
        server.Ban(account, static_cast<int>(ban));
        // The ban is set on the server and reaches the client with the balance. The assertion
        // below makes sure that it has arrived before the tab opens, or the request count would
        // prove nothing.
        Host().GetBalanceInfo();
        Rest();
        ASSERT_EQ(Host().UserWalletInfo().BanType(), ban);
        Open("social");
        EXPECT_EQ(Sent(Message::eGetNewMessagesCount), 1);
        EXPECT_FALSE(IsShown("chatRoom/unread"));
    }
}

TEST_F(Tabs, SocialFadesTheCaptionsOfTheSubTabsNotChosen) {
    Open("social", "friendsTab");
    // The values come in the fixed order contacts, friends, chats, requests, so a 1.0 in second
    // place means that friends is chosen.
    const auto alphas = [this] {
        return std::vector{Find("contactsLabel").Alpha(), Find("friendsLabel").Alpha(), Find("chatsLabel").Alpha(),
                           Find("requestsLabel").Alpha()};
    };
    EXPECT_EQ(alphas(), (std::vector{0.5f, 1.0f, 0.5f, 0.5f}));
    Tap("requestsTab");
    EXPECT_EQ(alphas(), (std::vector{0.5f, 0.5f, 0.5f, 1.0f}));
    EXPECT_EQ(Find("requestsTab").Alpha(), 1.0f);
}

// The global room's unread count is told up to 999; from a thousand on it is "1k+", and nothing unread shows nothing.
TEST_F(Tabs, SocialCountsTheGlobalRoomsUnreadMessages) {
    // 999 and 1000 lie on either side of the change to the short form. For 0 the label is hidden,
    // so its text is not read.
    for (const auto& [count, shown] : {std::pair(999, "999"), std::pair(1000, "1k+"), std::pair(0, "")}) {
        SCOPED_TRACE(count);
        server.Inject(Fault::Reply(json::Value::Object({{"status", 200}, {"count", count}})),
                      {.message = Message::eGetNewMessagesCount});
        Open("social", "chatsTab");
        EXPECT_EQ(IsShown("chatRoom/unread"), count > 0);
        if (count > 0) {
            EXPECT_EQ(TextOf("chatRoom/unread"), shown);
        }
        Stack().LeavePlatform();
    }
}

TEST_F(Tabs, SocialNeverStaysLoading) {
    Open("social", "friendsTab");
    GoTo("home");
    GoTo("social");
    EXPECT_EQ(Count("FriendScrollItem"), 3);

    GoTo("home");
    // The slide is still under way when the chat opens over it, so the friends have to appear on
    // the way back from that screen and not at the slide's end.
    Tap("nav/social");
    Show(eGlobalChatUI);  // it covers the end of the slide
    CloseTop();
    EXPECT_EQ(Count("FriendScrollItem"), 3);
}

TEST_F(Tabs, HomeListsItsTournamentsAgainWhenABanIsLifted) {
    server.Ban(account, static_cast<int>(BanType::eTemporaryGameBan));
    // The client learns of the ban from the balance, so this request puts the ban screen up, and
    // the same request further down takes it away.
    Host().GetBalanceInfo();
    Rest();
    OpenPlatform();
    Rest();
    ASSERT_EQ(Top(), eBanUI);
    EXPECT_EQ(Count("TournamentScrollItem"), 0);

    server.Ban(account, 0);
    Host().GetBalanceInfo();
    Rest();
    // The screen goes and the list fills without a tap or a new opening.
    EXPECT_EQ(Top(), eMainMenu);
    EXPECT_GT(Count("TournamentScrollItem"), 0);
}

TEST_F(Tabs, AFailedRejectKeepsItsRowHidden) {
    Open("social", "requestsTab");
    // The server refuses the reject, and the row is kept hidden all the same. A refused accept is
    // treated differently: its row comes back with both buttons.
    server.Inject(Fault::Status(500), {.message = Message::eUpdateRequest});
    Tap("FriendRequestScrollItem/reject");
    Rest();
    // The answered row stays out of the list and out of the badge's count.
    EXPECT_EQ(Count("FriendRequestScrollItem/reject"), 1);
    EXPECT_EQ(TextOf("newRequests"), "1");

    Tap("FriendRequestScrollItem/accept");
    Rest();
    EXPECT_EQ(TextOf("FriendRequestScrollItem/result"), "You are now friends");
    EXPECT_FALSE(IsShown("newRequests"));
    Tap("friendsTab");
    Rest();
    // The three friends that the other tests count, and the one just accepted.
    EXPECT_EQ(Count("FriendScrollItem"), 4);
}

// The row tells of the new friend at once, and asks again when the server refuses.
TEST_F(Tabs, AFailedAcceptAsksAgain) {
    Open("social", "requestsTab");
    const int rows = Count("FriendRequestScrollItem/accept");
    ASSERT_GT(rows, 0);
    server.Inject(Fault::Status(500), {.message = Message::eUpdateRequest});
    Tap("FriendRequestScrollItem/accept");
    // Read without a Rest, so the row has changed before the server's refusal is taken in.
    EXPECT_EQ(Count("FriendRequestScrollItem/accept"), rows - 1);
    EXPECT_EQ(TextOf("FriendRequestScrollItem/result"), "You are now friends");

    Rest();
    EXPECT_EQ(Count("FriendRequestScrollItem/accept"), rows);
    EXPECT_EQ(Count("FriendRequestScrollItem/reject"), rows);
    EXPECT_EQ(Count("FriendRequestScrollItem/result"), 0);
}

// Answering the last request leaves the badge hidden at "0"; a list that comes back empty hides it and keeps its text.
TEST_F(Tabs, TheRequestBadgeCountsWhatIsLeftToAnswer) {
    Open("social", "requestsTab");
    Rest();
    const std::string before = TextOf("newRequests");
    const int rows = Count("FriendRequestScrollItem/accept");
    ASSERT_GT(rows, 0);
    // Raised by hand with two empty lists, so the server keeps its requests and the tap below can
    // load them again.
    Host().OnAllFriendsRequestsUpdate.Raise({}, {});
    EXPECT_FALSE(IsShown("newRequests"));
    EXPECT_EQ(Find<ui::Label>("newRequests").Text(), before);
    EXPECT_TRUE(IsShown("noRequests"));

    Tap("requestsTab");
    Rest();
    // An answered row loses its button, so the same path finds the next open request each time.
    for (int answered = 0; answered < rows; ++answered) Tap("FriendRequestScrollItem/accept");
    Rest();
    EXPECT_FALSE(IsShown("newRequests"));
    EXPECT_EQ(Find<ui::Label>("newRequests").Text(), "0");
}

TEST_F(Tabs, TheWalletShowsItsPartsAndLeadsOn) {
    Open("wallet");
    EXPECT_EQ(TextOf("winnings/amount"), "₹ 1082.46");
    EXPECT_EQ(TextOf("total"), "₹ 1357.46");
    Tap("MainMenuWallet/tickets/history");
    // The -1 is what Or gives for a payload without an int, so a screen opened with the wrong kind
    // of data fails here too.
    EXPECT_EQ(Opened().Or(-1), 3);
    CloseTop();
    Tap("contact");
    EXPECT_THAT(openedLinks, ElementsAre(testing::EndsWith(account)));

    Tap("withdraw");
    EXPECT_EQ(Top(), eWithdrawCashUI);
    CloseTop();
    // Changed while the wallet is open, so the button has to read the setting when it is tapped
    // and not when the tab opens.
    Settings().mCashOutEnabled = false;
    Tap("withdraw");
    EXPECT_EQ(TextOf("SimpleDialogUI/header"), "Withdrawals are paused");
    EXPECT_FALSE(IsShown("SimpleDialogUI/no")) << "one button";
}

// Amounts to two decimals with no trailing zeros, and the identity check in its state's colour; a state that the
// wallet does not know shows no icon and keeps the colour it had.
TEST_F(Tabs, TheWalletRoundsItsAmountsAndColoursTheIdentityCheckByItsState) {
    Open("wallet");
    // The total is 12.3456 + 12.5 + 100 = 124.8456, shown as 124.85; it is summed before rounding
    // and leaves the tokens out. The 7.125 tokens lie exactly between two values and go to the
    // even one, 7.12.
    Host().OnBalanceUpdate.Raise(
        WalletBalanceInfo{.mCashBonus = 12.3456, .mCashWinning = 12.5, .mCashDeposit = 100, .mToken = 7.125});
    Rest();
    EXPECT_EQ(TextOf("bonus/amount"), "₹ 12.35");
    EXPECT_EQ(TextOf("winnings/amount"), "₹ 12.5");
    EXPECT_EQ(TextOf("total"), "₹ 124.85");
    EXPECT_EQ(TextOf("MainMenuWallet/tokens/amount"), "7.12");

    struct Case {
        int status;
        const char* tone;
        bool icon;
    };
    // The order of the cases matters: 5 is the unknown state and comes straight after 13, whose
    // #ff3c38 it has to keep while the icon goes. State 0 has a colour of its own but no icon.
    for (const Case& each : {Case{0, "#ff8000", false}, Case{10, "#fdd200", true}, Case{11, "#00d64d", true},
                             Case{13, "#ff3c38", true}, Case{5, "#ff3c38", false}}) {
        Host().OnBalanceUpdate.Raise(WalletBalanceInfo{.mKYCStatus = static_cast<KYCStatus>(each.status)});
        Rest();
        EXPECT_EQ(PropertyOf("MainMenuWallet/kyc", "tone"), each.tone) << each.status;
        EXPECT_EQ(IsShown("MainMenuWallet/kyc/statusIcon"), each.icon) << each.status;
    }
}

TEST_F(Tabs, OnlyARejectedIdentityCheckIsTriedAgain) {
    Open("wallet", "kyc");
    EXPECT_EQ(Top(), eKYCSelectionUI);
    CloseTop();
    for (const KYCStatus status : {KYCStatus::eAccepted, KYCStatus::eVideoKYCRejected}) {
        Show(eKYCStatusUI);
        // The first member is true in both rounds, so it is the state alone that decides between
        // staying on the menu and choosing a check again.
        CloseTop(KYCStatusFeedback{true, KYCStatusUIData{status}});
        EXPECT_EQ(Top(), status == KYCStatus::eAccepted ? eMainMenu : eKYCSelectionUI);
    }
}

TEST_F(Tabs, AnUnfinishedVideoCheckIsSentWhileAttemptsRemain) {
    // The status is written straight into the database, and the balance request then carries it to
    // the client, so no check has to be gone through first.
    const auto videoCheckBegun = [this] {
        server.Query(fmt::format("UPDATE accounts SET kyc_status = 10 WHERE id = '{}'", account));
        Host().GetBalanceInfo();
        Rest();
    };
    Settings().mMaxVideoKYCSubmitLimit = 1;
    videoCheckBegun();
    Open("wallet");
    phone.videoCheck = {.mUserId = "check-7"};  // no hash: nothing to send
    Tap("kyc");
    Rest();
    EXPECT_EQ(Top(), eMainMenu);

    phone.videoCheck.mHash = "a1b2";
    Tap("kyc");
    RunFor(1);
    // The count covers the whole test, so 1 also shows that the tap without a hash sent nothing.
    EXPECT_EQ(Sent(Message::eUpdateSelftKYCDetails), 1);
    EXPECT_EQ(Top(), eKYCStatusUI);
    EXPECT_EQ(Host().PlayerProfile()->CurrentVideoKYCCount(), 1);
    CloseTop();

    // Puts the account back into the same state as before the second tap. What differs is the
    // count of submitted checks, now 1 and equal to the limit, so the same button leads to
    // choosing a check.
    videoCheckBegun();
    Tap("kyc");
    EXPECT_EQ(Top(), eKYCSelectionUI);
    // The phone was asked at the first two taps. The third was turned away by the limit before it
    // got that far.
    EXPECT_EQ(phone.videoChecks, 2);
}

TEST_F(Tabs, AVideoCheckAnsweredWithEmptyIdsIsStillSent) {
    server.Query(fmt::format("UPDATE accounts SET kyc_status = 10 WHERE id = '{}'", account));
    Host().GetBalanceInfo();
    Rest();
    Settings().mMaxVideoKYCSubmitLimit = 3;
    Open("wallet");
    // Both members are set here, if to nothing, whereas the check without a hash in the test above
    // left one unset. Being set is what decides about sending.
    phone.videoCheck = {.mUserId = "", .mHash = ""};
    Tap("kyc");
    RunFor(1);
    EXPECT_EQ(Sent(Message::eUpdateSelftKYCDetails), 1);
}

TEST_F(Tabs, TheProfileShowsWhereAndWhenThePlayerWasBorn) {
    Open("profile");
    struct Case {
        const char* city;
        const char* birth;
        const char* place;
        const char* sign;
    };
    // The birth date is text with Unix seconds: 851774400 is 28 December 1996, which gives
    // Capricorn. Text that is no number counts as no birthday. Without a city the state stands
    // alone, with no comma. The last case follows a full one, so it also shows that the old sign
    // and city are cleared.
    for (const Case& each :
         {Case{"", "not a date", "Kerala", "No birthday set"}, Case{"Kochi", "851774400", "Kochi, Kerala", "Capricorn"},
          Case{"", "", "Kerala", "No birthday set"}}) {
        // Written to the database and then fetched while the tab stays open, so the texts have to
        // change in place.
        server.Query(fmt::format("UPDATE accounts SET city = '{}', state = 'Kerala', dob = '{}' WHERE id = '{}'",
                                 each.city, each.birth, account));
        SDK().Profile().UpdatePlayerProfileInfo();
        Rest();
        EXPECT_EQ(TextOf("MainMenuProfile/place"), each.place);
        EXPECT_EQ(TextOf("MainMenuProfile/zodiac"), each.sign);
    }
}

TEST_F(Tabs, TheProfileAsksToBeCompletedOncePerResume) {
    Open("profile");
    EXPECT_EQ(TextOf("playerName"), "Asha Verma");
    GoToBackground();
    Frame();
    ReturnToForeground();
    Rest();
    // Back on the tab within the notice's four seconds, it is still on its way; after them it is not shown again.
    for (const bool isShown : {true, true, false}) {
        // Five seconds outlast the notice's four, so on the third visit its time is over. The
        // first two visits fall within it.
        if (!isShown) RunFor(5);
        GoTo("home");
        GoTo("profile");
        EXPECT_EQ(IsShown("notice"), isShown);
    }
    // The notice only tells; the edit button is the way to the form.
    GoToBackground();
    // A second trip to the background makes the notice due again after the first one has run out.
    Frame();
    ReturnToForeground();
    Rest();
    GoTo("home");
    GoTo("profile");
    RunFor(1);
    ASSERT_TRUE(IsShown("MainMenuProfile/notice"));
    EXPECT_FALSE(CanTap("MainMenuProfile/notice"));
    Tap("MainMenuProfile/seeAll");
    EXPECT_EQ(TextOf("FavouriteGameElements/challenges"), "Challenges won : 1 / 1");
}

TEST_F(Tabs, TheProfileShowsItsEightMostPlayedGamesAndItsWinningsGroupedSeeAllShowsEveryOne) {
    const std::vector<AdvanceGameDetails>& catalogue = SDK().Games().AllGamesDetails();
    ASSERT_FALSE(catalogue.empty());
    // Tournaments played in twelve records, the challenges played telling the two nines apart.
    const int played[] = {4, 9, 2, 9, 11, 0, 5, 7, 1, 6, 3, 8};
    json::Array games;
    // The catalogue may hold fewer than twelve games, so the index wraps round and ids can repeat.
    // The tiles are told apart by c_played, which is the record's own index.
    for (int i = 0; i < 12; ++i) {
        games.push_back(
            Value::Object({{"game", catalogue[i % catalogue.size()].Id()}, {"t_played", played[i]}, {"c_played", i}}));
    }
    Open("profile");
    // Thousands are grouped, and decimals appear only where there are some. The 0.125 lies exactly
    // between two values and goes to the even one, 0.12.
    for (const auto& [won, shown] :
         {std::pair(1234.5, "₹ 1,234.5"), std::pair(1e6, "₹ 1,000,000"), std::pair(0.125, "₹ 0.12")}) {
        // The reply of the round before was queued with kAlways and would go on answering, so it
        // is removed first.
        server.ClearFaults();
        const Value details = Value::Object({{"account_id", account}, {"total_w", won}, {"play_details", games}});
        server.Inject(Fault::Reply(Value::Object({{"status", 200}, {"details", details}})),
                      {.message = Message::eGetProfileDetails, .times = sandbox::FaultTarget::kAlways});
        SDK().Profile().UpdatePlayerProfileInfo();
        Rest();
        EXPECT_EQ(TextOf("MainMenuProfile/cashWon"), shown);
    }
    EXPECT_EQ(Count("FriendProfileGameElements"), 8);

    Tap("MainMenuProfile/seeAll");
    ASSERT_EQ(Count("FavouriteGameElements"), 12);
    // The record's index for each rank, by tournaments played: record 4 with 11 comes first, and
    // record 5 with 0 last. Records 1 and 3 both have 9 and come in that order.
    const int byRank[] = {4, 1, 3, 11, 7, 9, 6, 0, 10, 2, 8, 5};
    for (int rank = 0; rank < 12; ++rank) {
        const std::string tile = fmt::format("FavouriteGameElements[{}]", rank);
        EXPECT_EQ(TextOf(tile + "/tournaments"),
                  fmt::format("{} : {}", GetLocalizedString("trnt_played"), played[byRank[rank]]));
        // The records give no challenges won, so the first number is 0. The second is the record's
        // index, so a tile in the wrong place is noticed even where the tournaments are equal.
        EXPECT_EQ(TextOf(tile + "/challenges"),
                  fmt::format("{} : 0 / {}", GetLocalizedString("chlngs_won"), byRank[rank]));
    }
}

}  // namespace
}  // namespace wb::platform
