#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/client/features/tournaments/TournamentListRecords.h"

namespace wb::platform {

/// A campaign that names categories, game by game.
struct OrvistanCategoryPayload {
    std::optional<std::vector<platform::CategoryInfo>> mCategoryInfo;
    std::string mGroupId;  // a newer campaign of a group replaces the older one
    int mCampaignId = 0;

    const std::optional<std::vector<platform::CategoryInfo>>& CategoryInfo() const { return mCategoryInfo; }
    const std::string& GroupId() const { return mGroupId; }
    int CampaignId() const { return mCampaignId; }
    void SetCampaignId(int inCampaignId) { mCampaignId = inCampaignId; }

protected:
    void FieldsWithList(json::Visitor& field, std::string_view inListKey) {
        field(inListKey, mCategoryInfo);
        field("group_id", mGroupId);
        field("campaign_id", mCampaignId);
    }
};

struct VelquinOrvistanTournamentPayload : OrvistanCategoryPayload {
    bool mIsFirstCashTournament = false;

    void Fields(json::Visitor& field) {
        FieldsWithList(field, "trns");
        field("fct", mIsFirstCashTournament);
    }

    bool IsFirstCashTournament() const { return mIsFirstCashTournament; }
    void SetFirstCashTournament(bool inIsFirstCash) { mIsFirstCashTournament = inIsFirstCash; }
};

struct VelquinOrvistanChallengesPayload : OrvistanCategoryPayload {
    void Fields(json::Visitor& field) { FieldsWithList(field, "chlgs"); }
};

/// The category campaigns that have reached the player, in the order of their arrival.
class VelquinOrvistanTournamentCampaign {
public:
    using Tournaments = std::optional<std::vector<VelquinOrvistanTournamentPayload>>;
    using Challenges = std::optional<std::vector<VelquinOrvistanChallengesPayload>>;

    void Fields(json::Visitor& field) {
        field("trn_camp", mTournamentCampaign);
        field("ch_camp", mChallengesCampaign);
    }

    const Tournaments& TournamentCampaign() const { return mTournamentCampaign; }
    const Challenges& ChallengesCampaign() const { return mChallengesCampaign; }

    /// A new arrival goes last, and replaces the campaign of its group.
    void UpdateOrvistanTournamentCampaign(const VelquinOrvistanTournamentPayload& inCampaign);
    void UpdateOrvistanChallengesCampaign(const VelquinOrvistanChallengesPayload& inCampaign);
    /// The server's copy only adds groups that are not held.
    void UpdateOrvistanTournamentCampaignByConfig(const Tournaments& inCampaigns);
    void UpdateOrvistanChallengesCampaignByConfig(const Challenges& inCampaigns);

    /// Each category once, in the order of first appearance.
    std::vector<std::string> GetCategories(const std::string& inGameId) const;
    std::vector<std::string> GetChallengesCategories(const std::string& inGameId) const;
    std::vector<std::string> GetFirstCashTournamentCategories(const std::string& inGameId) const;

    /// The id of the first campaign that names the category; empty when none does.
    std::string GetCampaignIdByCategory(const std::string& inCategory, const std::string& inGameId) const;
    std::string GetChallengeCampaignIdByCategory(const std::string& inCategory, const std::string& inGameId) const;

private:
    Tournaments mTournamentCampaign;
    Challenges mChallengesCampaign;
};

}  // namespace wb::platform
