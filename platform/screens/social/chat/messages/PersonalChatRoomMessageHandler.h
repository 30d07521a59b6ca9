#pragma once

#include "platform/screens/social/chat/messages/ChatRoomMessageHandler.h"

namespace wb::platform {

/// The messages of a conversation, which also keeps its open challenge cards up to date.
class PersonalChatRoomMessageHandler : public ChatRoomMessageHandler {
public:
    explicit PersonalChatRoomMessageHandler(ChatRoom inRoom);

    void Initialize(PageReply inCallback, ui::RecyclingList& inScrollRect) override;
    /// Does nothing while a poll is on its way.
    void GetMessagesAfterLastSavedMessage() override;
    SharedChatEntry AddDummyChat(ChatMessage inMessage) override;

    /// Asks what has become of the cards whose outcome is still open.
    void UpdateDynamicChatMessages();

    /// Whether a text came before the message with that id; without such a message, before the newest.
    bool isAlreadyMessaged(const std::string& inMessageId) const;

private:
    std::optional<ChatMessagesServerInfo> Request(int inPage, const std::optional<std::string>& inAfterId,
                                                  PageReply inCallback) override;
    bool IsAccepted(ServerStatusCode inStatus) const override;
    void ChatMessageHandlerResponseForLastMessage(RequestStatus inStatus,
                                                  const ChatMessagesServerInfo* inReply) override;
    void ApplyStoredPage(bool inIsFirst, ChatMessagesServerInfo& inStored) override;
    void OnMerged() override { UpdateDynamicChatMessageList(); }
    void OnEntryUpdated(ChatEntry& inEntry) override { inEntry.OnDynamicChatMessageContentChanged.Raise(); }
    /// Takes in the challenge cards of the list that are still open.
    void UpdateDynamicChatMessageList();
    void OnDynamicChatMessages(RequestStatus inStatus, const ChatMessagesServerInfo* inReply);
    std::vector<SharedChatEntry>::const_iterator Find(const std::string& inMessageId) const;

    // Cards whose outcome was open when they came in, in the order they came; they stay while it may still change.
    std::vector<SharedChatEntry> mDynamicChatMessages;
    bool mLastSavedMessageInProcessing = false;
    bool mDynamicMessageInProcessing = false;
};

}  // namespace wb::platform
