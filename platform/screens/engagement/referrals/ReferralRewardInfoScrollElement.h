#pragma once

#include <cstdint>

#include "engine/ui/View.h"

namespace wb::platform {

struct ReferralRewards;

/// One tier of referrals, or one prize stage of the referral programme, with the player's progress on it.
class ReferralRewardInfoScrollElement : public ui::Controller {
public:
    /// `inCurrent` counts referrals, or for a stage rupees.
    void UpdateData(const ReferralRewards& inTier, std::int64_t inCurrent, bool isSpecial, bool isStages);

    /// The tier is not reached yet.
    bool IsReferralProgressBarActive() const { return GetView().Item("progress").IsVisible(); }
};

}  // namespace wb::platform
