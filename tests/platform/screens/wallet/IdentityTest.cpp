/*
 * Checks how a player proves their identity: by a form with a document number and photo, or by a
 * video check, with a status screen that tells the outcome. The fixture's helpers fill the form in
 * through the widgets, and each test starts on the transaction screen, where both routes end.
 * Native callbacks are sent by hand where a picker or a video check has to answer in an unusual
 * way. Several tests break the exchange on purpose, with expired logins, refusals or lost replies,
 * and then count requests to show that nothing is handed in twice or lost.
 */
#include <functional>

#include "engine/audio/Source.h"
#include "engine/native/Bridge.h"
#include "platform/client/core/SDKAudioManager.h"
#include "platform/client/core/account/ProfileClient.h"
#include "platform/client/core/account/ProfileRecords.h"
#include "platform/screens/wallet/identity/DocumentRules.h"
#include "platform/ui/host/Sounds.h"
#include "tests/support/wallet/WalletTest.h"

namespace wb::platform {
namespace {

using enum UserinterfaceType;
using sandbox::Fault;

TEST(DocumentNumbers, FollowTheRuleOfTheirKind) {
    using enum KYCDocument;
    // In these samples eAdhar turns on length alone: 12 characters pass, a letter included, while
    // 11 and 13 fail. eVoterID takes three letters of either case and seven digits, so
    // "AB12345678" fails in spite of its ten characters. ePanCard takes five letters, four digits
    // and a letter, and "ABCD12345F" is one letter short at the front.
    for (const auto& [kind, number, isValid] : {std::tuple{eAdhar, "12345678901X", true},
                                                {eAdhar, "12345678901", false},
                                                {eAdhar, "1234567890123", false},
                                                {eVoterID, "abC1234567", true},
                                                {eVoterID, "AB12345678", false},
                                                {eVoterID, "ABC123456", false},
                                                {eVoterID, "ABC12345X7", false},
                                                {ePanCard, "ABCDE1234F", true},
                                                {ePanCard, "ABCD12345F", false}}) {
        EXPECT_EQ(IsValidDocumentNumber(kind, number), isValid) << number;
    }
}

class Identity : public test::WalletTest {
protected:
    void SetUp() override {
        WalletTest::SetUp();
        player = SignIn();
        Show(eTransactionUI);
    }

    void OpenForm() {
        Show(eKYCSelectionUI);
        // Video is the route already chosen for a fresh account, so the form has to be asked for
        // before proceeding.
        Tap("manual");
        DoubleClick("KYCSelectionUI/proceed");
    }
    void PickPhoto() {
        TapAndRest("upload");
        // The permission prompt does not come up on every call, so it is answered only when it is
        // there.
        if (Shows("Allow")) TapText("Allow");
        Rest();
        TapAndRest("PicturePicker/photo[0]");
    }
    void FillIn(std::string_view number) {
        // The kind comes first because the number field takes no input until one is chosen.
        Tap("kind");
        TapText("Voter ID");
        Type("KYCSubmissionUI/number", number);
        Type("KYCSubmissionUI/name", "Asha Rao");
        Tap("KYCSubmissionUI/state");
        TapText("Assam");
        // This is a toggle that a fresh form keeps, so filling in a second time would take the
        // confirmation back.
        Tap("age");
    }
    std::string Outcome() { return TextOf("KYCStatusUI/header"); }
    // Counts requests since the server's record was last cleared, not documents accepted.
    std::size_t Submissions() const { return server.Received(145).size(); }
};

TEST_F(Identity, AnIncompleteFormIsNotSentAndACompleteOneOnce) {
    OpenForm();
    TapAndRest("submit");
    EXPECT_EQ(PropertyOf("KYCSubmissionUI/kind", "arrowColor"), "#ff3200") << "a fault is marked in its own red";
    // The leading dashes are dropped, which leaves ten characters. They hold two letters where a
    // voter number needs three, so the next submit is refused for its format.
    FillIn("--AB12345678");
    EXPECT_EQ(PropertyOf("KYCSubmissionUI/kind", "arrowColor"), "#103655");
    EXPECT_EQ(TextOf("number"), "AB12345678");
    TapAndRest("submit");
    // The message stands in the field where the number was, and must itself never be sent as a
    // number by the second submit below.
    EXPECT_EQ(TextOf("number"), GetLocalizedString("invalid_voter"));
    EXPECT_EQ(PropertyOf("KYCSubmissionUI/number", "color"), "#ff3200");
    TapAndRest("submit");
    Tap("number");
    EXPECT_EQ(PropertyOf("KYCSubmissionUI/number", "color"), "#103f6d");
    EXPECT_EQ(PropertyOf("KYCSubmissionUI/number", "hintColor"), "#88aacc");
    Type("ABC1234567");
    TapAndRest("submit");
    // The number is valid by now, but there is no photo yet, so this last submit sends nothing
    // either.
    EXPECT_EQ(Submissions(), 0u);

    PickPhoto();
    server.ExpireTokens();
    // Two clicks on an expired login: after the refresh exactly one submission may go out.
    DoubleClick("submit");
    Rest();
    EXPECT_FALSE(IsShown("KYCSubmissionUI/loading")) << "an expired login ends the wait at once";
    // Clears the record before the refresh, so that the count below is of the repeated submission
    // alone.
    server.ClearReceived();
    TapAndRest("SessionExpiredSDKUI/refresh");
    EXPECT_EQ(Submissions(), 1u);
    EXPECT_EQ(LastBody(ServerMessageType::eKYCDocSubmission)["id"].AsString(), "ABC1234567");
    // The list shows "Assam", but the request carries the state in lower case.
    EXPECT_EQ(LastBody(ServerMessageType::eKYCDocSubmission)["state"].AsString(), "assam");
    EXPECT_EQ(Outcome(), "Verification under way");
    Tap("KYCStatusUI/ok");
    EXPECT_EQ(Top(), eTransactionUI);
    // Moves the server's time on so that the pending verification completes. The status screen is
    // then opened without data and has to ask for the new state.
    server.Advance(11);
    Show(eKYCStatusUI);
    EXPECT_EQ(Outcome(), "You are verified");
}

TEST_F(Identity, ADocumentAlreadyHandedInIsToldInADialogAndItsNumberMarked) {
    OpenForm();
    FillIn("ABC1234567");
    PickPhoto();
    server.Inject(Fault::Status(201), {.message = ServerMessageType::eKYCDocSubmission});
    Tap("submit");
    // Read before any rest, since the spinner is there only while the answer is awaited.
    EXPECT_EQ(PropertyOf("KYCSubmissionUI/loading", "degreesPerSecond"), "360");
    Rest();
    EXPECT_EQ(Top(), eSimpleDialogUI);
    EXPECT_TRUE(Shows(GetLocalizedString("kyc_error_desc")));
    // Unlike a number of the wrong form, this one stays readable in its field and is only
    // coloured.
    EXPECT_EQ(Find<ui::Field>("KYCSubmissionUI/number").Text(), "ABC1234567");
    EXPECT_EQ(PropertyOf("KYCSubmissionUI/number", "color"), "#ff3200");
}

TEST_F(Identity, AFreshFormSoundsAsItsPhotoIsRemoved) {
    // Lets the taps made while signing in and opening the screen die away, so that the count
    // starts from zero.
    RunFor(2);
    ASSERT_EQ(PlayingTaps(), 0);
    // The count is taken straight after this call with no time run between, while the sound is
    // still playing.
    Host().DisplayUI(eKYCSubmission);
    EXPECT_EQ(PlayingTaps(), 1);
}

// The wallet's links and rows are actions like any other, and sound as such.
TEST_F(Identity, LinksAndCouponRowsPlayTheTap) {
    AdvanceCouponDetail coupon;
    coupon.mAffiliatedURL = "https://shop.example/offer";
    const KYCStatusUIData refused{KYCStatus(3), KYCDocument::eNone, "X42", "blurred"};
    // Each entry pairs the steps that bring a screen up with the widget to tap there. The steps
    // may make sounds of their own, which is why the loop waits for silence before the tap it
    // measures.
    const std::vector<std::pair<std::function<void()>, const char*>> cases{
        {[&] { Show(eKYCStatusUI, refused); }, "KYCStatusUI/contact"},
        {[&] { Show(eCouponDetailsUI, coupon); }, "CouponDetailsUI/redeem"},
        {[&] {
             Show(eSelectCouponsUI, WinCoupons(1));
             Tap("SelectCouponsScrollItem[0]");
             TapAndRest("confirm");
             // Waits out the claim's 2 s message, after which the player's list is on top.
             RunFor(4);
         },
         "MyCouponsScrollItem[0]"},
    };
    for (const auto& [open, target] : cases) {
        open();
        RunFor(2);
        ASSERT_EQ(PlayingTaps(), 0) << target;
        Tap(target);
        EXPECT_EQ(PlayingTaps(), 1) << target;
        Rest();
        Back();
    }
}

// Opening the list of kinds takes its hint away and with it chooses the first kind, which opens the fields.
TEST_F(Identity, OpeningTheKindsChoosesTheFirstAndOpensTheFields) {
    OpenForm();
    EXPECT_FALSE(Find<ui::Field>("KYCSubmissionUI/number").IsInteractable());
    Tap("kind");
    // No entry was picked: opening the list was enough to move the choice to index 0.
    EXPECT_EQ(Find<ui::DropDown>("KYCSubmissionUI/kind").Index(), 0);
    EXPECT_TRUE(Find<ui::Field>("KYCSubmissionUI/number").IsInteractable());
    EXPECT_EQ(TextOf("KYCSubmissionUI/photoHint"), GetLocalizedString("kyc_photo_hint_aadhar"));
}

// The profile's state is chosen only when the list holds it exactly; otherwise the hint stands and nothing is chosen.
TEST_F(Identity, TheProfilesStateIsChosenOnlyWhenItIsOnTheList) {
    // "assam" differs from a listed state by one capital and is still not matched.
    for (const auto& [state, chosen] : {std::pair{"Assam", true}, {"assam", false}, {"Atlantis", false}}) {
        server.Query(fmt::format("UPDATE accounts SET state = '{}' WHERE id = '{}'", state, player));
        // The row was changed behind the app's back, so the profile has to be fetched again before
        // the form can use it.
        SDK().Profile().UpdatePlayerProfileInfo();
        Rest();
        ASSERT_EQ(Host().PlayerProfile()->State(), state);
        OpenForm();
        const auto& list = Find<ui::DropDown>("KYCSubmissionUI/state");
        // A negative index means that nothing is chosen, which is the case where the hint stays.
        EXPECT_EQ(list.Index() >= 0, chosen) << state;
        if (chosen) {
            EXPECT_EQ(list.Options().at(list.Index()), state);
        }
        TapAndRest("KYCSubmissionUI/back");
    }
}

TEST_F(Identity, AFreshFormKeepsTheAgeConfirmationAndEmptiesTheNumber) {
    OpenForm();
    Tap("age");
    ASSERT_TRUE(Find<ui::Toggle>("KYCSubmissionUI/age").IsOn());
    TapAndRest("KYCSubmissionUI/back");
    // Leaving the form may or may not uncover the selection screen, so it is opened only when it
    // is not already there.
    if (!IsShown("KYCSelectionUI/proceed")) Show(eKYCSelectionUI);
    Tap("manual");
    DoubleClick("KYCSelectionUI/proceed");
    EXPECT_TRUE(Find<ui::Toggle>("KYCSubmissionUI/age").IsOn());
    EXPECT_EQ(Find<ui::Field>("KYCSubmissionUI/number").Text(), "");
}

TEST_F(Identity, APhotoThatCannotBeReadIsNoPhoto) {
    OpenForm();
    FillIn("ABC1234567");
    // The refusal keeps the form open with its photo, ready for the second part of the test.
    server.Inject(Fault::Status(201), {.message = 145});
    PickPhoto();
    TapAndRest("submit");
    EXPECT_EQ(TextOf("SimpleDialogUI/header"), GetLocalizedString("kyc_error"));
    Back();

    // The readable photo goes first; a remove button seen at the end could then come only from the
    // unreadable one.
    Tap("removePhoto");
    TapAndRest("upload");
    // Plays the Android picker's success callback with an address that yields no picture.
    native::Send("AndroidImagePicker", "OnImagePickSuccess", server.PlainUrl() + "/");
    Rest();
    EXPECT_FALSE(IsShown("removePhoto"));
}

TEST_F(Identity, TheVideoCheckCanBeFailedAndThenPassed) {
    // Failing comes first, to show that a failed check leaves the video route open for another
    // try.
    for (const auto& [choice, header] :
         {std::pair{"Fail the check", "Verification failed"}, {"Pass the check", "You are verified"}}) {
        Show(eKYCSelectionUI);
        DoubleClick("KYCSelectionUI/proceed");
        TapText(choice);
        Rest();
        Rest();
        EXPECT_EQ(Outcome(), header);
        Back();
        // One step back from the status leads here, so the selection screen does not stay
        // underneath it.
        EXPECT_EQ(Top(), eTransactionUI);
    }
    EXPECT_EQ(Host().UserWalletInfo().KYCStatus(), KYCStatus::eVideoKYCAccepted);  // the withdrawal rules read it
    EXPECT_EQ(server.Received(224).size(), 2u);
    // With the request for the state failing, the screen must not fall back on the result it
    // showed before.
    server.Inject(Fault::Status(500), {.message = 146});
    Show(eKYCStatusUI);
    EXPECT_FALSE(IsShown("KYCStatusUI/header"));
}

TEST_F(Identity, AVideoCheckAnswerIsHandedInUnlessItLacksItsIdOrHash) {
    // The first answer has both fields, though empty, and is sent; being present is what counts.
    // The other two lack one field each.
    for (const auto& [answer, isSent] : {std::pair{R"({"user_id": "", "hash": ""})", true},
                                         {R"({"hash": "h"})", false},
                                         {R"({"user_id": "u"})", false}}) {
        Show(eKYCSelectionUI);
        // The record grows over the passes, so each one compares with the count from before its
        // own check.
        const std::size_t sent = server.Received(224).size();
        DoubleClick("KYCSelectionUI/proceed");
        // Closes the check without a result, so that the answer sent next is the one under test.
        TapText("Leave");
        native::Send("AndroidSelfKyc", "OnSelfKycInitiatedCallBack", answer);
        Rest();
        Rest();
        EXPECT_EQ(server.Received(224).size(), sent + (isSent ? 1 : 0)) << answer;
        // The wait has to end in both cases, including the one where no request is made whose
        // reply could end it.
        EXPECT_FALSE(IsShown("KYCSelectionUI/loading")) << answer;
        while (Top() != eTransactionUI) Back();
    }
}

// An expired login hides the wait at once; the check is handed in after the refresh.
TEST_F(Identity, AVideoCheckHandedInOnAnExpiredLoginGoesThroughAfterTheRefresh) {
    Show(eKYCSelectionUI);
    // Expired only after the selection screen is up, so that handing in the check is what meets
    // the expired login.
    server.ExpireTokens();
    DoubleClick("KYCSelectionUI/proceed");
    TapText("Pass the check");
    Rest();
    Rest();
    EXPECT_FALSE(IsShown("KYCSelectionUI/loading"));
    TapAndRest("SessionExpiredSDKUI/refresh");
    Rest();
    EXPECT_EQ(Top(), eKYCStatusUI);
    EXPECT_EQ(Outcome(), "You are verified");
}

TEST_F(Identity, AVideoCheckSentAgainAfterALostReplyCountsOnce) {
    for (const char* choice : {"Fail the check", "Pass the check"}) {
        Show(eKYCSelectionUI);
        // The server records the attempt but its reply is lost, so the retry hands in a check that
        // is already counted.
        server.Inject(Fault::DropAfterEffect(), {.message = 224});
        TapAndRest("KYCSelectionUI/proceed");
        TapText(choice);
        Rest();
        Rest();
        TapAndRest("NoNetworkSDKUI/retry");
        Back();
    }
    // Two checks, each sent twice, make four requests, while the account below counts two
    // attempts.
    EXPECT_EQ(server.Received(224).size(), 4u);
    const json::Value account = server.Query(fmt::format("SELECT vd_kyc_count FROM accounts WHERE id = '{}'", player));
    EXPECT_EQ(account.Items().front()["vd_kyc_count"].AsInt(), 2);
}

TEST_F(Identity, TheRoutesOnOfferFollowTheAttemptsLeft) {
    // One line holds the settings and account to start from, then which routes can be chosen and
    // which one is preselected.
    const struct {
        const char *settings, *account;
        bool video, manual;  // can be chosen
        const char* chosen;  // on display
    } cases[] = {
        {"{}", "kyc_status = 13, vd_kyc_count = 2", true, false, "video"},
        {"{}", "kyc_status = 13, vd_kyc_count = 3", true, true, "video"},
        {"{}", "kyc_status = 12, vd_kyc_count = 3", false, true, ""},
        {"{}", "kyc_status = 0, vd_kyc_count = 2", true, true, "video"},
        {R"({"vd_kyc_req": false})", "kyc_status = 0, vd_kyc_count = 0", false, true, "manual"},
        {R"({"vd_kyc_req": false, "vd_kyc_attempt": 0})", "kyc_status = 13, vd_kyc_count = 0", true, true, "video"},
    };
    for (const auto& each : cases) {
        ChangeSettings(each.settings);
        ChangeAccount(each.account);
        Show(eKYCSelectionUI);
        EXPECT_TRUE(Find<SDKUserInterface>("TransactionUI").MainCanvas().IsEnabled()) << "the screen below stays drawn";
        EXPECT_EQ(CanTap("video"), each.video) << each.account;
        EXPECT_EQ(CanTap("manual"), each.manual) << each.account;
        // Where the expected choice is empty, neither row may show as selected.
        for (const std::string row : {"video", "manual"})
            EXPECT_EQ(Find<ui::Widget>("KYCSelectionUI/" + row).IsSelected(), row == each.chosen) << each.account;
        if (std::string_view(each.chosen).empty()) {
            // Nothing chosen, nothing to proceed with.
            DoubleClick("KYCSelectionUI/proceed");
            Rest();
            EXPECT_EQ(Top(), eKYCSelectionUI) << each.account;
        }
        Back();
    }
}

// Keeps the events in the order they arrive, so a test can tell that the screen was reported
// before its button.
struct KycWitness : Tracked, IMirvoSDKEventObserver {
    void OnTapKycVerificationInitiatedOkButton() override { seen.push_back("initiated ok"); }
    void OnTapKycVerificationSuccessOkButton() override { seen.push_back("success ok"); }
    void OnTapKycVerificationFailedResubmitButton() override { seen.push_back("resubmit"); }
    void OnUIImpressionKycVerificationSuccess() override { seen.push_back("success shown"); }
    void OnUIImpressionKycVerificationFailure() override { seen.push_back("failure shown"); }

    std::vector<std::string> seen;
};

// The route line follows the state; the blocked panel names no route and offers no second try.
TEST_F(Identity, TheStatusScreenTellsEachStateAndItsRoute) {
    struct Case {
        int state;
        std::string reason;
        const char* header;
        const char* description;
        const char* route;
        bool canResubmit;
        std::vector<std::string> seen;  // on showing, then on its button
    };
    const auto witness = std::make_shared<KycWitness>();
    Host().RegisterForMirvoSDKEvents(witness);
    // Not every button press is reported: states 10 and 13 add nothing when theirs is tapped,
    // while 6, 11 and 3 add an entry. State 4 reports nothing at all.
    for (const Case& each : {
             Case{10, "", "kyc_verif_initiated_header", "kyc_verif_initiated_desc", "video_kyc", false, {}},
             Case{6,
                  "",
                  "kyc_verif_initiated_header",
                  "kyc_verif_initiated_desc",
                  "manual_kyc",
                  false,
                  {"initiated ok"}},
             Case{11,
                  "",
                  "kyc_verif_success_header",
                  "kyc_verif_success_desc",
                  "video_kyc",
                  false,
                  {"success shown", "success ok"}},
             Case{13, "", "kyc_verif_failed_header", "kyc_verif_failed_desc", "video_kyc", true, {"failure shown"}},
             Case{3, "blurred", "kyc_verif_failed_header", "", "manual_kyc", true, {"failure shown", "resubmit"}},
             Case{4, "", "kyc_verif_block_header", "kyc_verif_block_desc", nullptr, false, {}},
         }) {
        // One witness serves all the cases, so it starts empty for each.
        witness->seen.clear();
        Show(eKYCStatusUI, KYCStatusUIData{KYCStatus(each.state), KYCDocument::eNone, "X42", each.reason});
        Rest();
        EXPECT_EQ(TextOf("KYCStatusUI/header"), GetLocalizedString(each.header)) << each.state;
        // A reason takes the place of the description, so "blurred" reads "Reason: blurred" and
        // the case's empty description is never looked up.
        EXPECT_EQ(TextOf("KYCStatusUI/description"),
                  each.reason.empty() ? GetLocalizedString(each.description) : "Reason: " + each.reason);
        // Without a route the place after the colon stays empty but the line remains, and eNone
        // likewise leaves the document type blank.
        EXPECT_EQ(TextOf("KYCStatusUI/identity"),
                  GetLocalizedString("kyc_type") + " : " + (each.route ? GetLocalizedString(each.route) : "") + "\n" +
                      GetLocalizedString("kyc_id_type") + ": \n" + GetLocalizedString("kyc_id_num") + ": X42")
            << each.state;
        EXPECT_EQ(IsShown("KYCStatusUI/resubmit"), each.canResubmit) << each.state;
        // The two buttons exclude each other, and state 4 has neither, which is why the test
        // leaves that one with the back key.
        EXPECT_EQ(IsShown("KYCStatusUI/ok"), !each.canResubmit && each.state != 4) << each.state;
        if (each.canResubmit)
            Tap("KYCStatusUI/resubmit");
        else if (each.state != 4)
            Tap("KYCStatusUI/ok");
        else
            Back();
        Rest();
        EXPECT_EQ(witness->seen, each.seen) << each.state;
        // Whichever way the status is left, resubmitting included, the transaction screen comes
        // up.
        EXPECT_EQ(Top(), eTransactionUI) << each.state;
    }
    EXPECT_TRUE(server.Received(146).empty()) << "a screen opened with its state asks for none";
}

}  // namespace
}  // namespace wb::platform
