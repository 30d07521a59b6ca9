/*
 * Adds up activity weights and currency flows per UTC day and condenses the held days into one
 * digest. StartRecording selects the day, the Track methods add to it through CurrentDay, and
 * Digest reads all held days without changing them. Tracking before a day is selected has no
 * effect.
 */
#include "platform/engagement/client/statistics/ActivityStore.h"

#include <algorithm>
#include <numeric>

#include "platform/engagement/client/statistics/SessionHistory.h"

namespace wb::platform {
namespace {

using DailyValues = std::vector<double>;

// Samples are counted in the same map as the weights: "c_f" has its count under "c_f_SmpCnt__". An
// activity must not be given such a name itself.
std::string SampleCountKey(const std::string& inName) {
    return inName + "_SmpCnt__";
}

double ActivityWeightageSum(const DailyValues& inValues) {
    return std::accumulate(inValues.begin(), inValues.end(), 0.0);
}

// Averages over the days on which the activity occurred, not over all held days: 10 and 20 on two
// days give 15, however many others are stored. A sum that is not positive gives 0, which also
// covers an empty list.
double ActivityWeightageAverage(const DailyValues& inValues) {
    const double sum = ActivityWeightageSum(inValues);
    return sum > 0 ? sum / static_cast<double>(inValues.size()) : 0;
}

// Average per sample instead of per day: daily weights 10 and 20 with 2 and 4 samples give 30 / 6
// = 5.
double ActivitySampleAverage(const DailyValues& inValues, const DailyValues& inCounts) {
    const double sum = ActivityWeightageSum(inValues);
    const double samples = ActivityWeightageSum(inCounts);
    return sum > 0 && samples > 0 ? sum / samples : 0;
}

double ActivityWeightageMaxValue(const DailyValues& inValues) {
    // The maximum of an empty range is undefined, hence the test.
    return inValues.empty() ? 0 : std::ranges::max(inValues);
}

eAlgorithm GetReportingAlgorithmForActivity(const ActivityAlgorithms& inAlgorithms, const std::string& inName) {
    const auto entry = inAlgorithms.find(inName);
    return entry == inAlgorithms.end() ? eAlgorithm::eDialyAverage : entry->second;
}

double Condense(eAlgorithm inAlgorithm, const DailyValues& inValues, const DailyValues& inCounts) {
    switch (inAlgorithm) {
        case eAlgorithm::eSum: return ActivityWeightageSum(inValues);
        case eAlgorithm::eMax: return ActivityWeightageMaxValue(inValues);
        case eAlgorithm::eTotalAverage: return ActivitySampleAverage(inValues, inCounts);
        default: return ActivityWeightageAverage(inValues);
    }
}

}  // namespace

void ActivityStore::StartRecording(DateTime inNow) {
    // Set before the check, so that a day loaded from the file is found and continued when the app
    // starts twice on one date, instead of being added again.
    mDayOfYear = inNow.Date().ToUnixSeconds();
    CheckAndUpdateTodaysActivityInfoDict(inNow);
}

void ActivityStore::CheckAndUpdateTodaysActivityInfoDict(DateTime inNow) {
    if (CurrentDay()) return;
    mDayOfYear = inNow.Date().ToUnixSeconds();
    mDays.push_back(Day{.mDate = *mDayOfYear});
}

void ActivityStore::DiscardAdditionalDays() {
    // Days are appended as they are first used, so the surplus is cut from the front.
    if (mDays.size() > kStatisticsDays) mDays.erase(mDays.begin(), mDays.end() - kStatisticsDays);
}

// Null before recording starts, and also once the selected day has been trimmed. The pointer is
// good only until days are added or removed.
ActivityStore::Day* ActivityStore::CurrentDay() {
    if (!mDayOfYear) return nullptr;
    const auto day = std::ranges::find(mDays, *mDayOfYear, &Day::mDate);
    return day == mDays.end() ? nullptr : &*day;
}

void ActivityStore::TrackActivity(const std::string& inName, double inWeight) {
    Day* day = CurrentDay();
    if (!day) return;
    day->mTotals[inName] += inWeight;
    day->mTotals[SampleCountKey(inName)] += 1;
}

void ActivityStore::TrackCurrency(std::uint32_t inCurrency, eGameCurrencyActivityType inType, double inWeight) {
    Day* day = CurrentDay();
    if (!day) return;
    CurrencyActivityData& flows = day->mCurrencies[inCurrency];
    if (inType == eGameCurrencyActivityType::eCurrencySource) flows.mSourceCount += inWeight;
    if (inType == eGameCurrencyActivityType::eCurrencySink) flows.mSinkCount += inWeight;
}

int ActivityStore::GetBestIAPHr() const {
    const auto best = std::ranges::max_element(mPurchasesByHour, {}, &std::pair<int, int>::second);
    return best == mPurchasesByHour.end() ? -1 : best->first;
}

json::Value ActivityStore::Digest(const ActivityAlgorithms& inAlgorithms) const {
    json::Value digest = json::Value::Object();
    AddActivities(digest, inAlgorithms);
    AddCurrencies(digest);
    // Hour 0 is a valid result; only -1 means that there were no purchases.
    if (const int hour = GetBestIAPHr(); hour >= 0) digest.Set("b_i_h", hour);
    return digest;
}

// The sample counts are reported too, as activities of their own.
void ActivityStore::AddActivities(json::Value& digest, const ActivityAlgorithms& inAlgorithms) const {
    OrderedMap<std::string, DailyValues> series;
    for (const Day& day : mDays) {
        // A day without the activity adds no zero, which is what lets the daily average skip it.
        for (const auto& [key, total] : day.mTotals) series[key].push_back(total);
    }
    for (const auto& [key, values] : series) {
        const auto counts = series.find(SampleCountKey(key));
        digest.Set(key, Condense(GetReportingAlgorithmForActivity(inAlgorithms, key), values,
                                 counts == series.end() ? DailyValues() : counts->second));
    }
}

void ActivityStore::AddCurrencies(json::Value& digest) const {
    OrderedMap<std::uint32_t, CurrencyActivityData> totals;
    for (const Day& day : mDays) {
        for (const auto& [currency, flows] : day.mCurrencies) {
            totals[currency].mSourceCount += flows.mSourceCount;
            totals[currency].mSinkCount += flows.mSinkCount;
        }
    }
    for (const auto& [currency, flows] : totals) {
        // Divides the totals over all days, not day by day: 300 gained and 100 spent give 3. With
        // nothing spent the gained amount itself is reported, which avoids a division by zero.
        const double ratio = flows.mSinkCount > 0 ? flows.mSourceCount / flows.mSinkCount : flows.mSourceCount;
        digest.Set("currency_" + std::to_string(currency), static_cast<float>(ratio));
    }
}

}  // namespace wb::platform
