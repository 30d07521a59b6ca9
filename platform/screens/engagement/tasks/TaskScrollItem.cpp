#include "platform/screens/engagement/tasks/TaskScrollItem.h"

#include "platform/client/core/config/SDKSettings.h"
#include "platform/client/features/wallet/WalletClient.h"
#include "platform/ui/Screen.h"

namespace wb::platform {
namespace {

std::string GlyphOf(QuestsType inType) {
    switch (inType) {
        case QuestsType::eAddProfilePic: return "photo_camera";
        case QuestsType::eAddName: return "account_box";
        case QuestsType::eAddGender: return "wc";
        case QuestsType::eAddDOB: return "cake";
        case QuestsType::eAddState: return "place";
        case QuestsType::eReferAFriend: return "group_add";
        case QuestsType::eDailyTask: return "today";
        default: return "star";
    }
}

}  // namespace

void TaskScrollItem::Bind(ui::View& view) {
    mTaskDescText = view.Label("title");
    mRewardText = view.Label("description");
    mButtonGo = view.Button("go").OnClick(this, &TaskScrollItem::OnClickGoButton);
    mButtonClaim = view.Button("claim").OnClick(this, &TaskScrollItem::OnClickClaimButon);
}

// It follows the profile from its set-up until it is folded away or hidden; unfolding it again does not.
void TaskScrollItem::OnDisabled() {
    Host().OnPlayerProfileDetailUpdate.Remove(this, &TaskScrollItem::UpdateContents);
}

void TaskScrollItem::Initialize(const QuestInfo& inQuest) {
    mQuestInfo = inQuest;
    mQuestActionHandler = std::make_unique<QuestActionHandler>(inQuest);
    const ui::View view = GetView();
    view.Root().Set("glyph", GlyphOf(inQuest.QuestType()));
    view.Label("reward").SetText(std::to_string(inQuest.Count()));
    view.Image("reward/icon").SetPicture(Host().MirvoUISettings().GetSprite(inQuest.RewardType()));
    Owner().SetActive(true);
    mButtonClaim->SetInteractable(true);
    UpdateContents();
    Host().OnPlayerProfileDetailUpdate.Remove(this, &TaskScrollItem::UpdateContents);
    Host().OnPlayerProfileDetailUpdate.Add(this, &TaskScrollItem::UpdateContents);
}

// The claim button is not made interactable here, so that a profile that arrives while a claim is on its way cannot
// offer the same reward again.
void TaskScrollItem::UpdateContents(const PlayerProfileInfo*) {
    const bool isClaimed = mQuestActionHandler->IsRewardClaimed();
    const bool isCompleted = mQuestActionHandler->IsQuestCompleted();
    RootWidget().Set("claimed", isClaimed);
    mButtonGo->SetVisible(!isClaimed && !isCompleted);
    mButtonClaim->SetVisible(!isClaimed && isCompleted);

    const QuestsLocalizationInfo* texts = SDK().MirvoSDKSettings().GetQuestsLocalization(mQuestInfo.QuestType());
    // Without texts none, or the player would read those of the quest that the cell showed before.
    mTaskDescText->SetText(texts ? GetLocalizedString(texts->Title()) : "");
    if (!texts) {
        mRewardText->SetText("");
    } else if (isClaimed) {
        mRewardText->SetText(GetLocalizedString(texts->DescriptionAfterClaim()));
    } else if (isCompleted) {
        mRewardText->SetText(GetLocalizedString(texts->DescriptionBeforeClaim()));
    } else {
        mRewardText->SetText(FormatLocalized(texts->DescriptionBeforeComplete(), mQuestInfo.Count()));
    }
}

void TaskScrollItem::OnClickGoButton() {
    PlayTap();
    mQuestActionHandler->GoTo();
}

void TaskScrollItem::OnClickClaimButon() {
    PlayTap();
    mButtonClaim->SetInteractable(false);
    mButtonGo->Hide();
    if (mQuestActionHandler->IsRewardClaimed()) return;
    const auto take = [this, type = mQuestInfo.QuestType()](RequestStatus status,
                                                            const AdditiveWalletBalanceServerInfo* reply) {
        OnClaimAnswered(type, IsOk(status, reply));
        if (IsOk(status, reply)) Rewarded.Raise(*reply);
    };
    mQuestActionHandler->ClaimRewad({this, take});
}

// A paid quest counts as claimed at once, so that no profile shows its claim button again before the next refresh.
void TaskScrollItem::OnClaimAnswered(QuestsType inType, bool inPaid) {
    if (inType != mQuestInfo.QuestType()) return;  // the cell was given another quest meanwhile
    if (!inPaid) {
        mButtonClaim->SetInteractable(true);
        return mButtonClaim->Show();
    }
    mQuestInfo.mClaimed = true;
    mQuestActionHandler = std::make_unique<QuestActionHandler>(mQuestInfo);
    RootWidget().Set("claimed", true);
    mButtonGo->Hide();
    mButtonClaim->Hide();
    if (const QuestsLocalizationInfo* texts = SDK().MirvoSDKSettings().GetQuestsLocalization(inType))
        mRewardText->SetText(GetLocalizedString(texts->DescriptionAfterClaim()));
}

}  // namespace wb::platform
