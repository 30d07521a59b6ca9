/*
 * Checks how the client fetches, stores and reads its settings, texts and player preferences. The
 * fixture tests change the sandbox server, sync, then restart or kill the client and look at what
 * it holds, so a value that survives must have come from disk or from a new request. The plain
 * tests need no client: they build the records straight from JSON and pin down lookups, defaults
 * and what is written back. Where a test goes offline first, the server cannot supply the value
 * being checked.
 */
#include "engine/codec/Codec.h"
#include "engine/storage/Preferences.h"
#include "engine/storage/Resources.h"
#include "platform/client/core/config/ConfigClient.h"
#include "tests/support/client/ClientTest.h"

namespace wb::platform {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Optional;
using testing::Property;

class Config : public test::ClientTest {
protected:
    // Asks for the settings and waits until the answer has been handled, so that checks can follow
    // at once.
    void Sync() {
        Manager().Config().UpdateSettings();
        Settle();
    }
};

TEST_F(Config, TheServersSettingsOutlastTheRunEvenThoseTurnedOff) {
    // False and 0 differ from the record's defaults, which are true and 4. If saving left such
    // values out, the restarted client would fall back to those defaults and the checks below
    // would fail.
    server.ChangeSettings(json::Value::Object({{"enable_cash_out", false}, {"otp_wait_time", 0}, {"min_deposit", 77}}));
    Sync();
    server.SetOffline(true);
    Restart();
    const SDKSettings& held = Manager().MirvoSDKSettings();
    EXPECT_FALSE(held.CashOutEnabled());
    EXPECT_EQ(held.RendOTPWaitTime(), 0);
    EXPECT_EQ(held.MinCashDeposit(), 77);
}

TEST_F(Config, ALostFileIsFetchedAgain) {
    server.ChangeSettings(json::Value::Object({{"min_deposit", 77}}));
    Sync();
    GoToBackground();
    // Written just before the kill, so that the next launch finds a file it cannot read.
    storage::Write("pz/stng45.vq", "damaged");
    Kill();
    Launch();
    // Before the server has answered, the client runs on 10 instead of the lost 77. No sync is
    // asked for here: the launch itself sends the request whose answer brings 77 back.
    EXPECT_EQ(Manager().MirvoSDKSettings().MinCashDeposit(), 10);
    Settle();
    EXPECT_EQ(Manager().MirvoSDKSettings().MinCashDeposit(), 77);
}

TEST_F(Config, AnUnreadableConfigurationLeavesTheHeldOne) {
    // Both arrive in the same sync: the coupon configuration that cannot be parsed must neither
    // replace the held one nor keep the English text from being taken.
    server.SetConfig("cpn_cfg", "{broken");
    server.SetConfig("en", R"({"data": {"pan": "Tax card"}})");
    Sync();
    EXPECT_EQ(Manager().Config().CouponConfigDetails().GetTierDescriptionById(2), "coupon_tier_silver");
    EXPECT_EQ(Manager().GetLocalizedString("pan"), "Tax card");
}

TEST_F(Config, EachLanguageKeepsItsOwnTexts) {
    server.SetConfig("en", R"({"data": {"pan": "Tax card"}})");
    Sync();
    Manager().Config().ChangeCurrentLanguage("hi");
    // French is not supported, so this changes nothing and Hindi is still the language after the
    // restart.
    Manager().Config().ChangeCurrentLanguage("fr");
    Restart();
    Settle();
    EXPECT_EQ(Manager().GetLocalizedString("pan"), "पैन कार्ड");
    EXPECT_EQ(server.Received().back().common["lan"].AsString(), "hi");

    Manager().Config().ChangeCurrentLanguage("en");
    // Nothing is awaited after the switch, so the English text must be the one stored before, not
    // a newly fetched one.
    EXPECT_EQ(Manager().GetLocalizedString("pan"), "Tax card");

    // Puts an unsupported language where the client keeps its choice; the next start has to
    // replace it with a supported one instead of running without texts.
    storage::prefs::SetString("sdk_language", "fr");
    Restart();
    EXPECT_EQ(storage::prefs::GetString("sdk_language"), "en");
}

// Texts of another language are left for later; settings that come without their hash are asked for again.
TEST_F(Config, OnlyTheCurrentLanguagesTextsAreTakenAndSettingsWithoutAHashAreAskedForAgain) {
    Settle();
    Manager().Config().ChangeCurrentLanguage("fr");
    EXPECT_TRUE(Logged("Language fr is NOT Supported "));
    Manager().Config().ChangeCurrentLanguage("hi");
    Settle();
    // Makes sure that the hash was being sent at this point, so that its absence at the end can be
    // put down to the injected reply.
    ASSERT_TRUE(server.Received(ServerMessageType::eSDKSetting).back().body["hashes"].Contains("settings"));

    const auto packed = [](std::string_view text) { return codec::Base64Encode(codec::Gzip(text)); };
    // The reply carries English texts while Hindi is current, and settings without a hash. The
    // texts must be passed over, but the settings still count.
    server.Inject(sandbox::Fault::Reply(json::Value::Object(
                      {{"status", 200},
                       {"configs", json::Value::Object({{"en", packed(R"({"data": {"pan": "Tax card"}})")},
                                                        {"settings", packed(R"({"min_deposit": 77})")}})}})),
                  {.message = ServerMessageType::eSDKSetting});
    Sync();
    EXPECT_EQ(Manager().GetLocalizedString("pan"), "पैन कार्ड");
    EXPECT_EQ(Manager().MirvoSDKSettings().MinCashDeposit(), 77);
    Sync();
    // With no hash for the settings it now holds, the client must not send the old one, or the
    // server could take them for up to date.
    EXPECT_FALSE(server.Received(ServerMessageType::eSDKSetting).back().body["hashes"].Contains("settings"));
}

TEST_F(Config, AMissingKeyStandsForItselfAndIsNotedOnce) {
    for (int run = 0; run < 2; ++run) {
        // Four lookups over two runs leave a single line in the file, so what was noted has to be
        // known across a restart and not just in memory.
        for (int i = 0; i < 2; ++i) EXPECT_EQ(Manager().GetLocalizedString("no_such_key"), "no_such_key");
        Restart();
    }
    EXPECT_EQ(storage::Read("MissingLocalizationKeys.txt"), "\n\nno_such_key\n");
    // The file decides: once it is gone, the key is noted again.
    Manager().GetLocalizedString("no_such_key");
    storage::Remove("MissingLocalizationKeys.txt");
    Manager().GetLocalizedString("no_such_key");
    EXPECT_EQ(storage::Read("MissingLocalizationKeys.txt"), "\n\nno_such_key\n");
}

// Kill and Launch stand in place of Restart because a payment must not depend on an orderly end of
// the run; it has to be stored by the time the call to add or remove it returns.
TEST_F(Config, PendingPaymentsReachTheDiskAtOnce) {
    server.SetOffline(true);
    const PendingPaytmRequest payment{.mPaymentPartner = PaymentPartner::ePayTM, .mPaymentData = {.mOrderId = "A1"}};
    Manager().CurrentUserPreference().AddToPendingPaytmRequest(payment);
    Kill();
    Launch();
    ASSERT_EQ(Manager().CurrentUserPreference().PendingPayTMRequests().size(), 1u);
    // The pack id was not set above, and reads back as -1 for no pack rather than as 0.
    EXPECT_EQ(Manager().CurrentUserPreference().PendingPayTMRequests()[0].mExclusivePackId, -1);

    // The list was loaded anew after the launch, so the row to remove is found by its content, not
    // by being the same object.
    Manager().CurrentUserPreference().RemoveFromPendingPaytmRequest(payment);
    Kill();
    Launch();
    EXPECT_THAT(Manager().CurrentUserPreference().PendingPayTMRequests(), IsEmpty());
}

// Adding does not look for duplicates, and removing takes one matching row, so two equal entries
// need two removals: 2 rows become 1. The two payment partners keep separate lists.
TEST_F(Config, APendingPaymentAddedTwiceIsKeptTwiceAndRemovedOneAtATime) {
    server.SetOffline(true);
    UserPreference& preference = Manager().CurrentUserPreference();
    const PendingRazorPayRequest payment{.mPaymentData = {"pay_1", "order_1", "sig_1"}};
    preference.AddToPendingRazorPayRequest(payment);
    preference.AddToPendingRazorPayRequest(payment);
    EXPECT_EQ(preference.PendingRazorPayRequests().size(), 2u);
    EXPECT_THAT(preference.PendingPayTMRequests(), IsEmpty());

    preference.RemoveFromPendingRazorPayRequest(payment);
    EXPECT_EQ(preference.PendingRazorPayRequests().size(), 1u);
}

TEST(ShippedTexts, EveryKeyIsInOneFileAndHasBothLanguages) {
    std::map<std::string, std::string> fileOf;
    for (const std::string& file : storage::ListResources("LocalFiles/texts")) {
        const json::Value texts = storage::ReadJsonResource("LocalFiles/texts/" + file);
        for (const auto& [key, text] : texts.Members()) {
            // The emplace fails when an earlier file already had the key, and the map then still
            // names that earlier file for the message.
            EXPECT_TRUE(fileOf.emplace(key, file).second) << key << " is in " << file << " and " << fileOf[key];
            EXPECT_FALSE(text["en"].AsString().empty() || text["hi"].AsString().empty()) << key << " in " << file;
        }
    }
    // Without this, an empty or misplaced folder would pass, as the loop would have nothing to
    // check.
    EXPECT_FALSE(fileOf.empty());
}

TEST(SDKSettings, LooksUpItsTables) {
    const auto settings = json::Deserialize<SDKSettings>(R"({
        "chlng_withdraw_count": 100, "wdr_min_limts": [10, 50, 200], "pz_bots": ["bot"],
        "ticket_dist": [{"amt": 100, "tick": [{"type": 1, "cnt": 1}]}, {"amt": 500, "tick": []},
                        {"amt": 200, "tick": [{"type": 1, "cnt": 2}]}],
        "trules": [{"ttype": 2, "rules": ["pooled"]}, {"rules": ["general"]}],
        "promo_freq": [{"ui": 5, "freq": 3, "thresh": 40}, {"ui": 5, "freq": 9, "thresh": 90}],
        "locations": [{"country_name": "India", "states": [{"state_name": "Goa"}]}, {"country_name": "Nepal"}]})");

    // Each full 100 withdrawn moves one place along the limits, and the last one holds from there
    // on. So 40 gives place 0 and 10, 120 gives place 1 and 50, and 400 would be place 4 but stays
    // at 200.
    for (const auto& [withdrawn, least] : {std::pair{40, 10}, {120, 50}, {260, 200}, {400, 200}}) {
        EXPECT_EQ(settings.CurrentMinimumWithdrawalLimit(withdrawn), least);
    }
    // The row with the largest amount not above the one asked for decides: 250 falls to the row
    // for 200 and gets 2 tickets. At 500 the row is found but lists no tickets, so the answer is 0
    // and not the 2 of the row below.
    for (const auto& [amount, tickets] : {std::pair{99, 0}, {100, 1}, {250, 2}, {500, 0}}) {
        EXPECT_EQ(settings.GetTicketCount(amount, VirtualCurrency::eGoldTicket), tickets);
    }
    // Looking tickets up leaves the table largest amount first.
    EXPECT_THAT(settings.TicketsDetails(), ElementsAre(Property(&TicketDistrubutionDetials::Amount, 500),
                                                       Property(&TicketDistrubutionDetials::Amount, 200),
                                                       Property(&TicketDistrubutionDetials::Amount, 100)));
    // A rule row without a tournament type applies to both types asked for here. The general rules
    // come first, even though their row stands last in the table.
    EXPECT_THAT(settings.GetTournamentRules(TournamentType::ePooledTournament),
                Optional(ElementsAre("general", "pooled")));
    EXPECT_THAT(settings.GetTournamentRules(TournamentType::eLeagues), Optional(ElementsAre("general")));
    // Country names match whatever their case. A listed country without states gives an empty
    // list, while an unknown one gives no value, and callers can tell the two apart.
    EXPECT_THAT(settings.GetAllStates("INDIA"), Optional(ElementsAre("Goa")));
    EXPECT_THAT(settings.GetAllStates("nepal"), Optional(IsEmpty()));  // listed, without states
    EXPECT_EQ(settings.GetAllStates("Bhutan"), std::nullopt);
    // The marker may stand anywhere in the id.
    EXPECT_TRUE(settings.IsBotID("a_bot_7"));
    EXPECT_FALSE(settings.IsBotID("7"));

    // The first row of a screen decides; a screen without one, or settings without the list, never limit it.
    const auto result = static_cast<UserinterfaceType>(5), history = static_cast<UserinterfaceType>(27);
    EXPECT_EQ(settings.GetPromoFrequencyForUI(result), 3);
    EXPECT_EQ(settings.GetPromoThresholdForUI(result), 40);
    EXPECT_EQ(settings.GetPromoFrequencyForUI(history), 2147483647);
    EXPECT_EQ(SDKSettings().GetPromoFrequencyForUI(result), 2147483647);
}

// Before the first settings reply the client runs on the record's own defaults.
TEST_F(Config, SettingsWithoutTheirKeysKeepTheirDefaults) {
    const auto settings =
        json::Deserialize<SDKSettings>(R"({"audio_volume": {"eWin": 80}, "enable_frst_cash_trn": true})");
    EXPECT_EQ(settings.GlobalChatRoomId(), "global");
    EXPECT_EQ(settings.RendOTPWaitTime(), 4);
    EXPECT_EQ(settings.MaximumWithdrawalLimitBeforeKYC(), 10000);
    EXPECT_EQ(settings.MinimumWithdrawalLimitBeforeKYC(), 50);
    EXPECT_FLOAT_EQ(settings.RoomLockTime(), 60);
    EXPECT_EQ(settings.TokenCollectionDuration(), 300);
    EXPECT_EQ(settings.MaxScoreTimePoints(), 20);
    EXPECT_EQ(settings.PendingChallengesResumeFrequency(), 5);
    EXPECT_EQ(settings.ChallengeSyncWaitTimeInSeconds(), 20);
    EXPECT_EQ(settings.ThreadCountPerPage(), 50);
    EXPECT_EQ(settings.BattleZoneChallengeExpiryDuration(), 60);
    EXPECT_TRUE(settings.IsCachingRequiredForChat() && settings.SyncGamePlay() && settings.CashOutEnabled());
    EXPECT_FALSE(settings.DisableAudio() || settings.IsVideoKYCRequired());
    // Volumes are stored as percentages and read as fractions, so 80 becomes 0.8. A sound without
    // an entry plays at half volume.
    EXPECT_FLOAT_EQ(settings.GetVolumeForAudioType("eWin"), 0.8f);
    EXPECT_FLOAT_EQ(settings.GetVolumeForAudioType("eTimer"), 0.5f);
    EXPECT_FALSE(settings.IsBotID(""));
    // With no list of limits there is no place to pick, so the lookup must give 0 instead of
    // reading past the end.
    EXPECT_EQ(settings.CurrentMinimumWithdrawalLimit(500), 0);
    EXPECT_EQ(settings.GetAllStates("India"), std::nullopt);

    EXPECT_TRUE(settings.EnableFirstCashTournament());
    // The stored preference outweighs the server's switch and is read at each call: the same
    // unchanged record now answers false.
    storage::prefs::SetInt("frst_trn_done", 1);
    EXPECT_FALSE(settings.EnableFirstCashTournament());
}

TEST(SDKSettings, PromotionAndPermissionRulesTakeTheFirstMatchingRow) {
    const auto settings = json::Deserialize<SDKSettings>(R"({
        "promo_freq": [{"ui": 1, "freq": 3}, {"ui": 1, "freq": 9, "thresh": 4}, {"ui": 15, "thresh": 2}],
        "perm_details": [{"p_type": 1, "steps": ["open", "allow"]}, {"p_type": 1, "steps": ["other"]}]})");
    constexpr int kNoLimit = 2147483647;
    constexpr auto kMainMenu = static_cast<UserinterfaceType>(1);
    constexpr auto kTasks = static_cast<UserinterfaceType>(15);
    // The first row for the main menu has a frequency of 3 but no threshold. The missing threshold
    // means no limit; it is not filled in with the 4 of the second row.
    EXPECT_EQ(settings.GetPromoFrequencyForUI(kMainMenu), 3);
    EXPECT_EQ(settings.GetPromoThresholdForUI(kMainMenu), kNoLimit);
    EXPECT_EQ(settings.GetPromoFrequencyForUI(kTasks), kNoLimit);
    EXPECT_EQ(settings.GetPromoThresholdForUI(kTasks), 2);
    EXPECT_THAT(settings.GetPermissionSteps(PermissionType::ePhoneContacts), Optional(ElementsAre("open", "allow")));
    EXPECT_EQ(settings.GetPermissionSteps(PermissionType::eNone), std::nullopt);

    // A record that was never read from JSON must answer like one whose lists are missing.
    const SDKSettings none;
    EXPECT_EQ(none.GetPromoFrequencyForUI(kMainMenu), kNoLimit);
    EXPECT_EQ(none.GetPromoThresholdForUI(kMainMenu), kNoLimit);
    EXPECT_EQ(none.GetPermissionSteps(PermissionType::ePhoneContacts), std::nullopt);
}

TEST(UserPreference, RemembersWhatThePlayerDid) {
    UserPreference before;
    // The stamps are compared as numbers. As text, "50" would rank above "200" and be kept.
    for (const char* stamp : {"50", "200", "100"}) before.SetAnnouncementTimeStamp(stamp);
    // An empty message id must not wipe out the last one seen, so "2" stays.
    for (const char* message : {"1", "2", ""}) before.SaveLastSeenChatForRoomID("global", message);
    before.ReportMessage("m", "r");
    before.SetTrntPlayedDetialsForGame("game");
    before.SetTrntPlayedDetialsForGame("game");

    const auto after = json::Deserialize<UserPreference>(json::Serialize(before));
    EXPECT_EQ(after.LastAnnouncementTime(), "200");
    EXPECT_EQ(after.GetLastSeenChatForRoomID("global"), "2");
    EXPECT_TRUE(after.IsMessageReported("m", "r"));
    // A report is known by message and room in that order; the swapped pair is a different one.
    EXPECT_FALSE(after.IsMessageReported("r", "m"));
    EXPECT_EQ(after.GetTournamentPlayedCountForGame("game"), 2);
    EXPECT_EQ(after.GetChallengePlayedCountForGame("game"), 0);

    // A count goes to every row of its screen.
    auto twice = json::Deserialize<UserPreference>(R"({"promo_pre": [{"ui": 3, "c": 1}, {"ui": 3, "c": 2}]})");
    // The count is set, not added: 1 and 2 both become 5.
    twice.UpdateNumberOfTimesUIDisplayed(static_cast<UserinterfaceType>(3), 5);
    EXPECT_THAT(json::Serialize(twice), testing::HasSubstr(R"("promo_pre":[{"ui":3,"c":5},{"ui":3,"c":5}])"));
}

TEST(UserPreference, KeepsTheNewestAnnouncementAndOneRowPerReportOrGame) {
    const struct {
        const char* stored;
        const char* offered;
        const char* kept;
    } stamps[] = {{"200", "100", "200"}, {"50", "100", "100"}, {"", "100", "100"}};
    for (const auto& each : stamps) {
        // An empty text in the table stands for a record without the key, so that the offered
        // stamp meets nothing stored.
        auto preference = json::Deserialize<UserPreference>(
            *each.stored ? fmt::format(R"({{"lst_ancement_time": "{}"}})", each.stored) : "{}");
        preference.SetAnnouncementTimeStamp(each.offered);
        EXPECT_EQ(preference.LastAnnouncementTime(), each.kept) << each.stored;
    }

    UserPreference preference;
    // Fields that were not set are left out of the JSON, so an untouched record is an empty
    // object. The comparison further down relies on this to show that no stray rows were made.
    EXPECT_EQ(json::Serialize(preference), "{}");
    EXPECT_EQ(preference.TotalNumberOfTimesSDKLaunched(), 0);
    EXPECT_FALSE(preference.MuteSFX() || preference.MuteMusic() || preference.IsMegaTrntPlayed());
    // An empty message for a room not yet known must not create a row; the JSON below has none for
    // it.
    preference.SaveLastSeenChatForRoomID("room", "");
    preference.ReportMessage("m", "r");
    preference.ReportMessage("m", "r");
    preference.SetTrntPlayedDetialsForGame("new");
    EXPECT_EQ(json::Serialize(preference),
              R"({"review_det":[{"game_id":"new","trnt_cnt":1}],"rpt_msg":[{"mid":"m","rid":"r"}]})");
    // The row for the game exists by now, but its other counts were never set and must still read
    // as 0.
    EXPECT_EQ(preference.GetViewCountForGame("new") + preference.GetViewCountForGameTrnt("new") +
                  preference.GetChallengePlayedCountForGame("new"),
              0);
}

}  // namespace
}  // namespace wb::platform
