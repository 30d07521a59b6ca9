#include "platform/client/features/social/ChatRecords.h"
#include "platform/client/features/wallet/CashInResult.h"
#include "platform/engagement/analytics/AnalyticPrefKey.h"
#include "platform/engagement/analytics/AnalyticsManager.h"
#include "platform/engagement/analytics/GameForAnalytics.h"
#include "platform/engagement/analytics/LocalyticsManager.h"
#include "platform/engagement/analytics/SampleAnalyticEventLogger.h"
#include "platform/engagement/analytics/SdkEventHnadler.h"
#include "platform/engagement/analytics/UserAnalyticsProgressManager.h"
#include "sandbox/engagement/AnalyticsRecorder.h"
#include "tests/support/platform/PlatformTest.h"

namespace wb::test {
namespace {

using namespace platform;
using testing::ElementsAre;
using testing::Pair;

class Analytics : public PlatformTest {
protected:
    void StartClient() override {
        PlatformTest::StartClient();
        Host().RegisterForMirvoSDKEvents(std::make_shared<SdkEventHnadler>());
    }

    static void SecureRank(const std::string& id, int rank, int bestScore) {
        TournamentBasicDetails tournament;
        tournament.mId = id;
        Events().OnTournamentRankSecured(tournament, rank, 0, bestScore, {}, false, "", "", 0);
    }

    sandbox::AnalyticsRecorder recorder;
};

TEST_F(Analytics, TheFunnelsComeInOrderAndFirstStepsOnlyOnce) {
    Events().OnRegistrationStarted();
    Events().OnEnteredMobileNumber("9876543210");
    Events().OnSubmittedOTP(1234);
    const std::string account = SignIn();
    Events().OnRegistrationSuccessful(account);
    GameForAnalytics::Current().IsLaunchedForContest = [] { return true; };
    for (const char* tournament : {"t1", "t1", "t2"}) {
        Events().OnTournamentPlay(tournament, false, 0);
        Events().OnTapGlobalLeaderboard("t1");
    }

    EXPECT_THAT(recorder.Tags(), ElementsAre(R"(New Registration {"step":"1_registration_started"})",
                                             R"(New Registration {"step":"2_entered_mobile_or_email"})",
                                             R"(New Registration {"step":"3_submitted_otp"})",
                                             R"(New Registration {"step":"4_registration_success_playnow"})",
                                             R"(New Tournament {"steps":"4_play_first_game"})",
                                             R"(New Tournament {"steps":"5_viewed_leaderboard_first_game"})",
                                             R"(New Tournament {"steps":"4_play_first_game"})"));
    EXPECT_THAT(recorder.Attributions(), ElementsAre("Registration Success", "Played First Game Tournament Mode"));
    EXPECT_EQ(recorder.CustomerId(), account);
    EXPECT_THAT(recorder.Dimensions(),
                ElementsAre(Pair(0, "mobile"), Pair(2, "Tournament"), Pair(3, "com.velquin.zorvanethreewakeblitz_t2"),
                            Pair(6, "Accelerometer")));
}

TEST_F(Analytics, AttributesAreWorkedOutAndNeverEmpty) {
    Events().OnSaveChangesEditProfile(Gender::eNone, *DateTime::FromCivil(2000, 12, 31), "Goa", "",
                                      *DateTime::FromCivil(2021, 1, 1), false, "Asha");
    Events().OnSendChatMessage("room", ChatRoomType::eNone, ChatMessageType::eTextMessage, "private", "", false);
    Events().OnPushNotificationReceived(4, R"({"type": 10})");
    Events().OnPushNotificationReceived(5, "junk");
    Events().OnPromoLinkClicked(UserinterfaceType::eMainMenu, MainMenuPanel::eHome, false);
    Events().OnCashOut(WithdrawCashFromUI::eChallengeResult, 50, "success", KYCStatus::eAccepted, {}, "", "", 0, 0, 0);
    Events().OnRallAppBannerImpression(UserinterfaceType::eMainMenu, MainMenuPanel::eWallet, false);
    AnalyticsManager::SharedInstance().TriggerButtonTapEvent("");
    Events().OnRegistrationAgreementAccepted(false);
    Events().OnRequestedPermissionAllowed(false);
    EXPECT_THAT(
        recorder.Tags(),
        ElementsAre(R"(New Profile Data {"user_gender":"other","age":"21","province":"NA","state":"Goa"})",
                    R"(New chat_message {"room_id":"room"})",
                    R"(New push_notification {"message_id":"4","notification_type":"P2PChat"})",
                    R"(New push_notification {"message_id":"5","notification_type":"NA"})",
                    R"(New Button Taps {"buttons":"CrossPromo_ZVQP_GPlay_pl02_tournlistscreen"})",
                    R"(New cash_out_process {"cash_out_from":"NA","amount":"50","status":"success","kyc":"eAccepted"})",
                    R"(New Impression {"promo_impression":"NA"})", R"(New Button Taps {"buttons":"NA"})",
                    R"(New Registration {"step":"age_confirmation_denied"})",
                    R"(New Registration {"step":"sms_permission_deny"})"));
}

TEST_F(Analytics, APromotionIsPlacedByItsScreenTabAndPopUp) {
    using enum UserinterfaceType;
    using Tab = MainMenuPanel;
    const struct {
        bool isPromoUI;
        UserinterfaceType screen;
        MainMenuPanel tab;
        const char* placement;
    } cases[] = {
        {true, eMainMenu, Tab::eWallet, "CrossPromo_ZVQP_GPlay_pl03_outoftoken"},
        {true, eTournamentResultUI, Tab::eNone, "CrossPromo_ZVQP_GPlay_pl04_tournresultscreen"},
        {true, eTournamentResultUIFromHistory, Tab::eHome, "CrossPromo_ZVQP_GPlay_pl04_tournresultscreen"},
        {true, eTasksUI, Tab::eNone, "NA"},
        {false, eMainMenu, Tab::eProfile, "CrossPromo_ZVQP_GPlay_pl06_playerprofilescreen"},
        {false, eMainMenu, Tab::eHome, "CrossPromo_ZVQP_GPlay_pl02_tournlistscreen"},
        {false, eTasksUI, Tab::eHome, "CrossPromo_ZVQP_GPlay_pl05_earntoken"},
        {false, eFriendsProfile, Tab::eNone, "CrossPromo_ZVQP_GPlay_pl05_friendsprofilescreen"},
        {false, eTournamentResultUI, Tab::eNone, "NA"},
    };
    for (const auto& each : cases) {
        Events().OnPromoLinkClicked(each.screen, each.tab, each.isPromoUI);
        EXPECT_EQ(recorder.Tags().back(), std::string(R"(New Button Taps {"buttons":")") + each.placement + R"("})")
            << static_cast<int>(each.screen) << " " << each.isPromoUI;
    }

    // A banner is counted as seen only while the host offers it.
    Events().OnRallAppBannerImpression(eMainMenu, Tab::eHome, false);
    EXPECT_EQ(recorder.Tags().back(),
              R"(New Impression {"promo_impression":"CrossPromo_ZVQP_GPlay_pl02_tournlistscreen"})");
    device.installedApps = {"com.Velquin.rallapp"};
    const std::size_t seen = recorder.Tags().size();
    Events().OnRallAppBannerImpression(eMainMenu, Tab::eHome, false);
    EXPECT_EQ(recorder.Tags().size(), seen);
}

TEST_F(Analytics, TheRegistrationSourceIsTheLastEnteredAndARankEndsTheTournamentDimension) {
    Events().OnEnteredMobileNumber("9876543210");
    Events().OnEnterEmailId("asha@example.com");
    EXPECT_EQ(storage::prefs::GetString(AnalyticPrefKey::kPrefAnalyticCustDimRegistrationSource), "email");
    Events().OnTournamentPlay("t1", false, 0);
    SecureRank("t1", 1, 10);
    EXPECT_FALSE(storage::prefs::Has(AnalyticPrefKey::kPrefAnalyticCustDimTournamnetId));
}

TEST_F(Analytics, TheTournamentDimensionReadsNAOnlyWhenNoTournamentIsKept) {
    AnalyticsManager::SharedInstance().TriggerButtonTapEvent("x");
    const auto dimension3 = [&] { return recorder.Dimensions().at(3); };
    EXPECT_EQ(dimension3(), "com.velquin.zorvanethreewakeblitz_NA");
    storage::prefs::SetString(AnalyticPrefKey::kPrefAnalyticCustDimTournamnetId, "");
    AnalyticsManager::SharedInstance().TriggerButtonTapEvent("x");
    EXPECT_EQ(dimension3(), "com.velquin.zorvanethreewakeblitz_");
}

TEST_F(Analytics, TheEndOfTheTournamentOutranksTheReasonOfTheGame) {
    SignIn();
    AnalyticsManager::SharedInstance();
    const auto endGame = [] { KSGameEventManager::SharedInstance().TriggerGamEnded(GameOverState::eLivesLost, 1); };
    endGame();
    TournamentBasicDetails tournament;
    tournament.mStartTimeStamp = server.Now() - 100;
    for (const int duration : {130, 100, 50}) {
        tournament.mDuration = duration;
        Host().SetActiveTournament(&tournament);
        endGame();
    }
    tournament.mDuration = 130;
    Host().SetActiveTournament(&tournament);
    for (const auto state : {GameOverState::ePauseTimeOut, GameOverState::eSessionTimeOut, GameOverState::eExit,
                             static_cast<GameOverState>(9)}) {
        KSGameEventManager::SharedInstance().TriggerGamEnded(state, 1);
    }
    EXPECT_THAT(recorder.Tags(), ElementsAre(R"(New Games Played {"game_end_reason":"lives_exhausted"})",
                                             R"(New Games Played {"game_end_reason":"tournament_ended_midgame"})",
                                             R"(New Games Played {"game_end_reason":"tournament_ended_midgame"})",
                                             R"(New Games Played {"game_end_reason":"timed_out_pausemenu"})",
                                             R"(New Games Played {"game_end_reason":"out_of_time"})",
                                             R"(New Games Played {"game_end_reason":"exit_game_pausemenu"})"));
}

TEST_F(Analytics, MilestonesCountTournamentsAcrossRuns) {
    // An older build's file goes once, at the first load that finds it.
    storage::Write("anltycs_junk_data.json", R"({"TournamentsProgress": {"t9": {"Attempt": 7}}})");
    Restart();
    EXPECT_EQ(UserAnalyticsProgressManager::SharedInstance().GetTournamentProgress("t9"), nullptr);
    EXPECT_EQ(storage::prefs::GetInt("file_delete_userdata"), 1);
    storage::prefs::SetInt("file_delete_userdata", -1);
    Restart();
    EXPECT_EQ(storage::prefs::GetInt("file_delete_userdata", -1), -1) << "nothing was there to delete";

    // What this build saves is its own, and the next run keeps it.
    SecureRank("t1", 4, 1200);
    SecureRank("t1", 1, 1500);
    Restart();
    SecureRank("t1", 12, 1100);
    EXPECT_EQ(json::Serialize(*UserAnalyticsProgressManager::SharedInstance().GetTournamentProgress("t1")),
              R"({"Ranks":{"Rank01":1,"Rank04":1},"Attempt":3,"UserRank":12,"BestScore":1500,"BestScoreAttempt":2})");

    for (int tournament = 2; tournament <= 11; ++tournament) {
        SecureRank(fmt::format("t{}", tournament), 1, 1);
        SecureRank("t1", 1, 1);
    }
    EXPECT_THAT(recorder.Attributions(), ElementsAre("Played 3 Tournaments", "Played 10 Tournaments"));
}

TEST_F(Analytics, EachResultCountsAnAttemptTheLatestRankAndTheBestScoreWithItsAttempt) {
    const struct {
        int rank, bestScore;
        const char* progress;
    } results[] = {
        {4, 1200, R"({"Ranks":{"Rank04":1},"Attempt":1,"UserRank":4,"BestScore":1200,"BestScoreAttempt":1})"},
        {12, 1100, R"({"Ranks":{"Rank04":1},"Attempt":2,"UserRank":12,"BestScore":1200,"BestScoreAttempt":1})"},
        {1, 1500,
         R"({"Ranks":{"Rank01":1,"Rank04":1},"Attempt":3,"UserRank":1,"BestScore":1500,"BestScoreAttempt":3})"},
        {10, 1500,
         R"({"Ranks":{"Rank01":1,"Rank04":1,"Rank10":1},"Attempt":4,"UserRank":10,"BestScore":1500,"BestScoreAttempt":3})"},
        {0, 1600, R"({"Ranks":{"Rank01":1,"Rank04":1,"Rank10":1},"Attempt":5,"BestScore":1600,"BestScoreAttempt":5})"},
    };
    for (const auto& each : results) {
        SecureRank("t1", each.rank, each.bestScore);
        EXPECT_EQ(json::Serialize(*UserAnalyticsProgressManager::SharedInstance().GetTournamentProgress("t1")),
                  each.progress);
    }

    // A milestone already reached on this device is not raised again.
    storage::prefs::SetInt("play_3_trnmnt_zorvane", 1);
    SecureRank("t2", 1, 1);
    SecureRank("t3", 1, 1);
    SecureRank("t3", 1, 1);
    EXPECT_THAT(recorder.Attributions(), testing::IsEmpty());
}

TEST_F(Analytics, ProgressThatCannotBeReadIsKeptAsideAndSavedAnew) {
    storage::prefs::SetInt("file_delete_userdata", 1);
    storage::CreateFolder("anltycs_junk_data.json");  // as a file that cannot be read
    Restart();
    SecureRank("t1", 4, 1200);
    EXPECT_TRUE(storage::Exists("anltycs_junk_data.json.damaged"));
    Restart();
    EXPECT_NE(UserAnalyticsProgressManager::SharedInstance().GetTournamentProgress("t1"), nullptr);
}

TEST_F(Analytics, TheProgressInTheConfigStoreIsTakenAsItStandsAndABadCopyLosesNothing) {
    std::optional<std::string> config = R"({"TournamentsProgress": {"t1": {"BestScore": 900}}})";
    GameForAnalytics::ConfigHandler reload;
    GameForAnalytics::Current().LoadConfigFile = [&](const std::string&) { return config; };
    GameForAnalytics::Current().RegisterConfigHandler = [&](const std::string& name, auto handler) {
        if (name == "collectables") reload = std::move(handler);
    };
    const auto progress = [](const char* id) {
        const auto* entry = UserAnalyticsProgressManager::SharedInstance().GetTournamentProgress(id);
        return entry ? json::Serialize(*entry) : "none";
    };

    // The stored entry is counted on, and a lower best score leaves its best as it was.
    SecureRank("t1", 3, 500);
    EXPECT_EQ(progress("t1"), R"({"Ranks":{"Rank03":1},"Attempt":1,"UserRank":3,"BestScore":900})");

    SecureRank("t2", 2, 700);
    config = "not progress";
    ASSERT_TRUE(reload);
    reload("collectables");
    EXPECT_EQ(progress("t2"),
              R"({"Ranks":{"Rank02":1},"Attempt":1,"UserRank":2,"BestScore":700,"BestScoreAttempt":1})");

    config = R"({"TournamentsProgress": {}})";
    reload("collectables");
    EXPECT_EQ(progress("t2"), "none");
}

TEST_F(Analytics, TheDebugCopyOfAnEventHasALinePerAttribute) {
    LocalyticsManager::LogEventToFile("Button Taps", {{"buttons", "wallet_homescreen"}, {"from", "home"}});
    EXPECT_EQ(storage::Read("AnalyticEvents.txt"), "\n\nButton Taps : buttons : wallet_homescreen\nfrom : home\n\n");
}

TEST_F(Analytics, TheEventLogWritesEachEntryAsItStandsButNeverACode) {
    Host().RegisterForMirvoSDKEvents(std::make_shared<SampleAnalyticEventLogger>());
    Events().OnEnteredMobileNumber("9876543210");
    Events().OnEnterEmailId("asha@example.com");
    Events().OnSubmittedOTP(1234);
    Events().OnTapAddZipCode("403001");
    Events().OnClaimRewardForOneWhoUsesTheReferCode("ASHA12", true, "PZ1");
    Events().OnTapFriendProfileBattle();
    Events().OnRequestedPermissionAllowed(false);
    Events().OnConfirmCoupons(7, 2, {"Merchant"});
    Events().OnCashIn(AddCashSource::eWallet, 100, CashInTransactionStatus::eTransactionSuccess, "ASHA12", "");
    Events().OnSaveChangesEditProfile(Gender::eFemale, *DateTime::FromCivil(1990, 3, 5), "Goa", "{0}", {}, false, "");
    EXPECT_EQ(storage::Read("AnalyticEvents.txt"),
              "\n\nOnEnteredMobileNumber 9876543210\n"
              "\n\nOnEnterEmailIdasha@example.com\n"
              "\n\nOnSubmittedOTP\n"
              "\n\nOnTapAddZipCode 403001\n"
              "\n\nOnClaimRewardForOneWhoUsesTheReferCode ASHA12 , autoFillRefCode:True\n"
              "\n\nPermission allowed False\n"
              "\n\nOnConfirmCoupons PartnerID: 7TierID: 2\n"
              "\n\nOnCashIneWallet 100 eTransactionSuccess\n"
              "\n\nOnSaveChangesEditProfileeFemale 05-03-1990 Goa {0}\n");
}

}  // namespace
}  // namespace wb::test
