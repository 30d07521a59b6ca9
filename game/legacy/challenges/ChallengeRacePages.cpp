/*
 * Takes a challenge from the page with its two sides through the race to the result page. `Side`
 * picks the branch on both: when sending, the player is the sender and the friend has yet to race;
 * when accepting, the friend is the sender and has set the score to beat. The result page settles
 * an accepted challenge on entry and asks before it sends a new one. Both go through
 * `CompleteChallenge`, and the manager's `OnChallengeWritten` event brings back the outcome.
 */
#include "game/legacy/challenges/ChallengeRacePages.h"

#include "engine/log/Log.h"
#include "engine/storage/Preferences.h"
#include "game/legacy/AdsInterface.h"
#include "game/legacy/ChallengeFriendManager.h"
#include "game/legacy/challenges/BragButtons.h"
#include "game/menus/framework/MenuHandler.h"
#include "game/shell/analytics/Reports.h"
#include "game/shell/state/ControlSystem.h"

namespace wb::game {
namespace {

using enum eChallengeMode;

// Set to 1 by `PlayAgain` on the result page, and read and cleared by the race page's back button.
constexpr char kFromResultPageKey[] = "isFromFBResultPage";

ChallengeFriendManager& Manager() {
    return ChallengeFriendManager::SharedInstance();
}

eChallengeMode Side() {
    return Manager().currentChallangeMode();
}

void CountRace(const char* counterKey, const char* attribute) {
    const int races = storage::prefs::GetInt(counterKey);
    storage::prefs::SetInt(counterKey, races + 1);
    // Reports the count from before this race, so the first race falls into the range of 0.
    reports::Log(eFlurryEvents::FacebookChallenge, attribute, FlurryInterface::GetRange(races));
}

// `CompleteChallenge` calls this after the manager has handled the result; `PlayAgain` calls it
// without that step, which discards the race.
void EndSession() {
    ControlSystem::SharedInstance().OnSessionFinished();
    ControlSystem::SharedInstance().ResetAfterSession();
}

std::string ScoreText(int score) {
    return fmt::format("  SCORE {}", score);
}

}  // namespace

WB_REGISTER_COMPONENT(FacebookSendChallenge);
WB_REGISTER_COMPONENT(FacebookSendChallengeResultPage);

void FacebookSendChallenge::RegisterButtons(ui::View& view) {
    m_requestSenderCell = view.Attach<SendChallengeCell>("sender");
    m_requestAcceptorCell = view.Attach<SendChallengeCell>("acceptor");
    view.Button("race").OnClick(this, &FacebookSendChallenge::OnClickPlayButton);
}

void FacebookSendChallenge::OnEnter() {
    UIPageBase::OnEnter();
    // May be null. The cells then show a blank friend, so the pages pass it on unchecked.
    const ChallengeData* entry = Manager().SelectedChallenge();
    if (Side() == eChallengeMode_Send) {
        m_requestSenderCell->ShowLoggedInPlayer("  score 0");
        m_requestSenderCell->SetPlayLabel("play");
        m_requestAcceptorCell->ShowFriend(entry, "");
        m_requestAcceptorCell->SetPlayLabel("yet to play");
    } else if (Side() == eChallengeMode_Accept) {
        // The 0 just avoids reading a null entry; `ShowFriend` blanks the score in that case.
        m_requestSenderCell->ShowFriend(entry, fmt::format("  score {}", entry ? entry->challengeScore : 0));
        m_requestSenderCell->SetPlayLabel("played");
        m_requestAcceptorCell->ShowLoggedInPlayer(" ");
        m_requestAcceptorCell->SetPlayLabel("yet to play");
        log::Info("currentChallangeMode text {}", "yet to play");
    }
}

void FacebookSendChallenge::OnClickPlayButton() {
    PlayChallangeButtonHandler::StartRace();
    PlayClick();
    if (Side() == eChallengeMode_Send) {
        CountRace("FBAcceptSend", FlurryKeys::cEventParameterName_FacebookChallenge_Send);
    } else if (Side() == eChallengeMode_Accept) {
        CountRace("FBAcceptChallenge", FlurryKeys::cEventParameterName_FacebookChallenge_Accept);
    }
}

void FacebookSendChallenge::OnBackButtonClick() {
    GoTo(storage::prefs::GetInt(kFromResultPageKey) == 1 ? MS_MAIN_MENU : MS_FACEBOOKCHALLENGE_PAGE);
    // Cleared after one use, so that a later visit from the challenge page leads back there.
    storage::prefs::SetInt(kFromResultPageKey, 0);
}

void FacebookResultAlert::OnEnabled() {
    GetView()
        .Label("yourScore")
        .SetText(fmt::format("your score: {}", ControlSystem::SharedInstance().GetSessionScore()));
}

void FacebookSendChallengeResultPage::OnStart() {
    Init(MS_FACEBOOKSENTCHALLENGERESULT_PAGE, "facebook friend challenge");
    // Added at the start and not in `OnEnter`, so entering the page again does not subscribe it
    // twice.
    ChallengeFriendManager::OnChallengeWritten.Add(this, &FacebookSendChallengeResultPage::OnChallengeWritten);
}

void FacebookSendChallengeResultPage::RegisterButtons(ui::View& view) {
    m_requestSenderCell = view.Attach<ChallengeResultCell>("sender");
    m_requestAcceptorCell = view.Attach<ChallengeResultCell>("acceptor");
    m_gameStateLabel = view.Label("status");
    m_vsLabelGO = view.Item("versus");
    m_share = view.Attach<BragButtons>("brag");
    m_facebookResultAlertGO = view.Attach<FacebookResultAlert>("confirmation").RootWidget();
    view.Button("confirmation/yes").OnClick(this, &FacebookSendChallengeResultPage::SendRequest);
    view.Button("confirmation/no").OnClick(this, &FacebookSendChallengeResultPage::PlayAgain);
    view.Button("retry").OnClick(this, &FacebookSendChallengeResultPage::OnClickRetry);
}

void FacebookSendChallengeResultPage::OnEnter() {
    UIPageBase::OnEnter();
    // Both are hidden before `ViewResults`, which shows them again for an accepted challenge.
    // Doing it afterwards would hide the result.
    m_vsLabelGO->Hide();
    m_gameStateLabel->Hide();
    UpdateButtonStats();
    ViewResults();
    // An accepted challenge needs no confirmation, so the question stays hidden and the result is
    // handed over at once.
    m_facebookResultAlertGO->SetVisible(Side() != eChallengeMode_Accept);
    if (Side() == eChallengeMode_Accept) CompleteChallenge();
}

void FacebookSendChallengeResultPage::UpdateButtonStats() {
    const ChallengeData* entry = Manager().SelectedChallenge();
    std::optional<std::string> brag;
    // Only a strictly higher score is worth a brag: 1200 against 1000 gives one, 1000 against 1000
    // does not. In the other cases `Offer` gets no text and hides the buttons.
    if (Side() == eChallengeMode_Accept && entry && entry->challengeScore < Manager().myScore()) {
        brag = fmt::format("I just beat {}'s Challenge in #Zorvane3Wakeblitz with a Score of {} vs. {}",
                           entry->playerName, Manager().myScore(), entry->challengeScore);
    }
    m_share->Offer(brag);
}

void FacebookSendChallengeResultPage::ViewResults() {
    AdsInterface::SharedInstance().GameStateChanged(eGameState::ResultScreen);
    const ChallengeData* entry = Manager().SelectedChallenge();
    const int score = Manager().myScore();
    if (Side() == eChallengeMode_Send) {
        m_requestSenderCell->ShowLoggedInPlayer(ScoreText(score));
        // The friend has not raced yet, so there is no score to compare and no verdict.
        m_requestAcceptorCell->ShowFriend(entry, "  Waiting...");
    } else if (Side() == eChallengeMode_Accept) {
        const int toBeat = entry ? entry->challengeScore : 0;
        m_requestSenderCell->ShowFriend(entry, ScoreText(toBeat));
        m_requestAcceptorCell->ShowLoggedInPlayer(ScoreText(score));
        m_vsLabelGO->Show();
        m_gameStateLabel->Show();
        // The missing entry is tested first, because `toBeat` is then 0 and nearly any score would
        // read as a win. Otherwise 500 against 500 is a draw and 501 against 500 is won.
        m_gameStateLabel->SetText(!entry ? "" : score == toBeat ? "DRAW" : score > toBeat ? "YOU WON" : "YOU LOST");
    }
}

void FacebookSendChallengeResultPage::ShowStatus(std::string_view text) {
    m_gameStateLabel->SetText(text);
    m_gameStateLabel->Show();
    m_vsLabelGO->SetVisible(!text.empty());
}

void FacebookSendChallengeResultPage::SendRequest() {
    m_facebookResultAlertGO->Hide();
    // The challenge has already been handed over, so a second yes just closes the question.
    if (m_hasShownPlayerInfo) return;
    // Shown before the hand-over, so that an outcome reported during that call is not overwritten
    // by "sending...".
    ShowStatus(Side() == eChallengeMode_Send ? "sending..." : "challenge not sent");
    CompleteChallenge();
}

void FacebookSendChallengeResultPage::CompleteChallenge() {
    // The flag is set before `OnGameComplete` runs. An outcome reported from within that call
    // would otherwise be ignored by `OnChallengeWritten` as one of an earlier race.
    if (std::exchange(m_hasShownPlayerInfo, true)) return;
    Manager().OnGameComplete();
    EndSession();
}

void FacebookSendChallengeResultPage::OnChallengeWritten(bool isWritten) {
    if (!m_hasShownPlayerInfo) return;  // it is about an earlier race
    // The status label holds the verdict of an accepted challenge, so a failed write is shown in
    // an item of its own.
    if (Side() != eChallengeMode_Send) return GetView().Item("unsaved").SetVisible(!isWritten);
    ShowStatus(isWritten ? "challenge sent" : "challenge not sent");
    GetView().Item("retry").SetVisible(!isWritten);
}

// Calls the manager directly, since `CompleteChallenge` returns at once after its first run and
// the session has already ended. The button is hidden meanwhile, and comes back if this attempt
// fails too.
void FacebookSendChallengeResultPage::OnClickRetry() {
    GetView().Item("retry").Hide();
    ShowStatus("sending...");
    Manager().OnGameComplete();
}

// The "no" answer: the session ends without `OnGameComplete`, so this score is not sent. The
// stored flag makes the race page's back button lead to the main menu.
void FacebookSendChallengeResultPage::PlayAgain() {
    EndSession();
    storage::prefs::SetInt(kFromResultPageKey, 1);
    m_facebookResultAlertGO->Hide();
    MenuHandler::GetInstance().RequestState(MS_FACEBOOKSENTCHALLENGE_PAGE);
}

// While the question is open, the back key counts as a "no".
void FacebookSendChallengeResultPage::OnBackKey() {
    m_facebookResultAlertGO->IsVisible() ? PlayAgain() : OnBackButtonClick();
}

void FacebookSendChallengeResultPage::OnBackButtonClick() {
    // The page's own back button does nothing until the question is answered.
    if (m_facebookResultAlertGO->IsVisible()) return;
    GoTo(MS_MAIN_MENU);
    m_vsLabelGO->Hide();
    m_gameStateLabel->Hide();
}

}  // namespace wb::game
