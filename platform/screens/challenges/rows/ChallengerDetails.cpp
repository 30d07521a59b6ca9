/*
 * Fills one player's card from three kinds of record: a match being set up, a result row and a
 * history row. Each entry point calls ShowPlayer early, which resets the crown, question mark,
 * badge, name and picture, and then lays its own texts over that, so this order must hold. Widgets
 * that a view lacks stay empty handles, and the methods that use them test for this. Between
 * fills, OnFrame rewrites an opponent's score from the photon challenge that InitializeResult
 * stored.
 */
#include "platform/screens/challenges/rows/ChallengerDetails.h"

#include <cmath>

#include "engine/ui/Tweens.h"
#include "platform/client/features/games/GameRecords.h"
#include "platform/ui/Screen.h"
#include "platform/ui/host/RoomClients.h"

namespace wb::platform {
namespace {

constexpr float kCrownFlightSeconds = 0.75f;
constexpr Vec2 kCrownFlightStart{0, 160};  // from its resting place
constexpr std::string_view kNoScore = "---";

Color Black() {
    return HexToColor("000000");
}

// A game that the host has no details for counts as not real-time, so its card keeps its score.
bool IsRealTimeGame(const ChallengeDetails& inChallenge) {
    const AdvanceGameDetails* game = Host().GetGameDetails(inChallenge.GameID());
    return game && game->SynchrounousGame();
}

}  // namespace

void ChallengerDetails::Bind(ui::View& view) {
    mPic.Bind(view.Image("photo"), &view.Item("photoLoading"));
    mName = view.Label("name");
    mScoreLabel = view.Label("scoreLabel");
    mScore = view.Label("score");
    mBorder = view.Item("border");
    mProBadge = view.Item("pro");
    if (view.Has("status")) mNowPlaying = view.Label("status");
    if (view.Has("question")) mQuestionMark = view.Item("question");
    if (view.Has("crown")) mCrown = view.Item("crown");
    if (view.Has("online")) mOnline.emplace().Bind(view.Item("online"));
    if (view.Has("background")) mBG = view.Item("background");
    if (view.Has("namePosNormal")) mNamePosNormal = view.Item("namePosNormal");
    if (view.Has("namePosCarrom")) mNamePosCarrom = view.Item("namePosCarrom");
}

void ChallengerDetails::Initialize(const ChallengerDetailsServerResponse* inDetails) {
    ShowPlayer(inDetails);
    SetNameColor(HexToColor("FFFFFF"));
    // ShowPlayer leaves the name alone when there is no record, so the placeholder has to be
    // written here or the last player's name would stay.
    if (!inDetails) mName->SetText(GetLocalizedString("chlng_searching"));
}

void ChallengerDetails::InitializeResult(const ChallengeSubmitScoreLeaderboardResponse* inElement,
                                         const ChallengeInfo& inChallengeInfo, const ChallengeHistory* inHistory,
                                         IPhotonChallenge* photonChallenge) {
    const bool isRealTime = IsRealTimeGame(inChallengeInfo.ChallengeDet());
    mPhotonChallenge = photonChallenge;
    // OnFrame compares this id with the player's own account, so that the live score is not
    // written on the player's own card.
    mPlayerId = inElement ? inElement->AccountId() : std::string();
    ShowPlayer(inElement);
    SetNameColor(HexToColor("FFFFFF"));
    if (mOnline) mOnline->Follow(mPlayerId);
    mScoreLabel->SetText(GetLocalizedString("score"));

    if (!inElement) {
        HideScore();
        SetStatusText({});
        SetQuestionMark(true);
        // Has to follow SetQuestionMark(true), which writes the searching text into the name
        // itself. An empty seat with a history means that no opponent came; without one, a
        // real-time game waits and another game still searches.
        mName->SetText(GetLocalizedString(inHistory    ? "chlng_no_opponent"
                                          : isRealTime ? "chlng_waiting"
                                                       : "chlng_searching"));
        return;
    }
    // The score from a shared room wins over the stored row; ShowProgress runs only when there is
    // no such room.
    if (!ShowLiveScore()) ShowProgress(*inElement, inChallengeInfo.ChallengeDet(), inHistory);
    if (!isRealTime) return;
    mScore->SetText({});
    // For a real-time game ShowProgress puts the aborted notice into the score label, so that one
    // text must survive the clearing. The label's own text is compared because no flag records it.
    if (mScoreLabel->Text() != GetLocalizedString("chlng_aborted")) mScoreLabel->SetText({});
}

void ChallengerDetails::ShowProgress(const ChallengePlayer& inPlayer, const ChallengeDetails& inChallenge,
                                     const ChallengeHistory* inHistory) {
    const PlayerChallengeStatus state = inPlayer.ChallengeStatus();
    // Completion is tested first, so a player who finished keeps the score even when the history
    // ended as eOverNoRefund.
    if (state == PlayerChallengeStatus::eCompleted) {
        mScore->SetText(std::to_string(inPlayer.Score()));
        return SetStatusText({});
    }
    HideScore();
    if (state == PlayerChallengeStatus::eQuit ||
        (inHistory && inHistory->ChallengeStatus() == ChallengeState::eOverNoRefund)) {
        // Other games have the notice in the status line. A real-time game takes the score label
        // instead, whose score InitializeResult empties anyway.
        if (!IsRealTimeGame(inChallenge)) return SetStatusText(GetLocalizedString("chlng_aborted"));
        SetStatusText({});
        return mScoreLabel->SetText(GetLocalizedString("chlng_aborted"));
    }
    // In a 1v1 battle a player with status eNone has not begun yet, so the card says that it waits
    // rather than that they are playing.
    const bool isInvited =
        inChallenge.ChallengeType() == ChallengeType::eBattleZone1v1 && state == PlayerChallengeStatus::eNone;
    SetStatusText(GetLocalizedString(isInvited ? "bz_waiting" : "chlng_now_playing"));
}

void ChallengerDetails::OnFrame() {
    if (mPhotonChallenge && mPlayerId != SDK().AccountId()) ShowLiveScore();
}

bool ChallengerDetails::ShowLiveScore() {
    if (!mPhotonChallenge || !mPhotonChallenge->IsSynchronousGamePlay() || !mPhotonChallenge->IsMultiplayerMode())
        return false;
    // Whole points only, rounded down: 41.9 shows as 41.
    mScore->SetText(std::to_string(static_cast<std::int64_t>(std::floor(mPhotonChallenge->GetOpponentsScore()))));
    SetStatusText({});
    return true;
}

void ChallengerDetails::InitializeHistory(const ChallengerDetailsServerResponse* inDetails, bool challengeOver,
                                          const ChallengeHistoryCustomDetails& inHistoryDetails) {
    // A history card keeps the pro badge that its last fill gave it.
    const bool wasPro = mProBadge->IsVisible();
    ShowPlayer(inDetails);
    // ShowPlayer has just set the badge from the record, so the state read before it is put back.
    // With no record the badge stays hidden.
    if (inDetails) mProBadge->SetVisible(wasPro);
    SetBGColor(HexToColor("DAE9FF"));
    SetBorderColor(Black(), false);
    SetNameColor(Black());
    ShowStatus({}, Black());
    ShowScore(kNoScore);
    // An earlier fill for a real-time game may have left the name in its other place, so each fill
    // starts from the normal one.
    PlaceName(mNamePosNormal);

    if (!inDetails) {
        SetQuestionMark(true);
        mName->SetText(GetLocalizedString(mIsMe ? "you" : "chlng_opponent"));
        // While the challenge is open, an empty seat keeps the dashes and the score caption; only
        // a finished one says that nobody was found.
        if (!challengeOver) return;
        HideScore();
        return ShowStatus(GetLocalizedString("chlng_not_found"), HexToColor("EA801E"));
    }

    bool showsScore = true;
    // A completed player shows a score whether or not the challenge is over. Anyone else counts as
    // aborted once it is over, or as soon as they quit.
    if (inDetails->ChallengeStatus() == PlayerChallengeStatus::eCompleted) {
        ShowScore(std::to_string(inDetails->Score()));
    } else if (challengeOver || inDetails->ChallengeStatus() == PlayerChallengeStatus::eQuit) {
        HideScore();
        ShowStatus(GetLocalizedString("chlng_aborted"), Black());
        showsScore = false;
    }
    if (!IsRealTimeGame(inHistoryDetails.ChallengeData())) return;
    HideScore();
    // An aborted card has its status text, so its name stays in the normal place; otherwise the
    // name stands alone and moves.
    if (showsScore) PlaceName(mNamePosCarrom);
}

void ChallengerDetails::PlaceName(Handle<ui::Widget>& inPlace) {
    if (inPlace) mName->MoveInto(*inPlace);
}

// Without a player the name is not touched, so the caller must write one.
void ChallengerDetails::ShowPlayer(const ChallengePlayer* inPlayer) {
    ShowCrown(false, false);
    SetQuestionMark(false);
    mProBadge->SetVisible(inPlayer && inPlayer->ProVersionUser());
    if (!inPlayer) return mPic.Show();
    mName->SetText(inPlayer->AccountId() == SDK().AccountId() ? GetLocalizedString("you")
                                                              : ShownName(inPlayer->Name()));
    mPic.Load(inPlayer->PicUrl(), inPlayer->PicHash());
}

void ChallengerDetails::ShowScore(std::string_view inScore) {
    mScoreLabel->SetText(GetLocalizedString("score"));
    mScore->SetText(inScore);
}

void ChallengerDetails::HideScore() {
    mScoreLabel->SetText({});
    mScore->SetText({});
}

void ChallengerDetails::ShowStatus(std::string_view inText, Color inColor) {
    if (!mNowPlaying) return;
    mNowPlaying->SetText(inText);
    mNowPlaying->SetColor(inColor);
}

void ChallengerDetails::SetStatusText(std::string_view inText) {
    if (mNowPlaying) mNowPlaying->SetText(inText);
}

// Switching the mark on also overwrites the name, so a caller with a better text sets it
// afterwards; switching it off does not bring the old name back. A card without the item ignores
// both.
void ChallengerDetails::SetQuestionMark(bool set) {
    if (!mQuestionMark) return;
    mQuestionMark->SetVisible(set);
    if (set) mName->SetText(GetLocalizedString("chlng_searching"));
}

void ChallengerDetails::ShowCrown(bool show, bool animate) {
    if (!mCrown) return;
    // Completing a running flight puts the crown at full size in its resting place. Stopped
    // halfway, it would keep that scale and offset the next time it is shown without animation.
    ui::KillTweens(*mCrown, /*complete*/ true);
    mCrown->SetVisible(show);
    if (!show || !animate) return;
    mCrown->SetScale(0);
    mCrown->SetOffset(kCrownFlightStart);
    ui::Scale(*mCrown, 1, kCrownFlightSeconds);
    ui::Move(*mCrown, {0, 0}, kCrownFlightSeconds).With(tween::Ease::InOutBack);
}

void ChallengerDetails::SetBorderColor(Color inColor, bool fadeTo) {
    // A fade still running would go on writing its own colours over the one set here.
    ui::KillTweens(*mBorder);
    if (fadeTo)
        ui::Tint(*mBorder, inColor, 1);
    else
        mBorder->SetColor(inColor);
}

void ChallengerDetails::SetBGColor(Color inColor) {
    if (mBG) mBG->SetColor(inColor);
}

}  // namespace wb::platform
