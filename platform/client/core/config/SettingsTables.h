/*
 * Defines the small records that make up the settings tables, each tying its members to JSON keys
 * in one Fields method that a visitor walks. Tables nest by nesting records, as countries hold
 * states and ticket amounts hold tickets per currency. The members are public because lookups
 * select a key column by pointer to member; the accessors merely mirror them. Optional lists are
 * used where a missing list and an empty one mean different things.
 */
#pragma once

#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "platform/client/core/ValueTypes.h"

// The rows of the tables in SDKSettings. Their texts are keys of the language table.
namespace wb::platform {

// Zero is eNone, so a value-initialised member starts out as "no permission" rather than as a real
// one.
enum class PermissionType { eNone = 0, ePhoneContacts = 1 };

// Here eNone has a meaning of its own: it marks the row of general rules. A row whose mode is left
// at its initial value therefore counts as general.
enum class TransactionMode { eNone = 0, ePayTm = 1 };

// GetLocalNotificationCateogry also returns eNone for an id that it cannot find, so a row with a
// real purpose should carry one of the other values.
enum class LocalNotificationCateogry {
    eNone = 0,
    eComeback = 1,
    eTournamentReminder = 2,
    eTournamentEndReminder = 3,
    eTournamentEnded = 4,
};

struct ReferralRewards {
    int mReferralCount = 0;  // referrals needed
    VirtualCurrency mCurrencyType{};
    int mRewardCount = 0;

    void Fields(json::Visitor& field) {
        // The keys here and in the other Fields methods are the names used in the JSON. Members
        // can be renamed freely, but a changed key no longer matches the data.
        field("r_count", mReferralCount);
        field("type", mCurrencyType);
        field("reward_count", mRewardCount);
    }

    int ReferralCount() const { return mReferralCount; }
    VirtualCurrency CurrencyType() const { return mCurrencyType; }
    int RewardCount() const { return mRewardCount; }
};

struct TicketDetails {
    VirtualCurrency mTicketType{};
    // A float, so a row can grant a fraction of a ticket; rounding is left to whoever uses the
    // count.
    float mTicketCount = 0;

    void Fields(json::Visitor& field) {
        field("type", mTicketType);
        field("cnt", mTicketCount);
    }

    VirtualCurrency TicketType() const { return mTicketType; }
    float TicketCount() const { return mTicketCount; }
};

/// The tickets that come with an amount of at least `mAmount`.
struct TicketDistrubutionDetials {
    // Lower bound, inclusive: an amount equal to it already earns the row. There is no upper
    // bound, as the next larger row takes over by being found first.
    double mAmount = 0;
    // One entry per currency. A currency without an entry earns 0 tickets, and the search does not
    // fall back to a smaller row.
    std::vector<TicketDetails> mTickets;

    void Fields(json::Visitor& field) {
        field("amt", mAmount);
        field("tick", mTickets);
    }

    double Amount() const { return mAmount; }
    const std::vector<TicketDetails>& Tickets() const { return mTickets; }
};

struct StateInfo {
    std::string mState;
    std::vector<std::string> mCities;

    void Fields(json::Visitor& field) {
        field("state_name", mState);
        field("cities", mCities);
    }

    const std::string& State() const { return mState; }
    const std::vector<std::string>& Cities() const { return mCities; }
};

struct CountryInfo {
    // Compared without regard to case when states are looked up, but shown as it was received.
    std::string mCountry;
    std::vector<StateInfo> mStates;

    void Fields(json::Visitor& field) {
        field("country_name", mCountry);
        field("states", mStates);
    }

    const std::string& Country() const { return mCountry; }
    const std::vector<StateInfo>& States() const { return mStates; }
    // Collects the names alone, without the cities, into a new list in the order of mStates; empty
    // for a country without states.
    std::vector<std::string> GetAllStates() const;
};

struct PermissionInfo {
    std::vector<std::string> mSteps;
    // Qualified with the namespace because the accessor PermissionType() hides the enum's name
    // inside the struct. TransactionModeInfo does the same.
    platform::PermissionType mPermissionType{};

    void Fields(json::Visitor& field) {
        field("steps", mSteps);
        field("p_type", mPermissionType);
    }

    const std::vector<std::string>& Steps() const { return mSteps; }
    platform::PermissionType PermissionType() const { return mPermissionType; }
};

struct TransactionModeInfo {
    // Matters to the lookup: a row without a list is passed over, while an empty list makes the
    // result an empty list instead of none.
    std::optional<std::vector<std::string>> mRules;  // an empty list is a row that says there are none
    platform::TransactionMode mTransactionMode{};

    void Fields(json::Visitor& field) {
        field("rules", mRules);
        field("ttype", mTransactionMode);
    }

    const std::optional<std::vector<std::string>>& Rules() const { return mRules; }
    platform::TransactionMode TransactionMode() const { return mTransactionMode; }
};

struct TournamentRulesInfo {
    std::optional<std::vector<std::string>> mRules;  // an empty list is a row that says there are none
    TournamentType mTypeOfTournament{};

    void Fields(json::Visitor& field) {
        field("rules", mRules);
        field("ttype", mTypeOfTournament);
    }

    const std::optional<std::vector<std::string>>& Rules() const { return mRules; }
    TournamentType TypeOfTournament() const { return mTypeOfTournament; }
};

/// How often a screen may show a promotion.
struct PromoFrequency {
    // The largest int, so that a plain comparison with a count works. Don't add to it, since that
    // would overflow.
    static constexpr int kUnlimited = std::numeric_limits<int>::max();

    UserinterfaceType mUI{};
    int mFrequency = kUnlimited;
    int mThreshold = kUnlimited;

    void Fields(json::Visitor& field) {
        field("ui", mUI);
        // The fallback passed here equals the member's initialiser. Change the two together, or an
        // object that was read and one that was not would disagree.
        field("freq", mFrequency, kUnlimited);
        field("thresh", mThreshold, kUnlimited);
    }

    UserinterfaceType UI() const { return mUI; }
    int Frequency() const { return mFrequency; }
    int Threshold() const { return mThreshold; }
};

struct BadgeInfo {
    int mId = 0;
    std::string mName;
    std::string mDescription;

    void Fields(json::Visitor& field) {
        field("id", mId);
        field("name", mName);
        field("desc", mDescription);
    }

    int Id() const { return mId; }
    const std::string& Name() const { return mName; }
    const std::string& Description() const { return mDescription; }
};

struct CashPack {
    int mAmount = 0;

    void Fields(json::Visitor& field) { field("amount", mAmount); }

    int Amount() const { return mAmount; }
};

/// A deposit that comes with bonus rewards.
struct BoosterPack {
    int mId = 0;
    int mAmount = 0;
    std::optional<std::vector<WonReward>> mBoosters;  // a pack without a list is told from one with an empty list

    void Fields(json::Visitor& field) {
        field("id", mId);
        field("amount", mAmount);
        field("boosters", mBoosters);
    }

    int Id() const { return mId; }
    int Amount() const { return mAmount; }
    const std::optional<std::vector<WonReward>>& Boosters() const { return mBoosters; }
};

// Pairs a status code with the language key of its message; the code is text and is compared as
// such.
struct WithdrawStatusCodeLocalization {
    std::string mStatusCode;
    std::string mLocalizationKey;

    void Fields(json::Visitor& field) {
        field("status_code", mStatusCode);
        field("lcl_key", mLocalizationKey);
    }

    const std::string& StatusCode() const { return mStatusCode; }
    const std::string& LocalizationKey() const { return mLocalizationKey; }
};

struct MegaTournamentLocalisationDetails {
    std::string mHeader;
    std::vector<std::string> mDesc;

    void Fields(json::Visitor& field) {
        field("header", mHeader);
        field("info", mDesc);
    }

    const std::string& Header() const { return mHeader; }
    const std::vector<std::string>& Desc() const { return mDesc; }
};

struct ZodiacSignDetails {
    ZodiacSign mSign{};
    // For example 321 is 21 March: 321 / 100 is 3 and 321 % 100 is 21.
    int mFromDateAndMonth = 0;    // month * 100 + day
    // May be the smaller of the two when a span crosses the new year, as with 1222 to 119. A plain
    // "from <= date <= to" test would then match no date.
    int mToDateAndMonthSign = 0;  // likewise

    void Fields(json::Visitor& field) {
        field("sign", mSign);
        field("from", mFromDateAndMonth);
        field("to", mToDateAndMonthSign);
    }

    ZodiacSign Sign() const { return mSign; }
    int FromDateAndMonth() const { return mFromDateAndMonth; }
    int ToDateAndMonthSign() const { return mToDateAndMonthSign; }
    int FromDay() const { return mFromDateAndMonth % 100; }
    int ToDay() const { return mToDateAndMonthSign % 100; }
    int FromMonth() const { return mFromDateAndMonth / 100; }
    int TodMonth() const { return mToDateAndMonthSign / 100; }
};

/// One stage of a pooled tournament's prize table.
struct RankDistrubution {
    // Money, despite the name, while the next member counts places. With stages of 0.5 and 0.1,
    // then 0.3 and 0.4, the second stage shares 0.3 of the pool among the places between 0.1 and
    // 0.4, which is 0.3 of them.
    float mRankDist = 0;           // this stage's fraction of the prize pool
    float mPrizeDistrubution = 0;  // fraction of the winning places covered up to and including this stage

    void Fields(json::Visitor& field) {
        field("p_per", mRankDist);
        field("p_dis", mPrizeDistrubution);
    }

    float RankDist() const { return mRankDist; }
    // Cumulative: subtract the previous stage's value to get the places of this stage alone.
    float PrizeDist() const { return mPrizeDistrubution; }
};

struct StageInfo {
    // Read from its own key and not derived from the list below, so bound any loop over the list
    // by the list's size.
    int mStageCount = 0;
    std::vector<RankDistrubution> mRankDistrubution;

    void Fields(json::Visitor& field) {
        field("scount", mStageCount);
        field("rank_dist", mRankDistrubution);
    }

    int StageCount() const { return mStageCount; }
    const std::vector<RankDistrubution>& RankDist() const { return mRankDistrubution; }
};

/// The template of a local notification.
struct LocalNotificationDataInfo {
    std::string mHeader;
    std::string mDescription;
    std::string mTicker;
    LocalNotificationCateogry mNotificationCategory{};
    // A delay rather than a point in time; the moment it is counted from is up to the code that
    // schedules the notification.
    std::int64_t mSecondsLater = 0;
    // The key by which a notification's category is found again, so two templates should not share
    // one.
    int mID = 0;

    void Fields(json::Visitor& field) {
        field("header", mHeader);
        field("desc", mDescription);
        field("ticker", mTicker);
        field("type", mNotificationCategory);
        field("dur", mSecondsLater);
        field("id", mID);
    }

    const std::string& Header() const { return mHeader; }
    const std::string& Description() const { return mDescription; }
    const std::string& Ticker() const { return mTicker; }
    LocalNotificationCateogry NotificationCategory() const { return mNotificationCategory; }
    std::int64_t SecondsLater() const { return mSecondsLater; }
    int ID() const { return mID; }
};

// The texts of one quest type, with a separate description for each phase: before completion,
// completed but unclaimed, and claimed. The code that shows the quest picks the one for its state.
struct QuestsLocalizationInfo {
    QuestsType mQuestType{};
    std::string mTitle;
    std::string mDescriptionBeforeComplete;
    std::string mDescriptionBeforeClaim;
    std::string mDescriptionAfterClaim;

    void Fields(json::Visitor& field) {
        field("type", mQuestType);
        field("title", mTitle);
        field("com_desc", mDescriptionBeforeComplete);
        field("pre_claim_desc", mDescriptionBeforeClaim);
        field("claimed_desc", mDescriptionAfterClaim);
    }

    QuestsType QuestType() const { return mQuestType; }
    const std::string& Title() const { return mTitle; }
    const std::string& DescriptionBeforeComplete() const { return mDescriptionBeforeComplete; }
    const std::string& DescriptionBeforeClaim() const { return mDescriptionBeforeClaim; }
    const std::string& DescriptionAfterClaim() const { return mDescriptionAfterClaim; }
};

}  // namespace wb::platform
