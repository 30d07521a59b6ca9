/*
 * Holds the steps shared by tournament screens: starting the race, opening the chat and reporting
 * a registration. A registration is reported twice over, to the event bus with the first-cash flag
 * and to the Orvistan events with fee and pool sizes. The functions keep no state of their own;
 * the active tournament is held by the host.
 */
#include "platform/screens/tournaments/TournamentFlow.h"

#include "engine/text/Text.h"
#include "platform/client/features/engagement/CampaignsClient.h"
#include "platform/client/features/engagement/EngagementClient.h"
#include "platform/client/features/engagement/OrvistanEvents.h"
#include "platform/client/features/social/ChatRecords.h"
#include "platform/ui/Screen.h"
#include "platform/ui/payloads/SocialPayloads.h"

namespace wb::platform {
namespace {

using enum VirtualCurrency;

void OrvistanEventsOnTournamentRegistration(const TournamentBasicDetails& inTournament, double inPrizePool) {
    IVelquinRALLSDKOrvistanEvents& events = Host().OrvistanEvents();
    // A conversion is reported only for a targeted tournament whose category has a campaign id in
    // the player's save.
    if (inTournament.Targetted()) {
        const std::string campaign =
            SDK().Campaigns().PlayerSaveDetail().GetCampaignIdByCategory(inTournament.Category(), SDK().GameID());
        if (!campaign.empty()) events.OnTriggerCampaignConverted(campaign);
    }
    events.AverageParticipantPoolSize(static_cast<double>(inTournament.TotalParticipatesCount()));
    // Fee and pool are judged separately, so a token entry with a cash pool reports one of each.
    // Other currencies report no size.
    if (inTournament.EntryType() == eCash) events.AverageCashEntryFee(inTournament.EntryCount());
    if (inTournament.EntryType() == eRallToken) events.AverageTokenEntryFee(inTournament.EntryCount());
    if (inTournament.PrizePoolType() == eCash) events.AverageCashPrizePoolSize(inPrizePool);
    if (inTournament.PrizePoolType() == eRallToken) events.AverageTokenPrizePoolSize(inPrizePool);
    SDK().Engagement().ReportBalance();
}

}  // namespace

void PlayTournament(const TournamentBasicDetails& inTournament) {
    // Set before the start is requested, and taken back below if that fails. A status that is
    // neither success nor failure, such as eExpired, leaves the tournament active and the platform
    // open.
    Host().SetActiveTournament(&inTournament);
    Host().StartGameEvent([](RequestStatus status) {
        if (status == RequestStatus::eSuccess) Stack().LeavePlatform();
        if (status == RequestStatus::eFailed) Host().SetActiveTournament(nullptr);
    });
}

void OpenTournamentChat(const TournamentBasicDetails& inTournament) {
    Host().DisplayUI(UserinterfaceType::eTournamentChatUI,
                     TournamentChatRoomData{inTournament.Id(), ChatRoomType::eTournamentChatRoom, inTournament});
}

bool IsFirstCashOffer(const TournamentBasicDetails& inTournament, const std::string& inGameId) {
    const PlayerLocalSave& save = SDK().Campaigns().PlayerSaveDetail();
    return inTournament.Targetted() &&
           save.IsFirstCashTournamentOrvistanPoweredCategories(inGameId, inTournament.Category());
}

void ReportTournamentRegistration(const TournamentBasicDetails& inTournament, const std::string& inPrizePool) {
    Events().OnRegisterForTournament(inTournament, SDK().CurrentTime(), IsFirstCashOffer(inTournament, SDK().GameID()));
    // The pool arrives as display text; one that can't be parsed is reported as 0.
    OrvistanEventsOnTournamentRegistration(inTournament, text::ParseDouble(inPrizePool).value_or(0));
}

}  // namespace wb::platform
