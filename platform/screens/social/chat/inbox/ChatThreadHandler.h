#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "engine/core/Event.h"
#include "engine/ui/RecyclingList.h"
#include "platform/client/core/request/Reply.h"
#include "platform/client/features/social/PersonalChatRecords.h"

namespace wb::platform {

/// The source of a list of conversations, newest first: those with strangers, or the others with one clubbed row that
/// stands for the strangers. Replies that come after it is destroyed are dropped.
class ChatThreadHandler : public ui::ListDataSource, public Tracked {
public:
    using FirstPageReply = std::function<void(RequestStatus inStatus, const ChatThreadsServerInfo* inReply)>;

    explicit ChatThreadHandler(bool inIsStragerMessagesOnly) : mStragerMessagesOnly(inIsStragerMessagesOnly) {}

    /// The callback is told of the first page: at once for a stored copy, and again as the server answers.
    void Initialize(FirstPageReply inCallback, ui::RecyclingList& inScrollRect);
    void ProvideData(Object& cell, int index) override;
    /// The server's count of conversations, and one for the clubbed row once strangers have written.
    int TotalThreadCount() const { return mTotalThreadCount; }

    Event<int> OnTotalThreadCountChange;

private:
    using Page = std::optional<ChatThreadsServerInfo>;

    /// Returns the stored copy of the page, when stored copies are used.
    Page Request(int inPage, bool inStrangers, Reply<ChatThreadsServerInfo> inCallback) const;
    void OnFirstPage(RequestStatus inStatus, const ChatThreadsServerInfo* inReply);
    void UseStoredFirstPage(const ChatThreadsServerInfo& inStored);
    /// Row count, merge and clubbed row of the inbox's first page.
    void TakeFirstPage(const ChatThreadsServerInfo* inFirst, const ChatThreadsServerInfo* inStrangers,
                       bool inIsServers);
    void CallBack(RequestStatus inStatus, const ChatThreadsServerInfo* inReply) const;
    void SetRowCount(int inServerCount);
    void APICall();
    void OnLaterPage(RequestStatus inStatus, const ChatThreadsServerInfo* inReply);

    void UpdateCacheMessageCollection(const std::vector<ChatThreadInfo>& inThreads);
    void Club(const ChatThreadsServerInfo& inStrangers, int inServerCount);
    void PlaceClubbedRow();
    void StoreChatTimes() const;
    void RefreshDisplay();

    bool mStragerMessagesOnly;
    Handle<ui::RecyclingList> mScrollRect;
    FirstPageReply mInitializeCallback;
    std::vector<ChatThreadInfo> mThreadsResponse;
    std::optional<ClubbedChatThreadInfo> mClubbed;
    int mClubbedIndex = 0;
    int mTotalThreadCount = 0;
    int mCurrentPageIndex = 0;  // raised before each request, lowered when it fails
    bool mIsProcessing = false;
    bool mCachingEnable = true;
    bool mIsStrangerMessageExist = false;
};

}  // namespace wb::platform
