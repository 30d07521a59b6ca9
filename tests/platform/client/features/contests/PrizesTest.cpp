/*
 * Checks how tournament prizes are looked up, grouped, totalled and shared out, and how tournament
 * records are joined and written. Reward tables are shared between the held details and the
 * records joined from them, and some readers sort them in place, so the order of calls within a
 * test decides what later lines see. The pooled cases reckon prizes from entry fees instead of a
 * fixed table.
 */
#include <gmock/gmock.h>

#include "platform/client/core/config/SettingsTables.h"
#include "platform/client/features/tournaments/PooledPrizes.h"
#include "platform/client/features/tournaments/TournamentRecords.h"

namespace wb::platform {
namespace {

using enum VirtualCurrency;

// In these texts a reward of type 4 is eCash and 8 is eRealWorldGoodie, while a row of type 0 wins
// nothing.
TournamentBasicDetails Tournament(std::string_view text) {
    return json::Deserialize<TournamentBasicDetails>(text);
}

/// "1-1:100 2-5:50+1"
std::string Table(const std::vector<TournamentCombinedRewardDistribution>& groups) {
    std::vector<std::string> rows;
    for (const auto& group : groups) {
        std::vector<double> amounts;
        for (const WonReward& reward : group.WonRewards()) amounts.push_back(reward.Amount());
        rows.push_back(fmt::format("{}-{}:{}", group.MinRange(), group.MaxRange(), fmt::join(amounts, "+")));
    }
    return fmt::format("{}", fmt::join(rows, " "));
}

TEST(Prizes, LooksRanksUpInATableWithAGap) {
    const auto tournament = Tournament(R"({"reward": [
        {"min": 10, "max": 20, "type": 8, "count": 1, "item_desc": "Cap"},
        {"min": 1, "max": 1, "type": 4, "count": 100},
        {"min": 2, "max": 5, "type": 4, "count": 50, "item_desc": "Fifty"}]})");
    // The rows cover 1, 2-5 and 10-20. Rank 7 lies in the gap: it wins nothing, yet the name of
    // the row before it is still given.
    const struct {
        int rank;
        VirtualCurrency type;
        double amount;
        const char* name;
    } cases[] = {{0, eNone, 0, ""},
                 {1, eCash, 100, ""},
                 {3, eCash, 50, "Fifty"},
                 {7, eNone, 0, "Fifty"},
                 {20, eRealWorldGoodie, 1, "Cap"},
                 {21, eNone, 0, ""}};
    for (const auto& [rank, type, amount, name] : cases) {
        SCOPED_TRACE(rank);
        EXPECT_EQ(tournament.WonType(rank), type);
        EXPECT_EQ(tournament.WonAmount(rank), amount);
        EXPECT_EQ(tournament.WonPrizeName(rank), name);
        EXPECT_EQ(tournament.SpecialWonType(rank), eNone);
    }
    // 100 for rank 1 and 4 times 50 for ranks 2-5; the cap is of another kind and is not added.
    EXPECT_EQ(tournament.PrizePool(), "300");

    // The first row that holds a rank decides, even when it gives nothing and a later row would.
    const auto covered = Tournament(R"({"reward": [
        {"min": 3, "max": 10, "type": 4, "count": 5}, {"min": 1, "max": 5, "type": 0, "count": 7}]})");
    // Ordered by first rank, the 1-5 row of type 0 stands ahead of 3-10, so it decides rank 4;
    // rank 6 lies in 3-10 alone.
    EXPECT_THAT(covered.GetWonRewards(4), testing::IsEmpty());
    EXPECT_THAT(covered.GetWonRewards(6), testing::SizeIs(1));
}

TEST(Prizes, GroupsRanksOverBothTablesHoweverManyPlacesThereAre) {
    // Both the number of places and the last rank are huge, so grouping has to go by row bounds; a
    // walk over single ranks would take billions of steps.
    auto tournament = Tournament(R"({"m_cnt": 9000000000000000000,
        "reward": [{"min": 1, "max": 1, "type": 4, "count": 100}, {"min": 2, "max": 5, "type": 4, "count": 50},
                   {"min": 6, "max": 8, "type": 4, "count": 50}, {"min": 9, "max": 9, "type": 0, "count": 7},
                   {"min": 10, "max": 2147483647, "type": 2, "count": 5}],
        "s_reward": [{"min": 1, "max": 3, "type": 64, "count": 1, "tier": 2}]})");
    // The special row splits 2-5 after rank 3, and what is left joins 6-8 as both pay 50. Rank 9
    // wins nothing and appears in no group.
    EXPECT_EQ(Table(tournament.CombineRewardsAndSpecialRewards()), "1-1:100+1 2-3:50+1 4-8:50 10-2147483647:5");
    EXPECT_THAT(tournament.GetCombineRewards(9), testing::IsEmpty());

    tournament.mTotalParticipatesCount = 6;
    EXPECT_EQ(Table(tournament.CombineRewardsAndSpecialRewards()), "1-1:100+1 2-3:50+1 4-6:50");
    tournament.mTotalParticipatesCount = 0;
    EXPECT_EQ(Table(tournament.CombineRewardsAndSpecialRewards()), "");

    // A rank joins the first group with its prizes even across another group, so the two overlap.
    const auto apart = Tournament(R"({"m_cnt": 3, "reward": [{"min": 1, "max": 1, "type": 4, "count": 100},
        {"min": 2, "max": 2, "type": 4, "count": 50}, {"min": 3, "max": 3, "type": 4, "count": 100}]})");
    EXPECT_EQ(Table(apart.CombineRewardsAndSpecialRewards()), "1-3:100 2-2:50");
}

TEST(Prizes, SumsPoolsAndShares) {
    const auto vouchers = Tournament(R"({"m_cnt": 200,
        "reward": [{"min": 1, "max": 10, "type": 16, "count": 1.25}, {"min": 11, "max": 30, "type": 32, "count": 1}],
        "s_reward": [{"min": 1, "max": 1, "type": 8}]})");
    // 10 * 1.25 + 20 * 1 = 32.5: types 16 and 32 count into one pool, and the special row stays
    // out.
    EXPECT_EQ(vouchers.PrizePool(), "32.5");
    // 30 of 200 places are 15 percent, put under 16 for both voucher rows. One place is 0.5
    // percent, cut to 0 and so not written.
    EXPECT_EQ(json::Serialize(vouchers.GetDistributionPercentageInfo()), R"([{"count":15,"type":16},{"type":8}])");
    EXPECT_EQ(Tournament(R"({"reward": [{"min": 1, "max": 1, "type": 8, "item_desc": "Phone"}]})").PrizePool(),
              "Phone");
    EXPECT_EQ(Tournament("{}").PrizePool(), "0");
    const auto tenths = Tournament(R"({"reward": [{"min": 1, "max": 1, "type": 4, "count": 0.1},
        {"min": 2, "max": 2, "type": 4, "count": 0.2}]})");
    EXPECT_EQ(tenths.PrizePool(), "0.3") << "fifteen significant digits";
}

TEST(Prizes, PoolAndSharesTakeTheTableAsSentUntilItIsReadSorted) {
    // The goods row has the smallest first rank, so the pool is goods, named by whichever row stands first.
    auto goods = Tournament(R"({"m_cnt": 200, "reward": [
        {"min": 11, "max": 30, "type": 4, "count": 5, "item_desc": "Cash prize"},
        {"min": 1, "max": 1, "type": 8, "count": 1, "item_desc": "Phone"},
        {"min": 2, "max": 10, "type": 4, "count": 10}]})");
    EXPECT_EQ(goods.PrizePoolType(), eRealWorldGoodie);
    EXPECT_EQ(goods.PrizePool(), "Cash prize");
    // 20 + 9 cash places of 200 are 14.5 percent, cut to 14; the entries follow the rows as sent.
    EXPECT_EQ(json::Serialize(goods.GetDistributionPercentageInfo()), R"([{"count":14,"type":4},{"type":8}])");
    EXPECT_EQ(goods.WonPrizeName(1), "Phone");
    EXPECT_EQ(goods.PrizePool(), "Cash prize");

    // What a rank wins is read through the sorting reader, as is the table a screen lists.
    EXPECT_THAT(goods.GetWonRewards(1), testing::SizeIs(1));
    EXPECT_EQ(goods.PrizePool(), "Phone");
    EXPECT_EQ(json::Serialize(goods.GetDistributionPercentageInfo()), R"([{"type":8},{"count":14,"type":4}])");
    EXPECT_EQ(goods.RewardDistribution().back().MinRange(), 11);
}

TEST(Prizes, AJoinedRecordOrdersTheTablesOfTheDetailsItWasJoinedFrom) {
    const auto held = json::Deserialize<TournamentStaticDetails>(R"({"m_cnt": 50, "reward": [
        {"min": 11, "max": 30, "type": 4, "count": 5, "item_desc": "Cash prize"},
        {"min": 1, "max": 1, "type": 8, "count": 1, "item_desc": "Phone"}],
        "s_reward": [{"min": 5, "max": 5, "type": 2}, {"min": 2, "max": 2, "type": 2}]})");
    const TournamentDynamicDetail dynamic{};
    const TournamentBasicDetails first(&held, &dynamic);

    // Each part brings only its own keys; what is missing stays at its default.
    const auto named = json::Deserialize<TournamentStaticDetails>(R"({"id": "t1", "name": "Old", "p_cnt": 9})");
    // Name and participant count come from the dynamic part alone, so the "Old" and 9 in the
    // static text do not show.
    const TournamentBasicDetails withoutDynamic(&named, nullptr);
    EXPECT_EQ(withoutDynamic.Id(), "t1");
    EXPECT_EQ(withoutDynamic.Name(), "");
    EXPECT_EQ(withoutDynamic.CurrentParticipatesCount(), 0);
    const TournamentDynamicDetail live{
        .mId = "t1", .mName = "New", .mCurrentParticipatesCount = 4, .mRegistered = true};
    EXPECT_EQ(TournamentBasicDetails(&named, &live).Name(), "New");
    // The other way round, the id stays empty though the live part has one, and the pattern and
    // threshold keep their defaults of -1 and 3600.
    const TournamentBasicDetails withoutStatic(nullptr, &live);
    EXPECT_EQ(withoutStatic.Id(), "");
    EXPECT_EQ(withoutStatic.PatternId(), -1);
    EXPECT_EQ(withoutStatic.RegistrationEndThreshold(), 3600);
    EXPECT_TRUE(withoutStatic.Registered());
    const RewardTable& sorted = first.RewardDistribution();
    EXPECT_EQ(&first.RewardDistribution(), &sorted) << "the same table each time";
    EXPECT_EQ(held.RewardDistribution().front().MinRange(), 1) << "the held details see the order too";
    EXPECT_EQ(held.SpecialRewardDistribution().front().MinRange(), 5);

    // A later join takes the table as the first one left it; a fresh reply brings a table of its own.
    const TournamentBasicDetails second(&held, &dynamic);
    EXPECT_EQ(second.PrizePool(), "Phone");
    // Joining alone leaves the special table unsorted; the copy below orders it, in the storage
    // shared with the held details.
    EXPECT_EQ(held.SpecialRewardDistribution().front().MinRange(), 5);
    const TournamentBasicDetails copy = second;
    EXPECT_EQ(held.SpecialRewardDistribution().front().MinRange(), 2) << "a copy orders the special table";
    EXPECT_TRUE(copy.mSpecialRewardDistribution.IsSharedWith(held.mSpecialRewardDistribution));
    const TournamentHistoryDetail history(3, second, 100);
    EXPECT_EQ(held.SpecialRewardDistribution().front().MinRange(), 2) << "a history record orders the special table";
    const auto reread = json::Deserialize<TournamentStaticDetails>(json::Serialize(held));
    EXPECT_EQ(reread.RewardDistribution().size(), 2u);
    EXPECT_EQ(held.RewardDistribution().front().MinRange(), 1);
}

TEST(TournamentRecords, AHistoryRowPlaysAgainAsEntered) {
    const auto row = json::Deserialize<TournamentHistoryDetail>(R"({"id": "t9", "name": "Sprint", "start": 1000,
        "dur": 600, "deadline": 60, "bonus_cash": 5, "is_special": true, "label": "HOT", "l_cnt": 3, "m_cnt": 20,
        "p_cnt": 7, "pattern_id": 0, "rewarded": true, "refund": true, "rank": 2, "score": 40,
        "reward": [{"min": 3, "max": 5, "type": 4, "count": 1}, {"min": 1, "max": 2, "type": 4, "count": 9}]})");
    // The new record is registered though the row's text does not say so. Rewarded and refund
    // carry over, while the deadline, bonus cash, special flag, label and l_cnt do not.
    const TournamentBasicDetails again(row);
    EXPECT_TRUE(again.Registered());
    EXPECT_TRUE(again.Rewarded());
    EXPECT_TRUE(again.Refund());
    EXPECT_EQ(again.RegisterationDeadline(), 0);
    EXPECT_EQ(again.BonusCashLimit(), 0);
    EXPECT_FALSE(again.SpecialTournament());
    EXPECT_EQ(again.FlashLabelText(), "");
    EXPECT_EQ(again.MinimumParticipantCount(), 0);
    EXPECT_EQ(again.PatternId(), 0);
    EXPECT_EQ(row.TournamentBasicDetails::RewardDistribution().front().MinRange(), 1) << "the row's table is sorted";

    // The joined record writes its keys in its own order; a pattern of 0 is written, and so are the thresholds.
    EXPECT_EQ(json::Serialize(again),
              R"({"id":"t9","pattern_id":0,"name":"Sprint","start":1000,"dur":600,"m_cnt":20,"p_cnt":7,)"
              R"("reward":[{"max":2,"min":1,"count":9,"type":4},{"max":5,"min":3,"count":1,"type":4}],)"
              R"("registered":true,"rewarded":true,"refund":true,"reg_threshold":3600,"end_threshold":3600})");

    // A static part as the cache keeps it: no pattern is left out, and a threshold of 0 comes back as 0.
    TournamentStaticDetails part;
    EXPECT_EQ(json::Serialize(part), R"({"reg_threshold":3600,"end_threshold":3600})");
    // The zero has to be written out: left out, it would come back as 3600.
    part.mTrnEndThreshold = 0;
    const auto reread = json::Deserialize<TournamentStaticDetails>(json::Serialize(part));
    EXPECT_EQ(reread.PatternId(), -1);
    EXPECT_EQ(reread.TournamentEndThreshold(), 0);
}

class Pooled : public testing::Test {
protected:
    // The shares go into the third entry. Each one is a part of the pool, then the fraction of the
    // winners at which its ranks end.
    PooledPrizes At(int participants, std::vector<RankDistrubution> shares) const {
        return {mTournament, participants, {{}, {}, {3, std::move(shares)}}};
    }

    // With 100 players, entries of 10 make 1000, and the 10 percent fee leaves 900; w_per lets 50
    // of the 100 win.
    TournamentBasicDetails mTournament =
        Tournament(R"({"type": 2, "entry": 10, "m_cnt": 100, "t_fee": 10, "w_per": 50})");
};

TEST_F(Pooled, MatchesTablesWorkedOutByHand) {
    const PooledPrizes steep = At(100, {{0.3f, 0.02f}, {0.3f, 0.2f}, {0.4f, 1}});
    // 0.02 * 50 winners ends the first stage at rank 1, which takes 0.3 * 900 = 270. The next 270
    // goes to ranks 2-10, 30 each, and 360 to the last 40 ranks, 9 each.
    EXPECT_EQ(Table(steep.Stages()), "1-1:270 2-10:30 11-50:9");
    EXPECT_EQ(steep.Total(), 900);
    EXPECT_EQ(steep.PercentageOfWinners(), 50);
    EXPECT_EQ(steep.CashForRank(7), 30);
    EXPECT_EQ(steep.CashForRank(51), 0);

    const std::vector<RankDistrubution> flat = {{0.5f, 0.1f}, {0.3f, 0.4f}, {0.2f, 1}};
    // Players beyond the 100 places add nothing, so the pool stays at 900: 450 / 5, 270 / 15 and
    // 180 / 30. The 50 winners are then 1 percent of 5000.
    EXPECT_EQ(Table(At(5000, flat).Stages()), "1-5:90 6-20:18 21-50:6");
    EXPECT_EQ(At(5000, flat).PercentageOfWinners(), 1) << "of the players given, not of the places";
    // One entry leaves 9, and its parts 4.5, 2.7 and 1.8 come out as 5, 3 and 2.
    EXPECT_EQ(Table(At(0, flat).Stages()), "1-1:5 2-2:3 3-3:2") << "reckoned as one player";
    EXPECT_EQ(Table(At(7, flat).Stages()), "1-1:32 2-2:19 3-3:13");
    // Two stages of 0.25 * 63 = 15.75 both come to 16, and equal neighbours are merged into 2-3.
    EXPECT_EQ(Table(At(7, {{0.5f, 0.1f}, {0.25f, 0.4f}, {0.25f, 1}}).Stages()), "1-1:32 2-3:16");
}

TEST_F(Pooled, SurvivesTablesThatDoNotMatch) {
    // Without shares, or without players, the percentage is 0.
    EXPECT_EQ(PooledPrizes(mTournament, 10, {}).PercentageOfWinners(), 0);
    EXPECT_EQ(At(0, {{1, 1}}).PercentageOfWinners(), 0);
    // The table names nine stages but one share is given: it alone fills the result, 90 over 5
    // winners.
    mTournament.mStageInfo = RewardTable{{.mMaxRange = 100, .mMinRange = 1, .mCount = 9}};
    EXPECT_EQ(Table(At(10, {{1, 1}}).Stages()), "1-5:18");
    mTournament.mStageInfo = RewardTable{{.mMaxRange = 100, .mMinRange = 1, .mCount = 3.9}};
    // The fraction is dropped, not rounded: 3.9 gives 3.
    EXPECT_EQ(mTournament.GetNumberOfStagesForTournament(10), 3);
}

TEST(TournamentRecords, ListsEnteredThenOpenThenFull) {
    const auto list = json::Deserialize<TournamentsDetails>(R"({"tournaments": [
        {"id": "A", "p_cnt": 5, "m_cnt": 10}, {"id": "E"}, {"id": "B", "registered": true},
        {"id": "C", "p_cnt": 10, "m_cnt": 10}, {"id": "D", "p_cnt": 2, "m_cnt": 3}]})");
    std::string order;
    for (const auto& tournament : list.Tournaments()) order += tournament.Id();
    // B is entered, A and D have places left, E and C have none; within each kind the sent order
    // is kept.
    EXPECT_EQ(order, "BADEC") << "no places at all counts as full";
}

}  // namespace
}  // namespace wb::platform
