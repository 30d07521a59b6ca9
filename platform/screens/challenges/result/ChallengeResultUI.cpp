/*
 * Shows how a challenge ended. OnInitialize stores the race's record, then submits its score or
 * fetches the result, and both replies arrive in HandleResponse. From there TakeRows picks the two
 * rows and sets mOutcome, ShowPlayers brings in the cards, and ShowOutcome ends in a notice or in
 * a verdict with its prize flight. While mCanUpdate is set, OnFrame keeps fetching, so this path
 * must bear being run again; animatedOnce and rewardMoved remember what has already played.
 * Match() and Challenge() read the stored record, so it must be set before either is used.
 */
#include "platform/screens/challenges/result/ChallengeResultUI.h"

#include <cmath>

#include "engine/core/Time.h"
#include "engine/log/Log.h"
#include "engine/storage/Preferences.h"
#include "engine/text/Text.h"
#include "engine/ui/Tweens.h"
#include "platform/client/core/config/SDKSettings.h"
#include "platform/client/core/config/UserPreference.h"
#include "platform/client/features/challenges/ChallengesClient.h"
#include "platform/screens/challenges/rows/ChallengeTexts.h"
#include "platform/screens/challenges/rows/ChallengerDetails.h"
#include "platform/screens/common/RatingPrompt.h"
#include "platform/screens/common/Sparks.h"
#include "platform/ui/Screen.h"
#include "platform/ui/host/RoomClients.h"
#include "platform/ui/payloads/SocialPayloads.h"
#include "platform/ui/payloads/WalletPayloads.h"

namespace wb::platform {
namespace {

using enum ChallengeOutcome;
using Winner = PrizeFlight::Winner;

constexpr float kPicScaleInTime = 0.33f;  // seconds
// Used for synchronous games; the others, and games without known details, wait kPollSeconds.
constexpr float kLivePollSeconds = 2.5f;
constexpr float kPollSeconds = 5;
constexpr float kCrownPopDelay = 0.75f;  // seconds

constexpr Color kWinnerBorder{0, 1, 0, 1};
constexpr Color kLoserBorder{1, 0, 0, 1};
constexpr Color kPlainBorder{0, 0, 0, 1};

// The pointer aims into the optional itself, so it is valid only while that optional lives and
// keeps its value.
template <class T>
const T* OrNull(const std::optional<T>& inValue) {
    return inValue ? &*inValue : nullptr;
}

}  // namespace

WB_REGISTER_COMPONENT(ChallengeResultUI);

void ChallengeResultUI::Bind(ui::View& view) {
    mMe = view.Attach<ChallengerDetails>("me", true);
    mOpponent = view.Attach<ChallengerDetails>("opponent", false);
    mPrize = view.Attach<PrizeFlight>("arena");
    mBalanceText = view.Label("balance");
    mStatusText = view.Label("verdict");
    mNameText = view.Label("challenge");
    mSword = view.Item("sword");
    mScoreSubmittedPanel = view.Item("notice");
    mFindNewMatch = view.Item("newMatch");
    mWithdraw = view.Item("withdraw");
    mLoadingPanel = view.Item("loading");
    view.Button("back").OnClick(this, &ChallengeResultUI::OnClickClose);
    view.Button("newMatch").OnClick(this, &ChallengeResultUI::OnClickFindNewMatch);
    view.Button("withdraw").OnClick(this, &ChallengeResultUI::OnClickWithdraw);
    view.Button("opponent").OnClick(this, &ChallengeResultUI::OnClickOpponentPic);
}

void ChallengeResultUI::OnInitialize(UserinterfaceType, const Payload& inData) {
    const BasicGameDetails* game = Host().GameDetail();
    // Only the synchronous game's connection is dropped here. The PhotonChallenge room has to
    // stay, because SubmitScore still reads the opponent's score and abort state from it.
    if (game && game->SynchrounousGame()) Host().SynchronousPhotonChallenge().DisConnect();
    Follow(Host().OnBalanceUpdate, &ChallengeResultUI::UpdateBalance);
    UpdateBalance(Host().UserWalletInfo());
    // Comes after UpdateBalance, which can show the withdraw button that this hides again, and
    // before the payload check, so that a missing record leaves an empty screen.
    ClearResult();

    const auto* record = inData.As<ChallengeResultUIData>();
    if (!record) return;
    mChallengeUIData = *record;
    mPrize->ShowPool(Challenge());
    const bool isCashEntry = Challenge().EntryType() == VirtualCurrency::eCash;
    const std::string newMatch = GetLocalizedString("chlng_new_match");
    const std::string fee = text::ToString(Challenge().EntryCount());
    GetView().Label("newMatch/fee").SetText(newMatch + text::Format(" <sprite={0}> ", isCashEntry ? 1 : 2) + fee);
    // Spaces stand where the caption shows the currency's picture.
    GetView().Label("newMatch/feeShadow").SetText(newMatch + (isCashEntry ? "       " : "     ") + fee);
    mLoadingPanel->Show();
    if (record->ShouldSubmitScore())
        SubmitScore();
    else
        FetchResult();
    storage::prefs::SetInt("chlng_played", 1);
}

/// Nothing of the last challenge may show when this one's reply fails.
void ChallengeResultUI::ClearResult() {
    mChallengeUIData.reset();
    mOwnRow = mOpponentResponse = mOpponentRow = std::nullopt;
    animatedOnce = rewardMoved = mCanUpdate = false;
    mVolumeSFX = 1;

    mPrize->ShowPool({});
    mNameText->SetText({});
    mStatusText->SetText({});
    for (ui::Widget* part : {&mMe->RootWidget(), &mOpponent->RootWidget(), &*mSword}) {
        // A tween still running would overwrite the scale of 0 set next.
        ui::KillTweens(*part);
        part->SetScale(0);
    }
    for (ui::Widget* part : {mScoreSubmittedPanel, mFindNewMatch, mWithdraw, mLoadingPanel}) part->Hide();
    RootWidget().Set("greyBackground", false);
    RootWidget().Set("darkHeader", false);
    ShowSparks(GetView(), false);
}

// Never tells the stack that it is shown, so the screens below stay drawn beneath it.
void ChallengeResultUI::OnDisplay(DisplayComplete) {
    StartRoutine(WaitAndDisplayFeedBackUI());
}

Routine ChallengeResultUI::WaitAndDisplayFeedBackUI() {
    co_await WaitSeconds(kRatingPromptDelay);
    UserPreference& preference = SDK().CurrentUserPreference();
    // Recorded before the count is read, so that the prompt is weighed with this challenge
    // included.
    preference.SetChallengePlayedForGame(SDK().GameID());

    if (OfferRatingPrompt(preference.GetChallengePlayedCountForGame(SDK().GameID()),
                          SDK().MirvoSDKSettings().ReviewCountAfterUIDisplayForChlgs())) {
        // Silences the sound of a verdict that comes after the prompt; one shown earlier has
        // already played at full volume. ClearResult sets the volume back to 1 for the next
        // challenge.
        mVolumeSFX = 0;
    }
}

void ChallengeResultUI::OnFrame() {
    // Time adds up even while polling is off. If 6 seconds have gathered when mCanUpdate turns on
    // and the interval is 5, the next frame fetches at once.
    mSinceLastPoll += Time::Delta();
    if (!mCanUpdate || mSinceLastPoll < interpolationPeriod || !IsOnTop()) return;
    // Restarted when the request goes out rather than when its reply comes, so a failed or lost
    // reply does not end the polling.
    mSinceLastPoll = 0;
    FetchResult();
}

// Needs the stored record. The opponent's score comes from the bot rules or, for a real player,
// from what the room reports at this moment, which is why the room must not be disconnected
// earlier.
void ChallengeResultUI::SubmitScore() {
    const ChallengeResultUIData& race = *mChallengeUIData;
    IPhotonChallenge& room = Host().PhotonChallenge();
    const bool isBot = SDK().MirvoSDKSettings().IsBotID(Match().OpponentAccountId());
    // Against a bot even the player's own score goes through the rules: a race that ended at 0 is
    // submitted as 1, while against a person it stays 0.
    const SubmittedScores scores =
        isBot ? ScoresAgainstBot(race)
              : SubmittedScores{race.Score(), static_cast<std::int64_t>(room.GetOpponentsScore())};
    log::Warning("room id {}  oppp {}", Match().RoomID(), Match().OpponentAccountId());
    SDK().Challenges().SubmitChallengeScore(Challenge().ChallengeTemplateID(), Match().RoomID(), scores.mOwn,
                                            static_cast<std::int64_t>(race.TimeTakenInSecs()), race.Level(),
                                            race.PlayInfo(), race.GameStartTimestamp(), race.GameEndTimestamp(),
                                            scores.mOpponent, isBot || room.IsOpponentAborted() || race.PlayerAborted(),
                                            WhileShown(&ChallengeResultUI::HandleResponse));
}

// Asks without submitting anything, so it can be repeated; it serves both the first look at a
// finished challenge and each poll.
void ChallengeResultUI::FetchResult() {
    SDK().Challenges().GetChallengeResult(Challenge().ChallengeTemplateID(), Match().RoomID(),
                                          WhileShown(&ChallengeResultUI::HandleResponse));
}

// Takes the replies of the submission, the first fetch and each poll alike. A failed reply, or one
// without a leaderboard, leaves mCanUpdate as it was, so polling that is on goes on.
void ChallengeResultUI::HandleResponse(RequestStatus inStatus, const ChallengeSubmitScoreResponse* inReply) {
    mNameText->SetText({});
    const AdvanceGameDetails* game = Host().GetGameDetails(Challenge().GameID());
    interpolationPeriod = game && game->SynchrounousGame() ? kLivePollSeconds : kPollSeconds;
    mLoadingPanel->Hide();
    if (IsOk(inStatus, inReply) && inReply->HasLeaderboard()) {
        // A failing TakeRows keeps the rows it took before. A later reply without the player's row
        // therefore leaves the last result on show, and the notice appears only if no earlier
        // reply had that row.
        if (TakeRows(*inReply))
            ShowPlayers();
        else if (!mOwnRow)  // a result that leaves this player out says so rather than stay blank
            ShowNotice("chlng_no_result");
    }
    // Set after failures too, so only the first reply can play the entrance; a later one puts the
    // cards at full size at once.
    animatedOnce = true;
}

bool ChallengeResultUI::TakeRows(const ChallengeSubmitScoreResponse& inReply) {
    Row own, opponent;
    for (const ChallengeSubmitScoreLeaderboardResponse& row : inReply.Leaderboard()) {
        Row& seat = row.AccountId() == SDK().AccountId() ? own : opponent;
        // The first row for each seat counts. If the leaderboard lists this player and then B and
        // C, the opponent is B and C is ignored.
        if (!seat) seat = row;
    }
    // Nothing has been stored yet, so on failure the former rows and outcome stay as they were.
    if (!own) return false;
    mOwnRow = own;
    // The two part ways below: mOpponentResponse keeps what the server listed, for the profile
    // button, while mOpponentRow may be filled from the active challenge.
    mOpponentRow = mOpponentResponse = opponent;

    // The active challenge may be another one when this result was opened from a notification.
    const ChallengeInfo* active = Host().ActiveChallenge();
    if (!opponent && Challenge().ChallengeType() == ChallengeType::eBattleZone1v1 && active &&
        active->RoomID() == Match().RoomID()) {
        mOpponentRow = active->ChallengeSubmitScoreResponse();
    }
    // Decided last, so that the row filled in above counts as an opponent. A player who has
    // completed then gets eWaiting, which polls, instead of eAloneWaiting, which does not.
    mOutcome = DecideOutcome(*mOwnRow, OrNull(mOpponentRow), mChallengeUIData->Challenge_History());
    return true;
}

// Only the opponent's card is handed the room. MoveReward calls this again once the room is
// disconnected, so it must work both in and out of it.
void ChallengeResultUI::FillCards() {
    const ChallengeHistory* history = OrNull(mChallengeUIData->Challenge_History());
    mMe->InitializeResult(OrNull(mOwnRow), Match(), history, nullptr);
    mOpponent->InitializeResult(OrNull(mOpponentRow), Match(), history, &Host().PhotonChallenge());
}

// Runs for each reply that holds the player's row. Borders, texts and the notice go back to
// neutral first, because ShowOutcome sets only what its outcome needs and a waiting notice must
// not linger beneath a verdict.
void ChallengeResultUI::ShowPlayers() {
    FillCards();
    for (ChallengerDetails* card : {mMe, mOpponent}) {
        card->SetBorderColor(kPlainBorder, false);
        if (animatedOnce)
            card->RootWidget().SetScale(1);
        else
            ui::Scale(card->RootWidget(), 1, kPicScaleInTime);
    }
    mNameText->SetText({});
    mStatusText->SetText({});
    mScoreSubmittedPanel->Hide();
    RootWidget().Set("greyBackground", false);

    // The first reply colours the background before the sword comes in, later ones after their outcome.
    if (animatedOnce) {
        ui::KillTweens(*mSword);
        mSword->SetScale(1);
        ShowOutcome();
        // ColourOutcome writes greyBackground as well, so whichever runs last decides it: DecideBG
        // here, ColourOutcome on the first reply. They can differ when the race's own score is not
        // the one in the player's row.
        return DecideBG();
    }
    DecideBG();
    // The sword waits 0.33 seconds for the cards and takes 0.33 more, so the outcome shows after
    // about 0.66 seconds. Polling cannot start before that, since ShowOutcome is what turns it on.
    ui::Scale(*mSword, 1, kPicScaleInTime)
        .After(kPicScaleInTime)
        .OnComplete(WhileShown(&ChallengeResultUI::ShowOutcome));
}

void ChallengeResultUI::DecideBG() {
    using enum PlayerChallengeStatus;
    // Stays empty, leaving the background alone, when the player has an opponent but has neither
    // quit nor completed, or has none and the outcome is not eAloneNotRefunded.
    std::optional<bool> isGrey;
    const PlayerChallengeStatus own = mOwnRow->ChallengeStatus();
    if (mOpponentRow) {
        const PlayerChallengeStatus theirs = mOpponentRow->ChallengeStatus();
        if (own == eQuit) {
            isGrey = true;
        } else if (own == eCompleted && theirs == eCompleted) {
            // The race's own score, as the player saw it, against the opponent's.
            isGrey = mChallengeUIData->Score() < mOpponentRow->Score();
        } else if (own == eCompleted) {
            isGrey = false;
        }
    } else if (mOutcome == eAloneNotRefunded) {
        isGrey = true;
    }
    if (isGrey) RootWidget().Set("greyBackground", *isGrey);
}

/// The header and background of an outcome; a player still racing, or alone, leaves them as they are.
void ChallengeResultUI::ColourOutcome() {
    std::optional<bool> isDark;
    switch (mOutcome) {
        case eWon:
        case eTied:
        case eWaiting: isDark = false; break;
        case eLost:
        case eOwnAbort:
        case eBothAborted: isDark = true; break;
        // Changes the background only; isDark stays empty, so the header keeps its look.
        case eAloneNotRefunded: RootWidget().Set("greyBackground", true); break;
        default: break;
    }
    if (!isDark) return;
    RootWidget().Set("darkHeader", *isDark);
    RootWidget().Set("greyBackground", *isDark);
}

void ChallengeResultUI::ShowOutcome() {
    ColourOutcome();
    // A player still racing, or alone in the challenge, leaves the sparks as they are.
    const bool isPaired = mOpponentRow && mOutcome != eStillRacing;
    if (isPaired) ShowSparks(GetView(), mOutcome == eWon);
    // Both can still become a verdict: eWaiting when the opponent completes or quits, eOwnAbort
    // when the opponent completes. ShowVerdict then turns polling off.
    if (mOutcome == eWaiting || mOutcome == eOwnAbort) mCanUpdate = true;
    switch (mOutcome) {
        case eStillRacing: break;
        case eWon: ShowVerdict(Winner::eMe, "chlng_you_won"); break;
        case eLost: ShowVerdict(Winner::eOpponent, "chlng_you_lost"); break;
        case eTied: ShowVerdict(Winner::eBoth, "chlng_tied"); break;
        case eWaiting:
        case eAloneWaiting: ShowNotice("chlng_score_submit"); break;
        case eOwnAbort:
        case eAloneAborted: ShowNotice("chlng_me_abort"); break;
        case eBothAborted: ShowNotice("chlng_abort"); break;
        case eAloneRefunded: ShowNotice("chlng_refund"); break;
        case eAloneNotRefunded: ShowNotice("chlng_no_refund"); break;
    }
    // Asked for after each outcome; the fresh wallet reaches UpdateBalance through
    // OnBalanceUpdate.
    Host().GetBalanceInfo();
}

/// The texts are those of "<stem>_header" and "<stem>_desc".
void ChallengeResultUI::ShowNotice(std::string_view inKeyStem) {
    GetView().Label("notice/header").SetText(GetLocalizedString(std::string(inKeyStem) + "_header"));
    GetView().Label("notice/description").SetText(GetLocalizedString(std::string(inKeyStem) + "_desc"));
    mScoreSubmittedPanel->Show();
}

// Needs both rows. It is called only for eWon, eLost and eTied, which DecideOutcome returns only
// when there is an opponent.
void ChallengeResultUI::ShowVerdict(Winner inWinner, std::string_view inStatusKey) {
    mCanUpdate = false;
    // Two players who quit never get here, as that is eBothAborted. A win or loss through one
    // side's quitting has unequal statuses and skips this block.
    if (mOwnRow->ChallengeStatus() == mOpponentRow->ChallengeStatus()) {  // both have finished their race
        OfferNewMatch();
        // The balance refresh that follows also weighs whether cashing out is on.
        const WalletBalanceInfo& wallet = Host().UserWalletInfo();
        // Rounding down asks for at least one whole unit of winnings: 0.80 hides the button and
        // 1.20 shows it, provided that withdrawals are still below the limit.
        mWithdraw->SetVisible(wallet.TotalWithdrawals() < SDK().MirvoSDKSettings().ChallengeWithdrawAmount() &&
                              std::floor(wallet.CashWinning()) > 0);
    }
    // A tie keeps the plain borders that ShowPlayers set.
    if (inWinner != Winner::eBoth) {
        mMe->SetBorderColor(inWinner == Winner::eMe ? kWinnerBorder : kLoserBorder, true);
        mOpponent->SetBorderColor(inWinner == Winner::eMe ? kLoserBorder : kWinnerBorder, true);
    }
    const AdvanceGameDetails* game = Host().GetGameDetails(Challenge().GameID());
    mNameText->SetText((game ? game->GameName() + " : " : "") + Challenge().ChallengeName());
    mStatusText->SetText(GetLocalizedString(inStatusKey));
    Sounds().PlaySFX(inWinner == Winner::eOpponent ? SDKAudioClipType::eLost : SDKAudioClipType::eWin, 0, false,
                     mVolumeSFX);
    if (rewardMoved) return;
    switch (inWinner) {
        case Winner::eMe: return MoveMyReward();
        case Winner::eOpponent: return MoveOpponentReward();
        case Winner::eBoth: return MoveBothReward();
    }
}

void ChallengeResultUI::MoveReward(Winner inWinner) {
    // Out of the room, the opponent's card shows the score that the server has counted.
    Host().PhotonChallenge().Disconnect();
    FillCards();
    // Crowns wait until the coins have landed. On a tie both ShowCrown calls receive false, so
    // neither card is crowned.
    mPrize->MoveReward(inWinner, WhileShown([this, inWinner] {
                           if (inWinner == Winner::eMe) Sounds().PlaySFX(SDKAudioClipType::eCrownPop, kCrownPopDelay);
                           mMe->ShowCrown(inWinner == Winner::eMe, true);
                           mOpponent->ShowCrown(inWinner == Winner::eOpponent, true);
                           // Marks the landing, not the start, of the flight; later verdicts then
                           // return before moving the prize.
                           rewardMoved = true;
                       }));
}

void ChallengeResultUI::OfferNewMatch() {
    if (Challenge().ChallengeType() != ChallengeType::e1v1) return;
    const auto onChallenges = [this](RequestStatus status, const ChallengeDetailsServerResponse* reply) {
        if (!IsOk(status, reply)) return;
        // With a daily count of 10, 9 played challenges show the button and 10 hide it. After a
        // failed reply it stays as it was, which is hidden since ClearResult.
        mFindNewMatch->SetVisible(reply->DailyChallengesPlayed() < SDK().MirvoSDKSettings().ChallengeDailyCount());
    };
    SDK().Challenges().GetAllChallengesByCategories(ChallengeType::e1v1, WhileShown(onChallenges));
}

// Runs from OnInitialize and on each balance update, so the withdraw button can change here
// without any new verdict.
void ChallengeResultUI::UpdateBalance(const WalletBalanceInfo& inWallet) {
    mBalanceText->SetText(ChallengeBalanceLine(inWallet, /*inWholePartOfFloat*/ true));
    const SDKSettings& settings = SDK().MirvoSDKSettings();
    mWithdraw->SetVisible(inWallet.TotalWithdrawals() < settings.ChallengeWithdrawAmount() &&
                          std::floor(Host().UserWalletInfo().CashWinning()) >= 1 && settings.CashOutEnabled());
}

void ChallengeResultUI::OnOverlayUIClosed(UserinterfaceType fromUI, const Payload& inData) {
    // Only an entry confirmation that closes with a payload leads to the next match; other
    // overlays, or an empty payload, leave this result on show.
    if (fromUI != UserinterfaceType::eEntryConfirmationChallengeUI || inData.IsEmpty()) return;
    // A copy, because Challenge() refers into this screen's own record and the details are needed
    // after the screen has closed.
    const ChallengeDetails challenge = Challenge();
    CloseWith();
    Host().PhotonChallenge().Disconnect();
    Host().DisplayUI(UserinterfaceType::eChallengeMatchUI, challenge);
}

void ChallengeResultUI::OnClickClose() {
    PlayBack();
    CloseWith();
    // Needed for results that never reached MoveReward, such as a waiting one, where the room has
    // not been disconnected yet.
    Host().PhotonChallenge().Disconnect();
}

void ChallengeResultUI::OnClickFindNewMatch() {
    PlayTap();
    // This screen stays open beneath the confirmation, whose answer comes back through
    // OnOverlayUIClosed.
    Host().DisplayUI(UserinterfaceType::eEntryConfirmationChallengeUI, Challenge());
    Events().OnTapFindNewMatch();
}

void ChallengeResultUI::OnClickWithdraw() {
    PlayTap();
    Host().DisplayUI(UserinterfaceType::eWithdrawCashUI, WithdrawCashData{WithdrawCashFromUI::eChallengeResult});
}

void ChallengeResultUI::OnClickOpponentPic() {
    PlayTap();
    // Tests the server's row, not mOpponentRow, so an opponent taken from the active challenge
    // opens no profile.
    if (!mOpponentResponse) return;
    Host().DisplayUI(UserinterfaceType::eFriendsProfile, FriendsAccountDetails{mOpponentResponse->AccountId()});
}

}  // namespace wb::platform
