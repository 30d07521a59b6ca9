#include "platform/client/features/challenges/ChallengesHistroyDetailsFetcher.h"

#include <algorithm>
#include <utility>

namespace wb::platform {

ChallengesHistroyDetailsFetcher::ChallengesHistroyDetailsFetcher(const ChallengesHistoryServerDetails& inPage,
                                                                 Reply<ChallengeHistoryCompleteDetails> inCallback)
    : mTotalCount(inPage.Count()), mCallback(std::move(inCallback)) {
    for (const ChallengeHistory& entry : inPage.History()) mChallengesHistoryDetailsCombiner.push_back({entry});
}

void ChallengesHistroyDetailsFetcher::Initialize(ChallengeTemplateStore& inStore) {
    std::vector<std::string> ids;
    for (const auto& combiner : mChallengesHistoryDetailsCombiner) {
        const std::string& id = combiner.mEntry.ChallengeTemplateID();
        if (std::ranges::find(ids, id) == ids.end()) ids.push_back(id);
    }
    inStore.OnChallengeStaticDetailUpdate.Add(this, &ChallengesHistroyDetailsFetcher::OnChallengeStaticDetailUpdate);
    inStore.GetChallengesStaticDetails(
        ids, [self = shared_from_this()](RequestStatus status, const ServerBasicData* reply) {
            self->Answer(status, reply ? reply->Status() : ServerStatusCode::eUnAuthorized);
        });
    mIsResponseCame = true;
    CombinedResponseSender();
}

void ChallengesHistroyDetailsFetcher::OnChallengeStaticDetailUpdate(const ChallengeDetails& inTemplate) {
    for (auto& combiner : mChallengesHistoryDetailsCombiner) {
        if (!combiner.mTemplate && combiner.mEntry.ChallengeTemplateID() == inTemplate.ChallengeTemplateID()) {
            combiner.mTemplate = inTemplate;
        }
    }
    CombinedResponseSender();
}

void ChallengesHistroyDetailsFetcher::CombinedResponseSender() {
    if (mIsResponseCame &&
        std::ranges::all_of(mChallengesHistoryDetailsCombiner, &ChallengeHistoryDetailsCombiner::IsReadyToComine)) {
        Answer(RequestStatus::eSuccess, ServerStatusCode::eOk);
    }
}

void ChallengesHistroyDetailsFetcher::Answer(RequestStatus inStatus, ServerStatusCode inCode) {
    if (std::exchange(mAnswered, true)) return;
    Expire();  // ends its subscription
    ChallengeHistoryCompleteDetails page;
    page.mStatusCode = inCode;
    if (IsOk(inStatus, &page)) {
        page.mCount = mTotalCount;
        for (const auto& combiner : mChallengesHistoryDetailsCombiner) {
            if (combiner.IsReadyToComine()) page.mChallenges.push_back(combiner.GetChallengeHistoryDetail());
        }
    }
    mCallback(inStatus, &page);
}

}  // namespace wb::platform
