/*
 * Pins the labels that GetRange gives to counts, mostly at the edges of its ranges.
 */
#include "game/shell/analytics/FlurryInterface.h"

#include <gtest/gtest.h>

namespace wb::game {
namespace {

TEST(FlurryInterface, BucketsACount) {
    // -3 and 4 come back as plain numbers, while 5 opens the first range. 500000 still closes its
    // own.
    const std::pair<int, std::string> cases[] = {{-3, "-3"},
                                                 {4, "4"},
                                                 {5, "5 to 10"},
                                                 {11, "11 to 20"},
                                                 {500'000, "100001 to 500000"},
                                                 {500'001, "Greater than 500001"}};
    for (const auto& [count, bucket] : cases) EXPECT_EQ(FlurryInterface::GetRange(count), bucket);
}

}  // namespace
}  // namespace wb::game
