#pragma once

#include <memory>

#include "platform/client/core/request/Reply.h"
#include "platform/client/features/games/GameRecords.h"

namespace wb::platform {

struct AdditiveWalletBalanceServerInfo;

/// Takes the player to where a quest is done.
class IQuestGotoAction {
public:
    virtual ~IQuestGotoAction() = default;
    virtual void GotoTargetLocation() = 0;
};

class QuestGotoEditProfile : public IQuestGotoAction {
public:
    void GotoTargetLocation() override;
};

/// What can be asked of one quest, and done about it.
class IQuestActionHandler {
public:
    virtual ~IQuestActionHandler() = default;
    virtual bool IsRewardClaimed() const = 0;
    virtual bool IsQuestCompleted() const = 0;
    virtual void ClaimRewad(Reply<AdditiveWalletBalanceServerInfo> inCallback) = 0;
    virtual void GoTo() = 0;
};

class QuestActionHandler : public IQuestActionHandler {
public:
    explicit QuestActionHandler(const QuestInfo& inQuest)
        : mQuestInfo(inQuest), mQuestGotoAction(GetGotoAction(inQuest.QuestType())) {}

    bool IsRewardClaimed() const override { return mQuestInfo.Claimed(); }
    bool IsQuestCompleted() const override { return GetQuestCompletionStatus(mQuestInfo.QuestType()); }
    void ClaimRewad(Reply<AdditiveWalletBalanceServerInfo> inCallback) override;
    void GoTo() override;

private:
    static std::unique_ptr<IQuestGotoAction> GetGotoAction(QuestsType inType);
    /// By the held profile; false while there is none.
    static bool GetQuestCompletionStatus(QuestsType inType);

    QuestInfo mQuestInfo;
    std::unique_ptr<IQuestGotoAction> mQuestGotoAction;
};

}  // namespace wb::platform
