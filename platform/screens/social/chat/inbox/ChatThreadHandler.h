#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "engine/ui/RecyclingList.h"
#include "platform/client/core/request/Reply.h"
#include "platform/client/features/social/PersonalChatRecords.h"

namespace wb::platform {

/// The source of a list of conversations, newest first: those with strangers, or the others with one clubbed row that
/// stands for the strangers. Replies that come after it is destroyed are dropped.
class ChatThreadHandler : public ui::ListDataSource, public Tracked {
public:
    explicit ChatThreadHandler(bool inIsStragerMessagesOnly) : mStragerMessagesOnly(inIsStragerMessagesOnly) {}

    /// The callback is told whether the first page is there: at once for a stored copy, and when the server answers.
    void Initialize(std::function<void(bool inIsLoaded)> inCallback, ui::RecyclingList& inScrollRect);
    void ProvideData(Object& cell, int index) override;
    int TotalThreadCount() const;

private:
    using Page = std::optional<ChatThreadsServerInfo>;

    /// Returns the stored copy, if it may be used.
    Page Request(int inPage, bool inStrangers, Reply<ChatThreadsServerInfo> inCallback) const;
    void OnFirstPage(RequestStatus inStatus, const ChatThreadsServerInfo* inReply);
    void OnStrangerPage(RequestStatus inStatus, const ChatThreadsServerInfo* inReply);
    void FinishFirstPage();
    void APICall();

    void UpdateCacheMessageCollection(const ChatThreadsServerInfo& inPage);
    void Club(const ChatThreadsServerInfo& inStrangers);
    void StoreChatTimes() const;
    void RefreshDisplay();

    bool mStragerMessagesOnly;
    Handle<ui::RecyclingList> mScrollRect;
    std::function<void(bool)> mInitializeCallback;
    std::vector<ChatThreadInfo> mThreadsResponse;
    std::optional<ClubbedChatThreadInfo> mClubbed;
    int mClubbedIndex = 0;
    int mServerCount = 0;
    int mCurrentPageIndex = 0;  // the last page that the server has delivered
    bool mIsProcessing = false;
};

}  // namespace wb::platform
