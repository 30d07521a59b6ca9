#include "engine/storage/Preferences.h"
#include "platform/client/features/wallet/ReferralClient.h"
#include "platform/ui/payloads/DialogPayloads.h"
#include "tests/support/platform/PlatformTest.h"

namespace wb::platform {
namespace {

using Offers = test::PlatformTest;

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
        SDK().Referrals().GetSpecialOfferDetails(each.id, offer);
        Settle();
        Show(UserinterfaceType::eSpecialOfferUI, offer.reply.value());
        EXPECT_EQ(TextOf("header"), each.header);
        EXPECT_EQ(Count("RewardEarnedDisplay"), each.rewards);
        Tap(each.button);
    }
}

TEST_F(Offers, ThePromotionOpensTheStoreAndStays) {
    SignIn();
    storage::prefs::SetInt("dontpromo", 1);
    Show(UserinterfaceType::ePromoUI, PromoUIData{"<b>{0}", "More games"});
    EXPECT_EQ(TextOf("header"), "<b>{0}");
    Tap("download");
    EXPECT_EQ(openedLinks, std::vector{GetLocalizedString("rl_banner_url_promo_result")});
    Tap("close");
    Rest();
    EXPECT_FALSE(IsShown("PromoUI"));
    EXPECT_EQ(storage::prefs::GetInt("dontpromo", 1), 0);
}

TEST_F(Offers, EveryScreenOpensAndClosesWithoutPayloadWalletOrProfile) {
    using enum UserinterfaceType;
    for (const auto type : {eTasksUI, eRewardUI, eReferAndEarnUI, eYoutuberSpecailCodeUI, ePromoUI, eSpecialOfferUI}) {
        Show(type, {});
        EXPECT_NE(Stack().Find(type), nullptr);
        Stack().LeavePlatform();
    }
}

}  // namespace
}  // namespace wb::platform
