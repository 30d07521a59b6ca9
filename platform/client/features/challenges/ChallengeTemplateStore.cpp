/*
 * Answers requests for challenge templates from memory, then from files if the settings ask for
 * caching, and fetches from the server what memory lacks. Templates come in through the queue's
 * reply handler, which replaces the held record, raises the update event and writes the file.
 * Callers who want to know when a fetch has ended are kept in a separate list until `EndRequest`
 * is called with a matching request.
 */
#include "platform/client/features/challenges/ChallengeTemplateStore.h"

#include <algorithm>
#include <utility>

#include "platform/client/core/config/SDKSettings.h"
#include "platform/client/core/storage/LocalFileStore.h"

namespace wb::platform {
namespace {

constexpr std::string_view kCacheFolder = "cachechstat42";

// Loading and saving both build the name here, so they can't drift apart; template "12" gives
// "ch12".
std::string CacheFile(const std::string& inTemplateId) {
    return "ch" + inTemplateId;
}

}  // namespace

ChallengeTemplateStore::ChallengeTemplateStore(VelquinRallSDKManager& inManager) : ClientFamily(inManager) {
    mQueue.OnReply(ReplyStage::eChallenges, this, &ChallengeTemplateStore::UpdateChallengesStaticDetails);
}

void ChallengeTemplateStore::GetChallengesStaticDetails(const std::vector<std::string>& inTemplateIds,
                                                        Reply<ServerBasicData> inEnded) {
    ChallengeDetailRequest missing{.mGameId = GameId()};
    for (const std::string& id : inTemplateIds) {
        if (const ChallengeDetails* held = GetChallengeStaticDetails(id)) {
            // Raises a copy, because a listener that stores a template changes the vector and
            // would leave `held` dangling.
            OnChallengeStaticDetailUpdate.Raise(ChallengeDetails(*held));
        } else {
            missing.mChallengeIDs.push_back(id);
        }
    }
    if (Settings().IsCachingRequiredForChallenges()) {
        // A cached template is announced but neither put into memory nor taken off the missing
        // list, so the file only bridges the time until the server's version arrives.
        for (const std::string& id : missing.mChallengeIDs) {
            const auto cached = mManager.Files().LoadSavedAPIResponse<ChallengeDetails>(kCacheFolder, CacheFile(id));
            if (cached) OnChallengeStaticDetailUpdate.Raise(*cached);
        }
    }
    // When every id is held, nothing is sent and `inEnded` is not called.
    if (!missing.mChallengeIDs.empty()) Fetch(missing, std::move(inEnded));
}

void ChallengeTemplateStore::Fetch(ChallengeDetailRequest inRequest, Reply<ServerBasicData> inEnded) {
    constexpr auto kKind = ServerMessageType::eGetChallengeDetail;
    // Evaluated twice: first to avoid sending a duplicate, then to see whether there is now a
    // queued request to wait for.
    const auto isQueued = [&] { return mQueue.IsIdenticalRequestAlreadyExistInQueue(inRequest, kKind); };
    if (!isQueued()) {
        mQueue.Send<ChallengeDetailsServerResponse>(
            kKind, inRequest, [this, inRequest](RequestStatus status, const ServerBasicData* reply) {
                EndRequest(inRequest, status, reply);
            });
    }
    // A request that a ban refused was never queued, and will not end.
    if (inEnded && isQueued()) mWaiters.push_back({inRequest, std::move(inEnded)});
}

void ChallengeTemplateStore::EndRequest(const ChallengeDetailRequest& inRequest, RequestStatus inStatus,
                                        const ServerBasicData* inReply) {
    if (inStatus == RequestStatus::eExpired) return;  // it is sent again with the next session
    // `AreIdentical` sorts both sides, so it needs a copy it may modify.
    ChallengeDetailRequest ended = inRequest;
    // Emptying the member first lets a callback start another fetch and add a waiter without
    // disturbing this loop. Waiters for other requests are put back: if A, B and A wait and A
    // ends, both A callbacks run and B stays.
    for (Waiter& waiter : std::exchange(mWaiters, {})) {
        if (waiter.mRequest.AreIdentical(ended)) {
            waiter.mEnded(inStatus, inReply);
        } else {
            mWaiters.push_back(std::move(waiter));
        }
    }
}

const ChallengeDetails* ChallengeTemplateStore::GetChallengeStaticDetails(const std::string& inTemplateId) const {
    const auto held = std::ranges::find(mChallengeStaticDetails, inTemplateId, &ChallengeDetails::mTemplateID);
    return held == mChallengeStaticDetails.end() ? nullptr : &*held;
}

// Takes the template by value, since a reference to a held one would dangle after the erase. The
// new record is in the vector before the event is raised, so a listener that looks it up finds the
// new version.
void ChallengeTemplateStore::StoreChallengesStaticDetails(ChallengeDetails inTemplate) {
    std::erase_if(mChallengeStaticDetails, [&](const ChallengeDetails& held) {
        return held.mTemplateID == inTemplate.mTemplateID && held.mGameID == inTemplate.mGameID;
    });
    mChallengeStaticDetails.push_back(inTemplate);
    OnChallengeStaticDetailUpdate.Raise(inTemplate);
    if (Settings().IsCachingRequiredForChallenges()) {
        mManager.Files().SaveAPIResponseToFile(kCacheFolder, CacheFile(inTemplate.mTemplateID), inTemplate);
    }
}

void ChallengeTemplateStore::UpdateChallengesStaticDetails(const IChallengeStaticInfo& inReply) {
    for (const ChallengeDetails& each : inReply.Challenges()) StoreChallengesStaticDetails(each);
}

}  // namespace wb::platform
