/*
 * Declares the tasks screen: a free-token timer driven by the wallet, and a pooled quest list
 * driven by the server's details. Init refreshes both, when the screen opens and when an overlay
 * above it closes.
 */
#pragma once

#include "engine/ui/Rows.h"
#include "platform/screens/engagement/tasks/TaskScrollItem.h"
#include "platform/ui/stack/SDKUserInterface.h"
#include "platform/ui/widgets/Countdown.h"

namespace wb::platform {

class PromoBanner;
struct WalletBalanceInfo;

/// The player's quests, and the free tokens that can be collected every so often.
class TasksUI : public SDKUserInterface {
public:
    TasksUI() : SDKUserInterface(UserinterfaceType::eTasksUI) {}

private:
    void Bind(ui::View& view) override;
    void OnInitialize(UserinterfaceType fromUI, const Payload& inData) override;
    void OnOverlayUIClosed(UserinterfaceType fromUI, const Payload& inData) override;
    void OnDisplay(DisplayComplete inDisplayCompleteCallback) override;
    Routine waitForEndOfFrame();
    void Init();

    // The free tokens.
    void GameBasicDetailUpdate(const WalletBalanceInfo& inWallet);
    // Run by the countdown; it reads the time left anew instead of counting down itself.
    void UpdateRemaingTimer();
    void ShowClaimButton(bool inShow);
    bool CanClaimToken() const;
    void OnClickClaimFreeToken();
    void OnFreeTokenReply(RequestStatus inStatus, const AdditiveWalletBalanceServerInfo* inReply);

    // The quests.
    void UpdateContents();
    void OnQuestDetailsUpdate(const QuestsDetailServerInfo& inDetails);
    void ResetCells();
    TaskScrollItem& GetPooledEntry();
    void AddCell(const QuestInfo& inQuest);
    void OnQuestRewarded(const AdditiveWalletBalanceServerInfo& inReply);
    void OnClickCollapseExpand();
    void OnClickRefer();
    void OnClickPlaySFX();

    // Count() covers the present list, while Pool() also holds cells that only an earlier, longer
    // list needed.
    ui::Rows<TaskScrollItem> mCells;
    // Whether the cells after the first are unfolded. Each answer with several quests toggles it,
    // so a reload has to toggle it once beforehand to keep the state.
    bool mExpanded = false;
    Countdown mTokenCountdown;

    Handle<PromoBanner> mAdBanner;
    Handle<ui::Label> mCashBalanceText, mRemainingTimeToCollectToken;
    Handle<ui::Button> mClaimTokenButton, mCollapseExpandButton;
    Handle<ui::Bar> mTimerLoadFiller;
    Handle<ui::Widget> mTimerButton, mLoadingPanel, mNoTasks;
};

}  // namespace wb::platform
