#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/ui/RecyclingList.h"
#include "platform/client/core/request/Reply.h"
#include "platform/screens/social/chat/messages/ChatEntry.h"
#include "platform/screens/social/chat/messages/UniqueColorSelector.h"

namespace wb::platform {

/// The loaded messages of a room, newest first, and the source of its list. It pages older ones in as the list reaches
/// them and takes in newer ones when polled. Replies that come after it is destroyed are dropped.
class ChatRoomMessageHandler : public ui::ListDataSource, public Tracked {
public:
    using PageReply = Reply<ChatMessagesServerInfo>;

    explicit ChatRoomMessageHandler(ChatRoom inRoom);

    /// Asks for the first page. The callback runs at once for a stored copy, and again for the server's answer.
    virtual void Initialize(PageReply inCallback, ui::RecyclingList& inScrollRect);
    void ProvideData(Object& cell, int index) override;
    virtual void GetMessagesAfterLastSavedMessage();
    /// Asks again for the next page, as scrolling to it does.
    void Retry() { APICall(); }

    /// Shows a message that is on its way, until a poll brings it or `RemoveDummyChat` says that none will.
    virtual SharedChatEntry AddDummyChat(ChatMessage inMessage);
    void RemoveDummyChat(const SharedChatEntry& inEcho);

    /// Of the newest stored message; empty when there is none.
    std::string GetLastSaveMessageID() const;

    /// The list's length: the room's messages, loaded or not, and the echoes.
    int TotalLeaderboardCount() const;
    /// Whether a reply with that status is taken in as a page.
    virtual bool IsAccepted(ServerStatusCode inStatus) const { return inStatus == ServerStatusCode::eOk; }
    const ChatRoom& Room() const { return mRoom; }

    Event<int> OnTotalMessageCountChange;

protected:
    /// Whether stored copies are shown is decided here rather than when the first page is asked for.
    ChatRoomMessageHandler(ChatRoom inRoom, bool inCachingEnable);

    /// Asks for the messages after `inAfterId`, or without one for the page. Returns the stored copy, if any.
    virtual std::optional<ChatMessagesServerInfo> Request(int inPage, const std::optional<std::string>& inAfterId,
                                                          PageReply inCallback);
    virtual void ChatMessageHandlerResponseForLastMessage(RequestStatus inStatus,
                                                          const ChatMessagesServerInfo* inReply);
    /// Shows a stored copy of a page at once.
    virtual void ApplyStoredPage(bool inIsFirst, ChatMessagesServerInfo& inStored);
    /// After every merge of a reply into the list.
    virtual void OnMerged() {}
    /// A reply's message has just been copied into a loaded entry.
    virtual void OnEntryUpdated(ChatEntry& /*inEntry*/) {}

    enum class Age { eNewest, eOlder };

    const std::vector<SharedChatEntry>& Entries() const { return mChatRoomEntries; }
    void Take(const ChatMessagesServerInfo& inReply, Age inAge);
    void TakeCount(const ChatMessagesServerInfo& inReply);
    void UpdateCacheMessageCollection(const std::vector<ChatMessage>& inMessages, Age inAge);
    void RefreshDisplay();
    void EndFirstPage(RequestStatus inStatus, const ChatMessagesServerInfo* inReply) const;
    void ClearProcessing() { mIsProcessing = false; }

private:
    bool IsGood(RequestStatus inStatus, const ChatMessagesServerInfo* inReply) const;
    /// The next page, unless one is on its way.
    void APICall();
    void RequestPage(bool inIsFirst);
    void ChatMessageHandlerInitializeResponse(RequestStatus inStatus, const ChatMessagesServerInfo* inReply);
    void ChatMessageHandlerResponse(RequestStatus inStatus, const ChatMessagesServerInfo* inReply);
    void StepBack();
    bool ShowDateHeader(int inIndex) const;
    int LoadedCount() const { return static_cast<int>(mChatRoomEntries.size()); }

    ChatRoom mRoom;
    std::vector<SharedChatEntry> mChatRoomEntries;  // newest first
    UniqueColorSelector mColorSelector;
    Handle<ui::RecyclingList> mScrollRect;
    PageReply mInitializeCallback;
    int mCurrentPageIndex = 0;           // the last page asked for, less those that failed
    int mTotalChatMessagesCount = 0;     // on the server, with the echoes shown since it said so
    bool mIsProcessing = false;          // a page is on its way
    std::optional<bool> mCachingEnable;  // stored copies are shown
    bool mHasOldest = false;
};

}  // namespace wb::platform
