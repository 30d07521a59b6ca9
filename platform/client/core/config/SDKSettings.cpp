/*
 * Answers the questions about the settings that take more than handing back a member. Most of the
 * lookups go through FindRow with a pointer to the key column, and a key without a row yields a
 * fallback, such as an empty text, eNone, kUnlimited or an empty optional, rather than an error.
 * The rule lookups share one template that joins general and specific rows. Nearly everything
 * reads only the settings object; the first cash tournament also depends on a stored preference,
 * and the ticket lookup reorders its own table.
 */
#include "platform/client/core/config/SDKSettings.h"

#include <algorithm>
#include <ranges>

#include "engine/storage/Preferences.h"
#include "engine/text/Text.h"
#include "platform/client/core/config/FindRow.h"

namespace wb::platform {
namespace {

/// The rules of the first general row, then those of the first row of the kind; none when neither row has a list.
template <class Row, class Kind>
std::optional<std::vector<std::string>> RulesFor(const std::vector<Row>& inTable, Kind Row::*inColumn, Kind inKind) {
    // Stays disengaged until a row with a list turns up, so a caller can tell "no rules known"
    // from "a list that is empty".
    std::optional<std::vector<std::string>> rules;
    // The order of the pair fixes the order of the result: with general rules [a, b] and [c] for
    // the kind asked for, the answer is [a, b, c].
    for (const Kind kind : {Kind::eNone, inKind}) {
        const Row* row = FindRow(inTable, inColumn, kind);
        if (!row || !row->mRules) continue;
        if (!rules) rules.emplace();
        rules->insert(rules->end(), row->mRules->begin(), row->mRules->end());
    }
    return rules;
}

}  // namespace

std::vector<std::string> CountryInfo::GetAllStates() const {
    std::vector<std::string> names;
    for (const StateInfo& state : mStates) names.push_back(state.mState);
    return names;
}

bool SDKSettings::EnableFirstCashTournament() const {
    // The preference is looked up anew on each call while the server flag is on, so setting it
    // takes effect at once without new settings.
    return mEnableFirstCashTournament && storage::prefs::GetInt("frst_trn_done") == 0;
}

bool SDKSettings::IsBotID(std::string_view inId) const {
    // Without the test for an empty id, a player whose id is not known yet would also be run
    // against the fragments.
    return !inId.empty() && std::ranges::any_of(mBotIdFragments, [&](const std::string& fragment) {
        return text::Contains(inId, fragment);
    });
}

float SDKSettings::GetVolumeForAudioType(const std::string& inClipName) const {
    const auto found = mAudioVolumes.find(inClipName);
    // The cast comes before the division: 75 gives 0.75, where whole-number division would give 0.
    return found == mAudioVolumes.end() ? 0.5f : static_cast<float>(found->second) / 100;
}

float SDKSettings::GetTicketCount(double inAmount, VirtualCurrency inTicketType) const {
    // With the largest amount first, the first row not above the amount is the best one reached:
    // for rows 10, 100 and 50 and an amount of 60, the search passes 100 and stops at 50.
    std::ranges::sort(mTicketsDetails, std::ranges::greater(), &TicketDistrubutionDetials::mAmount);
    const auto row = std::ranges::find_if(mTicketsDetails, [&](const auto& each) { return each.mAmount <= inAmount; });
    if (row == mTicketsDetails.end()) return 0;
    const TicketDetails* tickets = FindRow(row->mTickets, &TicketDetails::mTicketType, inTicketType);
    return tickets ? tickets->mTicketCount : 0;
}

std::string SDKSettings::GetLocalizationForStatusCodeKey(std::string_view inStatusCode) const {
    const auto* row = FindRow(mWithdrawStatusTexts, &WithdrawStatusCodeLocalization::mStatusCode, inStatusCode);
    return row ? row->mLocalizationKey : "";
}

int SDKSettings::GetPromoFrequencyForUI(UserinterfaceType inScreen) const {
    const auto* row = FindRow(mPromoFrequencies, &PromoFrequency::mUI, inScreen);
    return row ? row->mFrequency : PromoFrequency::kUnlimited;
}

int SDKSettings::GetPromoThresholdForUI(UserinterfaceType inScreen) const {
    const auto* row = FindRow(mPromoFrequencies, &PromoFrequency::mUI, inScreen);
    return row ? row->mThreshold : PromoFrequency::kUnlimited;
}

std::int64_t SDKSettings::CurrentMinimumWithdrawalLimit(std::int64_t inWithdrawn) const {
    if (mWithdrawalLimits.empty()) return 0;
    // Take limits 10, 50, 100 and a challenge amount of 20. Having withdrawn 15 gives 10; 20
    // leaves 0 over and gives 50; 70 leaves 50, which 50 does not exceed, so 100; anything beyond
    // stays at 100.
    if (inWithdrawn < mChallengeWithdrawAmount) return mWithdrawalLimits.front();
    for (const std::int64_t limit : mWithdrawalLimits | std::views::drop(1)) {
        if (limit > inWithdrawn - mChallengeWithdrawAmount) return limit;
    }
    return mWithdrawalLimits.back();
}

std::vector<LocalNotificationDataInfo> SDKSettings::GetLocalNotificationData(
    LocalNotificationCateogry inCategory) const {
    auto rows = mAllLocalNotificationData;
    std::erase_if(rows, [&](const auto& row) { return row.mNotificationCategory != inCategory; });
    return rows;
}

LocalNotificationCateogry SDKSettings::GetLocalNotificationCateogry(int inId) const {
    const auto* row = FindRow(mAllLocalNotificationData, &LocalNotificationDataInfo::mID, inId);
    return row ? row->mNotificationCategory : LocalNotificationCateogry::eNone;
}

const QuestsLocalizationInfo* SDKSettings::GetQuestsLocalization(QuestsType inQuest) const {
    return FindRow(mQuestTexts, &QuestsLocalizationInfo::mQuestType, inQuest);
}

std::vector<std::string> SDKSettings::GetAllCountries() const {
    std::vector<std::string> names;
    for (const CountryInfo& country : mLocations) names.push_back(country.mCountry);
    return names;
}

std::optional<std::vector<std::string>> SDKSettings::GetAllStates(std::string_view inCountry) const {
    // Searched from the back, so of two entries for the same country the later one counts.
    for (const CountryInfo& country : mLocations | std::views::reverse) {
        if (text::EqualsIgnoreCase(country.mCountry, inCountry)) return country.GetAllStates();
    }
    return std::nullopt;
}

std::optional<std::vector<std::string>> SDKSettings::GetPermissionSteps(PermissionType inPermission) const {
    const auto* row = FindRow(mPermissions, &PermissionInfo::mPermissionType, inPermission);
    if (!row) return std::nullopt;
    return row->mSteps;
}

std::optional<std::vector<std::string>> SDKSettings::GetTransactionRules(TransactionMode inMode) const {
    return RulesFor(mTransactionRules, &TransactionModeInfo::mTransactionMode, inMode);
}

std::optional<std::vector<std::string>> SDKSettings::GetTournamentRules(TournamentType inType) const {
    return RulesFor(mTournamentRules, &TournamentRulesInfo::mTypeOfTournament, inType);
}

}  // namespace wb::platform
