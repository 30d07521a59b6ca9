/*
 * Carries leaderboard pages, tournament history and static details between JSON and C++, along
 * with requests that ask for them. A record lists its keys in Fields for a json::Visitor, and a
 * derived record visits its base first so that the inherited keys are handled too. The key strings
 * are the contract with the server, so a member may be renamed but its key may not. Accessors for
 * strings and lists hand out references into the record, which therefore has to outlive them.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/client/core/ValueTypes.h"
#include "platform/client/features/GamePlayInfo.h"
#include "platform/client/features/tournaments/TournamentRecords.h"

namespace wb::platform {

struct LeaderboardElement {
    std::string mId;
    std::string mName;
    std::string mPicHash;
    std::string mPicUrl;
    std::int64_t mRank = 0;
    std::int64_t mScore = 0;
    bool mFakeEntry = false;  // made up by the server
    bool mProVersionUser = false;
    // Kept and visited like the other fields, though Official() does not report it.
    bool mOfficial = false;

    void Fields(json::Visitor& field) {
        field("fake", mFakeEntry);
        field("user", mId);
        field("name", mName);
        field("pic_hash", mPicHash);
        field("pic_url", mPicUrl);
        field("rank", mRank);
        field("score", mScore);
        field("pro", mProVersionUser);
        field("official", mOfficial);
    }

    const std::string& PlayerAccountId() const { return mId; }
    const std::string& PlayerName() const { return mName; }
    const std::string& ProfilePicHash() const { return mPicHash; }
    const std::string& ProfilePicUrl() const { return mPicUrl; }
    std::int64_t Rank() const { return mRank; }
    std::int64_t Score() const { return mScore; }
    bool Fake() const { return mFakeEntry; }
    bool ProVersionUser() const { return mProVersionUser; }
    /// Leaderboards never show the badge, whatever the server says.
    bool Official() const { return false; }
};

struct LeaderboardElementWinners : LeaderboardElement {
    std::vector<WonReward> mWonRewards;

    // Hides the base version, which is not virtual: visited as a plain LeaderboardElement, a row
    // would lose its won_rewards.
    void Fields(json::Visitor& field) {
        LeaderboardElement::Fields(field);
        field("won_rewards", mWonRewards);
    }

    const std::vector<WonReward>& WonRewards() const { return mWonRewards; }
};

// One reply shape for both kinds of row. Rows are stored by value as Element, so the Fields of
// that exact type is the one that applies.
template <class Element>
struct LeaderboardPage : ServerBasicData {
    int mCount = 0;                                    // of the whole leaderboard
    std::optional<std::vector<Element>> mLeaderboard;  // none when the reply has no list

    void Fields(json::Visitor& field) override {
        ServerBasicData::Fields(field);
        field("count", mCount);
        field("leaderboard", mLeaderboard);
    }

    int Count() const { return mCount; }
    bool HasLeaderboard() const { return mLeaderboard.has_value(); }
    // A missing list and an empty one look the same here; HasLeaderboard() tells them apart. The
    // static empty vector keeps the returned reference valid when there is no list.
    const std::vector<Element>& Leaderboard() const {
        static const std::vector<Element> kNone;
        return mLeaderboard ? *mLeaderboard : kNone;
    }
};

using TournamentLeaderboard = LeaderboardPage<LeaderboardElement>;
using TournamentLeaderboardWinners = LeaderboardPage<LeaderboardElementWinners>;

struct FirstCashTournamentServerResponse : ServerBasicData {
    std::vector<TournamentStaticDetails> mDetails;

    void Fields(json::Visitor& field) override {
        ServerBasicData::Fields(field);
        field("trn_details", mDetails);
    }

    const std::vector<TournamentStaticDetails>& TournamentsStaticDetails() const { return mDetails; }
};

struct TournamentsHistoryServerDetails : ServerBasicData {
    std::vector<TournamentHistoryDetail> mTournaments;

    void Fields(json::Visitor& field) override {
        ServerBasicData::Fields(field);
        field("history", mTournaments);
    }

    const std::vector<TournamentHistoryDetail>& Tournaments() const { return mTournaments; }
};

struct TournamentRequestInfo : PlayerGamesRequestInfo {
    std::string mTournamentId;

    void Fields(json::Visitor& field) {
        PlayerGamesRequestInfo::Fields(field);
        field("tid", mTournamentId);
    }
};

// Says where the caller stands both by page and by the last row it holds. A caller whose list ends
// at rank 40 with three rows of score 900 sends prev_rank 40, prev_score 900 and prev_entries 3;
// the number of equal scores marks a place inside a tie, which the score alone leaves open.
struct TournamentLeaderboardRequestInfo : TournamentRequestInfo {
    std::int64_t mScore = 0;
    int mPage = 0;
    int mCount = 0;              // rows per page
    std::int64_t mPrevRank = 0;  // of the last row that the caller has
    std::int64_t mPrevScore = 0;
    std::int64_t mPrevScoreTotalEntries = 0;  // rows that the caller has with that score
    double mTotalSeconds = 0;
    std::int64_t mLevelNo = 0;
    std::int64_t mGameStartTimestamp = 0;
    std::int64_t mGameEndTimestamp = 0;
    // None is kept apart from a GamePlayInfo with default values.
    std::optional<GamePlayInfo> mPlayInfo;

    void Fields(json::Visitor& field) {
        TournamentRequestInfo::Fields(field);
        field("score", mScore);
        field("page", mPage);
        field("count", mCount);
        field("prev_rank", mPrevRank);
        field("prev_score", mPrevScore);
        field("prev_entries", mPrevScoreTotalEntries);
        field("dur", mTotalSeconds);
        field("level", mLevelNo);
        field("game_start_ts", mGameStartTimestamp);
        field("game_end_ts", mGameEndTimestamp);
        field("play_details", mPlayInfo);
    }
};

struct TournamentHistoryRequestInfo : PlayerGamesRequestInfo {
    int mPageIndex = 0;
    int mCountPerPage = 0;
    // An empty list is a value of its own, so it does not stand for the whole history.
    std::optional<std::vector<std::string>> mTids;  // none: the whole history

    void Fields(json::Visitor& field) {
        PlayerGamesRequestInfo::Fields(field);
        field("page", mPageIndex);
        field("count", mCountPerPage);
        field("t_ids", mTids);
    }
};

}  // namespace wb::platform
