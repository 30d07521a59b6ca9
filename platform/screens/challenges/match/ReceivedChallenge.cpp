// The match screen's offer of a challenge that another player has sent, and the way into its room.

#include <algorithm>

#include "engine/log/Log.h"
#include "platform/client/features/challenges/ChallengesClient.h"
#include "platform/client/features/games/GameRecords.h"
#include "platform/client/features/social/PlayersClient.h"
#include "platform/screens/challenges/match/ChallengeMatchUI.h"
#include "platform/screens/challenges/match/Challenger.h"
#include "platform/screens/challenges/match/MatchStage.h"
#include "platform/ui/Screen.h"

namespace wb::platform {
namespace {

bool IsMe(const ChallengePlayer& inPlayer) {
    return inPlayer.AccountId() == SDK().AccountId();
}

}  // namespace

// First step of a chain that needs mNotifData: the result reply leads to the template's details,
// these start EnterReceivedChallenge, and InitMatchDetails then picks the offer.
void ChallengeMatchUI::LookUpReceivedChallenge() {
    GameDetailUpdate(Host().GetGameDetails(mNotifData->GameID()));
    mLoadingPanelFull->Show();
    mAwaited = ServerMessageType::eGetChallengeResult;
    SDK().Challenges().GetChallengeResult(mNotifData->ChallengeTemplateID(), mNotifData->ChallengeRoomID(),
                                          WhileShown(&ChallengeMatchUI::OnChallengeResult));
}

void ChallengeMatchUI::OnChallengeResult(RequestStatus inStatus, const ChallengeSubmitScoreResponse* inReply) {
    mAwaited.reset();
    mLoadingPanelFull->Hide();
    // Emptied first, so a failed reply leaves no old players behind. The chain goes on either way,
    // and InitMatchDetails treats the empty list as a case of its own.
    mNotifResponse.clear();
    if (IsOk(inStatus, inReply)) mNotifResponse = inReply->Leaderboard();
    mRoomID = mNotifData->ChallengeRoomID();
    mStage->ShowCentre(MatchStage::Centre::eLoading);
    // Subscribed before the request goes out, so that its announcement cannot be missed.
    Follow(Host().OnChallengesStaticDetailUpdate, &ChallengeMatchUI::OnChallengeDetailsUpdate);
    Host().GetChallengeDetails({mNotifData->ChallengeTemplateID()});
}

void ChallengeMatchUI::OnChallengeDetailsUpdate(const ChallengeDetails& inDetails) {
    // A template is announced again whenever any reply carries it.
    if (mChallengeDetails || inDetails.ChallengeTemplateID() != mNotifData->ChallengeTemplateID()) return;
    ShowChallenge(inDetails, inDetails.RewardType());
    mStage->ShowCentre(MatchStage::Centre::eNothing);
    StartRoutine(EnterReceivedChallenge());
}

// Names the sender while the panel animates. A real-time game takes the sender from the chat
// thread if there is one, otherwise the first leaderboard entry serves; with neither, the card is
// left alone.
Routine ChallengeMatchUI::EnterReceivedChallenge() {
    if (IsRealTime(Host().GetGameDetails(mNotifData->GameID())) && mNotifData->mChatThreadInfo) {
        ShowSender(ChallengerOf(*mNotifData->mChatThreadInfo));
    } else if (!mNotifResponse.empty()) {
        ShowSender(mNotifResponse.front());
    }
    // The offer waits for the animation to finish. The coins are left out when the leaderboard
    // already holds a full pair, since that challenge is about to be shown as expired.
    co_await mStage->AnimateInfoPanelNotif(/*inWithCoins*/ mNotifResponse.size() != kPlayersPerChallenge);
    InitMatchDetails();
}

// The number of leaderboard entries decides: one is a sender still waiting, so joining is offered;
// a full pair means the challenge is over; none is normal only for a real-time game.
void ChallengeMatchUI::InitMatchDetails() {
    const bool isRealTime = IsRealTime(Host().GetGameDetails(mNotifData->GameID()));
    if (isRealTime && !mNotifResponse.empty()) log::Warning("sync game leaderboard length : {}", mNotifResponse.size());
    if (mNotifResponse.size() == 1) {
        ShowSender(mNotifResponse.front());
        ShowOffer(Offer::eJoin);
    } else if (mNotifResponse.size() == kPlayersPerChallenge) {
        // In a real-time pair this player may be listed first. With the leaderboard [me, other]
        // index 1 is shown, with [other, me] index 0. Otherwise the first entry is shown.
        const bool takesSecond = isRealTime && IsMe(mNotifResponse.front());
        ShowOpponent(ChallengerDetailsServerResponse(mNotifResponse[takesSecond ? 1 : 0]));
        ShowExpired(/*inOffersNewMatch*/ !isRealTime);
    } else if (mNotifResponse.empty() && isRealTime) {
        OfferWithoutResult();
    }
    // Any other answer offers nothing: the way back stays open.
}

// Nobody is seated in a real-time challenge before both players have met.
void ChallengeMatchUI::OfferWithoutResult() {
    // Joining is offered before the sender is known, so a missing or failed profile does not hold
    // it back.
    ShowOffer(Offer::eJoin);
    if (mNotifData->mChatThreadInfo) return ShowSender(ChallengerOf(*mNotifData->mChatThreadInfo));
    if (mNotifData->SenderAccountID().empty()) return;
    mStage->ShowCentre(MatchStage::Centre::eLoading);
    SDK().Players().GetFriendsProfileInfo(mNotifData->SenderAccountID(),
                                          WhileShown(&ChallengeMatchUI::OnSenderProfile));
}

void ChallengeMatchUI::OnSenderProfile(RequestStatus inStatus, const FriendProfileInfoServerInfo* inReply) {
    // Hidden before the reply is checked, or a failed one would leave the spinner running over the
    // offer.
    mStage->HideLoading();
    if (!IsOk(inStatus, inReply) || !inReply->Details()) return;
    const ChallengePlayer sender = ChallengerOf(*inReply->Details(), mNotifData->SenderAccountID());
    SetChallenger(*mNotifData, sender);
    ShowSender(sender);
}

// Fills the opponent's card and also names the sender as challenger, which ShowOpponent alone is
// not asked to do when a challenge has expired.
void ChallengeMatchUI::ShowSender(const ChallengePlayer& inSender) {
    ShowOpponent(ChallengerDetailsServerResponse(inSender));
    mStage->ShowChallenger(inSender.Name());
}

// Closes the offer, opens the way out and reports the pairing as failed. It reads
// mChallengeDetails and mNotifData, so both must be set. The real-time flow calls it too, when a
// room is gone.
void ChallengeMatchUI::ShowExpired(bool inOffersNewMatch) {
    const ChallengeType type = mChallengeDetails->ChallengeType();
    mStage->ShowExpired();
    // Dimmed where no new match is offered: the real-time ways.
    const std::string_view dim = inOffersNewMatch ? "" : "<alpha=#88>";
    mExpiredDesc->SetText(std::string(dim) + GetLocalizedString(type == ChallengeType::e1v1 ? "chlng_expire_refund"
                                                                                            : "bz_expire_or_cancel"));
    mExpiredDesc->Show();
    // A battle zone challenge gets no new match even when the caller offers one: eBattleZone1v1
    // with true shows undimmed text and Offer::eNone.
    ShowOffer(inOffersNewMatch && type != ChallengeType::eBattleZone1v1 ? Offer::eNewMatch : Offer::eNone);
    EnableClose(true);
    ReportReceivedPairing(false);
}

// Nothing is joined yet: both branches open the entry confirmation, and the real-time one marks
// its data with mIsCarromLikeGame.
void ChallengeMatchUI::OnClickJoin() {
    PlayTap();
    if (IsRealTimeGame()) return OnClickAcceptButton();
    Host().DisplayUI(UserinterfaceType::eEntryConfirmationChallengeUI, EntryChallengeUIData{*mChallengeDetails});
}

void ChallengeMatchUI::OnClickAcceptButton() {
    Host().DisplayUI(UserinterfaceType::eEntryConfirmationChallengeUI,
                     EntryChallengeUIData{.mChallengeDetails = *mChallengeDetails, .mIsCarromLikeGame = true});
}

// Opens the same confirmation as joining does, with mChallengeRoomFull set to tell the two apart.
void ChallengeMatchUI::OnClickFindNewMatch() {
    PlayTap();
    Host().DisplayUI(UserinterfaceType::eEntryConfirmationChallengeUI,
                     EntryChallengeUIData{.mChallengeDetails = *mChallengeDetails, .mChallengeRoomFull = true});
}

// Asks for a seat in the room that OnChallengeResult copied from the notification into mRoomID.
// mAwaited names the pending request until OnJoinAnswered resets it.
void ChallengeMatchUI::FindMatchFromNotif() {
    mStage->ShowCentre(MatchStage::Centre::eLoading);
    mAwaited = ServerMessageType::eJoinChallengeRoom;
    SDK().Challenges().JoinChallengeRoom(mChallengeDetails->ChallengeTemplateID(), mRoomID,
                                         mChallengeDetails->ChallengeType(),
                                         WhileShown(&ChallengeMatchUI::OnJoinAnswered));
}

void ChallengeMatchUI::OnJoinAnswered(RequestStatus inStatus, const MatchMakingServerResponse* inReply) {
    mAwaited.reset();
    // A reply that comes after the race has started must not change the room or the opponent.
    if (mStart) return;
    mStage->ShowCentre(MatchStage::Centre::eNothing);
    // Tested before TakePairing, which stores the room, course and opponent even from a reply that
    // is not a success. A refusal for a full room therefore leaves them as they were.
    if (IsAnswer(inStatus, inReply, ServerStatusCode::eEntryFull)) {
        mStage->ShowCentre(MatchStage::Centre::eSword);
        return ShowExpired(/*inOffersNewMatch*/ true);
    }
    // Any other answer leaves the screen as it stands: its close stays open.
    if (!TakePairing(inStatus, inReply) || !IsFull(*inReply)) return;
    // A full room does not prove that this player got a seat: others may have filled it. The card
    // then shows the first player listed, and the challenge counts as expired.
    if (std::ranges::none_of(inReply->Players(), IsMe)) {
        if (mOpponentDetail) ShowOpponent(*mOpponentDetail);
        return ShowExpired(/*inOffersNewMatch*/ true);
    }

    StartChallengeNotif();
    if (mChallengeDetails->ChallengeType() == ChallengeType::eBattleZone1v1) {
        Events().OnBattleZoneAction(/*isChallengeSent*/ false, /*isChallengeCancelled*/ false,
                                    /*isChallengeAccepted*/ true, /*isChallengeDeclined*/ false,
                                    /*isMessageBeforeChallenge*/ true, *mChallengeDetails, mRoomID,
                                    mNotifData->IsFromInGameNotif() ? "ingame_notif" : "push_notif");
    }
    // Relies on the room and opponent that TakePairing stored. It does nothing if synchronous play
    // is off, the opponent is unknown or the opponent is a bot.
    JoinAsynchronousRoom();
}

// The ids come from the notification and not from mRoomID, which a join reply or a real-time room
// can replace, so the report names the challenge that was received.
void ChallengeMatchUI::ReportReceivedPairing(bool inIsSuccess) {
    Events().OnChallengePairNotificationStatus(
        inIsSuccess, mNotifData->IsFromPushNotif(), mNotifData->ChallengeTemplateID(), mNotifData->ChallengeRoomID(),
        mNotifData->GameID(), mNotifData->IsFromInGameNotif(), /*isCancelClicked*/ false, mNotifData->ChallengeTyp());
}

}  // namespace wb::platform
