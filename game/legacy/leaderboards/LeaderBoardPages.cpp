/*
 * Draws three leaderboard pages on one shared view, each showing its own list from
 * `LeaderBoardInterface`. Entering the friends page checks the network and then loads all three
 * lists; the daily and global pages only show what the client holds or receives. `OnLoaded` fills
 * the rows, while `OnFrame` sizes the background and chooses between the loading and empty signs.
 */
#include "game/legacy/leaderboards/LeaderBoardPages.h"

#include "engine/text/Text.h"
#include "engine/text/Unicode.h"
#include "game/legacy/FacebookInterface.h"
#include "game/menus/framework/MenuHandler.h"
#include "game/menus/pages/Alerts.h"
#include "game/shell/analytics/Reports.h"

namespace wb::game {
namespace {

// Links each tab's button to its page. It also serves to tell whether the player is still on one
// of the leaderboards.
constexpr std::pair<const char*, eMenuStates> kTabs[] = {{"friends", eMenuStates::MS_LEADERBOARDFRIEND},
                                                         {"daily", eMenuStates::MS_LEADERBOARDDAILY},
                                                         {"global", eMenuStates::MS_LEADERBOARDGLOBAL}};

std::string ShownName(const std::string& stored, bool isEncoded) {
    constexpr int kMaxLength = 16;
    // The cut comes before the decoding, so an encoded name keeps less: 16 Base64 characters hold
    // at most 12 bytes, while a plain name keeps up to 16.
    const std::string cut = text::Substring(stored, 0, kMaxLength);
    const std::string name = isEncoded ? ServerInterface::ConvertFromBase64(cut) : cut;
    // A single character that the check finds replaces the whole name, not just that character.
    return ServerInterface::ContainsUnicodeCharacter(name) ? "player" : text::Displayable(name);
}

}  // namespace

WB_REGISTER_COMPONENT(LeaderBoardFriends);
WB_REGISTER_COMPONENT(LeaderBoardDaily);
WB_REGISTER_COMPONENT(LeaderBoardGlobal);

void LeaderBoardUserRankView::DisplayThisUserRankData(const json::Value& entry, bool nameIsEncoded) {
    const int rank = ServerInterface::ReadNumber(entry["rank"]);
    const ui::View view = GetView();
    view.Label("rank").SetText(std::to_string(rank));
    view.Label("name").SetText(ShownName(entry["name"].AsString(), nameIsEncoded));
    view.Label("score").SetText(entry["score"].ToText());
    RootWidget().Set("place", rank);
    RootWidget().Show();
}

void LeaderBoard::Init(eMenuStates id, std::string title, Kind kind) {
    m_kind = kind;
    UIPageBase::Init(id, std::move(title));
    Client().OnLoaded.Add(this, &LeaderBoard::OnLoaded);
}

void LeaderBoard::RegisterButtons(ui::View& view) {
    m_gridElementList = ui::Rows<LeaderBoardUserRankView>(view.Item("rows"));
    m_myScoreRankView = view.Attach<LeaderBoardUserRankView>("myScore");
    m_colliderbg = view.Item("colliderbg");
    m_loading = view.Item("loading");
    m_empty = view.Item("empty");
    // The page's own tab is marked as selected, and gets no click handler below.
    for (const auto& [name, page] : kTabs) view.Button(name).SetSelected(page == PageID());
    if (PageID() != MS_LEADERBOARDFRIEND) view.Button("friends").OnClick(this, &LeaderBoard::OnClickFriend);
    if (PageID() != MS_LEADERBOARDDAILY) view.Button("daily").OnClick(this, &LeaderBoard::OnClickDailyButton);
    if (PageID() == MS_LEADERBOARDDAILY) view.Button("global").OnClick(this, &LeaderBoard::OnClickAllTime);
    if (PageID() == MS_LEADERBOARDFRIEND) view.Button("global").OnClick(this, &LeaderBoard::OnClickGlobal);
}

// The own entry comes with the global list, which may be the last to arrive.
void LeaderBoard::OnLoaded(Kind kind) {
    if (kind == m_kind && Entries()) DisplayLeaderBoard(*Entries());
    DisplayMyScore();
}

// Rows past the end of a shorter list keep what they showed last.
void LeaderBoard::DisplayLeaderBoard(const json::Array& entries) {
    m_gridElementList.Restart();
    for (const json::Value& entry : entries) {
        // Taken before `Next` adds the row, so names run from `m_userRankView0` to
        // `m_userRankView49` and the loop stops at the 51st entry.
        const int index = m_gridElementList.Count();
        if (index == LeaderBoardInterface::kMaxEntries) break;
        LeaderBoardUserRankView& row = m_gridElementList.Next();
        row.Owner().SetName(fmt::format("m_userRankView{}", index));
        // An item that is no record still takes its place, as a blank row.
        row.DisplayThisUserRankData(entry.IsObject() ? entry : json::Value(), m_kind != Kind::Friends);
    }
    const auto& rows = m_gridElementList.Pool();
    // Moves the rows not used this time behind the fresh ones. After 50 rows and then 20, rows 20
    // to 49 go to the end one by one, which keeps their order.
    for (auto i = static_cast<std::size_t>(m_gridElementList.Count()); i < rows.size(); ++i)
        rows[i]->Owner().MoveToLast();
}

void LeaderBoard::OnEnter() {
    UIPageBase::OnEnter();
    // Makes the next frame that has a list measure the background again.
    b_leaderboardlist = false;
}

// A failed answer is announced to nobody, so the page looks for it.
void LeaderBoard::OnFrame() {
    constexpr float kRowHeight = 54;
    if (!b_leaderboardlist && Entries()) {
        // Counts no more rows than `DisplayLeaderBoard` draws: 80 entries give 50 rows and a
        // height of 2700.
        const auto rows = std::min<std::size_t>(Entries()->size(), LeaderBoardInterface::kMaxEntries);
        m_colliderbg->SetHeight(kRowHeight * static_cast<float>(rows));
        b_leaderboardlist = true;
    }
    UIPageBase::OnFrame();
    const bool isLoading = !Client().HasAnswered(m_kind);
    m_loading->SetVisible(isLoading);
    const auto& rows = m_gridElementList.Pool();
    // Looks at the rows and not at the list, so rows kept from an earlier answer hold back the
    // empty sign even when the latest answer failed.
    const bool hasRows = std::ranges::any_of(rows, [](const auto& row) { return row->Owner().IsActiveSelf(); });
    m_empty->SetVisible(!isLoading && !hasRows);
}

void LeaderBoard::DisplayMyScore() {
    const json::Value& own = Client().MyScoreData();
    // Until a global answer has succeeded the own entry has no members, and the row is left alone.
    if (!own.Members().empty()) m_myScoreRankView->DisplayThisUserRankData(own, true);
}

void LeaderBoardFriends::RegisterButtons(ui::View& view) {
    LeaderBoard::RegisterButtons(view);
    view.Button("login").OnClick(this, &LeaderBoardFriends::OnClickFbLoginBtn);
}

void LeaderBoardFriends::OnEnter() {
    LeaderBoard::OnEnter();
    // The client waits, not this page, so that a quick change of tab does not leave the lists unloaded.
    ServerInterface::CheckReachability(Client(), Guard(this, &LeaderBoardFriends::OnNetworkChecked));
}

void LeaderBoardFriends::OnNetworkChecked(bool isReachable) {
    if (isReachable) return makeLeaderBoardRequest();
    const eMenuStates current = MenuHandler::GetInstance().GetCurrentPageID();
    // The check may end after the player has left. The alert fits any of the three tabs, but not
    // another page.
    if (std::ranges::any_of(kTabs, [current](const auto& tab) { return tab.second == current; }))
        UIAlert::ShowConnectionAlert(MS_MAIN_MENU);
}

void LeaderBoardFriends::makeLeaderBoardRequest() {
    const bool needsLogin = !FacebookInterface::SharedInstance().isSessionValid();
    GetView().Item("fbHelper").SetVisible(needsLogin);
    GetView().Item("board").SetVisible(!needsLogin);
    // Requested even without a login, since the daily and global lists come from the game's
    // server.
    Client().GetLeaderBoard();
}

void LeaderBoardFriends::OnClickTab(eMenuStates page) {
    LeaderBoard::OnClickTab(page);
    reports::Log(eFlurryEvents::LeaderboardViews, FlurryKeys::cEventParameterName_Leaderboard_views,
                 page == MS_LEADERBOARDDAILY ? "Friends" : "Global");
}

void LeaderBoardFriends::OnClickFbLoginBtn() {
    FacebookInterface& facebook = FacebookInterface::SharedInstance();
    facebook.login(Guard(this, [this](const std::any& answer) {
        // After a login the request runs again, which swaps the login helper for the board and
        // loads the lists anew.
        if (IsYes(answer)) makeLeaderBoardRequest();
    }));
    if (facebook.AnswersRequests()) return;
    // Nothing will answer, so the button would do nothing.
    GetView().Label("fbHelper/hint").SetText("This version of the game cannot reach Facebook.");
    GetView().Item("login").Hide();
}

}  // namespace wb::game
