/*
 * Draws one reusable cell of a chat list, which shows at most one of four things: a loading row, a
 * text bubble, a single line or a challenge card. The list hands the cell new content through
 * Initialize, which moves its two event subscriptions to the new entry and draws everything. Later
 * changes to the entry arrive by those events: one redraws the whole cell, the other only the
 * card. Taps on a bubble go to the menu or to the sender's profile, with the room and entry the
 * bubble was last given.
 */
#include "platform/screens/social/chat/messages/ChatMessageElementUI.h"

#include "engine/ui/Tweens.h"
#include "platform/client/core/ServerClock.h"
#include "platform/screens/social/chat/messages/ChallengeCard.h"
#include "platform/screens/social/chat/messages/ChatActionPanel.h"
#include "platform/ui/Screen.h"

namespace wb::platform {
namespace {

constexpr float kPopInSeconds = 0.3f;

}  // namespace

ChatMessageSubElement::ChatMessageSubElement(ChatActionPanel& inReportPanel) : mReportPanel(inReportPanel) {}

void ChatMessageSubElement::Bind(ui::View& view) {
    mBG = view.Button("bubble").OnClick(this, &ChatMessageSubElement::OnClickMainItem);
    mNewMsgText = view.Label("text");
    mTimeText = view.Label("time");
    mNameText = view.Label("name");
    mProBadge = view.Item("pro");
    mProfilePic.Bind(view.Image("photo"), &view.Item("photoLoading"), RemotePicture::Waiting::eHidden);
    view.Button("sender").OnClick(this, &ChatMessageSubElement::OnClickProfilePic);
}

void ChatMessageSubElement::Initialize(const ChatRowContent& inContent) {
    mRoom = inContent.mRoom;
    mEntry = inContent.mEntry;
    ShowText();
    ShowSender(inContent);
    PopIn();
}

void ChatMessageSubElement::ShowText() {
    const ChatMessage& message = mEntry->mMessage;
    // Deletion wins over a report, and either one replaces the text; null means that the message's
    // own text is shown, in black.
    const char* notice = mEntry->mDeleted ? "msg_deleted" : IsReported(message, mRoom) ? "msg_reported" : nullptr;
    mNewMsgText->SetText(notice ? GetLocalizedString(notice)
                                : RemoveUnSupportedEmoji(ShownChatText(message.Message())));
    mNewMsgText->SetTextColor(HexToColor(notice ? "FF3F00" : "000000"));
    mTimeText->SetText(TimeOfMessage(message.CreatedOnTimeStamp()));
    // Another player's bubble is gold only beside the official mark, which shows with the sender's name.
    const bool isGold = message.Official() && (IsOwn(message) || !mRoom.IsPersonal());
    // So an official's message from someone else is white in a personal chat, while the player's
    // own official message is gold there too.
    mBG->SetColor(HexToColor(isGold ? "FFE4A0" : IsOwn(message) ? "A2D4FF" : "FFFFFF"));
}

void ChatMessageSubElement::ShowSender(const ChatRowContent& inContent) {
    const ChatMessage& message = mEntry->mMessage;
    const bool hasSender = !IsOwn(message) && !mRoom.IsPersonal();
    RootWidget().Set("own", IsOwn(message));
    RootWidget().Set("hasSender", hasSender);
    RootWidget().Set("official", message.Official());
    RootWidget().Set("personal", mRoom.IsPersonal());
    if (!hasSender) return mProfilePic.Show();
    mNameText->SetText(ShownName(message.SenderName()));
    mNameText->SetTextColor(message.Official() ? HexToColor("000000") : inContent.mNameColor);
    mProBadge->SetVisible(message.ProVersionUser());
    mProfilePic.Load(message.SenderProfilePic(), message.ProfilePicHash());
}

// A message on its way grows in each time it is shown.
void ChatMessageSubElement::PopIn() {
    const bool isEcho = mEntry->IsEcho();
    // A reused bubble may still be growing for its last message, and that tween would go on
    // changing the scale set below.
    ui::KillTweens(*mBG);
    mBG->SetScale(isEcho ? 0 : 1);
    if (isEcho) ui::Scale(*mBG, 1, kPopInSeconds);
}

void ChatMessageSubElement::OnClickMainItem() {
    PlayTap();
    // The menu takes its height from the whole cell, and it gets the shared entry, which stays
    // valid when this row is reused.
    mReportPanel->Toggle(mRoom, mEntry, Owner().GetInParents<ChatMessageElementUI>()->RootWidget());
}

void ChatMessageSubElement::OnClickProfilePic() {
    OpenSenderProfile(mRoom, mEntry->mMessage);
}

ChatMessageElementUI::ChatMessageElementUI(ChatActionPanel& inReportPanel, Handle<IChallengeCardHost> inCardHost)
    : mReportPanel(inReportPanel), mCardHost(std::move(inCardHost)) {}

void ChatMessageElementUI::Bind(ui::View& view) {
    mTimeStampText = view.Label("date");
    mBubble = view.Attach<ChatMessageSubElement>("message", *mReportPanel);
    mLine = view.Label("line");
    mCardSlot = view.Item("card");
    mLoadingPic = view.Item("loadingRow");
}

void ChatMessageElementUI::Initialize(ChatRowContent inContent) {
    // Must run before the content is replaced, as the cell reaches the old entry only through it.
    // Otherwise a reused row would redraw for a message it no longer shows, and one given the same
    // entry again would be subscribed twice.
    if (mContent.mEntry) {
        mContent.mEntry->OnContentChanged.RemoveAll(this);
        mContent.mEntry->OnDynamicChatMessageContentChanged.RemoveAll(this);
    }
    mContent = std::move(inContent);
    if (mContent.mEntry) {
        mContent.mEntry->OnContentChanged.Add(this, &ChatMessageElementUI::RefreshData);
        mContent.mEntry->OnDynamicChatMessageContentChanged.Add(this, &ChatMessageElementUI::RefreshMessage);
    }
    RefreshData();
}

void ChatMessageElementUI::RefreshMessage() {
    // The card is kept when the cell moves on to another kind of message, so behind a hidden slot
    // it may still hold an older entry.
    if (mCard && mCardSlot->IsVisible()) mCard->RefreshMessage();
}

void ChatMessageElementUI::RefreshData() {
    using enum ChatMessageType;
    const ChatMessage* message = mContent.mEntry ? &mContent.mEntry->mMessage : nullptr;
    const ChatMessageType type = message ? message->MessageType() : eLoading;

    mLoadingPic->SetVisible(!message);
    mTimeStampText->SetVisible(mContent.mShowsDateHeader);
    mBubble->RootWidget().SetVisible(type == eTextMessage);
    mLine->SetVisible(type == eChallengePlayed || type == eLikeProfile);
    mCardSlot->SetVisible(type == eSendChallenge && mCardHost);
    // Visibility is settled before this return, so a loading row hides whatever the cell showed
    // before.
    if (!message) return;

    if (mContent.mShowsDateHeader) {
        mTimeStampText->SetText(FormatDate(LocalTime(message->CreatedOnTimeStamp()), "dd MMM yyy"));
    }
    const bool leans = mContent.mRoom.IsPersonal() && type == eTextMessage;
    // A text in a personal chat gives 1 for the player's own and -1 for the partner's; 0 undoes
    // what an earlier message left.
    mTimeStampText->Set("lean", leans ? (IsOwn(*message) ? 1.0 : -1.0) : 0.0);
    if (type == eTextMessage) mBubble->Initialize(mContent);
    if (mLine->IsVisible()) ShowLine(*message);
    if (mCardSlot->IsVisible()) {
        if (!mCard) mCard = mCardSlot->Add<ChallengeCard>(mCardHost);
        mCard->Initialize(mContent.mEntry);
    }
}

void ChatMessageElementUI::ShowLine(const ChatMessage& inMessage) {
    const std::string& partner = mContent.mRoom.mPartnerName;
    // Only likes and played challenges reach this method, so whatever is not a like is worded as a
    // played challenge.
    const bool isLike = inMessage.MessageType() == ChatMessageType::eLikeProfile;
    mLine->Set("like", isLike);
    mLine->Set("centred", mContent.mRoom.IsPersonal());
    mLine->SetText(isLike ? FormatLocalized(IsOwn(inMessage) ? "c_you_liked" : "c_liked_you", partner)
                          : FormatLocalized("chlng_just_played", partner, GameNameOf(inMessage.GameID())));
}

}  // namespace wb::platform
