/*
 * Checks the player's profile, photo, identity documents and the names shown for signs, currencies
 * and documents. Most tests sign in, call a client, let the requests settle, and then compare what
 * the client holds with what the sandbox server received. Injected faults show what happens to
 * held data when the server refuses. The last test reads a profile straight from JSON and needs no
 * client.
 */
#include "engine/codec/Codec.h"
#include "platform/client/core/account/BalanceClient.h"
#include "platform/client/core/account/KYCClient.h"
#include "platform/client/core/account/ProfileClient.h"
#include "platform/client/features/wallet/WalletClient.h"
#include "tests/support/client/ClientTest.h"

namespace wb::platform {
namespace {

using test::Answer;

class Profile : public test::ClientTest {
protected:
    // Follows the pointer without a check, so a test must have signed in before it calls this.
    static const PlayerProfileInfo& Held() { return *Manager().Profile().PlayerProfileDetails(); }

    // Measures the picture that was really sent, by decoding it from the last request of the given
    // kind; a body without valid Base64 makes value() throw.
    std::pair<int, int> UploadedSize(ServerMessageType inKind) const {
        const auto picture = ui::Picture::Decode(codec::Base64Decode(LastBody(inKind)["photo"].AsString()).value());
        return {picture.Width(), picture.Height()};
    }
};

TEST_F(Profile, AnEditChangesOnlyWhatItNames) {
    SignIn({.name = "Asha"});
    Manager().Profile().EditProfile({.mCity = "पणजी", .mGender = Gender::eFemale}, {});
    Settle();
    EXPECT_EQ(Held().Name(), "Asha");
    EXPECT_EQ(Held().City(), "पणजी");
    EXPECT_EQ(Held().Gender(), Gender::eFemale);

    // The server refuses this edit, and the held name must stay "Asha": a new name may not show
    // before it has been accepted.
    server.Inject(sandbox::Fault::Status(500));
    Manager().Profile().EditProfile({.mName = "Other"}, {});
    Settle();
    EXPECT_EQ(Held().Name(), "Asha");
}

TEST_F(Profile, APhotoIsUploadedAsASquareAndCanBeRemoved) {
    SignIn();
    const auto photo = ui::Picture::Filled(300, 600, {});
    Manager().Profile().UpdateProfilePhoto(&photo, false, {});
    Settle();
    EXPECT_EQ(UploadedSize(ServerMessageType::eUpdateProfilePhoto), std::pair(256, 256));
    EXPECT_NE(Held().PicURL(), "");

    // No picture together with the flag set means removal; the call above passes a picture and
    // leaves the flag off.
    Manager().Profile().UpdateProfilePhoto(nullptr, true, {});
    Settle();
    EXPECT_EQ(Held().PicURL(), "");
}

TEST_F(Profile, ADocumentIsShrunkAndItsCheckShowsInTheWallet) {
    SignIn();
    using Size = std::pair<int, int>;
    // Both sides are multiplied by one factor that brings the longer side to 1024, and fractions
    // are cut off: 2000 * 1024 / 3000 is 682.67 and gives 682. The cut can reach the longer side
    // too when the product falls just short, which is how 1128 ends at 1023. Smaller pictures are
    // not enlarged.
    for (const auto& [given, sent] : {std::pair<Size, Size>{{1024, 800}, {1024, 800}},
                                      {{1025, 800}, {1024, 799}},
                                      {{1500, 3000}, {512, 1024}},
                                      {{3000, 2000}, {1024, 682}},
                                      {{1128, 900}, {1023, 817}},
                                      {{3000, 1}, {1024, 1}},  // a side is never cut to nothing
                                      {{640, 480}, {640, 480}}}) {
        const auto scan = ui::Picture::Filled(given.first, given.second, {});
        Manager().KYC().UpdateKYCDoc(&scan, KYCDocument::ePanCard, "Goa", "Asha", "ABCDE1234F", {});
        Settle();
        EXPECT_EQ(UploadedSize(ServerMessageType::eKYCDocSubmission), sent);
    }
    // The test never asks for the balance itself; the wallet knows of the document because the
    // upload refreshes it.
    EXPECT_NE(Manager().Balance().UserWalletInfo().KYCStatus(), KYCStatus::eNotSubmitted);

    // Passed as the callback and read once the requests have settled.
    Answer<KYCStatusServerInfo> status;
    Manager().KYC().GetKYCStatus(status);
    Settle();
    EXPECT_EQ(status->Detail().value().SubmittedDocumentType(), KYCDocument::ePanCard);
}

// A refused upload refreshes the wallet too, after the screen has heard of it; the video check recounts the attempts.
TEST_F(Profile, AnIdentityCheckHandedInRefreshesTheWalletOrProfileAfterItsAnswer) {
    SignIn();
    // Drops what signing in has sent, so that the lists of kinds below hold nothing but this
    // check's requests.
    server.ClearReceived();
    server.Inject(sandbox::Fault::Status(400), {.message = ServerMessageType::eKYCDocSubmission});
    std::vector<int> sentBeforeAnswer;
    Manager().KYC().UpdateKYCDoc(nullptr, KYCDocument::eVoterID, "Goa", "Asha", "ABC1234567",
                                 [&](RequestStatus status, const ServerBasicData* reply) {
                                     // The request status tells that an answer arrived, and the
                                     // refusal stands in the answer's own status. A caller has to
                                     // look at both.
                                     EXPECT_EQ(status, RequestStatus::eSuccess);
                                     EXPECT_EQ(static_cast<int>(reply->Status()), 400);
                                     // Taken inside the callback to prove the order: only the
                                     // upload has gone out when the screen hears of it, and the
                                     // refresh follows.
                                     sentBeforeAnswer = SentKinds();
                                 });
    Settle();
    EXPECT_THAT(sentBeforeAnswer, testing::ElementsAre(145));
    EXPECT_THAT(SentKinds(), testing::ElementsAre(145, 115));
    // No scan was given, so the field is left out rather than sent empty.
    EXPECT_FALSE(LastBody(ServerMessageType::eKYCDocSubmission).Contains("photo"));

    server.ClearReceived();
    Answer<VideoKYCServerResponse> video;
    Manager().KYC().UpdateVideoKYCDetails("user-7", "hash-7", video);
    Settle();
    EXPECT_TRUE(video.IsOk());
    EXPECT_THAT(SentKinds(), testing::ElementsAre(224, 102));
}

TEST_F(Profile, TheDeviceIsReportedApartFromTheAnalyticsId) {
    using enum ServerMessageType;
    const json::Value startUp = LastBody(eSetPlayerDetails);  // sent before anybody signed in
    for (const char* key : {"account_id", "ddna_id", "ua_channel"}) EXPECT_FALSE(startUp.Contains(key)) << key;
    EXPECT_EQ(startUp["secure_id"].AsString(), "test-device");

    const std::string me = SignIn();
    ProfileClient& profile = Manager().Profile();
    Answer<ServerBasicData> told;
    // The first call sends the device's details and no analytics id, the other two the reverse.
    // Channel 0 is a real value and is sent, while -1 means none and leaves the field out.
    ExpectBodies(
        {{[&] { profile.SendPlayerCommonDetails("ad-7", "Android 14", "Pixel 8", told); }, eSetPlayerDetails,
          R"({"account_id":"$me","uid":"ad-7","os":"Android 14","model":"Pixel 8","secure_id":"test-device"})"},
         {[&] { profile.SendDeltaDNAID("dna-1", 0, {}); }, eSetPlayerDetails,
          R"({"account_id":"$me","secure_id":"test-device","ddna_id":"dna-1","ua_channel":0})"},
         {[&] { profile.SendDeltaDNAID("dna-2", -1, {}); }, eSetPlayerDetails,
          R"({"account_id":"$me","secure_id":"test-device","ddna_id":"dna-2"})"}},
        me);
    EXPECT_TRUE(told.IsOk());
}

TEST_F(Profile, ZodiacSignsSpanTheTurnOfTheYearAndDatesAreWholeSeconds) {
    ProfileClient& profile = Manager().Profile();
    // Capricorn has to hold on both sides of the new year. The year 2000 is a leap year, which the
    // date of 29 February needs to exist.
    for (const auto& [month, day, name] : {std::tuple{12, 25, "Capricorn"},
                                           {1, 10, "Capricorn"},
                                           {6, 15, "Gemini"},
                                           {11, 21, "Scorpio"},
                                           {2, 29, "Pisces"}}) {
        EXPECT_EQ(profile.GetNameFromZodiacSigns(profile.GetZodaicSign(*DateTime::FromCivil(2000, month, day))), name);
    }
    // This is 19:00 on 20 March in UTC but 00:30 on 21 March in India, where Aries has begun.
    // Reading the day in UTC would give Pisces.
    EXPECT_EQ(profile.GetZodaicSign("953578800"), ZodiacSign::eAries);  // still 20 March in UTC

    // The creator programme's end: the zero date unless the text is whole seconds.
    for (const auto& [ends, year] :
         {std::pair{"", 1}, {"soon", 1}, {"99999999999999999999", 1}, {"1735689600", 2025}}) {
        PlayerProfileInfo creator;
        creator.mYoutuberProgramEndTime = ends;
        EXPECT_EQ(creator.YoutubeProgramEndDate().Year(), year) << ends;
    }
}

TEST_F(Profile, SignsCurrenciesAndDocumentsAreNamedOrLeftBlank) {
    EXPECT_EQ(Manager().Profile().GetNameFromZodiacSigns(ZodiacSign::eScorpio), "Scorpio");
    // A value past the twelve signs gives a name made from its number instead of an error.
    EXPECT_EQ(Manager().Profile().GetNameFromZodiacSigns(static_cast<ZodiacSign>(12)), "sign_12");

    const WalletClient& wallet = Manager().Wallet();
    using enum VirtualCurrency;
    // Just the two vouchers have a reward name. The others give an empty one, and a real-world
    // goodie has no currency name either.
    for (const auto& [currency, name, rewardName] : {std::tuple{eGoldTicket, "Ticket", ""},
                                                     {eRallToken, "Token", ""},
                                                     {eCash, "Cash", ""},
                                                     {eRealWorldGoodie, "", ""},
                                                     {eAmazonVoucher, "Amazon voucher", "Amazon voucher"},
                                                     {ePaytmVoucher, "Paytm voucher", "Paytm voucher"},
                                                     {eCoupons, "Coupon", ""},
                                                     {eNone, "", ""}}) {
        EXPECT_EQ(wallet.GetNameFromVirtualCurrency(currency), name);
        EXPECT_EQ(wallet.GetRewardNameFromVirtualCurrency(currency), rewardName);
    }

    const KYCClient& kyc = Manager().KYC();
    EXPECT_EQ(kyc.GetNameForDocumentType(KYCDocument::eAdhar), "Aadhaar card");
    EXPECT_EQ(kyc.GetNameForDocumentType(KYCDocument::ePanCard), "PAN card");
    EXPECT_EQ(kyc.GetNameForDocumentType(KYCDocument::eVoterID), "Voter ID");
    EXPECT_EQ(kyc.GetNameForDocumentType(KYCDocument::eNone), "");
}

TEST(PlayerProfile, NameCashAndTotalsReadAsTheyStand) {
    const auto profile = json::Deserialize<PlayerProfileInfo>(R"({"name": "", "t_name": "Guest 7", "total_w": -5.0,
        "play_details": [{"game": "a", "t_won": 1, "t_played": 3, "c_played": 2},
                         {"game": "A", "t_played": 4, "c_played": -5}]})");
    // An empty name counts as missing, so the guest name is shown; the last check has both and
    // prefers the real one.
    EXPECT_EQ(profile.Name(), "Guest 7");
    // Winnings below zero read as 0, so -5 does not show.
    EXPECT_EQ(profile.CashWon(), 0);
    // The second row has no count of wins and adds nothing.
    EXPECT_EQ(profile.GetTotalTournamentsWon(), 1);
    EXPECT_EQ(profile.GetTotalTournamentsPlayed(), 7);
    // Unlike the winnings, totals are not held at zero: 2 and -5 add up to -3.
    EXPECT_EQ(profile.GetTotalChallengesPlayed(), -3);
    // Games are told apart by case, so "A" gives its own 4 and not the 7 of both rows. A game
    // without a row gives 0.
    EXPECT_EQ(profile.GetTotalTournamentsPlayed("A"), 4);
    EXPECT_EQ(profile.GetTotalChallengesPlayed("b"), 0);
    EXPECT_EQ(json::Deserialize<PlayerProfileInfo>(R"({"name": "Asha", "t_name": "Guest 7"})").Name(), "Asha");
}

}  // namespace
}  // namespace wb::platform
