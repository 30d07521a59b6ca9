#pragma once

#include <cmath>
#include <cstdint>
#include <string>

#include "platform/client/core/request/ServerBasicData.h"

namespace wb::platform {

/// A currency or a kind of prize.
enum class VirtualCurrency {
    eNone = 0,
    eGoldTicket = 1,
    eRallToken = 2,
    eCash = 4,
    eRealWorldGoodie = 8,
    eAmazonVoucher = 16,
    ePaytmVoucher = 32,
    eCoupons = 64,
};

enum class BanType {
    eNone = 0,
    eChatBanProposed = 1,
    eGameBanProposed = 2,
    eTemporaryChatBan = 3,
    eTemporaryGameBan = 4,
    ePermanentChatBan = 5,
    ePermanentGameBan = 6,
    eChatReportBan = 7,
    eWithdrawBan = 8,
};

inline bool IsGameBan(BanType inBan) {
    return inBan == BanType::eTemporaryGameBan || inBan == BanType::ePermanentGameBan;
}

inline bool IsChatBan(BanType inBan) {
    return inBan == BanType::eTemporaryChatBan || inBan == BanType::ePermanentChatBan;
}

/// How far the check of the player's identity has come.
enum class KYCStatus {
    eNotSubmitted = 0,
    eInProcessing = 1,
    eAccepted = 2,
    eRejected = 3,
    eBlocked = 4,
    eReSubmitted = 6,
    eIntermediateAccepted = 7,
    eIntermediateReject = 8,
    eIntermediateBan = 9,
    eVideoKYCInitiated = 10,
    eVideoKYCAccepted = 11,
    eVideoKYCRejected = 12,
    eVideoKYCForcedRejected = 13,
};

enum class TournamentType {
    eNone = 0,
    eTournaments = 1,       ///< A fixed reward table.
    ePooledTournament = 2,  ///< The prize pool grows with the entries.
    eLeagues = 4,
    eStandAChanceTournament = 8,
    eMegaTournament = 16,  ///< Entry may need gold tickets.
};

enum class QuestsType {
    eNone = 0,
    eAddProfilePic = 1,
    eAddName = 2,
    eAddGender = 3,
    eAddDOB = 4,
    eAddState = 5,
    eCollectFreeToken = 6,
    eWatchAd = 7,
    eReferAFriend = 8,
    eDailyTask = 9,
    eAchievement = 10,
    eFirstLoginBonus = 11,
    eVersionUpgradeBonus = 12,
};

enum class Gender { eNone = 0, eMale = 1, eFemale = 2, eOthers = 3 };

enum class ZodiacSign {
    eAries,
    eTaurus,
    eGemini,
    eCancer,
    eLeo,
    eVirgo,
    eLibra,
    eScorpio,
    eSagittarius,
    eCapricorn,
    eAquarius,
    ePisces
};

/// The screens are listed by the user interface; the client only stores their numbers.
enum class UserinterfaceType : std::int8_t;

/// One prize that a rank wins or that a player has won.
struct WonReward {
    VirtualCurrency mRewardType{};
    double mAmount = 0;
    std::string mItemPrize;
    int mTier = 0;
    int mCouponPartner = 0;

    void Fields(json::Visitor& field) {
        field("type", mRewardType);
        field("count", mAmount);
        field("item_desc", mItemPrize);
        field("tier", mTier);
        field("c_ptnr", mCouponPartner);
    }

    VirtualCurrency RewardType() const { return mRewardType; }
    double Amount() const { return mAmount; }
    const std::string& PrizeName() const { return mItemPrize; }
    int Tier() const { return mTier; }
    int CouponPartner() const { return mCouponPartner; }

    bool operator==(const WonReward&) const = default;
};

/// Orders rewards by kind, then by amount; an amount that is not a number comes first.
struct WonRewardSorter {
    bool operator()(const WonReward& a, const WonReward& b) const {
        if (a.mRewardType != b.mRewardType) return a.mRewardType < b.mRewardType;
        return std::isnan(a.mAmount) ? !std::isnan(b.mAmount) : a.mAmount < b.mAmount;
    }
};

/// The body of most requests: who asks, for which game, and the checksum of what the client already holds.
struct PlayerGamesRequestInfo : ClientRequestData {
    std::string mAccountId;
    std::string mGameId;
    std::string mChecksum;

    void Fields(json::Visitor& field) {
        field("account_id", mAccountId);
        field("game_id", mGameId);
        field("checksum", mChecksum);
    }
};

struct BasicGameRequestData : ClientRequestData {
    std::string mAccountId;
    std::string mGameId;

    void Fields(json::Visitor& field) {
        field("account_id", mAccountId);
        field("game_id", mGameId);
    }
};

}  // namespace wb::platform
