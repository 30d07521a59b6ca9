/*
 * Fills a row with a tier's reward, wording and progress. ReferAndEarnUI reuses rows, so each
 * update sets both the tick and the progress item.
 */
#include "platform/screens/engagement/referrals/ReferralRewardInfoScrollElement.h"

#include "platform/client/core/config/SDKSettings.h"
#include "platform/ui/Screen.h"

namespace wb::platform {
namespace {

constexpr std::string_view mCuurencyTextFormat = "<size=40><voffset=0.3em>{0} </voffset></size>{1}";

/// Its "{0}" is the tier's count.
std::string DescriptionFormat(bool isSpecial, bool isStages) {
    const SDKSettings& settings = SDK().MirvoSDKSettings();
    // Stages are tested first, so isSpecial has no effect on their wording.
    if (isStages) return FormatLocalized("u_stages", settings.YoutubePrizePercentage());
    if (settings.ReferralBonusCreditOnRegistration()) {
        return GetLocalizedString(isSpecial ? "u_refer_one_friend_only" : "refer_one_friend_only");
    }
    return GetLocalizedString(isSpecial ? "u_refer_one_friend" : "refer_one_friend");
}

}  // namespace

void ReferralRewardInfoScrollElement::UpdateData(const ReferralRewards& inTier, std::int64_t inCurrent, bool isSpecial,
                                                 bool isStages) {
    const ui::View view = GetView();
    const int needed = inTier.ReferralCount();
    view.Label("reward").SetText(text::Format(mCuurencyTextFormat, "₹", inTier.RewardCount()));
    view.Label("description").SetText(text::Format(DescriptionFormat(isSpecial, isStages), needed));

    view.Label("count").SetText(text::Format("{0}/{1}", inCurrent, needed));
    const bool isReached = inCurrent >= needed;
    view.Item("tick").SetVisible(isReached);
    // This visibility is also the row's state: IsReferralProgressBarActive reads it to find the
    // tier to scroll to.
    view.Item("progress").SetVisible(!isReached);
    // 3 of 5 fills 0.6 of the bar. The lower bound of 1 rules out a division by zero, and a
    // reached tier leaves the hidden bar alone.
    if (!isReached) view.Bar("bar").SetFill(static_cast<float>(inCurrent) / static_cast<float>(std::max(needed, 1)));
}

}  // namespace wb::platform
