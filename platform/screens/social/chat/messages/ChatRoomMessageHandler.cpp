#include "platform/screens/social/chat/messages/ChatRoomMessageHandler.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <unordered_map>
#include <unordered_set>

#include "platform/client/core/ServerClock.h"
#include "platform/client/core/config/SDKSettings.h"
#include "platform/client/features/social/ChatClient.h"
#include "platform/screens/social/chat/messages/ChatMessageElementUI.h"
#include "platform/ui/Screen.h"

namespace wb::platform {

ChatRoomMessageHandler::ChatRoomMessageHandler(ChatRoom inRoom)
    : mRoom(std::move(inRoom)), mColorSelector(SDK().MirvoSDKSettings().ChatNameColors()) {}

ChatRoomMessageHandler::ChatRoomMessageHandler(ChatRoom inRoom, bool inCachingEnable)
    : ChatRoomMessageHandler(std::move(inRoom)) {
    mCachingEnable = inCachingEnable;
}

void ChatRoomMessageHandler::Initialize(PageReply inCallback, ui::RecyclingList& inScrollRect) {
    mInitializeCallback = std::move(inCallback);
    mScrollRect = inScrollRect;
    if (!mCachingEnable) mCachingEnable = SDK().MirvoSDKSettings().IsCachingRequiredForChat();
    mIsProcessing = true;  // so that the cells of the refill ask for nothing before the first page
    mScrollRect->Refill(this);
    RequestPage(/*inIsFirst*/ true);
}

std::optional<ChatMessagesServerInfo> ChatRoomMessageHandler::Request(int inPage,
                                                                      const std::optional<std::string>& inAfterId,
                                                                      PageReply inCallback) {
    const int count = SDK().MirvoSDKSettings().MessagesPerPage();
    ChatClient& chat = SDK().Chat();
    if (!inAfterId) return chat.GetMessagesForTournament(mRoom.mRoomId, mRoom.mRoomType, count, inPage, inCallback);
    return chat.GetMessagesForTournament(mRoom.mRoomId, mRoom.mRoomType, count, inPage, *inAfterId, inCallback);
}

bool ChatRoomMessageHandler::IsGood(RequestStatus inStatus, const ChatMessagesServerInfo* inReply) const {
    return inStatus == RequestStatus::eSuccess && inReply && IsAccepted(inReply->Status());
}

void ChatRoomMessageHandler::APICall() {
    if (!mIsProcessing) RequestPage(/*inIsFirst*/ false);
}

// Only the page that `Initialize` asks for answers the screen; a first page asked for again comes as a further one.
void ChatRoomMessageHandler::RequestPage(bool inIsFirst) {
    mIsProcessing = true;
    const int page = ++mCurrentPageIndex;
    PageReply answer = inIsFirst ? PageReply{this, &ChatRoomMessageHandler::ChatMessageHandlerInitializeResponse}
                                 : PageReply{this, &ChatRoomMessageHandler::ChatMessageHandlerResponse};
    std::optional<ChatMessagesServerInfo> stored = Request(page, std::nullopt, std::move(answer));
    if (stored && mCachingEnable.value_or(false)) ApplyStoredPage(inIsFirst, *stored);
}

// A stored first page is shown before its count is told, so the newest message it holds is already there to be seen.
void ChatRoomMessageHandler::ApplyStoredPage(bool inIsFirst, ChatMessagesServerInfo& inStored) {
    if (!IsAccepted(inStored.Status())) return;
    if (!inIsFirst) return Take(inStored, Age::eOlder);
    UpdateCacheMessageCollection(inStored.Chats(), Age::eOlder);
    OnMerged();
    RefreshDisplay();
    TakeCount(inStored);
    EndFirstPage(RequestStatus::eSuccess, &inStored);
}

void ChatRoomMessageHandler::EndFirstPage(RequestStatus inStatus, const ChatMessagesServerInfo* inReply) const {
    mInitializeCallback(inStatus, inReply);
}

void ChatRoomMessageHandler::ChatMessageHandlerInitializeResponse(RequestStatus inStatus,
                                                                  const ChatMessagesServerInfo* inReply) {
    mIsProcessing = false;
    // A first page that the server refuses still tells how many messages there are; it is asked for again.
    if (inStatus == RequestStatus::eSuccess && inReply && !IsAccepted(inReply->Status())) TakeCount(*inReply);
    if (IsGood(inStatus, inReply)) {
        Take(*inReply, Age::eNewest);
    } else {
        StepBack();
    }
    EndFirstPage(inStatus, inReply);
}

void ChatRoomMessageHandler::ChatMessageHandlerResponse(RequestStatus inStatus, const ChatMessagesServerInfo* inReply) {
    mIsProcessing = false;
    if (!IsGood(inStatus, inReply)) return StepBack();
    // Whatever the count says, or the loading rows would ask for ever.
    mHasOldest = inReply->Chats().empty();
    Take(*inReply, Age::eOlder);
}

void ChatRoomMessageHandler::StepBack() {
    if (mCurrentPageIndex > 0) --mCurrentPageIndex;
}

void ChatRoomMessageHandler::GetMessagesAfterLastSavedMessage() {
    const auto afterId = mChatRoomEntries.empty() ? std::nullopt : std::optional(GetLastSaveMessageID());
    Request(1, afterId, {this, &ChatRoomMessageHandler::ChatMessageHandlerResponseForLastMessage});
}

// What a poll brings goes in front as the server orders it, newest first. Each of the player's own messages in it
// takes away the echo nearest to it in time; of two at the same distance the newer echo goes.
void ChatRoomMessageHandler::ChatMessageHandlerResponseForLastMessage(RequestStatus inStatus,
                                                                      const ChatMessagesServerInfo* inReply) {
    if (!IsGood(inStatus, inReply)) return;
    mTotalChatMessagesCount = inReply->Count();
    OnTotalMessageCountChange.Raise(TotalLeaderboardCount());
    const std::vector<ChatMessage>& chats = inReply->Chats();
    if (!chats.empty()) {
        std::vector<SharedChatEntry> echoes;
        std::ranges::copy_if(mChatRoomEntries, std::back_inserter(echoes), &ChatEntry::IsEcho);
        for (auto message = chats.rbegin(); message != chats.rend() && !echoes.empty(); ++message) {
            if (!IsOwn(*message)) continue;
            const auto nearest = std::ranges::min_element(echoes, {}, [&](const SharedChatEntry& echo) {
                return std::abs(echo->mMessage.CreatedOnTimeStamp() - message->CreatedOnTimeStamp());
            });
            std::erase(mChatRoomEntries, *nearest);
        }
        std::vector<SharedChatEntry> arrived;
        arrived.reserve(chats.size());
        for (const ChatMessage& message : chats) {
            arrived.push_back(std::make_shared<ChatEntry>());
            arrived.back()->mMessage = message;
        }
        mChatRoomEntries.insert(mChatRoomEntries.begin(), arrived.begin(), arrived.end());
    }
    mScrollRect->RefreshCells();
    OnTotalMessageCountChange.Raise(TotalLeaderboardCount());
}

void ChatRoomMessageHandler::TakeCount(const ChatMessagesServerInfo& inReply) {
    mTotalChatMessagesCount = inReply.Count();
    OnTotalMessageCountChange.Raise(TotalLeaderboardCount());
}

void ChatRoomMessageHandler::Take(const ChatMessagesServerInfo& inReply, Age inAge) {
    TakeCount(inReply);
    UpdateCacheMessageCollection(inReply.Chats(), inAge);
    OnMerged();
    RefreshDisplay();
}

// Times are whole seconds, so among equal ones the order of the replies decides: a new message takes its place beside
// its neighbours in the reply that are loaded already, and only a reply without any goes to its end of the list.
void ChatRoomMessageHandler::UpdateCacheMessageCollection(const std::vector<ChatMessage>& inMessages, Age inAge) {
    if (inMessages.empty()) return;
    // The first messages of a list stand as the server gave them.
    if (mChatRoomEntries.empty()) {
        for (const ChatMessage& message : inMessages) {
            mChatRoomEntries.push_back(std::make_shared<ChatEntry>());
            mChatRoomEntries.back()->mMessage = message;
        }
        return;
    }
    std::unordered_map<std::string, SharedChatEntry> loaded, added;
    for (const SharedChatEntry& entry : mChatRoomEntries) {
        if (entry->IsStored()) loaded.emplace(entry->mMessage.Id(), entry);
    }

    std::unordered_map<const ChatEntry*, std::vector<SharedChatEntry>> before, after;
    std::vector<SharedChatEntry> unplaced;  // before the reply's first loaded message
    const ChatEntry* previous = nullptr;    // the reply's last loaded message so far
    std::unordered_set<std::string> taken;  // a message that a reply repeats counts as it first stands there
    for (const ChatMessage& message : inMessages) {
        if (const auto known = loaded.find(message.Id()); known != loaded.end()) {
            if (!taken.insert(message.Id()).second) continue;
            known->second->mMessage = message;
            OnEntryUpdated(*known->second);
            previous = known->second.get();
            if (!unplaced.empty()) before[previous] = std::exchange(unplaced, {});
            continue;
        }
        if (added.contains(message.Id())) continue;
        const auto entry = std::make_shared<ChatEntry>();
        entry->mMessage = message;
        if (entry->IsStored()) added.emplace(message.Id(), entry);
        (previous ? after[previous] : unplaced).push_back(entry);
    }
    if (before.empty() && after.empty() && unplaced.empty()) return;

    std::vector<SharedChatEntry> merged;
    merged.reserve(mChatRoomEntries.size() + inMessages.size());
    const auto append = [&merged](const std::vector<SharedChatEntry>& entries) {
        merged.insert(merged.end(), entries.begin(), entries.end());
    };
    if (inAge == Age::eNewest) append(unplaced);
    for (SharedChatEntry& entry : mChatRoomEntries) {
        if (const auto run = before.find(entry.get()); run != before.end()) append(run->second);
        merged.push_back(std::move(entry));
        if (const auto run = after.find(merged.back().get()); run != after.end()) append(run->second);
    }
    if (inAge == Age::eOlder) append(unplaced);
    mChatRoomEntries = std::move(merged);
    // Echoes too go by their time, so a message stored after one was sent shows above it.
    std::ranges::stable_sort(mChatRoomEntries, std::greater(),
                             [](const SharedChatEntry& entry) { return entry->mMessage.CreatedOnTimeStamp(); });
}

SharedChatEntry ChatRoomMessageHandler::AddDummyChat(ChatMessage inMessage) {
    const auto echo = std::make_shared<ChatEntry>();
    echo->mMessage = std::move(inMessage);
    echo->mMessage.mId = kEchoId;
    mChatRoomEntries.insert(mChatRoomEntries.begin(), echo);
    if (mTotalChatMessagesCount < std::numeric_limits<int>::max()) ++mTotalChatMessagesCount;
    OnTotalMessageCountChange.Raise(TotalLeaderboardCount());
    // The screen scrolls to it, which fills the list again.
    return echo;
}

void ChatRoomMessageHandler::RemoveDummyChat(const SharedChatEntry& inEcho) {
    if (std::erase(mChatRoomEntries, inEcho) > 0 && mTotalChatMessagesCount > 0) --mTotalChatMessagesCount;
    OnTotalMessageCountChange.Raise(TotalLeaderboardCount());
    RefreshDisplay();
}

std::string ChatRoomMessageHandler::GetLastSaveMessageID() const {
    const auto newest = std::ranges::find_if_not(mChatRoomEntries, &ChatEntry::IsEcho);
    return newest == mChatRoomEntries.end() ? std::string() : (*newest)->mMessage.Id();
}

int ChatRoomMessageHandler::TotalLeaderboardCount() const {
    return mHasOldest ? LoadedCount() : mTotalChatMessagesCount;
}

void ChatRoomMessageHandler::RefreshDisplay() {
    mScrollRect->RefreshCells();
}

void ChatRoomMessageHandler::ProvideData(Object& cell, int index) {
    ChatMessageElementUI& row = *cell.Get<ChatMessageElementUI>();
    if (index >= LoadedCount()) {
        row.Initialize({});
        return APICall();
    }
    const SharedChatEntry& entry = mChatRoomEntries[index];
    row.Initialize(
        {mRoom, entry, ShowDateHeader(index), mColorSelector.GetColorForId(entry->mMessage.SenderAccountId())});
}

bool ChatRoomMessageHandler::ShowDateHeader(int inIndex) const {
    if (inIndex + 1 == LoadedCount()) return mRoom.mRoomId != SDK().MirvoSDKSettings().GlobalChatRoomId();
    const auto day = [this](int index) {
        return LocalTime(mChatRoomEntries[index]->mMessage.CreatedOnTimeStamp()).Date();
    };
    return day(inIndex) != day(inIndex + 1);
}

}  // namespace wb::platform
