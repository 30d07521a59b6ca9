/*
 * Exercises the reward, special offer and promotion pop-ups through the screen stack, from the
 * payload they open with to what they show and report. A typical test signs in, shows a pop-up
 * with a hand-built or server-made payload, taps its buttons and then reads labels, opened links,
 * stored preferences or the result kept by the screen beneath. Observers registered with the host
 * record the events that the pop-ups put on the bus.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "engine/storage/Preferences.h"
#include "platform/client/features/games/GameRecords.h"
#include "platform/client/features/wallet/ReferralClient.h"
#include "platform/ui/payloads/DialogPayloads.h"
#include "platform/ui/payloads/MenuPayloads.h"
#include "platform/ui/payloads/RewardPayloads.h"
#include "tests/support/platform/PlatformTest.h"

namespace wb::platform {
namespace {

using Offers = test::PlatformTest;
using enum UserinterfaceType;

// Counts the install bonus claims heard on the bus; the test sets the count back to zero between
// cases.
struct BonusWitness : Tracked, IMirvoSDKEventObserver {
    void OnClaimInstallBonus() override { ++claims; }

    int claims = 0;
};

// The opener learns whether the reward was claimed; the bus hears of every claim but one of the occasion that wants
// no result.
TEST_F(Offers, TheRewardsPopUpTellsItsOpenerWhetherItWasClaimed) {
    SignIn();
    const auto witness = std::make_shared<BonusWitness>();
    Host().RegisterForMirvoSDKEvents(witness);
    // Makes the registry build the test's Opener for this type, which the dynamic_cast below
    // relies on; a reference cast to another class would throw.
    Stack().Registry().m_PredefinedUIs["eTokenConversion"] = "Opener";
    const struct {
        int id;
        const char* how;
        // Empty means that the opener gets no feedback at all, as opposed to feedback that says
        // not claimed.
        std::optional<bool> claimed;
        int claims;
    } cases[] = {{1, "claim", true, 1},
                 {1, "close", false, 0},
                 {2, "back", false, 0},
                 {60, "claim", std::nullopt, 0},
                 {60, "close", std::nullopt, 0}};
    for (const auto& each : cases) {
        SCOPED_TRACE(fmt::format("{} {}", each.id, each.how));
        Show(eTokenConversion);
        Show(eRewardUI, RewardUIData{.mID = each.id, .mLocalizedHeader = "Well done"});
        // One witness serves all the cases, so claims of an earlier one are wiped before the tap
        // that counts.
        witness->claims = 0;
        std::string_view(each.how) == "back" ? Back() : Tap(fmt::format("RewardsEarnedUI/{}", each.how));
        Rest();
        ASSERT_EQ(Top(), eTokenConversion);
        const Payload& result = dynamic_cast<test::Opener&>(*Stack().Find(eTokenConversion)).result;
        const auto* feedback = result.As<RewardEarnedFeedback>();
        // Row {2, "back"} expects feedback holding false, while {60, "claim"} expects no feedback;
        // comparing optionals keeps the two apart.
        EXPECT_EQ(feedback ? std::optional(feedback->IsClaimed()) : std::nullopt, each.claimed);
        // Without feedback this compares the id with itself and passes; the line above has dealt
        // with that case.
        EXPECT_EQ(feedback ? feedback->ID() : each.id, each.id);
        EXPECT_EQ(witness->claims, each.claims);
        // Clears the opener and its stored result before the next case puts up a new one.
        Stack().LeavePlatform();
    }
}

// The order of the cases matters: the first claims "splash", so the same id asked again is
// answered as already availed, with no rewards and an ok button instead of claim.
TEST_F(Offers, ASpecialOfferShowsItsRewardsOnlyOnce) {
    SignIn();
    const struct {
        const char* id;
        std::string header;
        int rewards;
        const char* button;
    } cases[] = {{"splash", "Monsoon gift", 3, "claim"},
                 {"splash", GetLocalizedString("already_availed_header"), 0, "ok"},
                 {"gone", GetLocalizedString("offer_expired_header"), 0, "ok"}};
    for (const auto& each : cases) {
        test::Answer<SpecialOfferServerResponse> offer;
        // The reply is written into offer when it arrives, so Settle has to come before value() is
        // called on it.
        SDK().Referrals().GetSpecialOfferDetails(each.id, offer);
        Settle();
        Show(UserinterfaceType::eSpecialOfferUI, offer.reply.value());
        EXPECT_EQ(TextOf("header"), each.header);
        EXPECT_EQ(Count("RewardEarnedDisplay"), each.rewards);
        Tap(each.button);
    }
}

// Only a 200 shows rewards, three at most; any answer but 201 and 404 keeps the offer's own words and its claim.
TEST_F(Offers, ASpecialOfferShowsAtMostThreeRewardsAndOnlyForA200) {
    SignIn();
    const struct {
        ServerStatusCode status;
        std::optional<int> rewards;
        int slots;
        bool claimable;
    } cases[] = {{ServerStatusCode::eOk, 1, 1, true},           {ServerStatusCode::eOk, 5, 3, true},
                 {ServerStatusCode::eOk, 0, 0, true},           {ServerStatusCode::eOk, std::nullopt, 0, true},
                 {ServerStatusCode::eUnAuthorized, 2, 0, true}, {ServerStatusCode::eAlreadyRegistered, 2, 0, false}};
    for (const auto& each : cases) {
        SCOPED_TRACE(fmt::format("status {}, {} rewards", static_cast<int>(each.status), each.rewards.value_or(-1)));
        SpecialOfferServerResponse offer;
        offer.mStatusCode = each.status;
        offer.mTitle = "Festival gift";
        offer.mDescription = "Three prizes for your first race today.";
        // No value leaves the reward list itself unset, which is a different input from a list of
        // length zero; both give no slots.
        if (each.rewards)
            offer.mOfferRewards.emplace(*each.rewards, SpecialOfferRewards{VirtualCurrency::eRallToken, 5});
        Show(eSpecialOfferUI, offer);
        EXPECT_EQ(Count("RewardEarnedDisplay"), each.slots);
        EXPECT_EQ(IsShown("SpecialOfferUI/claim"), each.claimable);
        EXPECT_EQ(IsShown("SpecialOfferUI/ok"), !each.claimable);
        EXPECT_EQ(TextOf("header"), each.claimable ? "Festival gift" : GetLocalizedString("already_availed_header"));
        // Uses the button that the case expects, since the other one is hidden.
        Tap(each.claimable ? "claim" : "ok");
        Rest();
    }
}

// The pop-up has four rows. An opening with an empty payload changes nothing; one with the integer that the stack
// passes for no payload hides the rows and keeps the texts.
TEST_F(Offers, TheRewardsPopUpKeepsWhatItShowedThroughAnEmptyOpening) {
    SignIn();
    const RewardItemData tokens{VirtualCurrency::eRallToken, 2.5, "Tokens"};
    const RewardItemData cash{VirtualCurrency::eCash, 10, "Cash"};
    Show(UserinterfaceType::eRewardUI, RewardUIData{.mID = 1,
                                                    .mLocalizedHeader = "Well done",
                                                    .mLocalizedBtnText = "Take it",
                                                    .mRewards = {tokens, cash, cash, cash, tokens}});
    const auto expectRows = [this](int rows) {
        ASSERT_EQ(Count("RewardEarnedDisplay"), rows);
        if (rows == 0) return;
        EXPECT_EQ(TextOf("RewardEarnedDisplay[0]/amount"), "2.5");
        EXPECT_EQ(TextOf("RewardEarnedDisplay[3]/amount"), "10");
        EXPECT_EQ(TextOf("RewardsEarnedUI/header"), "Well done");
    };
    // Five rewards were given but there are four rows, so the second tokens entry is dropped and
    // row 3 shows the cash of 10.
    expectRows(4);
    Tap("RewardsEarnedUI/claim");
    Rest();
    // An explicit empty payload, unlike the call without one further down, leaves the four rows
    // and their texts.
    Show(UserinterfaceType::eRewardUI, Payload());
    expectRows(4);
    Tap("RewardsEarnedUI/claim");
    Rest();
    Show(UserinterfaceType::eRewardUI);
    expectRows(0);
    EXPECT_EQ(TextOf("RewardsEarnedUI/claim"), "Take it");
}

TEST_F(Offers, ThePromotionOpensTheStoreAndStays) {
    SignIn();
    // Starts from 1, and the final read defaults to 1 as well, so the 0 found at the end must have
    // been stored in between.
    storage::prefs::SetInt("dontpromo", 1);
    Show(UserinterfaceType::ePromoUI, PromoUIData{"<b>{0}", "More games"});
    // Tag and placeholder come back unchanged: the header is not run through a formatter.
    EXPECT_EQ(TextOf("header"), "<b>{0}");
    Tap("download");
    EXPECT_EQ(openedLinks, std::vector{GetLocalizedString("rl_banner_url_promo_result")});
    Tap("close");
    Rest();
    EXPECT_FALSE(IsShown("PromoUI"));
    EXPECT_EQ(storage::prefs::GetInt("dontpromo", 1), 0);
}

/// Hears the promotion's impressions and link taps.
struct PromoWitness : Tracked, IMirvoSDKEventObserver {
    // Enum values are written as numbers, so "banner 1 -1 true" reads as screen type 1, panel -1,
    // promotion pop-up.
    void OnRallAppBannerImpression(UserinterfaceType inType, MainMenuPanel inPanel, bool isPromoUI) override {
        heard.push_back(fmt::format("banner {} {} {}", int(inType), int(inPanel), isPromoUI));
    }
    void OnPromoLinkClicked(UserinterfaceType inType, MainMenuPanel inPanel, bool isPromoUI) override {
        heard.push_back(fmt::format("link {} {} {}", int(inType), int(inPanel), isPromoUI));
    }

    std::vector<std::string> heard;
};

// Every opening is reported with the screen below it, the store address depends on that screen, and the bonus shown
// is the last first sign-in bonus of the latest quest list that has one.
TEST_F(Offers, ThePromotionLinksByItsOpenerAndShowsTheLastBonus) {
    storage::prefs::SetInt("pz_battlezone", 1);
    storage::prefs::SetInt("dontpromo", 1);
    SignIn({.welcomed = true});
    OpenPlatform();
    const auto witness = std::make_shared<PromoWitness>();
    Host().RegisterForMirvoSDKEvents(witness);
    ASSERT_EQ(Top(), eMainMenu);
    Host().DisplayUI(ePromoUI, PromoUIData{"Header", "Description"});
    Rest();
    Tap("PromoUI/download");
    EXPECT_EQ(openedLinks, std::vector{GetLocalizedString("rl_banner_url_promo_trn")});
    EXPECT_TRUE(IsShown("PromoUI"));

    const auto quests = [](std::vector<QuestInfo> inQuests) {
        QuestsDetailServerInfo details;
        details.mQuests = std::move(inQuests);
        return details;
    };
    // Two first sign-in bonuses, 50 and 75, with another quest between them: the later one, 75, is
    // shown.
    Host().OnQuestDetailUpdate.Raise(quests({{.mQuestType = QuestsType::eFirstLoginBonus, .mCount = 50},
                                             {.mQuestType = QuestsType::eCollectFreeToken, .mCount = 7},
                                             {.mQuestType = QuestsType::eFirstLoginBonus, .mCount = 75}}));
    EXPECT_EQ(TextOf("PromoUI/reward"), "75");
    // A list without such a bonus leaves the 75 in place.
    Host().OnQuestDetailUpdate.Raise(quests({{.mQuestType = QuestsType::eCollectFreeToken, .mCount = 7}}));
    EXPECT_EQ(TextOf("PromoUI/reward"), "75");
    Tap("PromoUI/close");
    Rest();
    EXPECT_EQ(storage::prefs::GetInt("dontpromo", 1), 0);

    // Puts the reward pop-up, type 20, beneath the promotion, so the link address and the reported
    // screen change.
    Show(eRewardUI);
    Host().DisplayUI(ePromoUI, PromoUIData{"Header", "Description"});
    Rest();
    Tap("PromoUI/download");
    EXPECT_EQ(openedLinks.back(), GetLocalizedString("rl_banner_url_promo_result"));
    EXPECT_THAT(witness->heard,
                testing::ElementsAre("banner 1 -1 true", "link 1 -1 true", "banner 20 -1 true", "link 20 -1 true"));
}

// The panel comes up from a screen's height below and goes back there, on whole units at every frame.
TEST_F(Offers, ThePromotionSlidesOnWholeUnits) {
    SignIn();
    Host().SetSDKVisibleStatus(true);
    Host().DisplayUI(UserinterfaceType::ePromoUI, PromoUIData{"Nice race", "More games"});
    const auto& panel = Find<ui::Widget>("PromoUI/panel");
    // Offsets below the resting place are negative, so the start is minus the screen's height.
    const float below = -Host().MainSDKRect().y;
    EXPECT_EQ(panel.Offset().y, below);
    const auto slide = [&](float inTo) {
        std::vector<float> heights;
        // Forty single frames have to be enough for the slide to end; each height is kept for the
        // checks that follow.
        for (int frame = 0; frame < 40; ++frame) {
            Frames(1);
            heights.push_back(panel.Offset().y);
        }
        EXPECT_EQ(heights.back(), inTo);
        // Guards against a jump: at least one frame has to be at neither end.
        EXPECT_TRUE(std::ranges::any_of(heights, [&](float y) { return y != below && y != 0; }));
        for (const float y : heights) EXPECT_EQ(y, std::round(y));
    };
    slide(0);
    Tap("close");
    slide(below);
}

// Nobody signs in here and the braces pass no payload, so each screen has to open with neither
// wallet nor profile to read from.
TEST_F(Offers, EveryScreenOpensAndClosesWithoutPayloadWalletOrProfile) {
    using enum UserinterfaceType;
    for (const auto type : {eTasksUI, eRewardUI, eReferAndEarnUI, eYoutuberSpecailCodeUI, ePromoUI, eSpecialOfferUI}) {
        Show(type, {});
        EXPECT_NE(Stack().Find(type), nullptr);
        // Empties the stack so that each screen opens on its own.
        Stack().LeavePlatform();
    }
}

}  // namespace
}  // namespace wb::platform
