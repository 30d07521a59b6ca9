/*
 * Runs a two-person conversation on top of the base handler, which does the paging, polling and
 * merging, and keeps a second list of challenge cards whose outcome may still change. Merges,
 * stored pages, poll replies and echoes feed that list through `UpdateDynamicChatMessageList`.
 * `UpdateDynamicChatMessages` asks the server about its cards by id, and `OnDynamicChatMessages`
 * writes the answer into both lists and redraws. Two flags, one for polls and one for card
 * requests, hold back a second request of the same kind until the first is answered.
 */
#include "platform/screens/social/chat/messages/PersonalChatRoomMessageHandler.h"

#include <algorithm>
#include <ranges>

#include "platform/client/core/config/SDKSettings.h"
#include "platform/client/features/challenges/ChallengeRecords.h"
#include "platform/client/features/social/PersonalChatClient.h"
#include "platform/ui/Screen.h"

namespace wb::platform {
namespace {

ChallengeState StateOf(const ChatEntry& inEntry) {
    // A decline made here counts before the server confirms it, so the card is dropped from the
    // live list instead of being asked about.
    return inEntry.mLocallyDeclined ? ChallengeState::eDeclined : inEntry.mMessage.ChallengeState();
}

bool IsChallengeCard(const ChatEntry& inEntry) {
    return inEntry.mMessage.MessageType() == ChatMessageType::eSendChallenge;
}

// What a stored copy says of a card may be out of date: it shows as loading until the server tells.
void MarkLoading(ChatMessagesServerInfo& inStored) {
    for (ChatMessage& message : inStored.mChats) {
        const ChallengeState state = message.ChallengeState();
        const bool isStartedCard =
            message.MessageType() == ChatMessageType::eSendChallenge && state == ChallengeState::eStarted;
        // `eNone` marks a message of any type, `eStarted` only a challenge card; a stored card
        // that reads `eDeclined` is left as it is.
        if (isStartedCard || state == ChallengeState::eNone) message.SetLoading(true);
    }
}

}  // namespace

PersonalChatRoomMessageHandler::PersonalChatRoomMessageHandler(ChatRoom inRoom)
    : ChatRoomMessageHandler(std::move(inRoom), SDK().MirvoSDKSettings().IsCachingRequiredForChat()) {}

void PersonalChatRoomMessageHandler::Initialize(PageReply inCallback, ui::RecyclingList& inScrollRect) {
    // Cleared before the base call: a flag left over from an unanswered request would hold back
    // the next poll or card request.
    mLastSavedMessageInProcessing = false;
    mDynamicMessageInProcessing = false;
    ChatRoomMessageHandler::Initialize(std::move(inCallback), inScrollRect);
}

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
    // The exchange sets the flag and returns its old value: a first call reads false and polls, a
    // second reads true and does nothing until the reply clears it.
    if (!std::exchange(mLastSavedMessageInProcessing, true)) ChatRoomMessageHandler::GetMessagesAfterLastSavedMessage();
}

void PersonalChatRoomMessageHandler::ChatMessageHandlerResponseForLastMessage(RequestStatus inStatus,
                                                                              const ChatMessagesServerInfo* inReply) {
    mLastSavedMessageInProcessing = false;
    ChatRoomMessageHandler::ChatMessageHandlerResponseForLastMessage(inStatus, inReply);
    // Runs after a failed poll too; cards already listed are skipped, so a repeat adds nothing.
    UpdateDynamicChatMessageList();
}

SharedChatEntry PersonalChatRoomMessageHandler::AddDummyChat(ChatMessage inMessage) {
    SharedChatEntry echo = ChatRoomMessageHandler::AddDummyChat(std::move(inMessage));
    UpdateDynamicChatMessageList();
    return echo;
}

// A stored first page ends the wait for the first page, so an older page may be asked for before the server answers;
// its count is taken whatever its status.
void PersonalChatRoomMessageHandler::ApplyStoredPage(bool inIsFirst, ChatMessagesServerInfo& inStored) {
    const bool isAccepted = IsAccepted(inStored.Status());
    if (!inIsFirst) {
        if (!isAccepted) return;
        MarkLoading(inStored);
        return Take(inStored, Age::eOlder);
    }
    TakeCount(inStored);
    if (isAccepted && !inStored.Chats().empty()) {
        MarkLoading(inStored);
        UpdateCacheMessageCollection(inStored.Chats(), Age::eOlder);
        UpdateDynamicChatMessageList();
        RefreshDisplay();
    }
    // Reached for an empty or refused copy as well, so the callback learns its status either way.
    EndFirstPage(RequestStatus::eSuccess, &inStored);
    ClearProcessing();
}

void PersonalChatRoomMessageHandler::UpdateDynamicChatMessageList() {
    for (const SharedChatEntry& entry : Entries()) {
        const ChallengeState state = StateOf(*entry);
        // A card already at `eBothJoined` is not taken in here, but one listed earlier stays when
        // it reaches that state.
        if (!IsChallengeCard(*entry) || (state != ChallengeState::eNone && state != ChallengeState::eStarted)) continue;
        if (std::ranges::find(mDynamicChatMessages, entry) == mDynamicChatMessages.end()) {
            mDynamicChatMessages.push_back(entry);
        }
    }
}

// The cards taken in last are asked for first; a card whose outcome is settled goes, as does an echo once it has been
// asked for.
void PersonalChatRoomMessageHandler::UpdateDynamicChatMessages() {
    using enum ChallengeState;
    if (mDynamicMessageInProcessing) return;
    std::vector<std::string> ids;
    // Walks backwards while erasing: with A, B, C and B settled, C is noted, erasing B returns C's
    // new place, and the next step back lands on A, giving the ids C, A.
    for (auto entry = mDynamicChatMessages.end(); entry != mDynamicChatMessages.begin();) {
        --entry;
        const ChallengeState state = StateOf(**entry);
        if (state != eNone && state != eStarted && state != eBothJoined) {
            entry = mDynamicChatMessages.erase(entry);
            continue;
        }
        ids.push_back((*entry)->mMessage.Id());
    }
    std::erase_if(mDynamicChatMessages, [](const SharedChatEntry& entry) { return entry->IsEcho(); });
    // Leaves before the flag is set, since without a request no reply would clear it.
    if (ids.empty()) return;
    mDynamicMessageInProcessing = true;
    SDK().PersonalChat().GetPersonalThreadMessagesForID(Room().mRoomId, std::move(ids),
                                                        {this, &PersonalChatRoomMessageHandler::OnDynamicChatMessages});
}

void PersonalChatRoomMessageHandler::OnDynamicChatMessages(RequestStatus inStatus,
                                                           const ChatMessagesServerInfo* inReply) {
    // Cleared before the status is looked at, so that after a failure the cards can be asked for
    // again.
    mDynamicMessageInProcessing = false;
    if (inStatus != RequestStatus::eSuccess || !inReply || inReply->Status() != ServerStatusCode::eOk ||
        inReply->Chats().empty()) {
        return;
    }
    for (const ChatMessage& message : inReply->Chats()) {
        // The list's entry and the live card can be different objects with one id, so both are
        // updated; ids found in neither are ignored.
        if (const auto entry = Find(message.Id()); entry != Entries().end()) (*entry)->mMessage.Update(message);
        const auto card = std::ranges::find_if(
            mDynamicChatMessages, [&](const SharedChatEntry& live) { return live->mMessage.Id() == message.Id(); });
        if (card != mDynamicChatMessages.end()) (*card)->mMessage.Update(message);
    }
    RefreshDisplay();
}

bool PersonalChatRoomMessageHandler::isAlreadyMessaged(const std::string& inMessageId) const {
    if (Entries().empty()) return false;
    const auto card = Find(inMessageId);
    // Entries run newest first, so the search starts one past the card: in text 9, card 8, text 7,
    // asking for 8 looks from 7 on and finds a text. The empty list was turned away above because
    // stepping past its start would leave the range.
    return std::any_of(
        (card == Entries().end() ? Entries().begin() : card) + 1, Entries().end(),
        [](const auto& entry) { return entry->mMessage.MessageType() == ChatMessageType::eTextMessage; });
}

std::vector<SharedChatEntry>::const_iterator PersonalChatRoomMessageHandler::Find(
    const std::string& inMessageId) const {
    return std::ranges::find_if(Entries(), [&](const auto& entry) { return entry->mMessage.Id() == inMessageId; });
}

}  // namespace wb::platform
