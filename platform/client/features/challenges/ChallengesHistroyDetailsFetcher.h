#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "platform/client/features/challenges/ChallengeTemplateStore.h"

namespace wb::platform {

/// Joins one page of the challenge history with its templates, and answers once. The request for the missing
/// templates keeps it alive; when that has ended it answers with what there is.
class ChallengesHistroyDetailsFetcher : public Tracked,
                                        public std::enable_shared_from_this<ChallengesHistroyDetailsFetcher> {
public:
    ChallengesHistroyDetailsFetcher(const ChallengesHistoryServerDetails& inPage,
                                    Reply<ChallengeHistoryCompleteDetails> inCallback);

    void Initialize(ChallengeTemplateStore& inStore);

private:
    struct ChallengeHistoryDetailsCombiner {
        ChallengeHistory mEntry;
        std::optional<ChallengeDetails> mTemplate;

        bool IsReadyToComine() const { return mTemplate.has_value(); }
        ChallengeHistoryCustomDetails GetChallengeHistoryDetail() const { return {*mTemplate, mEntry}; }
    };

    void OnChallengeStaticDetailUpdate(const ChallengeDetails& inTemplate);
    /// Answers once the page has been taken in and every entry has its template.
    void CombinedResponseSender();
    void Answer(RequestStatus inStatus, ServerStatusCode inCode);

    std::vector<ChallengeHistoryDetailsCombiner> mChallengesHistoryDetailsCombiner;
    int mTotalCount;
    bool mIsResponseCame = false;  // the templates held or cached have been announced
    bool mAnswered = false;
    Reply<ChallengeHistoryCompleteDetails> mCallback;
};

}  // namespace wb::platform
