/*
 * Answers for one quest whether it is done, where the player goes to do it and how its reward is
 * claimed. Completion is read from the held profile at each call, but the claimed flag is a copy
 * from construction, so a paid quest needs a new handler.
 */
#include "platform/screens/engagement/tasks/QuestActionHandler.h"

#include "platform/client/core/account/ProfileRecords.h"
#include "platform/client/features/wallet/WalletClient.h"
#include "platform/ui/Screen.h"

namespace wb::platform {

void QuestGotoEditProfile::GotoTargetLocation() {
    Host().DisplayUI(UserinterfaceType::eEditProfile, 0);
}

void QuestActionHandler::ClaimRewad(Reply<AdditiveWalletBalanceServerInfo> inCallback) {
    // The callback is answered within this call and nothing is sent.
    if (IsRewardClaimed()) return inCallback(RequestStatus::eFailed, nullptr);
    SDK().Wallet().SendTransactionEvent(TransactionEvent::eQuestCompletion, mQuestInfo.QuestType(),
                                        std::move(inCallback));
    Events().OnClaimQuestReward(mQuestInfo.QuestType());
}

void QuestActionHandler::GoTo() {
    if (mQuestGotoAction) mQuestGotoAction->GotoTargetLocation();
}

std::unique_ptr<IQuestGotoAction> QuestActionHandler::GetGotoAction(QuestsType inType) {
    // Compares by enum order, so a value placed between these two would lead to the profile editor
    // as well.
    if (inType < QuestsType::eAddProfilePic || inType > QuestsType::eAddState) return nullptr;
    return std::make_unique<QuestGotoEditProfile>();
}

bool QuestActionHandler::GetQuestCompletionStatus(QuestsType inType) {
    const PlayerProfileInfo* profile = Host().PlayerProfile();
    if (!profile) return false;
    switch (inType) {
        case QuestsType::eAddProfilePic: return !profile->PicURL().empty();
        case QuestsType::eAddName: return !profile->RealName().empty();
        case QuestsType::eAddGender: return profile->Gender() != Gender::eNone;
        case QuestsType::eAddDOB: return !profile->DOB().empty();
        case QuestsType::eAddState: return !profile->State().empty();
        // A quest the profile cannot prove, such as eReferAFriend, never counts as completed here.
        default: return false;
    }
}

}  // namespace wb::platform
