#include "platform/screens/social/chat/inbox/ChatThreadHandler.h"

#include <algorithm>
#include <limits>

#include "platform/client/core/config/SDKSettings.h"
#include "platform/client/core/config/UserPreference.h"
#include "platform/client/features/social/OnlineStatusClient.h"
#include "platform/client/features/social/PersonalChatClient.h"
#include "platform/screens/social/chat/inbox/ChatThreadScrollItem.h"
#include "platform/ui/Screen.h"

namespace wb::platform {
namespace {

constexpr std::size_t kClubbedPictures = 3;
constexpr int kMostCounted = std::numeric_limits<int>::max() / 2;  // so that no sum overflows

}  // namespace

void ChatThreadHandler::Initialize(std::function<void(bool)> inCallback, ui::RecyclingList& inScrollRect) {
    mInitializeCallback = std::move(inCallback);
    mScrollRect = inScrollRect;
    mScrollRect->Refill(this);
    mIsProcessing = true;

    // Requests are answered in order, so the strangers' page ends the load.
    const Page stored = Request(1, mStragerMessagesOnly, {this, &ChatThreadHandler::OnFirstPage});
    const Page strangers = mStragerMessagesOnly ? Page() : Request(1, true, {this, &ChatThreadHandler::OnStrangerPage});
    if (!stored || (!mStragerMessagesOnly && stored->Chats().empty())) return;
    UpdateCacheMessageCollection(*stored);
    if (strangers) Club(*strangers);
    RefreshDisplay();
    mInitializeCallback(true);
}

ChatThreadHandler::Page ChatThreadHandler::Request(int inPage, bool inStrangers,
                                                   Reply<ChatThreadsServerInfo> inCallback) const {
    const SDKSettings& settings = SDK().MirvoSDKSettings();
    Page stored = SDK().PersonalChat().GetAllPersonalChatThreads(inPage, settings.ThreadCountPerPage(), inStrangers,
                                                                 std::move(inCallback));
    const bool isUsable = settings.IsCachingRequiredForChat() && stored && stored->Status() == ServerStatusCode::eOk;
    return isUsable ? stored : Page();
}

void ChatThreadHandler::OnFirstPage(RequestStatus inStatus, const ChatThreadsServerInfo* inReply) {
    if (inStatus != RequestStatus::eSuccess) return;
    if (IsOk(inStatus, inReply)) {
        mCurrentPageIndex = 1;
        // The stored copy may list a conversation that has since moved to the other list.
        mThreadsResponse.clear();
        UpdateCacheMessageCollection(*inReply);
        RefreshDisplay();
    }
    if (mStragerMessagesOnly) FinishFirstPage();
}

void ChatThreadHandler::OnStrangerPage(RequestStatus inStatus, const ChatThreadsServerInfo* inReply) {
    if (inStatus != RequestStatus::eSuccess) return;
    if (IsOk(inStatus, inReply)) {
        Club(*inReply);
        if (mCurrentPageIndex > 0) StoreChatTimes();
    }
    FinishFirstPage();
}

void ChatThreadHandler::FinishFirstPage() {
    mIsProcessing = false;
    RefreshDisplay();
    mInitializeCallback(mCurrentPageIndex > 0);
}

void ChatThreadHandler::APICall() {
    if (std::exchange(mIsProcessing, true)) return;
    const int page = mCurrentPageIndex + 1;
    const auto onAnswer = [this, page](RequestStatus status, const ChatThreadsServerInfo* reply) {
        mIsProcessing = false;
        if (!IsOk(status, reply)) return;
        mCurrentPageIndex = std::max(mCurrentPageIndex, page);
        UpdateCacheMessageCollection(*reply);
        // Whatever the count says, or the loading rows would ask for ever.
        if (reply->Chats().empty()) mServerCount = 0;
        RefreshDisplay();
    };
    if (const Page stored = Request(page, mStragerMessagesOnly, {this, onAnswer})) {
        UpdateCacheMessageCollection(*stored);
        RefreshDisplay();
    }
}

void ChatThreadHandler::UpdateCacheMessageCollection(const ChatThreadsServerInfo& inPage) {
    mServerCount = std::min(inPage.Count(), kMostCounted);
    std::vector<std::string> partners;
    for (const ChatThreadInfo& thread : inPage.Chats()) {
        partners.push_back(thread.SenderAccountId());
        const auto held = std::ranges::find(mThreadsResponse, thread.SenderAccountId(), &ChatThreadInfo::mSenderId);
        held == mThreadsResponse.end() ? mThreadsResponse.push_back(thread) : held->UpdateChatTheadInfo(thread);
    }
    std::ranges::stable_sort(mThreadsResponse, std::greater(), &ChatThreadInfo::mTimeStamp);
    if (!partners.empty()) SDK().OnlineStatus().CheckOnlineStatus(partners);
}

void ChatThreadHandler::Club(const ChatThreadsServerInfo& inStrangers) {
    mClubbed.reset();
    if (inStrangers.Chats().empty()) return;
    const ChatThreadInfo& newest = inStrangers.Chats().front();
    ClubbedChatThreadInfo& club = mClubbed.emplace(
        ClubbedChatThreadInfo({}, {}, newest.Message(), newest.CreatedOnTimeStamp(), newest.MessageType(), 0));
    for (const ChatThreadInfo& thread : inStrangers.Chats()) {
        club.mUnreadCount =
            std::min(club.mUnreadCount + std::clamp(thread.UnreadCount(), 0, kMostCounted), kMostCounted);
        if (club.mPicUrls.size() == kClubbedPictures) continue;
        club.mPicUrls.push_back(thread.SenderProfilePicURL());
        club.mPicHashes.push_back(thread.ProfilePicHash());
    }
}

// The unread marks elsewhere compare these with the wallet's.
void ChatThreadHandler::StoreChatTimes() const {
    if (mThreadsResponse.empty() && !mClubbed) return;
    const auto isRead = [](const ChatThreadInfo& thread) { return thread.UnreadCount() <= 0; };
    UserPreference& preference = SDK().CurrentUserPreference();
    if (std::ranges::all_of(mThreadsResponse, isRead)) preference.SetChatTime(Host().UserWalletInfo().ChatTime());
    if (!mClubbed || isRead(*mClubbed)) preference.SetStrangerChatTime(Host().UserWalletInfo().StrangerChatTime());
}

int ChatThreadHandler::TotalThreadCount() const {
    return std::max(mServerCount, static_cast<int>(mThreadsResponse.size())) + (mClubbed ? 1 : 0);
}

void ChatThreadHandler::RefreshDisplay() {
    mClubbedIndex = static_cast<int>(std::ranges::count_if(mThreadsResponse, [this](const ChatThreadInfo& thread) {
        return mClubbed && thread.CreatedOnTimeStamp() >= mClubbed->CreatedOnTimeStamp();
    }));
    mScrollRect->SetTotalCount(TotalThreadCount());
    mScrollRect->RefreshCells();
}

void ChatThreadHandler::ProvideData(Object& cell, int index) {
    ChatThreadScrollItem& row = *cell.Get<ChatThreadScrollItem>();
    if (mClubbed && index == mClubbedIndex) return row.InitializeClubbed(*mClubbed);
    if (mClubbed && index > mClubbedIndex) --index;
    if (index < std::ssize(mThreadsResponse)) return row.Initialize(mThreadsResponse[index]);
    row.ShowLoading();
    APICall();
}

}  // namespace wb::platform
