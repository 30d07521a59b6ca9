/*
 * Holds the data of challenges between two players, from the template through the match to the
 * result and the history. A shared player base carries the common members, and explicit
 * constructors turn a match player into a result row and back. Records that travel as JSON bind
 * their members to keys in Fields, which serves reading and writing alike, while the history entry
 * and the active challenge combine such records and define no Fields. The active challenge is what
 * ContestClient holds during a race.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/codec/OrderedMap.h"
#include "platform/client/core/ValueTypes.h"
#include "platform/client/features/GamePlayInfo.h"

namespace wb::platform {

// A forward declaration is enough here, since the constructor that reads the profile is defined in
// the source file.
struct PlayerProfileInfo;

enum class ChallengeType {
    eNone = 0,
    e1v1 = 1,
    eBattleZone1v1 = 2,  ///< Sent from a personal chat.
};

// Zero is what an empty-braced member starts with, so a record whose status was never set reads as
// eNone, not as a real outcome.
enum class ChallengeState {
    eNone = 0,
    eStarted = 1,
    eRefund = 2,
    eWon = 3,
    eOverNoRefund = 4,
    eTie = 5,
    eCancelled = 6,
    eDeclined = 7,
    eBothJoined = 8,
    eTimeOut = 9,
};

enum class PlayerChallengeStatus { eNone = 0, eJoined = 1, eStarted = 2, eCompleted = 3, eQuit = 4 };

/// A challenge template: the terms on which two players meet.
struct ChallengeDetails {
    std::string mName;
    std::string mGameID;
    // The enum needs its namespace here, because the accessor of the same name hides it inside
    // this struct.
    platform::ChallengeType mChallengeType{};
    int mMaxParticipants = 0;
    VirtualCurrency mEntryType{};
    double mEntryCount = 0;
    VirtualCurrency mRewardType{};
    double mRewardCount = 0;
    std::string mTemplateID;
    int mMaxBonusCash = 0;
    bool mTargetted = false;
    std::string mCategory;
    bool mIsSpecial = false;
    std::string mLabel;
    VirtualCurrency mTicketCredit{};

    // The keys are the JSON contract and often differ from the member names, so a member can be
    // renamed freely but a key cannot. Changing a key here changes it for both reading and
    // writing.
    void Fields(json::Visitor& field) {
        field("name", mName);
        field("game", mGameID);
        field("type", mChallengeType);
        field("m_cnt", mMaxParticipants);
        field("entry_type", mEntryType);
        field("entry", mEntryCount);
        field("r_type", mRewardType);
        field("reward", mRewardCount);
        field("id", mTemplateID);
        field("bonus_cash", mMaxBonusCash);
        field("targeted", mTargetted);
        field("category", mCategory);
        field("is_special", mIsSpecial);
        field("label", mLabel);
        field("tickets", mTicketCredit);
    }

    const std::string& ChallengeName() const { return mName; }
    const std::string& GameID() const { return mGameID; }
    platform::ChallengeType ChallengeType() const { return mChallengeType; }
    int MaxParticipantCount() const { return mMaxParticipants; }
    VirtualCurrency EntryType() const { return mEntryType; }
    double EntryCount() const { return mEntryCount; }
    VirtualCurrency RewardType() const { return mRewardType; }
    double RewardCount() const { return mRewardCount; }
    const std::string& ChallengeTemplateID() const { return mTemplateID; }
    int BonusCashLimit() const { return mMaxBonusCash; }
    bool Targetted() const { return mTargetted; }
    const std::string& Category() const { return mCategory; }
    bool IsSpecial() const { return mIsSpecial; }
    const std::string& Label() const { return mLabel; }
    VirtualCurrency TicketCredit() const { return mTicketCredit; }

    std::string GetStringForChallengeType() const {
        // Only the plain kind has a label; a challenge from a personal chat and an unset type both
        // give an empty string, so the caller must cope with no text.
        return mChallengeType == platform::ChallengeType::e1v1 ? "1 vs 1" : "";
    }
};

/// What every record of a player in a challenge holds.
struct ChallengePlayer {
    // The struct has no constructors, so it can be filled in braces by position. The profile
    // constructor relies on this order for the first five members; swapping two of the strings
    // would still compile and mix up their values.
    std::string mAccountId;
    std::string mPicHash;
    std::string mPicUrl;
    std::string mName;
    bool mProVersionUser = false;
    PlayerChallengeStatus mState{};
    std::int64_t mScore = 0;

    void Fields(json::Visitor& field) {
        field("account_id", mAccountId);
        field("pic_hash", mPicHash);
        field("pic_url", mPicUrl);
        field("name", mName);
        field("pro", mProVersionUser);
        field("state", mState);
        field("score", mScore);
    }

    const std::string& AccountId() const { return mAccountId; }
    const std::string& PicHash() const { return mPicHash; }
    const std::string& PicUrl() const { return mPicUrl; }
    const std::string& Name() const { return mName; }
    bool ProVersionUser() const { return mProVersionUser; }
    PlayerChallengeStatus ChallengeStatus() const { return mState; }
    std::int64_t Score() const { return mScore; }
};

/// One player of a match or of a challenge in the history.
struct ChallengerDetailsServerResponse : ChallengePlayer {
    // Declaring the other constructors removes the implicit default one, which is needed to create
    // an empty record before Fields fills it.
    ChallengerDetailsServerResponse() = default;
    ChallengerDetailsServerResponse(const PlayerProfileInfo& inProfile, std::string inAccountId);
    /// From a row of a result, or from values: `ChallengerDetailsServerResponse({.mAccountId = id, .mName = name})`.
    explicit ChallengerDetailsServerResponse(const ChallengePlayer& inPlayer) : ChallengePlayer(inPlayer) {}

    // Both converting constructors fill just the shared part, so this stays empty until it is read
    // from JSON or assigned.
    std::string mTimeStamp;  // when the score was set

    void Fields(json::Visitor& field) {
        // Fields is not virtual: this one hides the base version and must call it, or the shared
        // members would be lost. The call comes first, so "time" follows the shared keys.
        ChallengePlayer::Fields(field);
        field("time", mTimeStamp);
    }

    const std::string& TimeStamp() const { return mTimeStamp; }
};

/// One row of a challenge's result.
struct ChallengeSubmitScoreLeaderboardResponse : ChallengePlayer {
    ChallengeSubmitScoreLeaderboardResponse() = default;
    /// A row for a player who has yet to race: it takes neither the score nor the badge.
    explicit ChallengeSubmitScoreLeaderboardResponse(const ChallengerDetailsServerResponse& inPlayer);

    std::string mRoomID;
    std::int64_t mLevel = 0;
    std::int64_t mDuration = 0;  // seconds

    /// The result's own key order, which is not that of the other player records.
    void Fields(json::Visitor& field) {
        // The shared members are listed again instead of calling the base version, so a member
        // added to the base must be added here as well.
        field("rid", mRoomID);
        field("account_id", mAccountId);
        field("score", mScore);
        field("lev", mLevel);
        field("dur", mDuration);
        field("pic_url", mPicUrl);
        field("pic_hash", mPicHash);
        field("pro", mProVersionUser);
        field("name", mName);
        field("state", mState);
    }

    const std::string& RoomID() const { return mRoomID; }
    std::int64_t Level() const { return mLevel; }
    std::int64_t Duration() const { return mDuration; }
};

template <class Player>
using PlayersById = OrderedMap<std::string, Player>;

template <class Player>
std::vector<Player> InOrder(const PlayersById<Player>& inPlayers) {
    // The ids are dropped and the players are copied in the order in which the map walks them, so
    // later changes to the result do not reach the map.
    std::vector<Player> players;
    for (const auto& [id, player] : inPlayers) players.push_back(player);
    return players;
}

/// One challenge that the player has played.
struct ChallengeHistory {
    PlayersById<ChallengerDetailsServerResponse> mPlayers;
    // The JSON calls this plain "id", but the accessor hands it out as the template's id; the
    // single match is told apart by the room id.
    std::string mChallengeID;
    std::string mRoomID;
    ChallengeState mState{};

    void Fields(json::Visitor& field) {
        field("players", mPlayers);
        field("id", mChallengeID);
        field("rid", mRoomID);
        field("g_status", mState);
    }

    const std::string& ChallengeTemplateID() const { return mChallengeID; }
    const std::string& RoomID() const { return mRoomID; }
    ChallengeState ChallengeStatus() const { return mState; }
    // Builds a new list on each call. Keep the result in a variable when looping by iterator,
    // since the begin of one call and the end of another belong to different lists.
    std::vector<ChallengerDetailsServerResponse> Players() const { return InOrder(mPlayers); }
};

/// The same with the template that it was played under.
struct ChallengeHistoryCustomDetails {
    ChallengeDetails mChallengeDetails;
    ChallengeHistory mChallengeHistory;

    const ChallengeDetails& ChallengeData() const { return mChallengeDetails; }
    const ChallengeHistory& ChallengeHistoryData() const { return mChallengeHistory; }
};

/// One page of those.
struct ChallengeHistoryCompleteDetails : ServerBasicData {
    // Its size is that of this page, so it can be smaller than the count: a page of 20 may belong
    // to a history of 57.
    std::vector<ChallengeHistoryCustomDetails> mChallenges;
    int mCount = 0;  // of the whole history

    const std::vector<ChallengeHistoryCustomDetails>& History() const { return mChallenges; }
    int Count() const { return mCount; }
};

/// The challenge that is being played.
struct ChallengeInfo {
    ChallengeDetails mChallengeDetails;
    std::string mRoomID;
    // May be absent, so check it before use; the accessor returns the optional itself, not a
    // record with defaults.
    std::optional<ChallengeSubmitScoreLeaderboardResponse> mChallengeSubmitScoreLeaderboardResponse;  // the opponent's
    // Replays the opponent's race through the score lookups of GamePlayInfo. The namespace is
    // needed because the accessor below has the type's name.
    std::optional<platform::GamePlayInfo> mGamePlayInfo;                                              // the opponent's
    // The opponent's identity is held apart from the two optionals above, so it can be shown even
    // when neither is filled.
    std::string mOpponentName;
    std::string mOpponentAccountId;
    std::string mOpponentProfilePicHash;
    std::string mOpponentProfilePicUrl;

    const ChallengeDetails& ChallengeDet() const { return mChallengeDetails; }
    const std::string& RoomID() const { return mRoomID; }
    const std::optional<ChallengeSubmitScoreLeaderboardResponse>& ChallengeSubmitScoreResponse() const {
        return mChallengeSubmitScoreLeaderboardResponse;
    }
    const std::optional<platform::GamePlayInfo>& GamePlayInfo() const { return mGamePlayInfo; }
    const std::string& OpponentName() const { return mOpponentName; }
    const std::string& OpponentAccountId() const { return mOpponentAccountId; }
    const std::string& OpponentProfilePicHash() const { return mOpponentProfilePicHash; }
    const std::string& OpponentProfilePicUrl() const { return mOpponentProfilePicUrl; }
};

/// Raised by the room clients for connection and opponent events.
struct ConnectionStatusEventArg {
    // Starts as false, so an event raised without setting it reports a negative status.
    bool Status = false;
};

}  // namespace wb::platform
