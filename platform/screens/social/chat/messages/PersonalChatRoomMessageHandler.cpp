#include "platform/screens/social/chat/messages/PersonalChatRoomMessageHandler.h"

#include <algorithm>
#include <ranges>

#include "platform/client/core/config/SDKSettings.h"
#include "platform/client/features/challenges/ChallengeRecords.h"
#include "platform/client/features/social/PersonalChatClient.h"
#include "platform/ui/Screen.h"

namespace wb::platform {
namespace {

bool IsLiveCard(const ChatEntry& inEntry) {
    using enum ChallengeState;
    const ChallengeState state = inEntry.mMessage.ChallengeState();
    return inEntry.mMessage.MessageType() == ChatMessageType::eSendChallenge && inEntry.IsStored() &&
           !inEntry.mLocallyDeclined && (state == eNone || state == eStarted || state == eBothJoined);
}

}  // namespace

std::optional<ChatMessagesServerInfo> PersonalChatRoomMessageHandler::Request(
    int inPage, const std::optional<std::string>& inAfterId, PageReply inCallback) {
    return SDK().PersonalChat().GetPersonalMessagesForThread(inPage, SDK().MirvoSDKSettings().PersonalMessagesPerPage(),
                                                             Room().mRoomId, inAfterId.value_or(""),
                                                             std::move(inCallback));
}

// A blocked conversation still shows its messages.
bool PersonalChatRoomMessageHandler::IsAccepted(ServerStatusCode inStatus) const {
    return inStatus == ServerStatusCode::eOk || inStatus == ServerStatusCode::eChatBlocked;
}

void PersonalChatRoomMessageHandler::GetMessagesAfterLastSavedMessage() {
    if (!std::exchange(mLastSavedMessageInProcessing, true)) ChatRoomMessageHandler::GetMessagesAfterLastSavedMessage();
}

void PersonalChatRoomMessageHandler::OnPollAnswer(RequestStatus inStatus, const ChatMessagesServerInfo* inReply) {
    mLastSavedMessageInProcessing = false;
    ChatRoomMessageHandler::OnPollAnswer(inStatus, inReply);
}

void PersonalChatRoomMessageHandler::UpdateDynamicChatMessages() {
    if (mDynamicMessageInProcessing) return;
    std::vector<std::string> ids;
    for (const SharedChatEntry& entry : Entries() | std::views::reverse) {
        if (IsLiveCard(*entry)) ids.push_back(entry->mMessage.Id());
    }
    if (ids.empty()) return;
    mDynamicMessageInProcessing = true;
    SDK().PersonalChat().GetPersonalThreadMessagesForID(Room().mRoomId, std::move(ids),
                                                        {this, &PersonalChatRoomMessageHandler::OnDynamicChatMessages});
}

void PersonalChatRoomMessageHandler::OnDynamicChatMessages(RequestStatus inStatus,
                                                           const ChatMessagesServerInfo* inReply) {
    mDynamicMessageInProcessing = false;
    if (!IsOk(inStatus, inReply)) return;
    for (const ChatMessage& message : inReply->Chats()) {
        const auto entry = Find(message.Id());
        if (entry == Entries().end()) continue;
        ChatMessage& card = (*entry)->mMessage;
        const bool hasChanged = card.Loading() || card.ChallengeState() != message.ChallengeState();
        card.Update(message);
        if (hasChanged) (*entry)->OnContentChanged.Raise();
    }
}

bool PersonalChatRoomMessageHandler::isAlreadyMessaged(const std::string& inMessageId) const {
    if (Entries().empty()) return false;
    const auto card = Find(inMessageId);
    return std::any_of(
        (card == Entries().end() ? Entries().begin() : card) + 1, Entries().end(),
        [](const auto& entry) { return entry->mMessage.MessageType() == ChatMessageType::eTextMessage; });
}

std::vector<SharedChatEntry>::const_iterator PersonalChatRoomMessageHandler::Find(
    const std::string& inMessageId) const {
    return std::ranges::find_if(Entries(), [&](const auto& entry) { return entry->mMessage.Id() == inMessageId; });
}

}  // namespace wb::platform
