#pragma once

#include <map>
#include <memory>
#include <string>

#include "platform/screens/social/chat/messages/BadWordFilter.h"
#include "platform/screens/social/chat/messages/ChatRoomMessageHandler.h"
#include "platform/ui/stack/SDKUserInterface.h"

namespace wb::platform {

class ChatActionPanel;
class ChatComposer;
class IChallengeCardHost;

/// What the global, tournament and personal chats share: the list, polling, the text field with its drafts, and the
/// echo of what is sent. Its view is a ChatPage.
class ChatScreen : public SDKUserInterface {
public:
    void EnableLoading(bool inEnable) { mLoadingPanel->SetVisible(inEnable); }

protected:
    using SDKUserInterface::SDKUserInterface;

    void Bind(ui::View& view) override;
    void Reset() override;
    void OnDisplay(DisplayComplete inDisplayCompleteCallback) override;
    void OnHide() override;
    /// Closes the room as read up to its newest stored message.
    void OnBackButtonPressed() override;
    void OnOverlayUIClosed(UserinterfaceType fromUI, const Payload& inData) override;

    virtual Handle<IChallengeCardHost> CardHost() { return nullptr; }
    virtual void SendChatMessageNew() = 0;
    virtual void OnFirstPage(ServerStatusCode) {}
    /// Also whether the way back to the newest message follows the list's position.
    virtual bool MayPoll() const { return true; }
    /// Whether what is typed and not sent is kept for the room's next display.
    virtual bool KeepsDrafts() const { return false; }
    /// Whether a period's surplus counts towards the next one, or the count starts again at 0.
    virtual bool CarriesPollSurplus() const { return false; }
    virtual void Poll() { mChatRoomMessageHandler->GetMessagesAfterLastSavedMessage(); }
    virtual void OnShowKeyboard(bool isShow, int inHeight);

    /// Shows that room in place of any other; without `inAsksNow` its first page waits for `AskFirstPage`.
    void OpenRoom(std::unique_ptr<ChatRoomMessageHandler> inHandler, bool inAsksNow = true);
    /// Once for each room opened.
    void AskFirstPage();
    /// What is still on its way for the room is dropped.
    void CloseRoom();
    /// Null while no room is open.
    ChatRoomMessageHandler* Handler() const { return mChatRoomMessageHandler.get(); }
    ChatComposer& Composer() const { return *mComposer; }

    /// Empties the field, and returns its text as it may be sent: empty when nothing is left, or no room is open.
    std::string TakeText(ChatComposer& inComposer, bool inTaps = true);

    /// Shows a message as the player's, sent now: by the server's clock unless it carries a time of its own.
    SharedChatEntry Echo(ChatMessage inMessage);
    /// Takes back the echo of a message that did not get through, and returns its text to the field.
    void Withdraw(const SharedChatEntry& inEcho, ChatComposer& inComposer);

private:
    void OnFrame() override;
    void OnBackground() override;
    void OnPageAnswer(RequestStatus inStatus, const ChatMessagesServerInfo* inReply);
    void OnTotalMessageCountChange(int inCount);
    void SaveLastSeenChat() const;
    void OnScrollValueChanged();
    void ShowScrollDownButton();
    void OnClickScrollDown();
    void ScrollChatToBottom();

    Handle<ui::RecyclingList> mScrollRect;
    Handle<ui::Widget> mLoadingPanel;
    Handle<ui::Widget> mEmpty;
    Handle<ui::Widget> mScrollDownMessagesButton;
    Handle<ChatActionPanel> mReportPanel;
    Handle<ChatComposer> mComposer;

    std::unique_ptr<ChatRoomMessageHandler> mChatRoomMessageHandler;
    BadWordFilter mBadWordFilter;
    bool mIsInitialize = false;  // the first page has been answered
    bool mIsFirstPageAsked = false;
    float mTimeRefreshChat = 0;  // seconds since the last poll
    float mPrevPos = -1;         // the list's position when the way back to the newest message was last judged

    std::map<std::string, std::string> mCacheTypedText;  // by room, trimmed
    std::string mTypingAccountId;
};

}  // namespace wb::platform
