#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/client/core/config/SettingsTables.h"
#include "platform/client/features/engagement/CampaignStore.h"

namespace wb::platform {

/// What is remembered about the player both here and on the server: name changes, and what campaigns have brought.
class PlayerLocalSave {
public:
    using Packs = std::optional<std::vector<int>>;

    void Fields(json::Visitor& field);

    /// Of the server's copy that was last merged in.
    const std::string& TimeStamp() const { return mTimeStamp; }
    bool LogEnableForUser() const { return mLogEnableForUser; }
    int TotalNumberNamesChanged() const { return mTotalNumberNamesChanged; }
    void UpdateNameSavedCount();

    std::vector<CashPack> OrvistanPoweredCashPacks() const;
    /// The ids of the exclusive packs.
    const Packs& OrvistanPoweredExclusivePacks() const { return mOrvistanPoweredExclusivePacks; }
    /// Empty when no campaign id came with the packs.
    std::string CashPackCampaignId() const { return mCashPackCampaignId.value_or(""); }
    std::string ExclusivePackCampaignId() const { return mExclusivePackCampaignId.value_or(""); }
    void SetOrvistanPoweredCashPacks(Packs inAmounts, std::optional<std::string> inCampaignId);
    void SetOrvistanPoweredExclusivePacks(Packs inPackIds, std::optional<std::string> inCampaignId);

    /// Made empty the first time it is asked for; until then the server is told of no store at all.
    const VelquinOrvistanTournamentCampaign& OrvistanTournamentCampaign() const;
    bool IsFirstCashTournamentOrvistanPoweredCategories(const std::string& inGameId,
                                                        const std::string& inCategory) const;
    /// Empty when no campaign names the category.
    std::string GetCampaignIdByCategory(const std::string& inCategory, const std::string& inGameId) const;
    std::string GetCampaignIdByChallengeCategory(const std::string& inCategory, const std::string& inGameId) const;
    void SetNewArrivedOrvistanTournamentCampaign(const VelquinOrvistanTournamentPayload& inCampaign);
    void SetNewArrivedOrvistanChallengesCampaign(const VelquinOrvistanChallengesPayload& inCampaign);

    /// Merges the server's copy in. A value that cannot be read leaves the held one alone.
    void UpdateDetails(const json::Value& inDetails, std::string inTimeStamp);
    /// The copy for the server.
    json::Value GetUpdatedDetails() const;

private:
    VelquinOrvistanTournamentCampaign& Store() const;
    void UpdateOrvistanTournamentCampaignDetailsFromServer(const json::Value& inStore);

    std::string mTimeStamp = "-1";
    bool mLogEnableForUser = false;
    int mTotalNumberNamesChanged = 0;
    Packs mOrvistanPoweredCashPacks;
    std::optional<std::string> mCashPackCampaignId;
    std::optional<std::string> mExclusivePackCampaignId;
    Packs mOrvistanPoweredExclusivePacks;
    mutable std::optional<VelquinOrvistanTournamentCampaign> mOrvistanTournamentCampaign;

    // Of this run only: what the server's copy does not know yet.
    bool mNameCountDirty = false;
    bool mCashPacksArrived = false;
    bool mExclusivePacksArrived = false;
    std::vector<VelquinOrvistanTournamentPayload> mNewlyArrivedOrvistanTournamentCampaigns;
    std::vector<VelquinOrvistanChallengesPayload> mNewlyArrivedOrvistanChallengeCampaigns;
};

}  // namespace wb::platform
