#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "sandbox/server/core/World.h"

/// The money. A balance is the sum of its bookings, and an order is booked to a purse at most once, so whatever is
/// booked here may safely be asked for twice.
namespace wb::sandbox::ledger {

/// Hundredths of a rupee, a token or a ticket.
using Money = std::int64_t;

Money ToMoney(double amount);
double ToAmount(Money money);

inline constexpr std::string_view kBonus = "bonus";
inline constexpr std::string_view kDeposit = "deposit";
inline constexpr std::string_view kWinnings = "winnings";
inline constexpr std::string_view kTokens = "tokens";
inline constexpr std::string_view kTickets = "tickets";

/// Why money moves, in the wire's numbers.
struct Reason {
    int event;
    int type;          // 1 withdrawal, 2 deposit, 3 bonus, 4 winnings, 5 refund
    int counterparty;  // the source of a credit, the destination of a debit
};

inline constexpr Reason kTournamentEntry{1, 0, 10};
inline constexpr Reason kTournamentWin{2, 4, 1};
inline constexpr Reason kGift{3, 3, 19};
inline constexpr Reason kQuest{4, 3, 3};
inline constexpr Reason kFriendReferral{5, 3, 13};
inline constexpr Reason kTournamentRefund{6, 5, 7};
inline constexpr Reason kWithdrawal{7, 1, 2};
inline constexpr Reason kRegistration{8, 3, 18};
inline constexpr Reason kReferralBonus{11, 3, 13};
inline constexpr Reason kPaytmDeposit{13, 2, 2};
inline constexpr Reason kRazorpayDeposit{13, 2, 25};
inline constexpr Reason kDepositBonus{14, 3, 19};
inline constexpr Reason kChallengeEntry{15, 0, 20};
inline constexpr Reason kChallengeWin{16, 4, 21};
inline constexpr Reason kChallengeRefund{17, 5, 22};
inline constexpr Reason kMegaTournament{20, 0, 27};
inline constexpr Reason kTicketPurchase{21, 0, 28};
inline constexpr Reason kTournamentPlayed{22, 3, 29};
inline constexpr Reason kChallengePlayed{23, 3, 30};
inline constexpr Reason kOffer{24, 3, 31};

struct Order {
    std::string account;
    std::string id;
    Reason reason;
    int quest = 0;
};

Money Balance(World& world, std::string_view account, std::string_view purse);
bool IsBooked(World& world, const Order& order);

/// Books a credit or, when negative, a debit. Refuses with InsufficientFunds rather than overdraw the purse.
void Book(World& world, const Order& order, std::string_view purse, Money amount);

/// Credits one {"type", "count"}. Cash is winnings when it was won and bonus otherwise; goods, vouchers and coupons
/// are not money and are passed over.
void Reward(World& world, const Order& order, const json::Value& reward);
void RewardAll(World& world, const Order& order, const json::Value& rewards);

/// Takes the entry fee of a tournament or challenge: cash from the bonus up to its "bonus_cash", then from the deposit,
/// then from the winnings. Credits the tickets that come with the entry, for `ticketReason`.
void TakeEntryFee(World& world, const Order& order, const json::Value& contest, Reason ticketReason);

/// Returns what an order took to the purses that it came from, and takes back the tickets that came with it.
void Refund(World& world, std::string_view account, const std::string& orderId, Reason reason);

}  // namespace wb::sandbox::ledger
