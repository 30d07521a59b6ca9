/*
 * Runs one chat room at a time on a shared list and text field. OpenRoom closes the previous room,
 * takes the new handler and asks for the first page; once OnPageAnswer has marked that page as
 * answered, OnFrame polls at the configured period. CloseRoom stores the draft, drops the handler
 * and clears the view, so it also runs at the start of OpenRoom and on hiding. Handler() is null
 * between rooms, and saving the last seen message, echoing and withdrawing all need it set.
 */
#include "platform/screens/social/chat/rooms/ChatScreen.h"

#include "engine/core/Time.h"
#include "engine/text/Text.h"
#include "platform/client/core/ServerClock.h"
#include "platform/client/core/account/ProfileRecords.h"
#include "platform/client/core/config/SDKSettings.h"
#include "platform/client/core/config/UserPreference.h"
#include "platform/device/IPlatformUtilities.h"
#include "platform/screens/social/chat/messages/ChatActionPanel.h"
#include "platform/screens/social/chat/messages/ChatMessageElementUI.h"
#include "platform/screens/social/chat/rooms/ChatComposer.h"
#include "platform/ui/Screen.h"

namespace wb::platform {
namespace {

// The way back to the newest message is offered in a list of at least so many rows, that many rows up.
constexpr int kFewestRowsToJump = 9;
constexpr float kRowsUpToJump = 1.8f;

}  // namespace

void ChatScreen::Bind(ui::View& view) {
    view.Button("back").OnClick(this, &ChatScreen::OnBackButtonPressed);
    mLoadingPanel = view.Item("loading");
    mEmpty = view.Item("empty");
    mScrollDownMessagesButton = view.Button("scrollDown").OnClick(this, &ChatScreen::OnClickScrollDown);
    mReportPanel = view.Attach<ChatActionPanel>("reportPanel");
    mComposer = view.Attach<ChatComposer>("composer");
    mComposer->OnSend.Add(this, &ChatScreen::SendChatMessageNew);
    // The lambda calls CardHost() when a cell is made, not during Bind, and all cells share the
    // one report panel.
    mScrollRect = view.List("list").SetCellFactory([this](ui::Widget& list) -> Object& {
        return list.Add<ChatMessageElementUI>(*mReportPanel, CardHost()).Owner();
    });
    mScrollRect->Moved.Add(this, &ChatScreen::OnScrollValueChanged);
    mScrollRect->DragStarted.Add(this, &ChatScreen::OnScrollValueChanged);
}

void ChatScreen::Reset() {
    // Differs from position 0, so a list resting at its newest message is still judged on the next
    // frame.
    mPrevPos = -1;
    mComposer->Reset();
    // Drafts belong to one account: the exchange stores the current id and returns the earlier
    // one, and a difference clears the drafts of every room.
    if (std::exchange(mTypingAccountId, SDK().AccountId()) != SDK().AccountId()) mCacheTypedText.clear();
    GetView().Item("keyboard").Hide();
    SDK().PlatformUtilities().SetUpNativeKeyboardCallbacks();
}

void ChatScreen::OnDisplay(DisplayComplete inDisplayCompleteCallback) {
    inDisplayCompleteCallback();
    mComposer->OnTextChange();
}

void ChatScreen::OnHide() {
    CloseRoom();
    SDKUserInterface::OnHide();
}

// Saved first: closing drops the room.
void ChatScreen::OnBackButtonPressed() {
    if (Handler()) SaveLastSeenChat();
    mReportPanel->Hide();
    SDKUserInterface::OnBackButtonPressed();
}

void ChatScreen::OnOverlayUIClosed(UserinterfaceType, const Payload&) {
    mReportPanel->Hide();
}

void ChatScreen::OnBackground() {
    mComposer->DropFocus();
}

void ChatScreen::OpenRoom(std::unique_ptr<ChatRoomMessageHandler> inHandler, bool inAsksNow) {
    // Loaded again, a conversation keeps what is being typed as it stands; a draft is brought back only on arrival.
    const bool isReload = Handler() && Handler()->Room().mRoomId == inHandler->Room().mRoomId;
    // Read before CloseRoom, which empties the field; isReload needs the old handler for the same
    // reason.
    const std::string typed = mComposer->Text();
    CloseRoom();
    mChatRoomMessageHandler = std::move(inHandler);
    mIsFirstPageAsked = false;
    // A reload puts back the text untrimmed, while the map holds the trimmed copy. A room without
    // a draft gets an empty string from the map.
    if (KeepsDrafts()) mComposer->SetText(isReload ? typed : mCacheTypedText[Handler()->Room().mRoomId]);
    SDK().PlatformUtilities().OnNativeShowKeyboard.Add(this, &ChatScreen::OnShowKeyboard);
    EnableLoading(true);
    Handler()->OnTotalMessageCountChange.Add(this, &ChatScreen::OnTotalMessageCountChange);
    if (inAsksNow) AskFirstPage();
}

void ChatScreen::AskFirstPage() {
    // Without a room the test stops before the exchange, so the flag stays false and a later call
    // can still ask.
    if (!Handler() || std::exchange(mIsFirstPageAsked, true)) return;
    Handler()->Initialize({this, &ChatScreen::OnPageAnswer}, *mScrollRect);
}

void ChatScreen::CloseRoom() {
    // Must come before the handler is reset and the field emptied, since it needs the room's id
    // and the typed text.
    if (Handler() && KeepsDrafts()) mCacheTypedText[Handler()->Room().mRoomId] = text::Trim(mComposer->Text());
    mChatRoomMessageHandler.reset();
    SDK().PlatformUtilities().OnNativeShowKeyboard.RemoveAll(this);
    mIsInitialize = false;
    mComposer->SetText({});
    mScrollRect->ClearCells();
    mReportPanel->Hide();
    mEmpty->Hide();
    mScrollDownMessagesButton->Hide();
    EnableLoading(false);
}

void ChatScreen::OnPageAnswer(RequestStatus inStatus, const ChatMessagesServerInfo* inReply) {
    EnableLoading(false);
    // A failed request leaves mIsInitialize false, so OnFrame does not poll. A success without a
    // reply allows polling but does not refill the list.
    if (inStatus != RequestStatus::eSuccess) return;
    mIsInitialize = true;
    if (!inReply) return;
    // A derived screen may close the room in here, so the handler is tested again below.
    OnFirstPage(inReply->Status());
    // A good first page, stored or the server's, shows the list afresh from its newest message.
    if (!Handler() || !Handler()->IsAccepted(inReply->Status())) return;
    mScrollRect->SetTotalCount(Handler()->TotalLeaderboardCount());
    mScrollRect->Refill();
}

void ChatScreen::OnTotalMessageCountChange(int inCount) {
    mScrollRect->SetTotalCount(inCount);
    mEmpty->SetVisible(inCount == 0);
    SaveLastSeenChat();
}

void ChatScreen::SaveLastSeenChat() const {
    SDK().CurrentUserPreference().SaveLastSeenChatForRoomID(Handler()->Room().mRoomId,
                                                            Handler()->GetLastSaveMessageID());
}

void ChatScreen::OnFrame() {
    if (!IsOnTop()) mComposer->DropFocus();
    if (!MayPoll()) return;
    ShowScrollDownButton();
    mTimeRefreshChat += Time::UnscaledDelta();
    const auto period = static_cast<float>(SDK().MirvoSDKSettings().RefreshDuration());
    if (mTimeRefreshChat < period) return;
    // With a period of 5 seconds and 5.3 counted, the next count starts at 0.3 if the surplus is
    // carried, otherwise at 0.
    mTimeRefreshChat = CarriesPollSurplus() ? mTimeRefreshChat - period : 0;
    // A period that ends before the first page is answered is used up without a poll.
    if (mIsInitialize) Poll();
}

void ChatScreen::OnScrollValueChanged() {
    mReportPanel->Hide();
}

// Judged again only when the list has moved since.
void ChatScreen::ShowScrollDownButton() {
    const float position = mScrollRect->VerticalPosition();
    if (position == mPrevPos) return;
    const int count = mScrollRect->TotalCount();
    // Position 0 is the newest message, and the threshold shrinks as the list grows: 1.8 / 9 = 0.2
    // for 9 rows, 1.8 / 20 = 0.09 for 20. The count is tested first, so an empty list never
    // reaches the division.
    mScrollDownMessagesButton->SetVisible(count >= kFewestRowsToJump &&
                                          position > kRowsUpToJump / static_cast<float>(count));
    mPrevPos = position;
}

void ChatScreen::OnClickScrollDown() {
    ScrollChatToBottom();
}

void ChatScreen::ScrollChatToBottom() {
    mScrollRect->SetVerticalPosition(0);
    OnScrollValueChanged();
}

void ChatScreen::OnShowKeyboard(bool isShow, int inHeight) {
    ui::Widget& keyboard = GetView().Item("keyboard");
    keyboard.SetVisible(isShow);
    // Converts from the screen's units to the root widget's: a height of 600 on a screen rectangle
    // 1200 high, with a root 900 high, gives 450.
    keyboard.SetHeight(static_cast<float>(inHeight) * RootWidget().Size().y / RootWidget().ScreenRect().Size().y);
}

std::string ChatScreen::TakeText(ChatComposer& inComposer, bool inTaps) {
    if (inTaps) PlayTap();
    const std::string typed = inComposer.Text();
    inComposer.SetText({});
    // Trimmed after the emoji are removed, as removing one can leave spaces at the ends. The field
    // has been emptied by now even when no room is open.
    return Handler() ? mBadWordFilter.GetFilteredString(text::Trim(RemoveUnSupportedEmoji(typed))) : std::string();
}

SharedChatEntry ChatScreen::Echo(ChatMessage inMessage) {
    inMessage.mSenderId = SDK().AccountId();
    if (inMessage.mTimeStamp == 0) inMessage.mTimeStamp = UnixSeconds(SDK().CurrentTime());
    if (const PlayerProfileInfo* own = Host().PlayerProfile()) {
        inMessage.mSenderName = own->Name();
        inMessage.mProfilePicUrl = own->PicURL();
        inMessage.mProfilePicHash = own->PicHash();
    }
    SharedChatEntry echo = Handler()->AddDummyChat(std::move(inMessage));
    ScrollChatToBottom();
    return echo;
}

void ChatScreen::Withdraw(const SharedChatEntry& inEcho, ChatComposer& inComposer) {
    Handler()->RemoveDummyChat(inEcho);
    // Only an empty field gets the text back, so anything typed since sending is not overwritten.
    if (inComposer.Text().empty()) inComposer.SetText(inEcho->mMessage.Message());
    ShowChatToast("chat_not_sent");
}

}  // namespace wb::platform
