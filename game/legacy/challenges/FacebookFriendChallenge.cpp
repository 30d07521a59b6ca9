/*
 * Shows two scrolling lists on one page: friends to challenge, and received challenges that still
 * wait for the player. The manager's fetch events only hide a loading sign and set a list's
 * `needsRebuild`; `OnFrame` then rebuilds the cells from the manager's data, moves the lists and
 * updates their arrows. The received challenges come first, because building the send rows looks
 * them up. Tapping a cell writes the selection into the manager, clears both lists and requests
 * the race page. One `flag` locks the arrows of both lists while a step is moving either of them.
 */
#include "game/legacy/challenges/FacebookFriendChallenge.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/log/Log.h"
#include "game/legacy/ChallengeFriendManager.h"
#include "game/legacy/challenges/ChallengeAlerts.h"
#include "game/menus/framework/MenuHandler.h"

namespace wb::game {
namespace {

using enum eChallengeMode;

constexpr float kRowHeight = 135;
constexpr int kRowsInView = 3;
constexpr char kGiveUpCall[] = "GiveUpOnFacebook";
// A social network that has not answered by then is taken to be gone.
constexpr float kAnswerSeconds = 30;

ChallengeFriendManager& Manager() {
    return ChallengeFriendManager::SharedInstance();
}

/// The first challenge received from that friend; -1 when there is none.
int GetAccepterIndex(const std::string& inFBID) {
    const auto& received = Manager().acceptRequestList();
    // The manager may hold no list at all, which is different from holding an empty one; both end
    // in -1.
    if (!received) return -1;
    const auto entry = std::ranges::find(*received, inFBID, &ChallengeData::playerFBID);
    return entry != received->end() ? static_cast<int>(entry - received->begin()) : -1;
}

// Null when the friend has sent nothing. The pointer leads into the manager's own list, so use it
// at once and do not keep it past a change of that list.
const ChallengeData* ReceivedFrom(const std::string& inFBID) {
    const int index = GetAccepterIndex(inFBID);
    return index >= 0 ? &(*Manager().acceptRequestList())[index] : nullptr;
}

}  // namespace

WB_REGISTER_COMPONENT(FacebookFriendChallenge);

void ChallengeFriendGridCell::Bind(ui::View& view) {
    ChallengeFriend::Bind(view);
    // The whole cell and its play button both select the entry. Only the cell needs the check in
    // `OnClick`, since `Show` hides the play button while a sent challenge waits.
    view.Button("cell").OnClick(this, &ChallengeFriendGridCell::OnClick);
    view.Button("play").OnClick(this, &ChallengeFriendGridCell::OnSelected);
    view.Button("history").OnClick(this, &ChallengeFriendGridCell::OnHistoryClick);
}

void ChallengeFriendGridCell::ShowSendEntry(const ChallengeData& entry, ChallengeHistory history,
                                            FacebookHistoryAlert& historyAlert) {
    // The history must be in place before `Show`, which reads its last session for the label.
    m_history = std::move(history);
    m_historyPageRef = historyAlert;
    Show(entry, eChallengeMode_Send);
}

void ChallengeFriendGridCell::ShowAcceptEntry(const ChallengeData& entry, int index) {
    // Send cells never get an index, so theirs stays at the initial 0 and has no meaning there.
    m_challangeAcceptIndex = index;
    Show(entry, eChallengeMode_Accept);
}

void ChallengeFriendGridCell::Show(const ChallengeData& entry, eChallengeMode side) {
    // Entry and side come first, because `IsSentAndWaiting` reads both and decides what is visible
    // below.
    m_profile = entry;
    m_challangeMode = side;
    ShowPlayer(entry.playerName, entry.playerFBID);
    const ui::View view = GetView();
    view.Item("play").SetVisible(!IsSentAndWaiting());
    view.Item("sent").SetVisible(IsSentAndWaiting());
    view.Item("history").SetVisible(side == eChallengeMode_Send);
    // Both branches give a temporary string, which the const reference keeps alive until the
    // method ends. A waiting challenge shows no last session, and the empty text also hides its
    // label.
    const std::string& lastSession = IsSentAndWaiting() ? std::string() : m_history.lastSession;
    view.Label("lastSession").SetText(lastSession);
    view.Item("lastSession").SetVisible(!lastSession.empty());
}

void ChallengeFriendGridCell::SetFbFriendChallangeRef(FacebookFriendChallenge& page) {
    m_fbFriendChallangeRef = page;
}

bool ChallengeFriendGridCell::IsSentAndWaiting() const {
    // The side matters as much as the state. The accept list holds only pending entries, so
    // without the first test all its rows would look sent and lose their play button.
    return m_challangeMode == eChallengeMode_Send && m_profile.IsPending();
}

void ChallengeFriendGridCell::OnClick() {
    log::Info("OnClick");
    if (!IsSentAndWaiting()) OnSelected();
}

void ChallengeFriendGridCell::OnSelected() {
    // Rows still exist behind an open history, and a tap there must not start a challenge.
    if (m_fbFriendChallangeRef && m_fbFriendChallangeRef->isShowingHistoryPage()) return;
    // The selection is written before the page change is requested, so that it is complete by the
    // time the next page can look at it. The mode tells whether the index counts.
    Manager().SetChallangingFBID(m_profile.playerFBID);
    Manager().SetCurrentChallangeMode(m_challangeMode);
    Manager().SetAcceptingChallangeEntryIndex(m_challangeAcceptIndex);
    if (m_fbFriendChallangeRef) m_fbFriendChallangeRef->ClearAllPanels();
    MenuHandler::GetInstance().RequestState(eMenuStates::MS_FACEBOOKSENTCHALLENGE_PAGE);
}

void ChallengeFriendGridCell::OnHistoryClick() {
    log::Info("OnClickHistory");
    // The reference is set only by `ShowSendEntry`. That is enough, because the history button is
    // visible only on send cells.
    m_historyPageRef->Open(m_profile.playerName, m_history);
}

void FacebookFriendChallenge::List::Bind(const ui::View& view) {
    scrollView = view.ScrollView("cells");
    cells = ui::Rows<ChallengeFriendGridCell>(*scrollView);
    buttonUp = view.Button("steps/up");
    buttonDown = view.Button("steps/down");
    loading = view.Item("loading");
}

// A list that centres on a row settles on the nearest one when the player lets go of it.
void FacebookFriendChallenge::List::OnDragEnded() {
    if (!centresOnChild) return;
    const float scrolled = scrollView->Scrolled().y;
    // Rounds to whole rows: a list let go at 200 has 200 / 135 = 1.48, so it settles at 135, while
    // 210 gives 1.56 and goes on to 270. The clamp keeps the target inside the scroll range.
    // `isStepping` stays untouched, so this movement does not count as an arrow's step.
    springTarget = std::clamp(std::round(scrolled / kRowHeight) * kRowHeight, 0.f, scrollView->ScrollRange().y);
}

void FacebookFriendChallenge::List::UpdatePanel() {
    const int rows = cells.Count();
    buttonUp->SetVisible(rows > kRowsInView);
    scrollView->SetScrollable(rows > kRowsInView);
    buttonDown->Hide();
    // `Step` uses this as the last row offset from which a step to later rows may start. It is
    // negative below four rows, which makes `Step` refuse that direction.
    totalElement = rows - 4;
    // Drops any movement meant for the old rows, which would otherwise pull the new list away from
    // its top.
    springTarget.reset();
    isStepping = false;
    scrollView->ScrollToTop();
    // Read after the jump to the top, since the arrows and steps measure from this position.
    initialPosY = scrollView->Scrolled().y;
    centresOnChild = rows > kRowsInView;
}

void FacebookFriendChallenge::List::UpdateArrows(float bothShowAbove) {
    const int rows = cells.Count();
    if (rows <= kRowsInView || !scrollView) return;
    const float y = scrollView->Scrolled().y, y0 = initialPosY;
    // With 5 rows the limit is 675 - 415 = 260 past the start. Beyond it only the down arrow
    // shows, between `bothShowAbove` and it both do, and within 10 of the start only the up arrow.
    // Elsewhere the arrows keep their last state. With 4 rows the limit is 125, so the middle case
    // cannot occur for either caller's threshold.
    const float lastRowLimit = y0 + static_cast<float>(rows) * kRowHeight - 415;
    if (y > lastRowLimit) {
        buttonUp->Hide();
        buttonDown->Show();
    }
    if (y > y0 + bothShowAbove && y < lastRowLimit) {
        buttonUp->Show();
        buttonDown->Show();
    }
    if (y < y0 + 10) {
        buttonUp->Show();
        buttonDown->Hide();
    }
}

bool FacebookFriendChallenge::List::Step(float rows) {
    const float y = scrollView->Scrolled().y, y0 = initialPosY;
    // The margin of 10 allows for a list that does not stand exactly on a row. With 6 rows,
    // `totalElement` is 2 and the limit 280, so steps may start at 0, 135 and 270, but not at 405.
    const bool canGo = rows > 0 ? y < y0 + static_cast<float>(totalElement) * kRowHeight + 10 : y > y0 - 10;
    if (!canGo) return false;
    // The list cannot stand past either end, so a step aimed there stops at the end.
    springTarget = std::clamp(y + rows * kRowHeight, 0.f, scrollView->ScrollRange().y);
    isStepping = true;
    return true;
}

bool FacebookFriendChallenge::List::MoveOn() {
    constexpr float kStrength = 10;
    constexpr float kCloseEnough = 0.5f;  // canvas units
    // Without a target there is nothing to move. If a drag has just removed the target of a step,
    // this still reports the end of that step, once, so that the arrows are released.
    if (!springTarget) return std::exchange(isStepping, false);
    const float y = scrollView->Scrolled().y;
    // Covers a share of the remaining way that depends on the time passed, so the speed is the
    // same at any frame rate. A frame of 1/60 s covers about 15%, or some 21 of 135 units. The
    // share stays below 1, so a long frame cannot overshoot.
    const float next = y + (*springTarget - y) * (1 - std::exp(-kStrength * Time::UnscaledDelta()));
    if (std::abs(*springTarget - next) > kCloseEnough) {
        scrollView->SetScrolled({0, next});
        return false;
    }
    // The easing alone would only approach the target, so the last half unit is jumped.
    scrollView->SetScrolled({0, *springTarget});
    springTarget.reset();
    return std::exchange(isStepping, false);
}

void FacebookFriendChallenge::OnStart() {
    using Self = FacebookFriendChallenge;
    ChallengeFriendManager::OnChallengeFriendDataFetchComplete.Add(this, &Self::OnChallangeFriendDataFetch);
    ChallengeFriendManager::OnReceiveAcceptRequestDataFetchComplete.Add(this, &Self::OnReceiveAcceptRequestDataFetch);
    ChallengeFriendManager::OnNotLoggedinToFacebook.Add(this, &Self::OnFBLoginFailed);
    Init(MS_FACEBOOKCHALLENGE_PAGE, "challenge");
}

void FacebookFriendChallenge::RegisterButtons(ui::View& view) {
    m_sendingList.Bind(view.Part("send"));
    m_acceptingList.Bind(view.Part("accept"));
    for (List* list : {&m_sendingList, &m_acceptingList}) {
        // The handlers keep a plain pointer to a list, which works because both lists are members
        // of this page.
        list->scrollView->DragStarted.Add(this, [list] { list->springTarget.reset(); });  // a step cut short ends
        list->scrollView->DragEnded.Add(this, [list] { list->OnDragEnded(); });
    }
    m_sendingList.buttonUp->OnClick(this, &FacebookFriendChallenge::OnClickendChallengebuttonUp);
    m_sendingList.buttonDown->OnClick(this, &FacebookFriendChallenge::OnClickmsendChallengebuttonDown);
    m_acceptingList.buttonUp->OnClick(this, &FacebookFriendChallenge::OnClickacceptChallengebuttonUp);
    m_acceptingList.buttonDown->OnClick(this, &FacebookFriendChallenge::OnClickacceptChallengebuttonDown);
    m_noChallangesRecived = view.Item("accept/empty");
    m_totals = view.Attach<ChallangeModeProfile>("totals");
    m_historyPageRef = view.Attach<FacebookHistoryAlert>("historyAlert");
    m_facebookLogInAlertGO = view.Item("loginNotice");
    m_unreachableNotice = view.Item("unreachable");
    view.Button("unreachable/ok").OnClick(this, &FacebookFriendChallenge::RequestPageOnBackButton);
    view.Button("loginNotice/login").OnClick(this, &FacebookFriendChallenge::GetChallengeData);
}

void FacebookFriendChallenge::OnEnter() {
    m_noChallangesRecived->Hide();
    m_facebookLogInAlertGO->Hide();
    m_unreachableNotice->Hide();
    // A call left from an earlier visit would find this visit's loading signs and give up too
    // early. It has to go before `Load`, which may schedule a new one.
    CancelCall(kGiveUpCall);
    UIPageBase::OnEnter();
    for (List* list : {&m_sendingList, &m_acceptingList}) {
        list->buttonUp->Hide();
        list->buttonDown->Hide();
    }
    Load();
    m_historyPageRef->BackToChallangePage();
    m_sendingList.loading->Show();
    m_acceptingList.loading->Show();
}

void FacebookFriendChallenge::ClearAllPanels() {
    m_sendingList.cells.HideAll();
    m_acceptingList.cells.HideAll();
}

bool FacebookFriendChallenge::isShowingHistoryPage() const {
    return m_historyPageRef && m_historyPageRef->IsOpen();
}

void FacebookFriendChallenge::Load() {
    if (FacebookInterface::SharedInstance().isSessionValid()) return GetChallengeData();
    m_facebookLogInAlertGO->Show();
}

void FacebookFriendChallenge::GetChallengeData() {
    // Hidden before the fetch, because `RequestPageOnBackButton` refuses to leave while this
    // notice is visible, and a failed login leaves through that method.
    m_facebookLogInAlertGO->Hide();
    Manager().GetChallangeData(true);
    // The fetch still asks for a login, but a network that never answers would leave the player waiting.
    if (!FacebookInterface::SharedInstance().AnswersRequests())
        return GiveUpWaiting("This version of the game cannot reach Facebook, so there are no friends to challenge.");
    CallLater(kGiveUpCall, kAnswerSeconds, [this] {
        // One unanswered list is enough to give up; if both have answered by now, the call does
        // nothing.
        if (m_sendingList.loading->IsVisible() || m_acceptingList.loading->IsVisible())
            GiveUpWaiting("Facebook did not answer. Try again later.");
    });
}

void FacebookFriendChallenge::GiveUpWaiting(const std::string& text) {
    m_sendingList.loading->Hide();
    m_acceptingList.loading->Hide();
    GetView().Label("unreachable/text").SetText(text);
    m_unreachableNotice->Show();
}

void FacebookFriendChallenge::OnChallangeFriendDataFetch() {
    m_sendingList.loading->Hide();
    m_sendingList.needsRebuild = true;
    // The answer can arrive after the player has moved on, and must not then pull them to another
    // page.
    if (Manager().sendingDict().empty() && IsCurrent())
        MenuHandler::GetInstance().RequestState(MS_SENDCHALLANGEFRIENDALART);
}

void FacebookFriendChallenge::OnReceiveAcceptRequestDataFetch() {
    m_acceptingList.loading->Hide();
    m_acceptingList.needsRebuild = true;
}

void FacebookFriendChallenge::OnFBLoginFailed() {
    if (IsCurrent()) RequestPageOnBackButton();
}

bool FacebookFriendChallenge::IsCurrent() const {
    return MenuHandler::GetInstance().GetCurrentPageID() == PageID();
}

// The send list consults the received challenges, so it is asked for only once they are here.
void FacebookFriendChallenge::OnFrame() {
    UIPageBase::OnFrame();
    if (m_sendingList.needsRebuild) UpdateSendingListView();
    if (m_acceptingList.needsRebuild) {
        // Asked once per answer, because `UpdateAcceptingListView` clears `needsRebuild` on both
        // of its paths. If the flag stayed set, the request would be repeated in each frame.
        Manager().GetSendChallanges();
        UpdateAcceptingListView();
    }
    // After the rebuilds, so that leaving in the same frame clears what an answer has just built.
    if (input::WasPressed(input::Key::Back)) CloseHistoryOrLeave();
    // Lists move before the arrows are chosen, so that the arrows fit the position shown in this
    // frame.
    for (List* list : {&m_sendingList, &m_acceptingList}) {
        if (list->MoveOn()) EnableClickButton();
    }
    m_sendingList.UpdateArrows(125);
    m_acceptingList.UpdateArrows(150);
}

void FacebookFriendChallenge::UpdateSendingListView() {
    m_sendingList.cells.HideAll();
    for (const auto& [id, entry] : Manager().sendingDict()) {
        ChallengeFriendGridCell& cell = m_sendingList.cells.Next();
        cell.SetFbFriendChallangeRef(*this);
        cell.ShowSendEntry(entry, {entry, ReceivedFrom(id)}, *m_historyPageRef);
    }
    UpdateSendRequestPanel();
    m_sendingList.needsRebuild = false;
    // The totals stand beside the rows, and the manager has just counted them again.
    m_totals->Refresh();
}

// An empty answer leaves the list as it stands, under its notice.
void FacebookFriendChallenge::UpdateAcceptingListView() {
    const auto& received = Manager().acceptRequestList();
    if (!received || received->empty()) {
        m_noChallangesRecived->Show();
        UpdateAcceptRequestPanel();
        m_acceptingList.needsRebuild = false;
        return;
    }
    m_acceptingList.cells.HideAll();
    for (int index = 0; index < std::ssize(*received); ++index) {
        if (!(*received)[index].IsPending()) continue;
        ChallengeFriendGridCell& cell = m_acceptingList.cells.Next();
        cell.SetFbFriendChallangeRef(*this);
        // The index is the place in the full list, not the row. If the second of three challenges
        // is not pending, the two rows carry 0 and 2.
        cell.ShowAcceptEntry((*received)[index], index);
    }
    // Challenges may have been received with none of them pending, which also leaves the list
    // empty.
    m_noChallangesRecived->SetVisible(m_acceptingList.cells.Count() == 0);
    UpdateAcceptRequestPanel();
    m_acceptingList.needsRebuild = false;
}

void FacebookFriendChallenge::UpdateSendRequestPanel() {
    m_sendingList.UpdatePanel();
}

void FacebookFriendChallenge::UpdateAcceptRequestPanel() {
    m_acceptingList.UpdatePanel();
    log::Info("m_initialposYacceptchallenge{}", m_acceptingList.initialPosY);
}

// "Up" goes on to later rows, and "down" returns to earlier ones, for both lists.
void FacebookFriendChallenge::OnClickendChallengebuttonUp() {
    StepPanel(m_sendingList, 1);
}

void FacebookFriendChallenge::OnClickmsendChallengebuttonDown() {
    StepPanel(m_sendingList, -1);
}

void FacebookFriendChallenge::OnClickacceptChallengebuttonUp() {
    StepPanel(m_acceptingList, 1);
}

void FacebookFriendChallenge::OnClickacceptChallengebuttonDown() {
    StepPanel(m_acceptingList, -1);
}

void FacebookFriendChallenge::StepPanel(List& list, float rows) {
    // A refused step leaves `flag` clear, so the arrows stay usable at either end.
    if (!flag && list.Step(rows)) flag = true;
}

void FacebookFriendChallenge::CloseHistoryOrLeave() {
    // The first press of the Back key closes an open history, and the next one leaves the page.
    m_historyPageRef->IsOpen() ? m_historyPageRef->BackToChallangePage() : RequestPageOnBackButton();
}

// The login notice holds the page until the player logs in; the way out is the notice that follows.
void FacebookFriendChallenge::RequestPageOnBackButton() {
    if (m_historyPageRef->IsOpen() || m_facebookLogInAlertGO->IsVisible()) return;
    ClearAllPanels();
    GoTo(MS_MAIN_MENU);
}

}  // namespace wb::game
