#include "game/legacy/challenges/FacebookFriendChallenge.h"

#include "engine/log/Log.h"
#include "game/legacy/ChallengeFriendManager.h"
#include "game/legacy/challenges/ChallengeAlerts.h"
#include "game/menus/framework/MenuHandler.h"
#include "game/menus/framework/ScrollStepper.h"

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
    if (!received) return -1;
    const auto entry = std::ranges::find(*received, inFBID, &ChallengeData::playerFBID);
    return entry != received->end() ? static_cast<int>(entry - received->begin()) : -1;
}

const ChallengeData* ReceivedFrom(const std::string& inFBID) {
    const int index = GetAccepterIndex(inFBID);
    return index >= 0 ? &(*Manager().acceptRequestList())[index] : nullptr;
}

}  // namespace

WB_REGISTER_COMPONENT(FacebookFriendChallenge);

void ChallengeFriendGridCell::Bind(ui::View& view) {
    ChallengeFriend::Bind(view);
    view.Button("cell").OnClick(this, &ChallengeFriendGridCell::OnClick);
    view.Button("play").OnClick(this, &ChallengeFriendGridCell::OnSelected);
    view.Button("history").OnClick(this, &ChallengeFriendGridCell::OnHistoryClick);
}

void ChallengeFriendGridCell::ShowSendEntry(const ChallengeData& entry, ChallengeHistory history,
                                            FacebookHistoryAlert& historyAlert) {
    m_history = std::move(history);
    m_historyPageRef = historyAlert;
    Show(entry, eChallengeMode_Send);
}

void ChallengeFriendGridCell::ShowAcceptEntry(const ChallengeData& entry, int index) {
    m_challangeAcceptIndex = index;
    Show(entry, eChallengeMode_Accept);
}

void ChallengeFriendGridCell::Show(const ChallengeData& entry, eChallengeMode side) {
    m_profile = entry;
    m_challangeMode = side;
    ShowPlayer(entry.playerName, entry.playerFBID);
    const ui::View view = GetView();
    view.Item("play").SetVisible(!IsSentAndWaiting());
    view.Item("sent").SetVisible(IsSentAndWaiting());
    view.Item("history").SetVisible(side == eChallengeMode_Send);
    view.Label("lastSession").SetText(m_history.lastSession);
    view.Item("lastSession").SetVisible(!IsSentAndWaiting() && !m_history.lastSession.empty());
}

bool ChallengeFriendGridCell::IsSentAndWaiting() const {
    return m_challangeMode == eChallengeMode_Send && m_profile.IsPending();
}

void ChallengeFriendGridCell::OnClick() {
    log::Debug("OnClick");
    if (!IsSentAndWaiting()) OnSelected();
}

void ChallengeFriendGridCell::OnSelected() {
    Manager().SetChallangingFBID(m_profile.playerFBID);
    Manager().SetCurrentChallangeMode(m_challangeMode);
    Manager().SetAcceptingChallangeEntryIndex(m_challangeAcceptIndex);
    MenuHandler::GetInstance().RequestState(eMenuStates::MS_FACEBOOKSENTCHALLENGE_PAGE);
}

void ChallengeFriendGridCell::OnHistoryClick() {
    m_historyPageRef->Open(m_profile.playerName, m_history);
}

void FacebookFriendChallenge::List::Bind(const ui::View& view) {
    scrollView = view.ScrollView("cells");
    cells = ui::Rows<ChallengeFriendGridCell>(*scrollView);
    arrows = view.Attach<ScrollStepper>("steps", kRowHeight);
    arrows->Follow(*scrollView);
    arrows->SnapToRows();
    loading = view.Item("loading");
}

void FacebookFriendChallenge::List::UpdatePanel() {
    scrollView->SetScrollable(cells.Count() > kRowsInView);
    arrows->Follow(*scrollView);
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
    CancelCall(kGiveUpCall);
    m_historyPageRef->BackToChallangePage();
    ClearAllPanels();
    UIPageBase::OnEnter();
    Load();
}

// What arrived while the page was hidden belongs to an earlier fetch.
void FacebookFriendChallenge::ClearAllPanels() {
    for (List* list : {&m_sendingList, &m_acceptingList}) {
        list->cells.HideAll();
        list->loading->Show();
        list->needsRebuild = false;
    }
}

void FacebookFriendChallenge::Load() {
    if (FacebookInterface::SharedInstance().isSessionValid()) return GetChallengeData();
    m_facebookLogInAlertGO->Show();
}

void FacebookFriendChallenge::GetChallengeData() {
    m_facebookLogInAlertGO->Hide();
    if (!FacebookInterface::SharedInstance().AnswersRequests())
        return GiveUpWaiting("This version of the game cannot reach Facebook, so there are no friends to challenge.");
    Manager().GetChallangeData(true);
    CallLater(kGiveUpCall, kAnswerSeconds, [this] {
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
    if (std::exchange(m_sendingList.needsRebuild, false)) UpdateSendingListView();
    if (std::exchange(m_acceptingList.needsRebuild, false)) {
        Manager().GetSendChallanges();
        UpdateAcceptingListView();
    }
}

void FacebookFriendChallenge::UpdateSendingListView() {
    m_sendingList.cells.HideAll();
    for (const auto& [id, entry] : Manager().sendingDict())
        m_sendingList.cells.Next().ShowSendEntry(entry, {entry, ReceivedFrom(id)}, *m_historyPageRef);
    m_sendingList.UpdatePanel();
    m_totals->Refresh();
}

void FacebookFriendChallenge::UpdateAcceptingListView() {
    m_acceptingList.cells.HideAll();
    const auto& received = Manager().acceptRequestList();
    for (int index = 0; received && index < std::ssize(*received); ++index) {
        if ((*received)[index].IsPending()) m_acceptingList.cells.Next().ShowAcceptEntry((*received)[index], index);
    }
    m_noChallangesRecived->SetVisible(m_acceptingList.cells.Count() == 0);
    m_acceptingList.UpdatePanel();
}

void FacebookFriendChallenge::OnBackKey() {
    m_historyPageRef->IsOpen() ? m_historyPageRef->BackToChallangePage() : RequestPageOnBackButton();
}

// The login notice holds the page until the player logs in; the way out is the notice that follows.
void FacebookFriendChallenge::RequestPageOnBackButton() {
    if (!m_historyPageRef->IsOpen() && !m_facebookLogInAlertGO->IsVisible()) GoTo(MS_MAIN_MENU);
}

}  // namespace wb::game
