/*
 * One reusable cell of the quest list. Initialize has to come first, since it makes the handler
 * that the buttons and profile updates go through.
 */
#pragma once

#include <memory>

#include "engine/ui/View.h"
#include "platform/screens/engagement/tasks/QuestActionHandler.h"

namespace wb::platform {

struct PlayerProfileInfo;

/// One quest of the tasks screen.
class TaskScrollItem : public ui::Controller {
public:
    void Initialize(const QuestInfo& inQuest);

    /// The server has paid a quest's reward.
    Event<const AdditiveWalletBalanceServerInfo&> Rewarded;

private:
    void Bind(ui::View& view) override;
    void OnDisabled() override;

    void UpdateContents(const PlayerProfileInfo* = nullptr);
    void OnClickGoButton();
    void OnClickClaimButon();
    void OnClaimAnswered(QuestsType inType, bool inPaid);

    // The handler keeps its own copy, so a change to the claimed flag here needs a new handler to
    // take effect.
    QuestInfo mQuestInfo;
    std::unique_ptr<IQuestActionHandler> mQuestActionHandler;
    Handle<ui::Label> mTaskDescText, mRewardText;
    Handle<ui::Button> mButtonGo, mButtonClaim;
};

}  // namespace wb::platform
