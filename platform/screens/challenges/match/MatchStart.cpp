// The match screen's way from a pairing to the race.

#include "engine/log/Log.h"
#include "platform/client/core/config/SDKSettings.h"
#include "platform/client/features/engagement/CampaignsClient.h"
#include "platform/client/features/engagement/OrvistanEvents.h"
#include "platform/screens/challenges/match/ChallengeMatchUI.h"
#include "platform/screens/challenges/match/Challenger.h"
#include "platform/screens/challenges/match/MatchStage.h"
#include "platform/screens/challenges/match/MatchTimer.h"
#include "platform/ui/Screen.h"

namespace wb::platform {
namespace {

constexpr float kProgressSeconds = 3;
constexpr float kBattleZoneProgressSeconds = 5;

}  // namespace

// Needs mChallengeDetails and the final mRoomID, as both go out with the join event. With no
// opponent found the coins stay away and the prize just counts up.
void ChallengeMatchUI::StartChallenge(bool opponentFound) {
    Events().OnChallengeJoin(mRoomID, *mChallengeDetails);
    ReportPairing(true);
    ReportCampaignConversion();
    BeginStart(StartKind::eNew, opponentFound);
}

void ChallengeMatchUI::StartChallengeNotif() {
    ReportReceivedPairing(true);
    Events().OnChallengeJoin(mRoomID, *mChallengeDetails);
    ReportCampaignConversion();
    BeginStart(StartKind::eReceived, /*inWithCoins*/ false);
}

// Unlike the other two starts with a join event, this one reports neither a pairing nor a campaign
// conversion.
void ChallengeMatchUI::StartChallengeBZ() {
    Events().OnChallengeJoin(mRoomID, *mChallengeDetails);
    BeginStart(StartKind::eBattleZone, /*inWithCoins*/ false);
}

void ChallengeMatchUI::LaunchSynchronousGame() {
    // A room ID that is already set wins; the host's real-time challenge only fills an empty one.
    if (mRoomID.empty()) mRoomID = Host().SynchronousPhotonChallenge().RoomID();
    BeginStart(StartKind::eRealTime, /*inWithCoins*/ true);
}

void ChallengeMatchUI::BeginStart(StartKind inKind, bool inWithCoins) {
    // Set before the routine starts, because PlayStart(), ChallengeToPlay() and OpponentIdToPlay()
    // choose their path by it. It stays set after a failed start, so another try plays the same
    // kind.
    mStart = inKind;
    mAwaited.reset();
    mTimer->Stop();
    EnableClose(false);
    ShowOffer(Offer::eNone);
    if (inKind != StartKind::eRealTime) mHintText->SetText(GetLocalizedString("chlng_match_tip2"));
    Host().mIsGameLoadingProgress = true;
    mStage->ClashSwords();
    StartRoutine(PlayStart(inWithCoins));
}

Routine ChallengeMatchUI::PlayStart(bool inWithCoins) {
    const StartKind kind = *mStart;
    // The other two kinds skip this, as their entry animations have already filled the pool. A new
    // challenge with coins thus takes 1.35 + 3 = 4.35 s from here to the race, a received one 3 s
    // and a battle-zone one 5 s.
    if (kind == StartKind::eNew || kind == StartKind::eRealTime) co_await mStage->FillPrizePool(inWithCoins);
    co_await mStage->FillProgress(kind == StartKind::eBattleZone ? kBattleZoneProgressSeconds : kProgressSeconds);

    const char* suffix = kind == StartKind::eReceived     ? "     N O T I F"
                         : kind == StartKind::eBattleZone ? "     B Z"
                                                          : "";
    if (kind != StartKind::eRealTime) log::Info("--------S T A R T     G A M E{}--------", suffix);
    StartRace(/*inRegisters*/ kind != StartKind::eBattleZone);
}

ChallengeInfo ChallengeMatchUI::ChallengeToPlay() const {
    // Both play at once, so no recorded race of the opponent goes along.
    if (mStart == StartKind::eRealTime) return {.mChallengeDetails = *mChallengeDetails, .mRoomID = mRoomID};
    ChallengeInfo challenge{
        .mChallengeDetails = *mChallengeDetails, .mRoomID = mRoomID, .mGamePlayInfo = mGamePlayInfo};
    if (mOpponentDetail) challenge.mOpponentAccountId = mOpponentDetail->AccountId();
    if (mStart != StartKind::eBattleZone) return challenge;

    const ChallengerDetailsServerResponse opponent = ChallengerOf(mBattleZoneData->ChatThreadDet());
    challenge.mChallengeSubmitScoreLeaderboardResponse.emplace(opponent);
    challenge.mOpponentName = opponent.Name();
    challenge.mOpponentProfilePicUrl = opponent.PicUrl();
    challenge.mOpponentProfilePicHash = opponent.PicHash();
    // A bot still lends its name and picture to the race, but its account ID is not taken over
    // from the thread.
    if (!SDK().MirvoSDKSettings().IsBotID(opponent.AccountId())) challenge.mOpponentAccountId = opponent.AccountId();
    return challenge;
}

/// Only a challenge paired by the platform server names its opponent to the race.
std::string ChallengeMatchUI::OpponentIdToPlay() const {
    const bool isPaired = mStart == StartKind::eNew || mStart == StartKind::eReceived;
    return isPaired && mOpponentDetail ? mOpponentDetail->AccountId() : std::string();
}

// Sets the buttons and the loading flag again although BeginStart() did so, since a failed start
// has reversed them before the next try. The challenge has to be active before the host is asked
// to start it.
void ChallengeMatchUI::StartRace(bool inRegisters) {
    const ChallengeInfo challenge = ChallengeToPlay();
    EnableClose(false);
    ShowOffer(Offer::eNone);
    Host().mIsGameLoadingProgress = true;
    Host().SetActiveChallenge(&challenge, mPatternID, OpponentIdToPlay());
    if (inRegisters) OrvistanEventsOnChallengeRegistration(challenge);
    Host().StartChallengeGameEvent(WhileShown(&ChallengeMatchUI::OnStartAnswered));
}

void ChallengeMatchUI::OnStartAnswered(RequestStatus inStatus) {
    // Cleared for each answer, whatever its status, to undo what StartRace() set.
    Host().mIsGameLoadingProgress = false;
    if (inStatus == RequestStatus::eSuccess) {
        mHasRaceStarted = true;
        return Stack().LeavePlatform();
    }
    // A start already under way goes on by itself.
    if (inStatus != RequestStatus::eFailed) return;
    // Takes back the active challenge that StartRace() set. The members it was built from are
    // kept, so StartRace() can build it again.
    Host().SetActiveChallenge(nullptr, 0, OpponentIdToPlay());

    // The fee is paid, so the race is offered again.
    mStage->HideProgress();
    mStage->ShowStatus("chlng_start_failed");
    ShowOffer(Offer::eStartAgain);
    EnableClose(true);
}

// Sends nothing for a challenge that is not targeted, or when the player's saved data has no
// campaign for its category in this game.
void ChallengeMatchUI::ReportCampaignConversion() {
    if (!mChallengeDetails->Targetted()) return;
    const std::string campaign = SDK().Campaigns().PlayerSaveDetail().GetCampaignIdByChallengeCategory(
        mChallengeDetails->Category(), SDK().GameID());
    if (!campaign.empty()) Host().OrvistanEvents().OnTriggerCampaignConverted(campaign);
}

void ChallengeMatchUI::OrvistanEventsOnChallengeRegistration(const ChallengeInfo& inChallengeInfo) {
    using enum VirtualCurrency;
    const ChallengeDetails& challenge = inChallengeInfo.ChallengeDet();
    IVelquinRALLSDKOrvistanEvents& report = Host().OrvistanEvents();
    // A free entry is left out of the entry averages, while a prize of 0 is still reported. For
    // example, a cash entry of 5 with a cash prize of 8 for 2 players reports 5, 8 and a pool size
    // of 2. Amounts in a currency other than these two go unreported.
    if (const double fee = challenge.EntryCount(); fee != 0) {
        if (challenge.EntryType() == eCash) report.AverageEntryCashChallenge(fee);
        if (challenge.EntryType() == eRallToken) report.AverageEntryTokenChallenge(fee);
    }
    if (challenge.RewardType() == eCash) report.AveragePrizePoolCashChallenge(challenge.RewardCount());
    if (challenge.RewardType() == eRallToken) report.AveragePrizePoolTokenChallenge(challenge.RewardCount());
    report.AveragePoolSizeChallenge(challenge.MaxParticipantCount());
}

}  // namespace wb::platform
