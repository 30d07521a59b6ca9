/*
 * Takes pictures of the screens that reward players: tasks, referrals, special codes and offers.
 * Every test starts with a signed-in player whose wallet is filled, and each picture goes through
 * ShootBoth. Screens are fed in three ways: by a payload, by an event raised on the host once the
 * screen is open, or by a reply fetched from the server beforehand.
 */
#include "platform/client/core/account/ProfileRecords.h"
#include "platform/client/features/games/GameRecords.h"
#include "platform/client/features/wallet/ReferralClient.h"
#include "platform/ui/payloads/DialogPayloads.h"
#include "platform/ui/payloads/MenuPayloads.h"
#include "platform/ui/payloads/RewardPayloads.h"
#include "tests/support/platform/PlatformTest.h"

namespace wb::platform {
namespace {

using enum UserinterfaceType;

class EngagementGallery : public test::PlatformTest {
protected:
    void SetUp() override {
        PlatformTest::SetUp();
        // The wallet's amounts are fixed here, so the pictures do not depend on what a new account
        // is given.
        SignIn({.name = "Asha Verma", .wallet = {.deposit = 120, .winnings = 42.5, .tokens = 1350}});
    }

    // Rests once inside the callback, so each language is shot after the screen has settled, and
    // once more after both, before the next picture begins.
    void ShootBoth(const std::string& name, const std::function<void()>& show) {
        ShootInBothLanguages(name, [&] {
            show();
            Rest();
        });
        Rest();
    }
};

TEST_F(EngagementGallery, Tasks) {
    ShootBoth("TasksUI", [&] { Show(eTasksUI); });
    ShootBoth("RewardsEarnedUI", [&] {
        Show(eTasksUI);
        // When the screen has no claimTokens button, the claim button of the task at index 1 is
        // tapped instead, so the pop-up can still be reached.
        Tap(IsShown("claimTokens") ? "claimTokens" : "TaskScrollItem[1]/claim");
    });
    // The most rewards that the pop-up shows, with the widest amounts that the platform hands out.
    ShootBoth("RewardsEarnedUI-four", [&] {
        // Built inside the callback, so the header, description and button are looked up anew in
        // each language.
        Show(eRewardUI, RewardUIData{.mID = 3,
                                     .mLocalizedHeader = GetLocalizedString("first_install_header"),
                                     .mLocalizedDescription = GetLocalizedString("first_install_reward_desc"),
                                     .mLocalizedBtnText = GetLocalizedString("ok"),
                                     .mRewards = {{VirtualCurrency::eRallToken, 12500, "Tokens"},
                                                  {VirtualCurrency::eCash, 1999.5, "Cash"},
                                                  {VirtualCurrency::eGoldTicket, 10, "Tickets"},
                                                  {VirtualCurrency::eCoupons, 2, "Coupons"}}});
    });
    ShootBoth("TasksUI-waiting", [&] {
        Show(eTasksUI);
        RunFor(20);
    });
}

TEST_F(EngagementGallery, ReferAndEarn) {
    // A copy, so the numbers set below leave the host's own profile as it is.
    PlayerProfileInfo profile = *Host().PlayerProfile();
    // Takes profile by reference, so one function serves both pictures: the second call sees the
    // programme's fields set in between. The event comes after Show, because a screen that is not
    // yet open could not receive it.
    const auto show = [&] {
        Show(eReferAndEarnUI);
        Host().OnPlayerProfileDetailUpdate.Raise(&profile);
    };
    profile.mTotalReferralCount = 6;
    profile.mCurrentReferralCount = 4;
    profile.mReferralCashEarned = 50;
    ShootBoth("ReferAndEarnUI", show);

    // The first picture is done by now; these fields turn the same screen into its programme form,
    // on top of the six referrals set above.
    profile.mIsYoutuber = true;
    profile.mYoutuberCode = "PZASHA";
    profile.mYoutuberReferralCount = 62;
    profile.mYoutuberCash = 250;
    profile.mYoutuberProgramEndTime = std::to_string(server.Now());
    ShootBoth("ReferAndEarnUI-programme", show);
}

TEST_F(EngagementGallery, SpecialCode) {
    // Both codes take this path, PZWRONG to the error and PZANANYA to the success, and the screen
    // is opened anew each time.
    const auto enter = [&](std::string_view code) {
        // With the reward claimed already, the code is accepted in both languages.
        Show(eYoutuberSpecailCodeUI, MainMenuData{.mHasClaimedReward = true});
        Type("code", code);
        Tap("submit");
    };
    ShootBoth("YoutubeSpecialCodeUI", [&] { Show(eYoutuberSpecailCodeUI); });
    ShootBoth("YoutubeSpecialCodeUI-error", [&] { enter("PZWRONG"); });
    ShootBoth("YoutubeSpecialCodeUI-success", [&] { enter("PZANANYA"); });
}

TEST_F(EngagementGallery, Offers) {
    ShootBoth("PromoUI", [&] {
        Show(ePromoUI, PromoUIData{GetLocalizedString("promo_header_game"), GetLocalizedString("promo_desc_game")});
        // Raised after the screen is open, so that the 25 in cash reaches it as an update.
        QuestsDetailServerInfo quests;
        quests.mQuests = {{QuestsType::eFirstLoginBonus, VirtualCurrency::eCash, 25}};
        Host().OnQuestDetailUpdate.Raise(quests);
    });
    for (const char* name : {"SpecialOfferUI", "SpecialOfferUI-used"}) {
        // The offer is fetched once for each name, outside the callback, so both languages show
        // the same reply: two requests in all, where fetching inside would make four. Settle must
        // come before the reply is read, since value() needs one to be there.
        test::Answer<SpecialOfferServerResponse> offer;
        SDK().Referrals().GetSpecialOfferDetails("splash", offer);
        Settle();
        ShootBoth(name, [&] { Show(eSpecialOfferUI, offer.reply.value()); });
    }
}

}  // namespace
}  // namespace wb::platform
