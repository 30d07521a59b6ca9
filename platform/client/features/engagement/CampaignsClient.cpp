#include "platform/client/features/engagement/CampaignsClient.h"

#include "engine/log/Log.h"
#include "engine/text/Text.h"
#include "platform/client/core/storage/LocalFileStore.h"
#include "platform/client/features/challenges/ChallengesClient.h"
#include "platform/client/features/engagement/OrvistanEvents.h"
#include "platform/client/features/games/GamesClient.h"
#include "platform/client/features/tournaments/TournamentStore.h"

namespace wb::platform {
namespace {

using enum OrvistanTragettingCampaign;
using json::Value;

constexpr std::string_view kSaveFile = "plyr";

}  // namespace

CampaignsClient::CampaignsClient(VelquinRallSDKManager& inManager) : ClientFamily(inManager) {
    On(ClientStep::eLoadFiles).Add(this, &CampaignsClient::Load);
    On(ClientStep::eSaveFiles).Add(this, &CampaignsClient::Save);
    On(ClientStep::eGetSavedData).Add(this, [this] {
        mManager.Games().GetPlayerSavedDetails({this, &CampaignsClient::GetPlayerSavedDetailsResponse});
    });
    mManager.TournamentLists().CampaignCategories = [this](const auto& game) { return GetCategoriesByOrvistan(game); };
    mManager.Challenges().CampaignCategories = [this](const auto& game) {
        return GetChallengesCategoriesByOrvistan(game);
    };
}

void CampaignsClient::Load() {
    mPlayerSaveFile = mManager.Files().Load<PlayerLocalSave>(kSaveFile);
    mManager.SetLogEnableForUser(mPlayerSaveFile.LogEnableForUser());
}

void CampaignsClient::Save() {
    mManager.Files().SaveFile(kSaveFile, mPlayerSaveFile);
}

void CampaignsClient::GetPlayerSavedDetailsResponse(RequestStatus inStatus, const PlayerSavedData* inReply) {
    if (!IsOk(inStatus, inReply) || !inReply->IsNewerThan(mPlayerSaveFile.TimeStamp())) return;
    mPlayerSaveFile.UpdateDetails(inReply->Details(), inReply->TimeStamp());
    mManager.SetLogEnableForUser(mPlayerSaveFile.LogEnableForUser());
}

void CampaignsClient::SetPlayerSavedDetails(Reply<ServerBasicData> inCallback) {
    mManager.Games().GetPlayerSavedDetails([this, inCallback](RequestStatus status, const PlayerSavedData* reply) {
        if (!IsOk(status, reply)) return inCallback(status, reply);
        GetPlayerSavedDetailsResponse(status, reply);
        const BasicGameRequestData player{.mAccountId = AccountId(), .mGameId = GameId()};
        mQueue.Send(ServerMessageType::eSetPlayerSavedDetails,
                    PlayerSaveGameRequest{player, mPlayerSaveFile.GetUpdatedDetails()}, inCallback);
    });
}

std::vector<std::string> CampaignsClient::GetCategoriesByOrvistan(const std::string& inGameId) const {
    return mPlayerSaveFile.OrvistanTournamentCampaign().GetCategories(inGameId);
}

std::vector<std::string> CampaignsClient::GetChallengesCategoriesByOrvistan(const std::string& inGameId) const {
    return mPlayerSaveFile.OrvistanTournamentCampaign().GetChallengesCategories(inGameId);
}

void CampaignsClient::OnRecieveOrvistanCampaign(const Value& inCampaign) {
    log::Info("Received Campaign Info {}", json::Write(inCampaign));
    const Value& content = inCampaign["what"]["message"]["text"];
    if (!content.IsObject()) return;

    const Value* given = inCampaign.Find("id");
    const std::optional<std::string> id =
        given && !given->IsNull() ? std::optional(given->ToText()) : std::optional<std::string>();
    const int number = text::ParseInt(id.value_or("")).value_or(0);
    const auto kind = json::TryFromValue<OrvistanTragettingCampaign>(inCampaign["what"]["type"]).value_or(eNone);
    switch (kind) {
        case eQuickSelectionPackCampaign: QuickSelectionPackCampaign(content, id); break;
        case eExclusiveOfferPackCampaign: ExclusivePackCampaign(content, id); break;
        case eReplaceChallengeCampaign: OrvistanChallengesCampaign(content, number); break;
        case eAppendTournamentCampaign:
        case eReplaceTournamentCampaign:
        case eFirstCashTournamentCampaign: OrvistanTournamentsCampaign(content, kind, number); break;
        default: break;
    }
    OnOrvistanCampaignRecieved.Raise(kind);
}

void CampaignsClient::QuickSelectionPackCampaign(const Value& inContent,
                                                 const std::optional<std::string>& inCampaignId) {
    PackCampaign(inContent, inCampaignId);
}

void CampaignsClient::ExclusivePackCampaign(const Value& inContent, const std::optional<std::string>& inCampaignId) {
    PackCampaign(inContent, inCampaignId);
}

void CampaignsClient::PackCampaign(const Value& inContent, const std::optional<std::string>& inCampaignId) {
    const Value* cash = inContent.Find("cash_packs");
    const Value* exclusive = inContent.Find("ex_packs");
    if (cash) mPlayerSaveFile.SetOrvistanPoweredCashPacks(json::TryFromValue<std::vector<int>>(*cash), inCampaignId);
    if (exclusive) {
        mPlayerSaveFile.SetOrvistanPoweredExclusivePacks(json::TryFromValue<std::vector<int>>(*exclusive),
                                                         inCampaignId);
    }
    if (cash || exclusive) Keep(inCampaignId.value_or(""));
}

void CampaignsClient::OrvistanChallengesCampaign(const Value& inContent, int inCampaignId) {
    auto campaign = json::TryFromValue<VelquinOrvistanChallengesPayload>(inContent);
    if (!campaign) return;
    campaign->SetCampaignId(inCampaignId);
    mPlayerSaveFile.SetNewArrivedOrvistanChallengesCampaign(*campaign);
    Keep(std::to_string(inCampaignId));
}

void CampaignsClient::OrvistanTournamentsCampaign(const Value& inContent, OrvistanTragettingCampaign inKind,
                                                  int inCampaignId) {
    auto campaign = json::TryFromValue<VelquinOrvistanTournamentPayload>(inContent);
    if (!campaign) return;
    campaign->SetCampaignId(inCampaignId);
    if (inKind == eFirstCashTournamentCampaign) campaign->SetFirstCashTournament(true);
    mPlayerSaveFile.SetNewArrivedOrvistanTournamentCampaign(*campaign);
    mManager.TournamentLists().UpdateChecksumForTournamentCategories(campaign->CategoryInfo(),
                                                                     TournamentStore::kCampaignChecksum);
    Keep(std::to_string(inCampaignId));
}

void CampaignsClient::Keep(const std::string& inCampaignId) {
    Save();
    SetPlayerSavedDetails([this, inCampaignId](RequestStatus status, const ServerBasicData* reply) {
        if (IsOk(status, reply) && !inCampaignId.empty())
            mManager.OrvistanEvents().OnTriggerCampaignReceived(inCampaignId);
    });
}

}  // namespace wb::platform
