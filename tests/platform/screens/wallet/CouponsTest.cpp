/*
 * Plays the coupon screens as a player would, from choosing won coupons through claiming, listing
 * and deleting them to redeeming one. The fixture signs a player in and leaves the transaction
 * screen open, so a test that backs out far enough lands there. Results are read from two sides:
 * the widgets on screen, and the requests and records held by the sandbox server. Time moves by
 * explicit calls, and the amounts matter, because a claim lingers for about 2 s before the list
 * opens and a long press needs its hold.
 */
#include "tests/support/wallet/WalletTest.h"

namespace wb::platform {
namespace {

using enum UserinterfaceType;
using sandbox::Fault;

class Coupons : public test::WalletTest {
protected:
    // The transaction screen is shown last so that it lies beneath whatever a test opens; several
    // tests end by expecting it on top again.
    void SetUp() override {
        WalletTest::SetUp();
        player = SignIn();
        Show(eTransactionUI);
    }

    // One coupon won and collected, then held down on the player's list until its delete button shows.
    void EnterDeleteModeWithOneCoupon() {
        Show(eSelectCouponsUI, WinCoupons(1));
        Tap("SelectCouponsScrollItem[0]");
        TapAndRest("confirm");
        // The message that follows a claim stays for about 2 s before the player's list takes
        // over, so 4 s leaves room to spare.
        RunFor(4);
        // A fatal assertion in a helper returns from the helper alone; the calling test goes on
        // with the failure recorded.
        ASSERT_EQ(Top(), eMyCouponsUI);
        Press("MyCouponsScrollItem[0]");
        // The length of the hold is what starts delete mode; a short tap on the same row opens the
        // coupon's details instead.
        RunFor(0.8);
        Release();
        ASSERT_TRUE(IsShown("MyCouponsUI/delete"));
    }
};

TEST_F(Coupons, AreClaimedOnceOpenedAndDeleted) {
    Show(eSelectCouponsUI, WinCoupons(2));
    Tap("SelectCouponsScrollItem[2]");
    // One coupon of two is chosen so far, and the button stays shut until the count is full.
    EXPECT_FALSE(CanTap("confirm"));
    Tap("SelectCouponsScrollItem[1]");
    Tap("SelectCouponsScrollItem[0]");
    EXPECT_EQ(TextOf("SelectCouponsUI/count"), "2/2");
    // The claim now meets an expired login, so it has to survive the refresh and be sent again.
    server.ExpireTokens();
    DoubleClick("confirm");
    // Forgets the refused attempt, so that the count below covers just what is sent after the
    // refresh.
    server.ClearReceived();
    TapAndRest("SessionExpiredSDKUI/refresh");
    EXPECT_FALSE(CanTap("confirm"));
    RunFor(4);
    EXPECT_EQ(server.Received(206).size(), 1u);
    // Rows 2, 1 and 0 were tapped with room for two, so row 2 fell out. Rows 1 and 0 remain in the
    // order chosen, and their ids are one above their index, giving [2, 1].
    EXPECT_EQ(LastBody(ServerMessageType::eClaimCoupon)["s_coupons"], json::Parse("[2, 1]"));
    ASSERT_EQ(Count("MyCouponsScrollItem"), 2);

    DoubleClick("MyCouponsScrollItem[0]");
    EXPECT_EQ(TextOf("code"), "SLICE40");
    EXPECT_TRUE(Shows("delivery & pick-up"));
    TapAndRest("redeem");
    EXPECT_TRUE(Shows("Coupon code copied"));
    // A second details screen opened by the double tap would still be on top after this single
    // step back.
    Back();
    RunFor(4);
    EXPECT_EQ(Top(), eMyCouponsUI) << "a double tap opens one screen";

    Press("MyCouponsScrollItem[0]");
    RunFor(0.8);
    Release();
    TapAndRest("delete");
    // No row was tapped after the hold, yet one coupon is sent: the long press ticks the row it
    // was made on.
    EXPECT_EQ(LastBody(ServerMessageType::eDeleteUserCoupons)["d_coupons"].Items().size(), 1u);
    EXPECT_EQ(Count("MyCouponsScrollItem"), 1);
    EXPECT_EQ(TextOf("MyCouponsScrollItem/merchant"), "Lantern Tea House");
    Back();
    EXPECT_EQ(Top(), eTransactionUI);
}

TEST_F(Coupons, TheTabsDimAsTheyAreLeftAndOnlyTheFirstLoads) {
    Show(eSelectCouponsUI, WinCoupons(1));
    Tap("SelectCouponsScrollItem[0]");
    TapAndRest("confirm");
    RunFor(3);
    ASSERT_EQ(Top(), eMyCouponsUI);
    EXPECT_EQ(Find<ui::Label>("MyCouponsUI/balanceLabel").Text(), "Balance: ");
    // Reads the three tabs from left to right, so a position in the result stands for a tab.
    const auto alphas = [&] {
        std::vector<float> each;
        for (const char* tab : {"couponsTab", "giftCardsTab", "dealsTab"}) each.push_back(Find(tab).Alpha());
        return each;
    };
    EXPECT_EQ(alphas(), (std::vector<float>{1, 0.5f, 0.5f}));
    server.ClearReceived();
    TapAndRest("dealsTab");
    EXPECT_EQ(alphas(), (std::vector<float>{0.5f, 0.5f, 1}));
    // Choosing the deals tab asks for no coupons, while coming back to the coupons tab asks
    // exactly once.
    EXPECT_TRUE(server.Received(207).empty());
    TapAndRest("couponsTab");
    EXPECT_EQ(server.Received(207).size(), 1u);

    // Deleting with nothing ticked still asks, with an empty list.
    Press("MyCouponsScrollItem[0]");
    RunFor(0.8);
    Release();
    // The hold had ticked this row, so a tap in delete mode takes the tick away and leaves nothing
    // chosen.
    Tap("MyCouponsScrollItem[0]");
    TapAndRest("delete");
    EXPECT_EQ(LastBody(ServerMessageType::eDeleteUserCoupons)["d_coupons"], json::Parse("[]"));
    EXPECT_EQ(Count("MyCouponsScrollItem"), 1);
}

// Ticks chosen before the list was fetched again would delete coupons that show no tick.
TEST_F(Coupons, ASwitchOfTabsLeavesDeleteMode) {
    EnterDeleteModeWithOneCoupon();
    TapAndRest("dealsTab");
    TapAndRest("couponsTab");
    EXPECT_FALSE(IsShown("MyCouponsUI/delete"));
    // In delete mode this tap would only change a tick; that the details open proves the mode is
    // over.
    TapAndRest("MyCouponsScrollItem[0]");
    EXPECT_EQ(Top(), eCouponDetailsUI);
}

TEST_F(Coupons, ClosedInDeleteModeTheyOpenAgainOutsideIt) {
    EnterDeleteModeWithOneCoupon();
    TapAndRest("MyCouponsUI/back");
    ASSERT_NE(Top(), eMyCouponsUI);

    // The same screen is shown once more, and neither the delete button nor the meaning of a tap
    // may carry over from its last use.
    Show(eMyCouponsUI);
    Rest();
    EXPECT_FALSE(IsShown("MyCouponsUI/delete"));
    TapAndRest("MyCouponsScrollItem[0]");
    EXPECT_EQ(Top(), eCouponDetailsUI);
}

TEST_F(Coupons, LeavingAfterAClaimClosesNoSecondScreen) {
    Show(eSelectCouponsUI, WinCoupons(1));
    Tap("SelectCouponsScrollItem[0]");
    // The server carries the claim out but its reply is lost, so the retry sends a claim that has
    // already taken effect.
    server.Inject(Fault::DropAfterEffect(), {.message = 206});
    TapAndRest("confirm");
    TapAndRest("NoNetworkSDKUI/retry");
    Back();
    // Outlasts the 2 s after which a claim closes its screen. Were that close still pending after
    // Back, it would take the transaction screen away by now.
    RunFor(3);
    EXPECT_EQ(Top(), eTransactionUI);
    // Asks the server itself, since the repeated claim must not have given the player a second
    // coupon.
    EXPECT_EQ(server.Ask(player, 207)["coupons"].Items().size(), 1u);
}

// Each line of the conditions that has text is a bullet, without its tabs; a coupon opened later shows only its own.
TEST_F(Coupons, TheConditionsAreBulletsOfTheLinesThatHaveText) {
    AdvanceCouponDetail coupon;
    // The first text splits into "Once a day", an empty line and a line that starts with a tab.
    // The empty one gives no bullet, the tab goes, and the entities become a space and an
    // ampersand, which leaves two rows. The second text has one row, so a bullet left from the
    // first would make the count wrong.
    for (const auto& [conditions, rows] : {std::pair{"Once a day\n\n\tFor two&nbsp;&amp; more",
                                                     std::vector<std::string>{"Once a day", "For two & more"}},
                                           {"Only here", std::vector<std::string>{"Only here"}}}) {
        coupon.mConditions = conditions;
        Show(eCouponDetailsUI, coupon);
        // Must stop the test on a mismatch, because the loop below looks up a bullet for each
        // expected row.
        ASSERT_EQ(Count("CouponDetailsUI/conditions/condition"), std::ssize(rows));
        for (std::size_t index = 0; index < rows.size(); ++index) {
            EXPECT_EQ(Find<ui::Label>(fmt::format("CouponDetailsUI/conditions/condition[{}]", index)).Text(),
                      " •<indent=3.5em>" + rows[index] + "</indent>");
        }
        Back();
    }
}

// A code is copied and said so; without one the line invites a tap on the merchant's link instead.
TEST_F(Coupons, ACodeIsCopiedAndAMissingOneLeadsToTheMerchant) {
    AdvanceCouponDetail coupon;
    coupon.mOfferCode = "SAVE10";
    coupon.mAffiliatedURL = "https://shop.example/offer";
    // The apostrophe's entity lacks its closing semicolon and must be decoded all the same.
    coupon.mConditions = "Ask for Tom&#39s menu";
    Show(eCouponDetailsUI, coupon);
    EXPECT_EQ(TextOf("CouponDetailsUI/code"), "SAVE10");
    EXPECT_EQ(Find<ui::Label>("CouponDetailsUI/conditions/condition").Text(),
              " •<indent=3.5em>Ask for Tom's menu</indent>");
    TapAndRest("redeem");
    EXPECT_EQ(GetWindow().Clipboard(), "SAVE10");
    EXPECT_TRUE(Shows("Coupon code copied"));
    EXPECT_TRUE(openedLinks.empty());
    Back();

    coupon.mOfferCode.clear();
    Show(eCouponDetailsUI, coupon);
    EXPECT_EQ(TextOf("CouponDetailsUI/code"), "Tap to collect");
    TapAndRest("redeem");
    EXPECT_EQ(openedLinks, std::vector<std::string>{"https://shop.example/offer"});
    // Still the code of the first coupon: redeeming one without a code leaves the clipboard alone.
    EXPECT_EQ(GetWindow().Clipboard(), "SAVE10");
}

// The claim names the merchants in the order chosen, says so for 2 s, then closes with true onto the player's coupons.
TEST_F(Coupons, AClaimNamesTheMerchantsInTheOrderChosenAndLeavesAfterTwoSeconds) {
    struct Witness : Tracked, IMirvoSDKEventObserver {
        void OnConfirmCoupons(std::uint32_t, std::uint32_t, const std::vector<std::string>& inNames) override {
            names = inNames;
        }
        std::vector<std::string> names;
    };
    const auto witness = std::make_shared<Witness>();
    Host().RegisterForMirvoSDKEvents(witness);
    Show(eSelectCouponsUI, WinCoupons(2));
    // Rows are tapped out of list order, 2 before 0, so names reported in list order would not
    // match.
    const std::vector<std::string> chosen = {TextOf("SelectCouponsScrollItem[2]/merchant"),
                                             TextOf("SelectCouponsScrollItem[0]/merchant")};
    Tap("SelectCouponsScrollItem[2]");
    Tap("SelectCouponsScrollItem[0]");
    Tap("confirm");
    Settle();
    EXPECT_EQ(witness->names, chosen);
    EXPECT_TRUE(Shows("Coupons collected"));
    // 1.8 s falls short of the 2 s and the further 0.4 s goes past it, which pins the delay from
    // both sides.
    RunFor(1.8);
    EXPECT_EQ(Top(), eSelectCouponsUI);
    RunFor(0.4);
    EXPECT_EQ(Top(), eMyCouponsUI);
}

// Only the go button answers; the close control and the back key close with nothing.
TEST_F(Coupons, TheFirstCouponPopUpAnswersOnlyForItsGoButton) {
    // Puts a test screen in the place of this type, so that the result handed back to the opener
    // can be read.
    Stack().Registry().m_PredefinedUIs["eTokenConversion"] = "Opener";
    Show(eTokenConversion);
    const auto& opener = Find<test::Opener>("Opener");
    for (const char* leave : {"go", "later", "back key"}) {
        Show(eFirstCouponCollection);
        std::string_view(leave) == "back key" ? Back() : Tap(std::string("FirstCouponCollectionUI/") + leave);
        Rest();
        ASSERT_EQ(Top(), eTokenConversion) << leave;
        // The first pass leaves a real answer in the opener, so the later two also show that
        // closing with nothing replaces it.
        const auto* answer = opener.result.As<FirstCouponFeedbackData>();
        EXPECT_EQ(answer != nullptr, std::string_view(leave) == "go") << leave;
        if (answer) {
            EXPECT_TRUE(answer->GoClicked());
        }
    }
}

// A choice beyond the number won drops the earliest; with none won, any choice is dropped at once.
TEST_F(Coupons, AChoiceHoldsNoMoreThanTheCouponsWon) {
    Show(eSelectCouponsUI, WinCoupons(2));
    for (const char* row : {"SelectCouponsScrollItem[0]", "SelectCouponsScrollItem[1]", "SelectCouponsScrollItem[2]"})
        Tap(row);
    EXPECT_EQ(TextOf("SelectCouponsUI/count"), "2/2");
    // Three taps with two won: row 0 was chosen first and is dropped as row 2 comes in, so the
    // count stays at 2/2.
    EXPECT_EQ(PropertyOf("SelectCouponsScrollItem[0]", "selected"), "false");
    Tap("SelectCouponsScrollItem[1]");
    EXPECT_EQ(TextOf("SelectCouponsUI/count"), "1/2");
    EXPECT_FALSE(CanTap("confirm"));
    Back();

    CouponRewardDetails none = WinCoupons(1);
    none.mCouponsCount = 0;
    Show(eSelectCouponsUI, none);
    // Nothing has been tapped yet, and the button is shut even though 0 of 0 are chosen. The tap
    // below opens it while its own choice is dropped.
    EXPECT_FALSE(CanTap("confirm"));
    Tap("SelectCouponsScrollItem[0]");
    EXPECT_EQ(TextOf("SelectCouponsUI/count"), "0/0");
    EXPECT_TRUE(CanTap("confirm"));
}

// While it comes the logo hides behind its spinner; one that cannot be had leaves the coupon's own picture.
TEST_F(Coupons, ALogoHidesBehindItsSpinnerAndAMissingOneShowsNoOtherMerchants) {
    server.AddRoute("/logo", [png = ui::Picture::Filled(16, 16, {1, 0, 0}).EncodePng()](const sandbox::HttpRequest&) {
        return sandbox::HttpResponse{.body = png};
    });
    const std::string logo = "CouponDetailsUI/logo", spinner = "CouponDetailsUI/logoSpinner";
    AdvanceCouponDetail coupon;
    coupon.mMerchantLogoUrl = server.PlainUrl() + "/logo";
    // Displayed without letting time pass, because the checks that follow need the moment before
    // the logo arrives.
    Host().DisplayUI(eCouponDetailsUI, coupon);
    EXPECT_FALSE(Find(logo).IsVisible());
    EXPECT_TRUE(Find(spinner).IsVisible());
    ASSERT_TRUE(RunUntil([&] { return Find(logo).IsVisible(); }));
    EXPECT_FALSE(Find(spinner).IsVisible());
    // The width of 16 marks the picture served above.
    EXPECT_EQ(Find<ui::Image>(logo).GetPicture().Width(), 16);
    Back();

    coupon.mMerchantLogoUrl = server.PlainUrl() + "/no-such-logo";
    Show(eCouponDetailsUI, coupon);
    ASSERT_TRUE(RunUntil([&] { return !Find(spinner).IsVisible(); }));
    EXPECT_TRUE(Find(logo).IsVisible());
    EXPECT_NE(Find<ui::Image>(logo).GetPicture().Width(), 16) << "the coupon's own picture, not the last logo";
}

TEST_F(Coupons, OnlyWebLinksAreOpened) {
    // None of these coupons has a code, so each tap goes for the link. The opened links add up
    // over all four passes, and just the last one may appear.
    for (const char* link : {"file:///etc/passwd", "market://details?id=x", "", "https://shop.example/offer"}) {
        AdvanceCouponDetail coupon;
        coupon.mAffiliatedURL = link;
        Show(eCouponDetailsUI, coupon);
        TapAndRest("redeem");
        Back();
    }
    EXPECT_EQ(openedLinks, std::vector<std::string>{"https://shop.example/offer"});
}

}  // namespace
}  // namespace wb::platform
