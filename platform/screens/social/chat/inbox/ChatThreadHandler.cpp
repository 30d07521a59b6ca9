/*
 * Merges pages of conversations, from a stored copy and from the server, into one list and hands
 * out its rows by index. Initialize asks for the first page; in the inbox a second request then
 * fetches the strangers, who become the clubbed row. From there ProvideData drives the loading: an
 * index beyond the held conversations shows a spinner and asks for the next page through APICall,
 * which does nothing while mIsProcessing is set. A merge that changes the list places the clubbed
 * row anew before the cells are redrawn, since ProvideData relies on its index.
 */
#include "platform/screens/social/chat/inbox/ChatThreadHandler.h"

#include <algorithm>
#include <cstdint>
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

void ChatThreadHandler::Initialize(FirstPageReply inCallback, ui::RecyclingList& inScrollRect) {
    mCachingEnable = SDK().MirvoSDKSettings().IsCachingRequiredForChat();
    mScrollRect = inScrollRect;
    // Set before the request, so that spinner rows drawn from a stored first page do not ask for
    // the second page yet.
    mIsProcessing = true;
    ++mCurrentPageIndex;
    mInitializeCallback = std::move(inCallback);
    mThreadsResponse.clear();
    const Page stored = Request(mCurrentPageIndex, mStragerMessagesOnly, {this, &ChatThreadHandler::OnFirstPage});
    // An empty stored page is passed over in the inbox, which then waits for the server; the
    // strangers' list shows it as it is.
    if (stored && (mStragerMessagesOnly || !stored->Chats().empty())) UseStoredFirstPage(*stored);
}

ChatThreadHandler::Page ChatThreadHandler::Request(int inPage, bool inStrangers,
                                                   Reply<ChatThreadsServerInfo> inCallback) const {
    const int count = SDK().MirvoSDKSettings().ThreadCountPerPage();
    Page stored = SDK().PersonalChat().GetAllPersonalChatThreads(inPage, count, inStrangers, std::move(inCallback));
    // The request goes out with its callback either way; without caching only the stored copy is
    // withheld from the caller.
    return mCachingEnable ? stored : Page();
}

void ChatThreadHandler::CallBack(RequestStatus inStatus, const ChatThreadsServerInfo* inReply) const {
    // The callback is emptied once the server's first page is done, so a late reply belonging to
    // the stored page stops here. Calling an empty std::function would throw.
    if (mInitializeCallback) mInitializeCallback(inStatus, inReply);
}

void ChatThreadHandler::SetRowCount(int inServerCount) {
    // With strangers known, a server count of 20 gives 21 rows. The cap keeps the added row from
    // overflowing.
    mTotalThreadCount = std::min(inServerCount, kMostCounted) + (mIsStrangerMessageExist ? 1 : 0);
    OnTotalThreadCountChange.Raise(mTotalThreadCount);
}

// The server's answer comes as well, and the callback hears of both.
void ChatThreadHandler::UseStoredFirstPage(const ChatThreadsServerInfo& inStored) {
    if (mStragerMessagesOnly) {
        SetRowCount(inStored.Count());
        if (inStored.Status() == ServerStatusCode::eOk) UpdateCacheMessageCollection(inStored.Chats());
        return CallBack(RequestStatus::eSuccess, &inStored);
    }
    // The reply about the strangers can come after the caller's copy is gone, so the lambda shares
    // ownership of its own.
    const auto first = std::make_shared<const ChatThreadsServerInfo>(inStored);
    const auto onStrangers = [this, first](RequestStatus status, const ChatThreadsServerInfo* reply) {
        // If the strangers cannot be fetched, the callback still gets the stored first page, but
        // nothing is merged from it here.
        if (status == RequestStatus::eSuccess) TakeFirstPage(first.get(), reply, false);
        CallBack(RequestStatus::eSuccess, first.get());
    };
    if (const Page strangers = Request(mCurrentPageIndex, true, {this, onStrangers})) {
        // Passing false leaves the page index alone, because the server's request for this same
        // page is still running.
        TakeFirstPage(first.get(), &*strangers, false);
        CallBack(RequestStatus::eSuccess, first.get());
    }
}

void ChatThreadHandler::OnFirstPage(RequestStatus inStatus, const ChatThreadsServerInfo* inReply) {
    // Left waiting in the queue for the player's retry.
    if (inStatus != RequestStatus::eSuccess) {
        mIsProcessing = false;
        --mCurrentPageIndex;
        return;
    }
    const auto finish = [this](RequestStatus status, const ChatThreadsServerInfo* reply) {
        CallBack(status, reply);
        mInitializeCallback = {};
        mIsProcessing = false;
    };
    if (mStragerMessagesOnly) {
        SetRowCount(inReply ? inReply->Count() : 0);
        const bool isOk = inReply && inReply->Status() == ServerStatusCode::eOk;
        // A bad status gives the page number back: 1 becomes 0, and the next APICall raises it to
        // 1 and asks again.
        isOk ? UpdateCacheMessageCollection(inReply->Chats()) : void(--mCurrentPageIndex);
        return finish(inStatus, inReply);
    }

    // Kept until the strangers' reply, as both are needed to fill the inbox. A null reply stays
    // null and counts as 0 rows.
    const auto first = inReply ? std::make_shared<const ChatThreadsServerInfo>(*inReply) : nullptr;
    const auto onStrangers = [this, first, finish](RequestStatus status, const ChatThreadsServerInfo* reply) {
        if (status == RequestStatus::eSuccess) {
            TakeFirstPage(first.get(), reply, true);
            // Only here are both kinds of conversation known, which the stored times depend on.
            StoreChatTimes();
        } else {
            // Without the strangers the other conversations still show.
            TakeFirstPage(first.get(), nullptr, true);
        }
        // Reports success even when the strangers' request failed, since the status speaks for the
        // first page, which did arrive.
        finish(RequestStatus::eSuccess, first.get());
    };
    // The stored copy that this may return is ignored: the server's first page is paired with the
    // server's strangers.
    Request(mCurrentPageIndex, true, {this, onStrangers});
}

void ChatThreadHandler::TakeFirstPage(const ChatThreadsServerInfo* inFirst, const ChatThreadsServerInfo* inStrangers,
                                      bool inIsServers) {
    const int count = inFirst ? inFirst->Count() : 0;
    SetRowCount(count);
    if (inFirst && inFirst->Status() == ServerStatusCode::eOk) {
        UpdateCacheMessageCollection(inFirst->Chats());
    } else if (inIsServers) {
        // Only a server's answer gives the page number back; a bad stored copy says nothing about
        // the request still under way.
        --mCurrentPageIndex;
    }
    // Comes after the merge, so that the clubbed row finds its place among the conversations just
    // taken in.
    if (inStrangers && inStrangers->Count() > 0) Club(*inStrangers, count);
}

void ChatThreadHandler::APICall() {
    // Each spinner row that is drawn calls this, so without the guard one page would be requested
    // several times.
    if (mIsProcessing) return;
    mIsProcessing = true;
    ++mCurrentPageIndex;
    const Page stored = Request(mCurrentPageIndex, mStragerMessagesOnly, {this, &ChatThreadHandler::OnLaterPage});
    if (!stored) return;
    // A stored page lets the scrolling go on at once. The server's answer to the same request is
    // merged later by OnLaterPage.
    mIsProcessing = false;
    SetRowCount(stored->Count());
    if (stored->Status() == ServerStatusCode::eOk && !stored->Chats().empty()) {
        UpdateCacheMessageCollection(stored->Chats());
    }
}

void ChatThreadHandler::OnLaterPage(RequestStatus inStatus, const ChatThreadsServerInfo* inReply) {
    mIsProcessing = false;
    if (inStatus == RequestStatus::eSuccess && inReply) SetRowCount(inReply->Count());
    if (!IsOk(inStatus, inReply)) {
        --mCurrentPageIndex;  // the next loading row asks for it again
        return;
    }
    if (!inReply->Chats().empty()) UpdateCacheMessageCollection(inReply->Chats());
}

// Newcomers go in front, and then all stand by their time.
void ChatThreadHandler::UpdateCacheMessageCollection(const std::vector<ChatThreadInfo>& inThreads) {
    std::vector<std::string> partners;
    for (const ChatThreadInfo& thread : inThreads) partners.push_back(thread.SenderAccountId());
    if (!partners.empty()) SDK().OnlineStatus().CheckOnlineStatus(partners);
    if (inThreads.empty()) return;

    // The clubbed row counts as held: beside it, even the first page stands by time.
    if (mThreadsResponse.empty() && !mClubbed) {
        mThreadsResponse = inThreads;
    } else {
        // Walks backwards because each newcomer goes to the front: page A, B before a held C ends
        // as A, B, C. The stable sort then keeps that order among equal times.
        for (auto thread = inThreads.rbegin(); thread != inThreads.rend(); ++thread) {
            // A conversation is known by its partner's account, so a page that comes first from
            // the store and then from the server updates its rows instead of doubling them.
            const auto held =
                std::ranges::find(mThreadsResponse, thread->SenderAccountId(), &ChatThreadInfo::mSenderId);
            held == mThreadsResponse.end() ? void(mThreadsResponse.insert(mThreadsResponse.begin(), *thread))
                                           : held->UpdateChatTheadInfo(*thread);
        }
        std::ranges::stable_sort(mThreadsResponse, std::greater(), &ChatThreadInfo::mTimeStamp);
    }
    RefreshDisplay();
}

// The clubbed row tells of the first stranger's conversation, so a page without any gives none.
void ChatThreadHandler::Club(const ChatThreadsServerInfo& inStrangers, int inServerCount) {
    if (inStrangers.Chats().empty()) return;
    const ChatThreadInfo& newest = inStrangers.Chats().front();
    ClubbedChatThreadInfo& club = mClubbed.emplace(
        ClubbedChatThreadInfo({}, {}, newest.Message(), newest.CreatedOnTimeStamp(), newest.MessageType(), 0));
    std::int64_t unread = 0;  // wide, so that no sum of a page's counts overflows
    for (const ChatThreadInfo& thread : inStrangers.Chats()) {
        unread += thread.UnreadCount();
        // Skips only the pictures, not the rest of the loop: five strangers with one unread
        // message each give three pictures and a count of 5.
        if (club.mPicUrls.size() == kClubbedPictures) continue;
        club.mPicUrls.push_back(thread.SenderProfilePicURL());
        club.mPicHashes.push_back(thread.ProfilePicHash());
    }
    club.mUnreadCount = static_cast<int>(
        std::clamp<std::int64_t>(unread, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
    mIsStrangerMessageExist = true;
    // Set without raising the event; the first-page callback that follows reads the new total. A
    // server count of 5 becomes 6.
    mTotalThreadCount = std::min(inServerCount, kMostCounted) + 1;
    PlaceClubbedRow();
}

// Before the first conversation that is older, else last; one of the same second stays above it.
void ChatThreadHandler::PlaceClubbedRow() {
    if (!mClubbed) return;
    // With conversations at 50, 40 and 20 and the clubbed row at 40, the first older one is 20, so
    // the row takes index 2. If none is older, the end of the list gives the last place.
    const auto older = std::ranges::find_if(mThreadsResponse, [this](const ChatThreadInfo& thread) {
        return thread.CreatedOnTimeStamp() < mClubbed->CreatedOnTimeStamp();
    });
    mClubbedIndex = static_cast<int>(older - mThreadsResponse.begin());
}

// The unread marks elsewhere compare these with the wallet's.
void ChatThreadHandler::StoreChatTimes() const {
    if (mThreadsResponse.empty() && !mClubbed) return;
    const auto isRead = [](const ChatThreadInfo& thread) { return thread.UnreadCount() <= 0; };
    UserPreference& preference = SDK().CurrentUserPreference();
    // An empty list passes this test, so an inbox that holds only strangers stores its chat time
    // too.
    if (std::ranges::all_of(mThreadsResponse, isRead)) preference.SetChatTime(Host().UserWalletInfo().ChatTime());
    if (!mClubbed || isRead(*mClubbed)) preference.SetStrangerChatTime(Host().UserWalletInfo().StrangerChatTime());
}

void ChatThreadHandler::RefreshDisplay() {
    PlaceClubbedRow();
    mScrollRect->RefreshCells();
}

void ChatThreadHandler::ProvideData(Object& cell, int index) {
    ChatThreadScrollItem& row = *cell.Get<ChatThreadScrollItem>();
    // With the clubbed row at index 2, list rows 0 and 1 show conversations 0 and 1, row 2 is the
    // clubbed one, and row 3 shows conversation 2. Hence the step back by one below it.
    if (mClubbed && index == mClubbedIndex) return row.InitializeClubbed(*mClubbed);
    if (mClubbed && index > mClubbedIndex) --index;
    if (index < std::ssize(mThreadsResponse)) return row.Initialize(mThreadsResponse[index]);
    row.ShowLoading();
    APICall();
}

}  // namespace wb::platform
