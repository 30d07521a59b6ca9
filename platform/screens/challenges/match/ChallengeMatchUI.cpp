/*
 * Sets up the screen on which players are matched before a race, and picks the way in from the
 * payload. OnInitialize clears the last use and stores a new challenge, a received one or a pair
 * handed over by BattleZoneTimerUI. OnDisplay then starts EnterNewChallenge or EnterBattleZone,
 * but starts neither for a received challenge. mAwaited names the request being waited for, so
 * that OnHide or a closed dialog can withdraw it. StopSearch and ShowFailure end a search and give
 * the close button back, and OnHide leaves the rooms unless a race has started.
 */
#include "platform/screens/challenges/match/ChallengeMatchUI.h"

#include "engine/text/Text.h"
#include "platform/client/core/account/ProfileRecords.h"
#include "platform/client/core/config/SDKSettings.h"
#include "platform/client/core/request/RequestQueue.h"
#include "platform/client/features/challenges/ChallengesClient.h"
#include "platform/client/features/games/GameRecords.h"
#include "platform/screens/challenges/match/Challenger.h"
#include "platform/screens/challenges/match/MatchStage.h"
#include "platform/screens/challenges/match/MatchTimer.h"
#include "platform/screens/challenges/rows/ChallengeTexts.h"
#include "platform/screens/challenges/rows/ChallengerDetails.h"
#include "platform/ui/Screen.h"

namespace wb::platform {
namespace {

/// Rich text.
std::string FeeCaption(std::string_view inKey, std::string_view inBeforeFree, const ChallengeDetails& inChallenge) {
    // inBeforeFree is used only when there is no fee. A cash fee of 5 gives the caption followed
    // by " <sprite=1> 5", and other currencies take sprite 2.
    const std::string caption = GetLocalizedString(inKey);
    if (inChallenge.EntryCount() == 0) return caption + std::string(inBeforeFree) + GetLocalizedString("free");
    const int sprite = inChallenge.EntryType() == VirtualCurrency::eCash ? 1 : 2;
    return caption + text::Format(" <sprite={0}> ", sprite) + text::ToString(inChallenge.EntryCount());
}

/// The caption's shadow: spaces where the caption shows the currency's picture.
std::string FeeShadow(std::string_view inKey, std::string_view inBeforeFree, const ChallengeDetails& inChallenge) {
    // A free entry shows no picture, so shadow and caption are the same text.
    if (inChallenge.EntryCount() == 0) return FeeCaption(inKey, inBeforeFree, inChallenge);
    // The widths stand in for the two pictures, so they have to change along with the sprites in
    // FeeCaption.
    const std::string_view room = inChallenge.EntryType() == VirtualCurrency::eCash ? "       " : "     ";
    return GetLocalizedString(inKey) + std::string(room) + text::ToString(inChallenge.EntryCount());
}

}  // namespace

WB_REGISTER_COMPONENT(ChallengeMatchUI);

void ChallengeMatchUI::Bind(ui::View& view) {
    mBalanceText = view.Label("balance");
    mStage = view.Attach<MatchStage>("stage");
    mTimer = view.Attach<MatchTimer>("timer");
    mGameIcon.Bind(view.Image("gameIcon"), &view.Item("gameIconLoading"));
    mChallengeName = view.Label("challengeName");
    mGameName = view.Label("gameName");
    mHintText = view.Label("hint");
    mExpiredDesc = view.Label("expiry");
    mBattleZoneOpponentText = view.Label("readiness");
    mJoinForText = view.Label("join/fee");
    mFindNewMatchText = view.Label("newMatch/fee");
    mJoinForTextShadow = view.Label("join/feeShadow");
    mFindNewMatchTextShadow = view.Label("newMatch/feeShadow");
    mLoadingPanelFull = view.Item("loading");
    mClose = view.Button("close").OnClick(this, &ChallengeMatchUI::OnClickClose);
    mJoinChallengeObject = view.Button("join").OnClick(this, &ChallengeMatchUI::OnClickJoin);
    mFindNewMatchObject = view.Button("newMatch").OnClick(this, &ChallengeMatchUI::OnClickFindNewMatch);
    mRetryButton = view.Button("retry").OnClick(this, &ChallengeMatchUI::OnClickRetry);
    mStartAgainButton = view.Button("startAgain").OnClick(this, [this] {
        PlayTap();
        StartRace();
    });
}

// OnInitialize does not clear these three, and OnDisplay chooses by them: a pair left behind would
// send a new challenge into EnterBattleZone.
void ChallengeMatchUI::Reset() {
    mChallengeDetails.reset();
    mNotifData.reset();
    mBattleZoneData.reset();
}

void ChallengeMatchUI::OnInitialize(UserinterfaceType, const Payload& inData) {
    while (Stack().CurrentNotifierType() != UserinterfaceNotifierType::eNone) Stack().OnCloseNotifier();
    // Routines stop before the state is cleared, so one that was waiting on an animation cannot go
    // on with the next challenge's data.
    StopAllRoutines();
    mFTUEModeChallenge = mUsesAsynchronousRoom = mHasRaceStarted = mOtherPlayer = mAmIReady = false;
    mRoomID.clear();
    mPatternID = 0;
    mGamePlayInfo.reset();
    mOpponentDetail.reset();
    mAwaited.reset();
    mStart.reset();

    // Without a loaded profile the player is shown from an empty one, with the account's own id.
    const ChallengerDetailsServerResponse me(Host().PlayerProfile() ? *Host().PlayerProfile() : PlayerProfileInfo(),
                                             SDK().AccountId());
    mStage->Reset();
    mStage->Me().Initialize(&me);
    mStage->Opponent().Initialize(nullptr);
    mTimer->Reset(SDK().MirvoSDKSettings().ChallengeWaitTimeInSeconds());
    Follow(Host().OnBalanceUpdate, &ChallengeMatchUI::UpdateBalance);
    // Following the event brings later changes only, so the present balance is written once by
    // hand.
    UpdateBalance(Host().UserWalletInfo());
    mHintText->SetText(GetLocalizedString("chlng_match_tip1"));
    mExpiredDesc->SetText({});
    mExpiredDesc->Hide();
    mBattleZoneOpponentText->Hide();
    mLoadingPanelFull->Hide();
    ShowOffer(Offer::eNone);
    // The default for a received challenge, which the player may turn down. The branches for a new
    // challenge and for a pair switch closing off again, because those go straight into a match.
    EnableClose(true);

    if (const auto* challenge = inData.As<ChallengeDetails>()) {
        ShowChallenge(*challenge, challenge->EntryType());
        GameDetailUpdate(Host().GameDetail());
        EnableClose(false);
    } else if (const auto* received = inData.As<ChallengeNotificationDetails>()) {
        mNotifData = *received;
        LookUpReceivedChallenge();
    } else if (const auto* pair = inData.As<BattlezoneDetails>()) {
        mBattleZoneData = *pair;
        ShowChallenge(pair->ChallengeDet(), pair->ChallengeDet().EntryType());
        GameDetailUpdate(Host().GameDetail());
        EnableClose(false);
    }
}

// Never tells the stack that it is shown, so the screens below stay drawn beneath it.
void ChallengeMatchUI::OnDisplay(DisplayComplete) {
    // The pair is tested first because it fills mChallengeDetails as well, and would otherwise
    // pass for a new challenge.
    if (mBattleZoneData) {
        StartRoutine(EnterBattleZone());
    } else if (mChallengeDetails && !mNotifData) {
        // The bot question is asked for games that are not real-time only. In a real-time game the
        // flag is false without asking.
        mFTUEModeChallenge = !IsRealTimeGame() && SDK().Challenges().IsBotMatchRequired(&*mChallengeDetails);
        StartRoutine(EnterNewChallenge());
    }
}

// The animation finishes before anything is asked for, so the search does not begin while the
// panel is still moving in.
Routine ChallengeMatchUI::EnterNewChallenge() {
    co_await mStage->AnimateInfoPanel();
    if (IsRealTimeGame()) {
        WaitForOpponent();
        SetUpSynchronousGamePlayScreen(false);
    } else {
        FindMatch(false);
    }
}

Routine ChallengeMatchUI::EnterBattleZone() {
    const ChatThreadInfo& opponent = mBattleZoneData->ChatThreadDet();
    // Settled once before the wait, so the steps before and after the animation belong to the same
    // kind of game.
    const bool isRealTime = IsRealTimeGame();
    mRoomID = mBattleZoneData->ChallengeRoomID();
    mPatternID = mBattleZoneData->PatternID();
    ShowOpponent(ChallengerOf(opponent));
    if (isRealTime) {
        Host().SynchronousPhotonChallenge().ChangePlayerStatusToReady(true);
    } else {
        // Makes OnHide disconnect the room if no race starts. BattleZoneTimerUI may already have
        // connected it when both players were in.
        mUsesAsynchronousRoom = true;
        mBattleZoneOpponentText->SetText(FormatLocalized(
            mBattleZoneData->OpponentReady() ? "bz_opp_ready" : "bz_opp_not_ready", ShownName(opponent.SenderName())));
        mBattleZoneOpponentText->Show();
    }
    co_await mStage->AnimateInfoPanelBattleZone(mBattleZoneData->OpponentReady());
    if (isRealTime) {
        LaunchSynchronousGame();
    } else {
        StartChallengeBZ();
    }
}

void ChallengeMatchUI::OnOverlayUIClosed(UserinterfaceType fromUI, const Payload& inData) {
    const auto* entry = inData.As<EntryChallengeUIData>();
    // A confirmed entry is dealt with completely in OnEntryConfirmed. If the pop-up closes without
    // an entry, the checks below still run.
    if (fromUI == UserinterfaceType::eEntryConfirmationChallengeUI && entry) return OnEntryConfirmed(*entry);
    if (fromUI == UserinterfaceType::eNoNetworkDialog && IsRealTimeGame()) OnNetworkDialogClosed();

    // A status dialog has dropped the request, or left it for a later retry, which the player is now spared.
    if (mAwaited && !SDK().Queue().IsUnderWay(*mAwaited)) {
        // Must come before ShowFailure, which empties mAwaited through StopSearch.
        SDK().Queue().Withdraw(*mAwaited);
        ShowFailure("chlng_entry_failed");
    }
}

void ChallengeMatchUI::OnEntryConfirmed(const EntryChallengeUIData& inEntry) {
    // A full room means starting over with the same challenge as a new one. The routine is started
    // directly, because OnDisplay would pass over it while mNotifData is still set.
    if (inEntry.RoomFull()) {
        OnInitialize(UserinterfaceType::eEntryConfirmationChallengeUI, inEntry.ChallengeDet());
        StartRoutine(EnterNewChallenge());
        return;
    }
    ShowOffer(Offer::eNone);
    if (inEntry.IsCarromLikeGame()) {
        EnableClose(false);
        return SetUpSynchronousGamePlayScreen(true);
    }
    FindMatchFromNotif();
}

void ChallengeMatchUI::OnBackButtonPressed() {
    // While the close button is hidden the back key does nothing, since EnableClose switches both
    // together.
    if (mBackButtonEnabled) OnClickClose();
}

void ChallengeMatchUI::OnClickClose() {
    PlayBack();
    Host().GetBalanceInfo();
    CloseWith();
}

// Whatever closes the screen without a race, such as an expired session, must not leave the player in a room.
void ChallengeMatchUI::OnHide() {
    // Nobody is left to race a match entered from here.
    if (mAwaited) SDK().Queue().Withdraw(*std::exchange(mAwaited, std::nullopt));
    mStage->StopRandomizePicAnimation();
    UnregisterToPhotonEvents();
    // A start that was still in progress is given up, so the host must not go on believing that a
    // game is loading.
    if (mStart) Host().mIsGameLoadingProgress = false;
    // Once the race has started the rooms are still needed, so they are left only when it has not.
    if (!mHasRaceStarted) {
        LeaveRealTimeRoom();
        if (mUsesAsynchronousRoom) Host().PhotonChallenge().Disconnect();
    }
    SDKUserInterface::OnHide();
}

// Each caption and its shadow take the same key and separator. If one pair is changed alone, the
// two texts no longer lie on top of each other.
void ChallengeMatchUI::ShowChallenge(const ChallengeDetails& inChallenge, VirtualCurrency inCoinCurrency) {
    mChallengeDetails = inChallenge;
    mChallengeName->SetText(inChallenge.ChallengeName());
    mJoinForText->SetText(FeeCaption("chlng_join_for", " ", inChallenge));
    mFindNewMatchText->SetText(FeeCaption("chlng_new_match", " : ", inChallenge));
    mJoinForTextShadow->SetText(FeeShadow("chlng_join_for", " ", inChallenge));
    mFindNewMatchTextShadow->SetText(FeeShadow("chlng_new_match", " : ", inChallenge));
    mStage->SetPrize(inChallenge, inCoinCurrency);
}

void ChallengeMatchUI::GameDetailUpdate(const BasicGameDetails* inGame) {
    // With no game known, the name and icon stay as they are.
    if (!inGame) return;
    mGameName->SetText(inGame->GameName());
    mGameIcon.Load(inGame->GameIconLink(), inGame->GameIconHash(), RemotePicture::Cache::eKept);
}

void ChallengeMatchUI::ShowOpponent(const ChallengerDetailsServerResponse& inOpponent) {
    mStage->Opponent().Initialize(&inOpponent);
}

// Shows at most one of the four buttons, and eNone hides them all.
void ChallengeMatchUI::ShowOffer(Offer inOffer) {
    const auto show = [inOffer](ui::Widget& button, Offer offer) {
        // Tested before SetVisible, while the button's old state can still be read: offering
        // eRetry twice in a row animates it only once.
        if (offer == inOffer && !button.IsVisible()) MatchStage::PopIn(button);
        button.SetVisible(offer == inOffer);
    };
    show(*mJoinChallengeObject, Offer::eJoin);
    show(*mFindNewMatchObject, Offer::eNewMatch);
    show(*mRetryButton, Offer::eRetry);
    show(*mStartAgainButton, Offer::eStartAgain);
}

void ChallengeMatchUI::EnableClose(bool inEnabled) {
    mClose->SetVisible(inEnabled);
    mBackButtonEnabled = inEnabled;
}

void ChallengeMatchUI::ShowFailure(std::string_view inStatusKey) {
    // The search is wound up first, because StopSearch blanks the centre of the stage and the
    // message should come after that.
    StopSearch();
    mStage->ShowStatus(inStatusKey);
}

void ChallengeMatchUI::StopSearch() {
    // Nothing is awaited any more, so a dialog that closes later, or OnHide, finds no request to
    // withdraw.
    mAwaited.reset();
    mTimer->Stop();
    mStage->ClearRoulette();
    mStage->ShowCentre(MatchStage::Centre::eNothing);
    mLoadingPanelFull->Hide();
    // A search may have run with closing switched off, and the player needs a way out once it has
    // ended.
    EnableClose(true);
}

// Needs both a request that went through and the given server code. A failed request or a null
// reply matches no code.
bool ChallengeMatchUI::IsAnswer(RequestStatus inStatus, const ServerBasicData* inReply, ServerStatusCode inCode) {
    return inStatus == RequestStatus::eSuccess && inReply && inReply->Status() == inCode;
}

bool ChallengeMatchUI::IsRealTime(const BasicGameDetails* inGame) {
    return inGame && inGame->SynchrounousGame();
}

bool ChallengeMatchUI::IsRealTimeGame() {
    // Either source is enough, and a game missing from one of them counts there as not real-time.
    return IsRealTime(Host().GameDetail()) || IsRealTime(Host().GetGameDetails(SDK().GameID()));
}

void ChallengeMatchUI::UpdateBalance(const WalletBalanceInfo& info) {
    mBalanceText->SetText(ChallengeBalanceLine(info));
}

}  // namespace wb::platform
