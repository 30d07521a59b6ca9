#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/client/core/ValueTypes.h"

namespace wb::platform {

enum class TransactionType {
    eNone = 0,
    eWithdrawal = 1,
    eDeposit = 2,
    eBonus = 3,
    eWinnings = 4,
    eRefund = 5,
};

enum class TransactionStatus { eFailed = 0, eAccepted = 1, eWating = 2 };

/// What caused a transaction.
enum class TransactionEvent {
    eNone = 0,
    eTournamentEntry = 1,
    eTournamentWin = 2,
    eDailyBonus = 3,
    eQuestCompletion = 4,
    eFriendReferral = 5,
    eTournamentRefund = 6,
    eWithdrawal = 7,
    eRegistrationBonus = 8,
    eVersionUpgrade = 9,
    eAppInstallBonus = 10,
    eReferralBonus = 11,
    eCashRefund = 12,
    eCashDeposite = 13,
    eCashInBonus = 14,
    eChallengeEntry = 15,
    eChallengeWin = 16,
    eChallengeRefund = 17,
    eYoutuberProgram = 18,
    eYoutuberProgramTournaments = 19,
    eMegaTournaments = 20,
    eTicketPurchase = 21,
    eTournamentPlayed = 22,
    eChallengePlayed = 23,
    eDeeplinkOffer = 24,
    eBonusCashExpire = 25,
};

/// Where money came from or went to.
enum class TransactionSource {
    eNone = 0,
    eTournamentWin = 1,
    ePaytm = 2,
    eQuestComplete = 3,
    eCashWinning = 4,
    eCashBonus = 5,
    eCashDeposite = 6,
    eTournamentRefund = 7,
    eUPI = 8,
    eBankTransfer = 9,
    eTournamentEntry = 10,
    eTokenEntry = 11,
    eTicketEntry = 12,
    eReferral = 13,
    eCreditCard = 14,
    eDebitCard = 15,
    eNetBanking = 16,
    eInstall = 17,
    eRegistration = 18,
    eDepositeBonus = 19,
    eChallengeEntry = 20,
    eChallengeWin = 21,
    eChallengeRefund = 22,
    eYoutuberProgram = 23,
    eYoutuberProgramTournaments = 24,
    eRazorPay = 25,
    eTournamentCoupons = 26,
    eMegaTournament = 27,
    eTicketDeposite = 28,
    eTournamentPlayed = 29,
    eChallengePlayed = 30,
    eDeeplinkOffer = 31,
    eBonusCashExpire = 32,
};

/// The key of the source's name; empty for a value that has none.
std::string_view TextKeyOf(TransactionSource inSource);

/// One entry of the history.
struct TransactionBasicInfo {
    TransactionEvent mEvent{};
    std::string mAppName;
    QuestsType mQuestId{};
    double mAmount = 0;
    std::int64_t mTimeStamp = 0;  // Unix seconds
    platform::TransactionSource mSource{};
    platform::TransactionSource mDestination{};
    std::string mTransactionId;
    platform::TransactionType mType{};
    platform::TransactionStatus mStatus{};

    void Fields(json::Visitor& field) {
        field("event", mEvent);
        field("app", mAppName);
        field("quest_id", mQuestId);
        field("amount", mAmount);
        field("date", mTimeStamp);
        field("source", mSource);
        field("dest", mDestination);
        field("tid", mTransactionId);
        field("type", mType);
        field("status", mStatus);
    }

    TransactionEvent Event() const { return mEvent; }
    const std::string& AppName() const { return mAppName; }
    QuestsType QuestId() const { return mQuestId; }
    double Amount() const { return mAmount; }
    std::int64_t TransactionTimeStamp() const { return mTimeStamp; }
    platform::TransactionSource TransactionSource() const { return mSource; }
    platform::TransactionSource TransactionDestination() const { return mDestination; }
    const std::string& TransactionId() const { return mTransactionId; }
    platform::TransactionType TransactionType() const { return mType; }
    platform::TransactionStatus TransactionStatus() const { return mStatus; }

    /// Empty for a value that has no text.
    std::string_view GetTransactionStatusTextKey() const;
    std::string_view GetTransactionSourceTextKey() const { return TextKeyOf(mSource); }
};

struct TransactionAdvanceInfo : TransactionBasicInfo {
    VirtualCurrency mCurrency{};

    void Fields(json::Visitor& field) {
        TransactionBasicInfo::Fields(field);
        field("currency", mCurrency);
    }

    VirtualCurrency Currency() const { return mCurrency; }
};

struct TransactionHistroyServerInfo : ServerBasicData {
    std::vector<TransactionBasicInfo> mHistory;
    int mCount = 0;  // of all pages

    void Fields(json::Visitor& field) override {
        ServerBasicData::Fields(field);
        field("history", mHistory);
        field("count", mCount);
    }

    const std::vector<TransactionBasicInfo>& History() const { return mHistory; }
    int Count() const { return mCount; }
};

struct TransactionDetailsServerInfo : ServerBasicData {
    std::optional<TransactionAdvanceInfo> mDetails;

    void Fields(json::Visitor& field) override {
        ServerBasicData::Fields(field);
        field("details", mDetails);
    }

    const std::optional<TransactionAdvanceInfo>& Details() const { return mDetails; }
};

/// What a claim has added to the wallet.
struct AdditiveWalletBalanceServerInfo : ServerBasicData {
    VirtualCurrency mCurrency{};
    std::int64_t mAmount = 0;
    std::int64_t mTokenRefillTime = 0;

    void Fields(json::Visitor& field) override {
        ServerBasicData::Fields(field);
        field("currency", mCurrency);
        field("amount", mAmount);
        field("t_fill", mTokenRefillTime);
    }

    VirtualCurrency Currency() const { return mCurrency; }
    std::int64_t Amount() const { return mAmount; }
    std::int64_t TokenRefillTime() const { return mTokenRefillTime; }
};

struct TransactionEventRequest : ClientRequestData {
    std::string mAccountId;
    TransactionEvent mEvent{};
    QuestsType mQuestId{};
    std::int64_t mTokenCollectionDuration = 0;

    void Fields(json::Visitor& field) {
        field("account_id", mAccountId);
        field("event", mEvent);
        field("quest_id", mQuestId);
        field("t_fill_dur", mTokenCollectionDuration);
    }
};

struct TransactionRequest : ClientRequestData {
    std::string mAccountId;
    std::string mTransactionId;
    VirtualCurrency mCurrency{};
    std::int64_t mPage = 0;
    std::int64_t mCount = 0;

    void Fields(json::Visitor& field) {
        field("account_id", mAccountId);
        field("tid", mTransactionId);
        field("type", mCurrency);
        field("page", mPage);
        field("count", mCount);
    }
};

struct TokenToTicketConversionData : ClientRequestData {
    std::string mAccountId;
    std::string mGameId;
    VirtualCurrency mTicketType{};
    float mTokenCount = 0;

    void Fields(json::Visitor& field) {
        field("account_id", mAccountId);
        field("game_id", mGameId);
        field("ticket_type", mTicketType);
        field("t_count", mTokenCount);
    }
};

}  // namespace wb::platform
