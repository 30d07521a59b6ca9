/*
 * Plain data for the rewards pop-up: one record carries the texts and the list of rewards in, the
 * other carries the answer out. Both hold an id, by which an answer can be matched to its
 * occasion.
 */
#pragma once

#include <string>
#include <vector>

#include "platform/client/core/ValueTypes.h"

namespace wb::platform {

struct RewardItemData {
    VirtualCurrency mRewardType{};
    // A double, so fractional amounts fit.
    double mRewardCount = 0;
    std::string mRewardName;  // already translated

    VirtualCurrency RewardType() const { return mRewardType; }
    double RewardAmount() const { return mRewardCount; }
    const std::string& RewardName() const { return mRewardName; }
};

/// The rewards pop-up's texts, already translated, and the opener's own id for the occasion.
struct RewardUIData {
    int mID = 0;
    std::string mLocalizedHeader;
    std::string mLocalizedDescription;
    std::string mLocalizedBtnText;
    std::vector<RewardItemData> mRewards;

    int ID() const { return mID; }
    const std::string& LocalizedHeader() const { return mLocalizedHeader; }
    const std::string& LocalizedDescription() const { return mLocalizedDescription; }
    const std::string& LocalizedBtnText() const { return mLocalizedBtnText; }
    // Refers into this object, so the list must be copied if it is to outlive the payload.
    const std::vector<RewardItemData>& Rewards() const { return mRewards; }
};

struct RewardEarnedFeedback {
    // False until set, so a default-made answer reads as unclaimed.
    bool mIsClaimed = false;
    int mID = 0;

    bool IsClaimed() const { return mIsClaimed; }
    int ID() const { return mID; }
};

}  // namespace wb::platform
