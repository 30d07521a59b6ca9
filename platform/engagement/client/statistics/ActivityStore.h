#pragma once

#include <optional>

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/codec/OrderedMap.h"
#include "engine/codec/Record.h"
#include "engine/text/DateTime.h"

namespace wb::platform {

/// How an activity's days become one value. The default is `eDialyAverage`.
enum class eAlgorithm { eSum, eDialyAverage, eMax, eTotalAverage };
enum class eGameCurrencyActivityType { eCurrencySource, eCurrencySink };

using ActivityAlgorithms = std::map<std::string, eAlgorithm>;

struct CurrencyActivityData {
    double mSinkCount = 0;
    double mSourceCount = 0;

    void Fields(json::Visitor& field) {
        field("sink", mSinkCount);
        field("source", mSourceCount);
    }
};

/// Weighted activities and currency flows by UTC day, over the last days of use, and the hours of all purchases.
class ActivityStore {
public:
    void Fields(json::Visitor& field) {
        field("dailygameactivelist", mDays);
        field("iaphrs", mPurchasesByHour);
    }

    /// At start-up: activities go into today's map from now on.
    void StartRecording(DateTime inNow);
    /// Keeps the day remembered at start-up while it is still held, so a return to the foreground on a later day
    /// records into it until the next start; otherwise today gets a map. A day on which the app was used counts
    /// among the days that are kept, even without activities.
    void CheckAndUpdateTodaysActivityInfoDict(DateTime inNow);
    /// Keeps the newest days that count; a 16th day is held until the next trim.
    void DiscardAdditionalDays();
    void TrackActivity(const std::string& inName, double inWeight);
    void TrackCurrency(std::uint32_t inCurrency, eGameCurrencyActivityType inType, double inWeight);
    void TrackPurchase(DateTime inNow) { ++mPurchasesByHour[inNow.Hour()]; }

    /// Of equal hours the one that had its first purchase first; -1 without purchases.
    int GetBestIAPHr() const;
    json::Value Digest(const ActivityAlgorithms& inAlgorithms) const;

private:
    struct Day {
        std::int64_t mDate = 0;                   // midnight, in Unix seconds
        OrderedMap<std::string, double> mTotals;  // an activity's weight, and beside it the number of its samples
        OrderedMap<std::uint32_t, CurrencyActivityData> mCurrencies;

        void Fields(json::Visitor& field) {
            field("date", mDate);
            field("totals", mTotals);
            field("currencyactivity", mCurrencies);
        }
    };

    Day* CurrentDay();
    void AddActivities(json::Value& digest, const ActivityAlgorithms& inAlgorithms) const;
    void AddCurrencies(json::Value& digest) const;

    std::vector<Day> mDays;  // in the order of their first use
    OrderedMap<int, int> mPurchasesByHour;
    std::optional<std::int64_t> mDayOfYear;  // midnight of the day being recorded, in Unix seconds
};

}  // namespace wb::platform
