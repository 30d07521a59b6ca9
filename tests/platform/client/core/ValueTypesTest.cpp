/*
 * Pins two rules of plain value types: how won rewards sort, and which keys a request body writes.
 * No client or server is needed, so these are bare gtest cases.
 */
#include <algorithm>
#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "engine/codec/Record.h"
#include "platform/client/core/ValueTypes.h"

namespace wb::platform {
namespace {

using enum VirtualCurrency;

// NaN compares false with every number, so a plain less-than on amounts would break the strict
// weak ordering that sorting requires. The sorter has to place it: the eCash amounts 5, NAN, 2
// come out as NAN, 2, 5.
TEST(ValueTypes, RewardsSortByKindThenAmountWithNotANumberFirst) {
    std::vector<WonReward> rewards{{eCash, 5}, {eGoldTicket, 900}, {eCash, NAN},
                                   {eCash, 2}, {eNone, 1},         {eGoldTicket, 3}};
    std::ranges::stable_sort(rewards, WonRewardSorter());
    const std::vector<std::pair<VirtualCurrency, double>> expected{{eNone, 1},   {eGoldTicket, 3}, {eGoldTicket, 900},
                                                                   {eCash, NAN}, {eCash, 2},       {eCash, 5}};
    ASSERT_EQ(rewards.size(), expected.size());
    for (std::size_t i = 0; i < rewards.size(); ++i) {
        EXPECT_EQ(rewards[i].RewardType(), expected[i].first) << i;
        // NaN is not equal to itself, so EXPECT_EQ would fail on a correct result.
        if (std::isnan(expected[i].second))
            EXPECT_TRUE(std::isnan(rewards[i].Amount())) << i;
        else
            EXPECT_EQ(rewards[i].Amount(), expected[i].second) << i;
    }
    // An element must not sort before its equal, and that includes two NaN amounts.
    EXPECT_FALSE(WonRewardSorter()({eCash, NAN}, {eCash, NAN}));
}

TEST(ValueTypes, ABodyWithoutAChecksumLeavesTheKeyOut) {
    EXPECT_EQ(json::Serialize(PlayerGamesRequestInfo{.mAccountId = "a1", .mGameId = "g7"}),
              R"({"account_id":"a1","game_id":"g7"})");
    EXPECT_EQ(json::Serialize(PlayerGamesRequestInfo{.mAccountId = "a1", .mGameId = "g7", .mChecksum = "c0"}),
              R"({"account_id":"a1","game_id":"g7","checksum":"c0"})");
}

}  // namespace
}  // namespace wb::platform
