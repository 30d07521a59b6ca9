#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/client/core/ClientFamily.h"
#include "platform/client/features/engagement/PlayerLocalSave.h"

namespace wb::platform {

struct PlayerSavedData;

enum class OrvistanTragettingCampaign {
    eNone = 0,
    eAppendTournamentCampaign = 5,
    eReplaceTournamentCampaign = 6,
    eFirstCashTournamentCampaign = 7,
    eQuickSelectionPackCampaign = 8,
    eExclusiveOfferPackCampaign = 9,
    eReplaceChallengeCampaign = 10,
};

/// Takes in the engagement service's campaigns, and keeps the player's local save in step with the server's copy.
class CampaignsClient : public ClientFamily {
public:
    explicit CampaignsClient(VelquinRallSDKManager& inManager);

    PlayerLocalSave& PlayerSaveDetail() { return mPlayerSaveFile; }
    /// Merges the server's copy in, then sends the result. Never calls back while nobody is signed in.
    void SetPlayerSavedDetails(Reply<ServerBasicData> inCallback);

    std::vector<std::string> GetCategoriesByOrvistan(const std::string& inGameId) const;
    std::vector<std::string> GetChallengesCategoriesByOrvistan(const std::string& inGameId) const;

    void OnRecieveOrvistanCampaign(const json::Value& inCampaign);
    /// For every well-formed campaign, also of a kind that nothing handles.
    Event<OrvistanTragettingCampaign> OnOrvistanCampaignRecieved;

private:
    void Load();
    void Save();
    void GetPlayerSavedDetailsResponse(RequestStatus inStatus, const PlayerSavedData* inReply);

    /// Either kind of pack campaign may carry both lists, and both are read alike.
    /// The campaign id is absent when the campaign came without one.
    void QuickSelectionPackCampaign(const json::Value& inContent, const std::optional<std::string>& inCampaignId);
    void ExclusivePackCampaign(const json::Value& inContent, const std::optional<std::string>& inCampaignId);
    void PackCampaign(const json::Value& inContent, const std::optional<std::string>& inCampaignId);
    void OrvistanChallengesCampaign(const json::Value& inContent, int inCampaignId);
    void OrvistanTournamentsCampaign(const json::Value& inContent, OrvistanTragettingCampaign inKind, int inCampaignId);
    /// Saves here and on the server, and then reports the campaign as received.
    /// Saves the campaign here and on the server; once the server has it, it is reported as received under that id,
    /// unless the id is empty.
    void Keep(const std::string& inCampaignId);

    PlayerLocalSave mPlayerSaveFile;
};

}  // namespace wb::platform
