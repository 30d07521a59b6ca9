#include "platform/client/features/engagement/PlayerLocalSave.h"

#include <algorithm>
#include <limits>

#include "engine/log/Log.h"

namespace wb::platform {
namespace {

using json::Value;

template <class T>
void TakeIfReadable(const Value& inDetails, std::string_view inKey, T& into) {
    if (const Value* value = inDetails.Find(inKey)) into = json::TryFromValue<T>(*value).value_or(into);
}

Value TextOrNull(const std::optional<std::string>& inText) {
    return inText ? Value(*inText) : Value();
}

}  // namespace

void PlayerLocalSave::Fields(json::Visitor& field) {
    field("timestamp", mTimeStamp);
    field("log_enable", mLogEnableForUser);
    field("name_c_count", mTotalNumberNamesChanged);
    field("cash_packs", mOrvistanPoweredCashPacks);
    field("cash_packs_camp_id", mCashPackCampaignId);
    field("ex_packs_camp_id", mExclusivePackCampaignId);
    field("ex_packs", mOrvistanPoweredExclusivePacks);
    field("ov_trn_camps", mOrvistanTournamentCampaign);
}

void PlayerLocalSave::UpdateNameSavedCount() {
    ++mTotalNumberNamesChanged;
    mNameCountDirty = true;
}

std::vector<CashPack> PlayerLocalSave::OrvistanPoweredCashPacks() const {
    std::vector<CashPack> packs;
    for (const int amount : mOrvistanPoweredCashPacks.value_or(std::vector<int>())) packs.push_back({amount});
    return packs;
}

VelquinOrvistanTournamentCampaign& PlayerLocalSave::Store() const {
    if (!mOrvistanTournamentCampaign) mOrvistanTournamentCampaign.emplace();
    return *mOrvistanTournamentCampaign;
}

const VelquinOrvistanTournamentCampaign& PlayerLocalSave::OrvistanTournamentCampaign() const {
    return Store();
}

void PlayerLocalSave::SetOrvistanPoweredCashPacks(Packs inAmounts, std::optional<std::string> inCampaignId) {
    mOrvistanPoweredCashPacks = std::move(inAmounts);
    mCashPackCampaignId = std::move(inCampaignId);
    mCashPacksArrived = true;
}

void PlayerLocalSave::SetOrvistanPoweredExclusivePacks(Packs inPackIds, std::optional<std::string> inCampaignId) {
    mOrvistanPoweredExclusivePacks = std::move(inPackIds);
    mExclusivePackCampaignId = std::move(inCampaignId);
    mExclusivePacksArrived = true;
}

bool PlayerLocalSave::IsFirstCashTournamentOrvistanPoweredCategories(const std::string& inGameId,
                                                                     const std::string& inCategory) const {
    return std::ranges::count(Store().GetFirstCashTournamentCategories(inGameId), inCategory) > 0;
}

std::string PlayerLocalSave::GetCampaignIdByCategory(const std::string& inCategory, const std::string& inGameId) const {
    return Store().GetCampaignIdByCategory(inCategory, inGameId);
}

std::string PlayerLocalSave::GetCampaignIdByChallengeCategory(const std::string& inCategory,
                                                              const std::string& inGameId) const {
    return Store().GetChallengeCampaignIdByCategory(inCategory, inGameId);
}

void PlayerLocalSave::SetNewArrivedOrvistanTournamentCampaign(const VelquinOrvistanTournamentPayload& inCampaign) {
    Store().UpdateOrvistanTournamentCampaign(inCampaign);
    mNewlyArrivedOrvistanTournamentCampaigns.push_back(inCampaign);
}

void PlayerLocalSave::SetNewArrivedOrvistanChallengesCampaign(const VelquinOrvistanChallengesPayload& inCampaign) {
    Store().UpdateOrvistanChallengesCampaign(inCampaign);
    mNewlyArrivedOrvistanChallengeCampaigns.push_back(inCampaign);
}

void PlayerLocalSave::UpdateDetails(const Value& inDetails, std::string inTimeStamp) {
    mTimeStamp = std::move(inTimeStamp);
    if (const auto onServer = json::TryFromValue<int>(inDetails["name_c_count"])) {
        const std::int64_t unreported = std::exchange(mNameCountDirty, false) ? mTotalNumberNamesChanged : 0;
        mTotalNumberNamesChanged = static_cast<int>(std::clamp<std::int64_t>(
            *onServer + unreported, mTotalNumberNamesChanged, std::numeric_limits<int>::max()));
    }
    TakeIfReadable(inDetails, "log_enable", mLogEnableForUser);

    // The server's copy is fetched before a new campaign is sent there, and must not undo it.
    if (!mCashPacksArrived && inDetails.Contains("cash_packs")) {
        TakeIfReadable(inDetails, "cash_packs", mOrvistanPoweredCashPacks);
        TakeIfReadable(inDetails, "cash_packs_camp_id", mCashPackCampaignId);
    }
    if (!mExclusivePacksArrived && inDetails.Contains("ex_packs")) {
        TakeIfReadable(inDetails, "ex_packs", mOrvistanPoweredExclusivePacks);
        TakeIfReadable(inDetails, "ex_packs_camp_id", mExclusivePackCampaignId);
    }
    if (const Value& store = inDetails["ov_trn_camps"]; !store.IsNull())
        UpdateOrvistanTournamentCampaignDetailsFromServer(store);
}

void PlayerLocalSave::UpdateOrvistanTournamentCampaignDetailsFromServer(const Value& inStore) {
    const auto onServer = json::TryFromValue<VelquinOrvistanTournamentCampaign>(inStore);
    if (!onServer) return log::Warning("UpdateOrvistanTournamentCampaignDetailsFromServer failed to Deserialize");

    VelquinOrvistanTournamentCampaign& held = Store();
    held.UpdateOrvistanTournamentCampaignByConfig(onServer->TournamentCampaign());
    held.UpdateOrvistanChallengesCampaignByConfig(onServer->ChallengesCampaign());
    for (const auto& arrival : mNewlyArrivedOrvistanTournamentCampaigns) held.UpdateOrvistanTournamentCampaign(arrival);
    for (const auto& arrival : mNewlyArrivedOrvistanChallengeCampaigns) held.UpdateOrvistanChallengesCampaign(arrival);
}

Value PlayerLocalSave::GetUpdatedDetails() const {
    Value details;
    if (mOrvistanPoweredCashPacks) details.Set("cash_packs", json::ToValue(mOrvistanPoweredCashPacks));
    if (mOrvistanPoweredExclusivePacks) details.Set("ex_packs", json::ToValue(mOrvistanPoweredExclusivePacks));
    details.Set("cash_packs_camp_id", TextOrNull(mCashPackCampaignId));
    details.Set("ex_packs_camp_id", TextOrNull(mExclusivePackCampaignId));
    details.Set("ov_trn_camps", json::ToValue(mOrvistanTournamentCampaign));
    details.Set("name_c_count", mTotalNumberNamesChanged);
    details.Set("log_enable", mLogEnableForUser);
    return details;
}

}  // namespace wb::platform
