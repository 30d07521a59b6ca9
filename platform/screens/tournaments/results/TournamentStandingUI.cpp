#include "platform/screens/tournaments/results/TournamentStandingUI.h"

#include <algorithm>
#include <memory>
#include <utility>

#include "platform/client/core/config/SDKSettings.h"
#include "platform/client/core/request/RequestQueue.h"
#include "platform/client/features/social/OnlineStatusClient.h"
#include "platform/client/features/tournaments/TournamentsClient.h"
#include "platform/screens/tournaments/TournamentFlow.h"
#include "platform/screens/tournaments/parts/NewChatBadge.h"
#include "platform/screens/tournaments/results/MiniatureLeaderboardEntry.h"
#include "platform/ui/Screen.h"
#include "platform/ui/payloads/DialogPayloads.h"
#include "platform/ui/widgets/WalletStrip.h"

namespace wb::platform {
namespace {

constexpr std::ptrdiff_t kMostRows = 3;
const TimeSpan kUntilEnded = TimeSpan::FromDays(100 * 365);  // the beat stops itself when the tournament has ended

/// In rank order; without any, a placeholder for the player.
std::vector<LeaderboardElement> SortedRows(const TournamentLeaderboard* inReply) {
    if (!IsOk(RequestStatus::eSuccess, inReply) || inReply->Leaderboard().empty()) return {{.mRank = -1}};
    std::vector<LeaderboardElement> rows = inReply->Leaderboard();
    std::ranges::stable_sort(rows, {}, &LeaderboardElement::mRank);
    return rows;
}

/// Of two rows the player's is the first when it carries their id, else the second; a single row is theirs whatever
/// its id. Among more, the last that carries their id, if any.
std::optional<std::ptrdiff_t> OwnIndex(const std::vector<LeaderboardElement>& inRows) {
    const auto isOwn = [](const LeaderboardElement& row) { return row.PlayerAccountId() == SDK().AccountId(); };
    if (inRows.size() == 1) return 0;
    if (inRows.size() == 2) return isOwn(inRows[0]) ? 0 : 1;
    std::optional<std::ptrdiff_t> own;
    for (std::ptrdiff_t index = 0; index < std::ssize(inRows); ++index) {
        if (isOwn(inRows[index])) own = index;
    }
    return own;
}

}  // namespace

void TournamentStandingUI::Bind(ui::View& view) {
    mRows = ui::Rows<MiniatureLeaderboardEntry>(view.Item("rows"));
    mLoadingPanel = view.Item("loading");
    mNewChatBadge = view.Attach<NewChatBadge>("newMessages");
    mWallet = view.Item("wallet").Add<WalletStrip>();
    view.Button("close").OnClick(this, &TournamentStandingUI::OnClickClose);
    view.Button("playAgain").OnClick(this, &TournamentStandingUI::OnClickPlayAgain);
    view.Button("chat").OnClick(this, &TournamentStandingUI::OnClickChat);
    view.Button("prizeBreakup").OnClick(this, &TournamentStandingUI::OnClickPrizeBreakup);
    view.Button("leaderboard").OnClick(this, &TournamentStandingUI::OnClickLeaderboard);
}

void TournamentStandingUI::OnInitialize(UserinterfaceType, const Payload& inData) {
    mPlayAgainClicked = false;
    const auto* record = inData.As<TournamentResultUIData>();
    const auto* push = inData.As<TournamentResultPushNotification>();
    const std::string id = record ? record->TournamentID() : push ? push->TournmentId() : std::string();
    // The player's entry and best score stay from one display of a tournament to the next, until a reply names
    // them again; another tournament's would be wrong here.
    if (!mTournamentResultData || mTournamentResultData->TournamentID() != id) {
        mMyEntry.reset();
        GetView().Label("bestScore").SetText("-");
    }
    mTournamentResultData.reset();
    mRows.HideAll();
    mNewChatBadge->Hide();
    for (const char* name : {"name", "timer"}) GetView().Label(name).SetText({});
    GetView().Label("latestScore").SetText("-");
    GetView().Label("playAgain").SetText(GetLocalizedString("play_again"));
    EnableLoading(false);
    mWallet->SetEnabled(true);
    if (Host().GameDetail()) GameDetailUpdate(*Host().GameDetail());
    Follow(Host().OnGameBasicDetailUpdate, &TournamentStandingUI::GameDetailUpdate);

    if (!record) return;
    mTournamentResultData = *record;
    mNewChatBadge->Refresh(record->TournamentID());
    UpdateUI();
}

void TournamentStandingUI::OnResume() {
    if (mTournamentResultData) StartCountdown();
}

void TournamentStandingUI::OnOverlayUIClosed(UserinterfaceType fromUI, const Payload& inData) {
    if (inData.Or<SessionExpiredResult>().SessionRefreshed()) UpdateUI();
    if (fromUI == UserinterfaceType::eTournamentChatUI) mNewChatBadge->Hide();
    if (!IsWaitingForServer()) EnableLoading(false);
}

void TournamentStandingUI::GameDetailUpdate(const BasicGameDetails& inGame) {
    GetView().Label("game").SetText(inGame.GameName());
}

void TournamentStandingUI::UpdateUI() {
    if (!mTournamentResultData) return;
    const std::int64_t score = mTournamentResultData->LatestScore();
    GetView().Label("name").SetText(mTournamentResultData->TournamentDetails().Name());
    GetView().Label("latestScore").SetText(score < 0 ? "-" : std::to_string(score));
    StartCountdown();
    mRows.HideAll();
    EnableLoading(true);
    RequestRows();
}

void TournamentStandingUI::RequestRows() {
    const auto onRows = [this](RequestStatus status, const TournamentLeaderboard* reply) {
        if (status != RequestStatus::eSuccess) return EnableLoading(false);
        if (IsOk(status, reply) && !reply->Leaderboard().empty()) {
            std::vector<std::string> ids;
            for (const LeaderboardElement& row : reply->Leaderboard()) ids.push_back(row.PlayerAccountId());
            SDK().OnlineStatus().CheckOnlineStatus(ids);
        }
        ShowRows(reply);
    };
    SDK().Tournaments().GetLeaderboard(mTournamentResultData->TournamentID(), WhileShown(onRows));
}

bool TournamentStandingUI::IsWaitingForServer() const {
    return SDK().Queue().IsUnderWay(ServerMessageType::eGetLeaderboard);
}

void TournamentStandingUI::ShowRows(const TournamentLeaderboard* inReply) {
    const std::vector<LeaderboardElement> rows = SortedRows(inReply);
    const std::optional<std::ptrdiff_t> own = OwnIndex(rows);
    // Rows that do not name the player leave the entry and the best score as the last reply had them.
    if (own) {
        mMyEntry = rows[*own];
        GetView().Label("bestScore").SetText(std::to_string(mMyEntry->Score()));
    }

    // The server sends the player in the middle, which is the row that wears the player's look when no id matches.
    const std::ptrdiff_t marked = own.value_or(std::ssize(rows) / 2);
    const std::ptrdiff_t count = std::min(std::ssize(rows), kMostRows);
    const std::ptrdiff_t first = std::clamp<std::ptrdiff_t>(marked - 1, 0, std::ssize(rows) - count);
    mRows.HideAll();
    for (std::ptrdiff_t index = first; index < first + count; ++index) {
        MiniatureLeaderboardEntry& entry = mRows.Next();
        entry.SetAsCurrentPlayer(index == marked);
        entry.Initialize(rows[index], mTournamentResultData->TournamentDetails());
    }
    EnableLoading(false);
}

std::optional<LeaderboardElement> TournamentStandingUI::OwnEntryOf(const TournamentLeaderboard* inReply) {
    std::vector<LeaderboardElement> rows = SortedRows(inReply);
    const std::optional<std::ptrdiff_t> own = OwnIndex(rows);
    if (!own) return std::nullopt;
    return std::move(rows[*own]);
}

void TournamentStandingUI::EnableLoading(bool inEnable) {
    const ui::View view = GetView();
    mLoadingPanel->SetVisible(inEnable);
    view.Item("unavailable").SetVisible(!inEnable && !mMyEntry);
    view.Item("chat").SetInteractable(mTournamentResultData.has_value());
    view.Item("prizeBreakup").SetInteractable(mMyEntry.has_value());
    view.Item("leaderboard").SetInteractable(mMyEntry.has_value());
}

void TournamentStandingUI::OfferPromotion(std::string_view inHeaderKey, std::string_view inDescriptionKey) {
    const int frequency = SDK().MirvoSDKSettings().GetPromoFrequencyForUI(UIType());
    if (frequency == 0 || Host().GetNumberOfTimesUIDisplayed(UIType()) % frequency != 0) return;
    if (!Host().PromoBannerEnabled()) return;
    Host().DisplayUI(UserinterfaceType::ePromoUI,
                     PromoUIData{GetLocalizedString(inHeaderKey), GetLocalizedString(inDescriptionKey)});
}

TimeSpan TournamentStandingUI::RemainingTime() const {
    if (!mTournamentResultData) return {};
    return mTournamentResultData->TournamentDetails().GetRemainingTime(SDK().CurrentTime());
}

// The countdown only beats the seconds, until the tournament has ended. The server's clock, which any reply may
// correct, says how many are left. The first text comes with the first beat, within a second of opening.
void TournamentStandingUI::StartCountdown() {
    // Shared, since the countdown calls copies of its callback.
    const auto isStart = std::make_shared<bool>(true);
    mCountdown.Start(*this, kUntilEnded, [this, isStart](TimeSpan) {
        if (!std::exchange(*isStart, false)) ShowRemainingTime();
    });
}

void TournamentStandingUI::ShowRemainingTime() {
    const TimeSpan remaining = RemainingTime();
    const bool hasEnded = remaining.TotalSeconds() < 1;
    if (hasEnded) mCountdown.Stop();
    GetView().Label("timer").SetText(hasEnded
                                         ? GetLocalizedString("trn_ended")
                                         : GetLocalizedString("trn_ends_in") + " " + GetCustomFormatTime(remaining));
    GetView().Label("playAgain").SetText(GetLocalizedString(hasEnded ? "home" : "play_again"));
}

void TournamentStandingUI::OnClickPlayAgain() {
    PlayTap();
    mPlayAgainClicked = true;
    // From the press on, the game's name and the wallet stand as they are.
    Host().OnGameBasicDetailUpdate.Remove(this, &TournamentStandingUI::GameDetailUpdate);
    mWallet->SetEnabled(false);
    if (RemainingTime().TotalSeconds() <= 1) {
        Host().SetActiveTournament(nullptr);
        return Stack().LeavePlatform();
    }

    // After a notification another tournament may be the active one, or none.
    const TournamentBasicDetails* active = Host().ActiveTournament();
    if (!active || active->Id() != mTournamentResultData->TournamentID()) {
        Host().SetActiveTournament(&mTournamentResultData->TournamentDetails());
    }
    Host().StartGameEvent(Guard(this, [this](RequestStatus status) {
        // A second press while the first start is under way is answered at once; the first start still decides.
        if (status == RequestStatus::eSuspended) return;
        if (status == RequestStatus::eSuccess) return Stack().LeavePlatform();
        mPlayAgainClicked = false;
    }));
}

void TournamentStandingUI::OnClickClose() {
    if (mPlayAgainClicked) return;
    PlayBack();
    Host().SetActiveTournament(nullptr);
    CloseWith();
}

void TournamentStandingUI::OnClickChat() {
    PlayTap();
    OpenTournamentChat(mTournamentResultData->TournamentDetails());
}

void TournamentStandingUI::OnClickPrizeBreakup() {
    PlayTap();
    Host().DisplayUI(
        UserinterfaceType::ePrizeBreakupUI,
        TournamentHistoryDetail(mMyEntry->Rank(), mTournamentResultData->TournamentDetails(), mMyEntry->Score()));
}

void TournamentStandingUI::OnClickLeaderboard() {
    PlayTap();
    Host().DisplayUI(UserinterfaceType::eFullLeaderboardUI,
                     TournamentGlobalLeaderboardUIData{mTournamentResultData->TournamentDetails(),
                                                       LeaderboardElementWinners{*mMyEntry, {}}, false});
}

}  // namespace wb::platform
