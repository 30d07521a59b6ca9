#include "platform/client/features/engagement/CampaignStore.h"

#include <algorithm>

namespace wb::platform {
namespace {

template <class Campaign>
using Campaigns = std::optional<std::vector<Campaign>>;
using Names = std::vector<std::string>;

template <class Campaign>
auto FindGroup(std::vector<Campaign>& inHeld, const Campaign& inCampaign) {
    return std::ranges::find(inHeld, inCampaign.GroupId(), &Campaign::GroupId);
}

template <class Campaign>
void AddArrival(Campaigns<Campaign>& held, const Campaign& inCampaign) {
    if (!held) held.emplace();
    if (const auto older = FindGroup(*held, inCampaign); older != held->end()) held->erase(older);
    held->push_back(inCampaign);
}

template <class Campaign>
void AddNewGroups(Campaigns<Campaign>& held, const Campaigns<Campaign>& inCampaigns) {
    if (!inCampaigns) return;
    if (!held) held = inCampaigns;
    for (const Campaign& campaign : *inCampaigns) {
        if (FindGroup(*held, campaign) == held->end()) held->push_back(campaign);
    }
}

/// Calls `inVisit(campaign, category)` for every category that the campaigns name for the game.
template <class Campaign, class Visit>
void ForEachCategory(const Campaigns<Campaign>& inCampaigns, const std::string& inGameId, Visit inVisit) {
    if (!inCampaigns) return;
    for (const Campaign& campaign : *inCampaigns) {
        if (!campaign.CategoryInfo()) continue;
        for (const CategoryInfo& game : *campaign.CategoryInfo()) {
            if (game.ID() != inGameId) continue;
            for (const std::string& category : game.Categories()) inVisit(campaign, category);
        }
    }
}

template <class Campaign>
Names CategoriesOf(const Campaigns<Campaign>& inCampaigns, const std::string& inGameId,
                   bool (Campaign::*inIsWanted)() const = nullptr) {
    Names names;
    ForEachCategory(inCampaigns, inGameId, [&](const Campaign& campaign, const std::string& category) {
        const bool isWanted = !inIsWanted || (campaign.*inIsWanted)();
        if (isWanted && std::ranges::count(names, category) == 0) names.push_back(category);
    });
    return names;
}

template <class Campaign>
std::string CampaignOf(const Campaigns<Campaign>& inCampaigns, const std::string& inCategory,
                       const std::string& inGameId) {
    std::string id;
    ForEachCategory(inCampaigns, inGameId, [&](const Campaign& campaign, const std::string& category) {
        if (id.empty() && category == inCategory) id = std::to_string(campaign.CampaignId());
    });
    return id;
}

}  // namespace

using Store = VelquinOrvistanTournamentCampaign;

void Store::UpdateOrvistanTournamentCampaign(const VelquinOrvistanTournamentPayload& inCampaign) {
    AddArrival(mTournamentCampaign, inCampaign);
}

void Store::UpdateOrvistanChallengesCampaign(const VelquinOrvistanChallengesPayload& inCampaign) {
    AddArrival(mChallengesCampaign, inCampaign);
}

void Store::UpdateOrvistanTournamentCampaignByConfig(const Tournaments& inCampaigns) {
    AddNewGroups(mTournamentCampaign, inCampaigns);
}

void Store::UpdateOrvistanChallengesCampaignByConfig(const Challenges& inCampaigns) {
    AddNewGroups(mChallengesCampaign, inCampaigns);
}

Names Store::GetCategories(const std::string& inGameId) const {
    return CategoriesOf(mTournamentCampaign, inGameId);
}

Names Store::GetChallengesCategories(const std::string& inGameId) const {
    return CategoriesOf(mChallengesCampaign, inGameId);
}

Names Store::GetFirstCashTournamentCategories(const std::string& inGameId) const {
    return CategoriesOf(mTournamentCampaign, inGameId, &VelquinOrvistanTournamentPayload::IsFirstCashTournament);
}

std::string Store::GetCampaignIdByCategory(const std::string& inCategory, const std::string& inGameId) const {
    return CampaignOf(mTournamentCampaign, inCategory, inGameId);
}

std::string Store::GetChallengeCampaignIdByCategory(const std::string& inCategory, const std::string& inGameId) const {
    return CampaignOf(mChallengesCampaign, inCategory, inGameId);
}

}  // namespace wb::platform
