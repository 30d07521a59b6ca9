/*
 * Runs the tasks screen, which has two halves. The free tokens follow the wallet: each balance
 * update restarts a countdown, whose ticks compare the last claim with the SDK's clock and swap
 * the timer for the claim button. The quests follow the server's details: Init clears the cells
 * and asks for them, and OnQuestDetailsUpdate sorts the answer into the fixed token and video
 * panels and the pooled cells. Paid claims of both kinds end in the same reward screen, and
 * closing an overlay refreshes both halves.
 */
#include "platform/screens/engagement/tasks/TasksUI.h"

#include <cmath>

#include "platform/client/core/ServerClock.h"
#include "platform/client/core/config/SDKSettings.h"
#include "platform/client/features/wallet/WalletClient.h"
#include "platform/screens/common/PromoBanner.h"
#include "platform/screens/engagement/BalanceLine.h"
#include "platform/ui/Screen.h"
#include "platform/ui/payloads/RewardPayloads.h"

namespace wb::platform {
namespace {

constexpr int kQuestRewardId = 1;
constexpr int kFreeTokenRewardId = 2;

TimeSpan TokenPeriod() {
    return TimeSpan::FromSeconds(static_cast<double>(SDK().MirvoSDKSettings().TokenCollectionDuration()));
}

/// Zero or less once they can be collected.
TimeSpan TimeToFreeTokens() {
    // With a period of 3600 seconds and a last claim 600 seconds ago, 3000 are left; after 4000
    // seconds the result is -400.
    return TokenPeriod() - (SDK().CurrentTime() - LocalTime(Host().UserWalletInfo().LastClaimTime()));
}

const QuestsLocalizationInfo* TextsOf(const QuestInfo& inQuest) {
    return SDK().MirvoSDKSettings().GetQuestsLocalization(inQuest.QuestType());
}

void DisplayRewardUI(int inId, std::string_view inHeaderKey, std::string_view inDescriptionKey,
                     const AdditiveWalletBalanceServerInfo& inReply) {
    const RewardItemData reward{inReply.Currency(), static_cast<double>(inReply.Amount()),
                                GetNameFromVirtualCurrency(inReply.Currency())};
    Host().DisplayUI(UserinterfaceType::eRewardUI,
                     RewardUIData{.mID = inId,
                                  .mLocalizedHeader = GetLocalizedString(inHeaderKey),
                                  .mLocalizedDescription = GetLocalizedString(inDescriptionKey),
                                  .mLocalizedBtnText = GetLocalizedString("claim"),
                                  .mRewards = {reward}});
}

}  // namespace

WB_REGISTER_COMPONENT(TasksUI);

void TasksUI::Bind(ui::View& view) {
    view.Button("back").OnClick(this, &TasksUI::OnBackButtonPressed);
    view.Button("video").OnClick(this, &TasksUI::OnClickPlaySFX);
    mAdBanner = view.Attach<PromoBanner>("promo", UIType(), MainMenuPanel::eNone, "rl_banner_url_quest",
                                         PromoBanner::Report::eAfterOpening);
    mCashBalanceText = view.Label("balance");

    mClaimTokenButton = view.Button("claimTokens").OnClick(this, &TasksUI::OnClickClaimFreeToken);
    mTimerButton = view.Item("timer");
    mRemainingTimeToCollectToken = view.Label("timeLeft");
    mTimerLoadFiller = view.Bar("timerBar");

    mCells = ui::Rows<TaskScrollItem>(view.Item("tasks"));
    mCollapseExpandButton = view.Button("expand").OnClick(this, [this] {
        PlayTap();  // a reload folds the list back without a sound
        OnClickCollapseExpand();
    });
    mLoadingPanel = view.Item("loading");
    mNoTasks = view.Item("noTasks");
}

void TasksUI::OnInitialize(UserinterfaceType, const Payload&) {
    // The first list of several quests toggles this to true, so the screen opens with its list
    // unfolded.
    mExpanded = false;
    // Both events are followed before Init asks for the quests, so that even an answer raised at
    // once would be heard.
    Follow(Host().OnBalanceUpdate, &TasksUI::GameBasicDetailUpdate);
    Follow(Host().OnQuestDetailUpdate, &TasksUI::OnQuestDetailsUpdate);
    Init();
}

void TasksUI::OnDisplay(DisplayComplete inDisplayCompleteCallback) {
    // The stack gets its callback without waiting for the banner.
    StartRoutine(waitForEndOfFrame());
    inDisplayCompleteCallback();
}

// Once the page has been laid out.
Routine TasksUI::waitForEndOfFrame() {
    co_await EndOfFrame();
    mAdBanner->Offer();
}

// The reload turns the list back, so that a list of several quests keeps its state.
void TasksUI::OnOverlayUIClosed(UserinterfaceType, const Payload&) {
    Init();
    // With an unfolded list this turns the flag to false, and the answer to the reload turns it to
    // true again.
    OnClickCollapseExpand();
}

void TasksUI::Init() {
    GameBasicDetailUpdate(Host().UserWalletInfo());
    UpdateContents();
}

// The free tokens.

void TasksUI::GameBasicDetailUpdate(const WalletBalanceInfo& inWallet) {
    mCashBalanceText->SetText(BalanceLine(inWallet));
    // The countdown only ticks; the server's clock says what is left, and has the last word.
    mTokenCountdown.Start(
        *this, TimeToFreeTokens(), [this](TimeSpan) { UpdateRemaingTimer(); },
        [this] { GameBasicDetailUpdate(Host().UserWalletInfo()); });
}

void TasksUI::UpdateRemaingTimer() {
    // The buttons are swapped before the early return, so the tick that finds the tokens ready
    // still shows the claim button.
    ShowClaimButton(CanClaimToken());
    if (CanClaimToken()) return mTokenCountdown.Stop();
    const double secondsLeft = TimeToFreeTokens().TotalSeconds();
    // Whole seconds only: 59.9 left reads as 59.
    mRemainingTimeToCollectToken->SetText(GetCustomFormatTime(TimeSpan::FromSeconds(std::trunc(secondsLeft))));
    // The bar fills as the wait passes: 900 of 3600 seconds left gives 0.75.
    mTimerLoadFiller->SetFill(static_cast<float>(1 - secondsLeft / TokenPeriod().TotalSeconds()));
}

void TasksUI::ShowClaimButton(bool inShow) {
    mClaimTokenButton->SetVisible(inShow);
    mTimerButton->SetVisible(!inShow);
}

bool TasksUI::CanClaimToken() const {
    // Exactly zero left already counts as collectable.
    return TimeToFreeTokens() <= TimeSpan();
}

void TasksUI::OnClickClaimFreeToken() {
    PlayTap();
    ShowClaimButton(false);
    mRemainingTimeToCollectToken->SetText("...");
    if (!CanClaimToken()) return ShowClaimButton(true);
    mTimerLoadFiller->SetFill(0);
    // Free tokens are claimed like a quest's reward, as the completion of the quest
    // eCollectFreeToken.
    SDK().Wallet().SendTransactionEvent(TransactionEvent::eQuestCompletion, QuestsType::eCollectFreeToken,
                                        WhileShown(&TasksUI::OnFreeTokenReply));
}

void TasksUI::OnFreeTokenReply(RequestStatus inStatus, const AdditiveWalletBalanceServerInfo* inReply) {
    // A failed claim offers the button again. After a paid one it stays hidden until the
    // countdown, restarted by a balance update or by Init, decides anew.
    if (!IsOk(inStatus, inReply)) return ShowClaimButton(true);
    DisplayRewardUI(kFreeTokenRewardId, "free_tkn_header", "free_tkn_reward_desc", *inReply);
}

// The quests.

void TasksUI::UpdateContents() {
    // The loading panel stays until OnQuestDetailsUpdate hides it.
    mLoadingPanel->Show();
    mNoTasks->Hide();
    ResetCells();
    Host().GetQuestDetails();
}

void TasksUI::OnQuestDetailsUpdate(const QuestsDetailServerInfo& inDetails) {
    const ui::View view = GetView();
    mLoadingPanel->Hide();
    // Hidden for each new answer and shown again below only if the list holds an eWatchAd quest,
    // so an earlier list's panel does not linger.
    view.Item("video").Hide();
    ResetCells();
    if (inDetails.Quests().empty()) return mNoTasks->Show();  // the collapse button stays as it was
    // Only the default case makes a cell. A list of eCollectFreeToken, eWatchAd, eAddName and
    // eAddDOB fills both panels and makes two cells, enough for the fold button.
    for (const QuestInfo& quest : inDetails.Quests()) {
        switch (quest.QuestType()) {
            case QuestsType::eCollectFreeToken:
                // Without texts the label keeps what it had, while the count below is set all the
                // same.
                if (const QuestsLocalizationInfo* texts = TextsOf(quest))
                    view.Label("tokensTitle").SetText(GetLocalizedString(texts->Title()));
                view.Label("tokensCount").SetText(std::to_string(quest.Count()));
                break;
            case QuestsType::eWatchAd:
                if (const QuestsLocalizationInfo* texts = TextsOf(quest))
                    view.Label("videoTitle").SetText(GetLocalizedString(texts->Title()));
                view.Item("video").Show();
                break;
            case QuestsType::eFirstLoginBonus:
            case QuestsType::eVersionUpgradeBonus: break;  // the main menu's
            default: AddCell(quest);
        }
    }
    // Cells are counted, not quests: a list with nothing but free tokens and a video also shows
    // the notice.
    mNoTasks->SetVisible(mCells.Count() == 0);
    // The cells stand in the order in which they were made, those of an earlier, longer list after these.
    for (const Handle<TaskScrollItem>& cell : mCells.Pool()) cell->Owner().MoveToLast();
    const bool isFoldable = mCells.Count() > 1;  // cells a longer earlier list left are not the player's quests
    mCollapseExpandButton->SetVisible(isFoldable);
    if (isFoldable) OnClickCollapseExpand();
}

// Every cell made so far, also those that the present list does not use.
void TasksUI::ResetCells() {
    for (const Handle<TaskScrollItem>& cell : mCells.Pool()) cell->Owner().SetActive(false);
    mCells.Restart();
}

TaskScrollItem& TasksUI::GetPooledEntry() {
    return mCells.Next();
}

void TasksUI::AddCell(const QuestInfo& inQuest) {
    TaskScrollItem& cell = GetPooledEntry();
    // Cells are reused from list to list. Without the removal, a cell filled for a second time
    // could report one payment twice.
    cell.Rewarded.Remove(this, &TasksUI::OnQuestRewarded);
    cell.Rewarded.Add(this, &TasksUI::OnQuestRewarded);
    cell.Initialize(inQuest);
}

void TasksUI::OnQuestRewarded(const AdditiveWalletBalanceServerInfo& inReply) {
    // A claim may be answered after the player has left the screen; then no reward screen opens.
    if (IsInUse()) DisplayRewardUI(kQuestRewardId, "quest_reward_header", "quest_reward_desc", inReply);
}

// Only the present list's cells: those a longer earlier list left would show the player that list's quests.
void TasksUI::OnClickCollapseExpand() {
    // Starts at 1, so the first quest stays in view when folded. With three cells and mExpanded
    // false, cells 1 and 2 appear, the button reads "less" and the flag turns true.
    for (int i = 1; i < mCells.Count(); ++i) mCells[i].Owner().SetActive(!mExpanded);
    mCollapseExpandButton->SetText(GetLocalizedString(mExpanded ? "more" : "less"));
    mCollapseExpandButton->SetSelected(!mExpanded);
    mExpanded = !mExpanded;
}

/// Its panel never shows: the banner takes that place.
void TasksUI::OnClickRefer() {
    PlayTap();
    Host().DisplayUI(UserinterfaceType::eReferAndEarnUI);
    Events().OnInviteSent();
    Events().OnTapReferEarnMore();
}

void TasksUI::OnClickPlaySFX() {
    PlayTap();
}

}  // namespace wb::platform
