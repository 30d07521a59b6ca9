// The profile's actions that change how the two players stand to each other: befriending, blocking and reporting.

#include "engine/text/Unicode.h"
#include "engine/ui/RichText.h"
#include "platform/client/features/social/FriendsClient.h"
#include "platform/client/features/social/PlayersClient.h"
#include "platform/device/IPlatformUtilities.h"
#include "platform/screens/social/profiles/FriendProfileUI.h"
#include "platform/ui/Screen.h"
#include "platform/ui/payloads/DialogPayloads.h"
#include "platform/ui/payloads/ProfilePayloads.h"

namespace wb::platform {
namespace {

// The values are positions in the popup, so their order must match the options list that
// OnClickOtherOptionButton builds. A choice comes back as a bare index: 2 means the third entry,
// unfriend.
enum Option { kReportOption, kBlockOption, kUnfriendOption };

// The ids of the questions, for the yes/no dialog and for the confirmation.
constexpr int kAddBlockedQuestion = 1;
// Shares the number 1 with kAddBlockedQuestion without a clash, because the two answers arrive as
// different payload types and OnQuestionAnswered compares each id only within its own type.
constexpr int kUnfriendQuestion = 1;
constexpr int kBlockQuestion = 2;

// A longer name is cut short in the question, which must leave room for its buttons.
constexpr int kNameLengthInQuestion = 60;

// A name of exactly 60 characters comes back whole; one of 61 keeps its first 60 and gains the
// ellipsis.
std::string ShortName(const std::string& inName) {
    if (text::Length(inName) <= kNameLengthInQuestion) return inName;
    return text::Substring(inName, 0, kNameLengthInQuestion) + "…";
}

// The callback captures nothing of the profile screen and is not wrapped in WhileShown, so the
// toast does not depend on the profile still being open. A failed report shows nothing here.
void ReportPlayer(const std::string& inAccountId) {
    SDK().Players().ReportPlayer(inAccountId, [](RequestStatus status, const ServerBasicData* reply) {
        if (IsOk(status, reply))
            SDK().PlatformUtilities().ShowToastMessage(GetLocalizedString("player_reported"), ToastType::eShortTime);
    });
}

}  // namespace

// A failed reply is dropped without a word, so callers put every change that needs the server's
// consent inside inAction. The actions capture the screen, which is why they go through
// WhileShown.
Reply<ServerBasicData> FriendProfileUI::OnOk(std::function<void()> inAction) {
    return WhileShown([inAction](RequestStatus status, const ServerBasicData* reply) {
        if (IsOk(status, reply)) inAction();
    });
}

// The payload's type tells which dialog has closed: the options popup, the block or unfriend
// confirmation, or the yes/no question about adding a blocked player.
void FriendProfileUI::OnQuestionAnswered(const Payload& inAnswer) {
    if (const auto* choice = inAnswer.As<OptionPopUpData>()) OnOptionChosen(choice->SelectedButtonIndex());
    if (const auto* confirmed = inAnswer.As<RemoveFriendFeedbackData>())
        OnPopUpCallBackActionFromUnFriend(confirmed->ID());
    const auto dialog = inAnswer.Or<SimpleDialogFeedback>();
    // Leaving with the back key never counts as consent, even if the feedback says the player
    // agreed.
    if (dialog.ID() == kAddBlockedQuestion && dialog.Agreed() && !dialog.IsBackPressed()) SendFriendRequest();
}

void FriendProfileUI::OnClickAddFriendButton() {
    PlayTap();
    if (!mFrinedsProfileData->IsBlockedByYou()) return SendFriendRequest();
    Host().DisplayUI(UserinterfaceType::eSimpleDialogUI,
                     SimpleDialogUIData{.mId = kAddBlockedQuestion,
                                        .mLocalizedHeader = GetLocalizedString("cnfrm_add_frnd_header"),
                                        .mLocalizedDescription = GetLocalizedString("cnfrm_add_frnd_desc"),
                                        .mLocalizedYesBtnText = GetLocalizedString("add_frnd"),
                                        .mLocalizedNoBtnText = GetLocalizedString("cancel"),
                                        .mShowBothOptions = true});
}

void FriendProfileUI::SendFriendRequest() {
    // Runs only after the server has accepted the request. Clearing the blocked flag makes the
    // options popup offer "block" again, and the next tap on add skips the question.
    const auto onSent = [this] {
        SetAddFriendButtonState(kRequestSentLook);
        mFrinedsProfileData->SetIsBlockedByYou(false);
        Events().OnPlayerProfileAddFriend(AccountId());
    };
    SDK().Players().SendRequestToAddFriend(*mFrinedsProfileData, AccountId(), OnOk(onSent));
}

void FriendProfileUI::OnClickAcceptRequest() {
    PlayTap();
    const auto onAccepted = [this] {
        const ui::View view = GetView();
        view.Item("add").Show();
        view.Item("accept").Hide();
        view.Item("afterAccept").Show();
        // Counts on from the label, not from the stored profile: "12" becomes "13". The next
        // UpdateDetails overwrites it with the total in the profile.
        view.Label("friends").SetText(std::to_string(FriendsShown() + 1));
        // So that the options offer to end the friendship, and blocking ends it.
        mFrinedsProfileData->SetIsAlreadyFriend(true);
        Events().OnTapFriendRequestAccept(AccountId());
    };
    SDK().Friends().AcceptFriendRequest(AccountId(), OnOk(onAccepted));
}

void FriendProfileUI::OnClickOtherOptionButton() {
    PlayTap();
    // Unfriend stays in the list for a stranger, only marked as blocked, so the indexes after a
    // tap mean the same for friends and strangers.
    const std::vector<OptionPopupBlockData> options{
        {GetLocalizedString("report")},
        {GetLocalizedString(mFrinedsProfileData->IsBlockedByYou() ? "unblock" : "block")},
        {.mString = GetLocalizedString("unfrnd"), .mIsBlocked = !mFrinedsProfileData->IsAlreadyFriend()}};
    Stack().DisplayUI(UserinterfaceType::eOptionPopUp, options);
}

// The block entry has one index for both directions, so the stored flag decides between asking to
// block and asking to unblock. An index outside the three options does nothing.
void FriendProfileUI::OnOptionChosen(int inIndex) {
    if (inIndex == kReportOption)
        ReportPlayer(AccountId());
    else if (inIndex == kBlockOption && mFrinedsProfileData->IsBlockedByYou())
        AskToConfirm(kBlockQuestion, "unblock_confirm", "unblock_label", true);
    else if (inIndex == kBlockOption)
        AskToConfirm(kBlockQuestion, "block_confirm", "block_label", false);
    else if (inIndex == kUnfriendOption)
        AskToConfirm(kUnfriendQuestion, "del_cnt", "unfrnd", false);
}

void FriendProfileUI::AskToConfirm(int inID, const char* inQuestionKey, const char* inYesKey, bool inIsHarmless) {
    // The name is another player's text inside rich text, so it is escaped, or tags in it would be
    // read as markup. It is cut before escaping, since cutting afterwards could split an escape
    // sequence.
    const std::string question =
        text::Format("{0} <b><color=#000000> {1} </color></b>?", GetLocalizedString(inQuestionKey),
                     ui::EscapeRichText(ShortName(ShownName(mFrinedsProfileData->Name()))));
    Stack().DisplayUI(
        UserinterfaceType::eRemoveFriend,
        RemoveFriendUIData{question, GetLocalizedString(inYesKey), GetLocalizedString("cancel"), inID, inIsHarmless});
}

// Each id other than kBlockQuestion is taken as the unfriend question. The unfriend event goes out
// as soon as the request is made, without waiting for the reply; a friendship ended by blocking
// calls RemoveFriend alone and raises no such event.
void FriendProfileUI::OnPopUpCallBackActionFromUnFriend(int inID) {
    if (inID == kBlockQuestion) return ToggleBlock();
    RemoveFriend();
    Events().OnPlayerProfileUnFriend(AccountId());
}

void FriendProfileUI::RemoveFriend() {
    const auto onRemoved = [this] {
        const ui::View view = GetView();
        view.Item("afterAccept").Hide();
        view.Item("beforeAccept").Show();
        SetAddFriendButtonState(kAddFriendLook);
        view.Label("friends").SetText(std::to_string(FriendsShown() - 1));
        mFrinedsProfileData->SetIsAlreadyFriend(false);
    };
    SDK().Friends().RemoveFriend(AccountId(), OnOk(onRemoved));
}

void FriendProfileUI::ToggleBlock() {
    // The target state is fixed at the moment of the answer, so the reply stores what was asked
    // for and does not flip whatever the flag holds by then.
    const bool blocks = !mFrinedsProfileData->IsBlockedByYou();
    const auto onReply = OnOk([this, blocks] { mFrinedsProfileData->SetIsBlockedByYou(blocks); });
    if (!blocks) return SDK().Players().UnBlockPlayer(AccountId(), onReply);
    SDK().Players().BlockPlayer(AccountId(), onReply);
    // Blocking a friend sends two requests, each with its own reply and its own flag to update.
    // Unblocking has returned by now and does not bring a friendship back.
    if (mFrinedsProfileData->IsAlreadyFriend()) RemoveFriend();
}

}  // namespace wb::platform
