/*
 * Carries the wallet part of a server reply from JSON into plain fields and adds it up by
 * currency. WalletBalanceServerInfo reads the common reply fields and then the balance under
 * "details", while IWalletInfo lets a reader reach the balance without knowing which reply type
 * brought it. The balance is optional at that level, so a reader has to test it before use.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "platform/client/core/ValueTypes.h"

namespace wb::platform {

/// The player's money, and what else the server sends along with every balance.
struct WalletBalanceInfo {
    double mCashBonus = 0;    // pays entries but cannot be withdrawn
    double mCashWinning = 0;  // the part that can be withdrawn
    double mCashDeposit = 0;
    double mToken = 0;
    double mGoldTicket = 0;
    std::int64_t mLastClaimTime = 0;  // of the free tokens
    // The type is qualified because the accessor BanType() below takes the same name inside this
    // struct; mKYCStatus has the same need.
    platform::BanType mBanType{};
    std::string mBanTimeStamp;
    platform::KYCStatus mKYCStatus{};
    std::string mPhoneNo;                  // with a two-digit country prefix
    std::optional<std::string> mChatTime;  // of the newest message for the player, absent when there is none
    std::optional<std::string> mStrangerChatTime;
    int mActiveReceivedChallenges = 0;
    std::int64_t mWithdraw = 0;

    // The quoted names are the wire format: a member can be renamed freely, a key only together
    // with the server.
    void Fields(json::Visitor& field) {
        field("cash_b", mCashBonus);
        field("cash_w", mCashWinning);
        field("cash_d", mCashDeposit);
        field("token", mToken);
        field("g_tickets", mGoldTicket);
        field("t_fill", mLastClaimTime);
        field("ban", mBanType);
        field("ban_at", mBanTimeStamp);
        field("kyc_status", mKYCStatus);
        field("phone", mPhoneNo);
        field("c_time", mChatTime);
        field("cb_time", mStrangerChatTime);
        field("cp_cnt", mActiveReceivedChallenges);
        field("withdrawals", mWithdraw);
    }

    double BonusCash() const { return mCashBonus; }
    double CashWinning() const { return mCashWinning; }
    double CashDeposit() const { return mCashDeposit; }
    double GoldTicket() const { return mGoldTicket; }
    std::int64_t LastClaimTime() const { return mLastClaimTime; }
    platform::BanType BanType() const { return mBanType; }
    const std::string& BanTimeStamp() const { return mBanTimeStamp; }
    platform::KYCStatus KYCStatus() const { return mKYCStatus; }
    const std::string& PhoneNo() const { return mPhoneNo; }
    const std::optional<std::string>& ChatTime() const { return mChatTime; }
    const std::optional<std::string>& StrangerChatTime() const { return mStrangerChatTime; }
    int ActiveReceivedChallenges() const { return mActiveReceivedChallenges; }
    std::int64_t TotalWithdrawals() const { return mWithdraw; }

    // Cash is the sum of its three parts: bonus 5, deposit 20 and winnings 10 give 35, though only
    // the 10 can be withdrawn. A currency without a case gives 0, which looks the same as an empty
    // balance.
    double GetBalance(VirtualCurrency inCurrency) const {
        switch (inCurrency) {
            case VirtualCurrency::eGoldTicket: return mGoldTicket;
            case VirtualCurrency::eRallToken: return mToken;
            case VirtualCurrency::eCash: return mCashBonus + mCashDeposit + mCashWinning;
            default: return 0;
        }
    }
};

struct IWalletInfo {
    virtual ~IWalletInfo() = default;
    virtual const std::optional<WalletBalanceInfo>& WalletInfo() const = 0;
};

struct WalletBalanceServerInfo : ServerBasicData, IWalletInfo {
    std::optional<WalletBalanceInfo> mDetails;

    void Fields(json::Visitor& field) override {
        ServerBasicData::Fields(field);
        field("details", mDetails);
    }

    // The reference points into this reply, so it must not be kept longer than the reply itself.
    const std::optional<WalletBalanceInfo>& WalletInfo() const override { return mDetails; }
};

}  // namespace wb::platform
