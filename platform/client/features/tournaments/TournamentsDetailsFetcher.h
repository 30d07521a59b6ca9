#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/client/features/tournaments/TournamentStore.h"

namespace wb::platform {

/// Listens to the store until it has both parts of every tournament that it wants, and answers once. The requests that
/// it starts keep it alive; when the last has ended it answers with what there is.
class TournamentsDetailsFetcher : public Tracked, public std::enable_shared_from_this<TournamentsDetailsFetcher> {
public:
    TournamentsDetailsFetcher(TournamentStore& inStore, Reply<TournamentsDetails> inCallback);

    void FetchAll(std::string inGameId);
    void FetchOne(const std::string& inTournamentId);

private:
    /// Whichever source delivers a part first fills it.
    struct TournamentsDetailsCombiner {
        std::string mTournamentId;
        std::optional<TournamentStaticDetails> mTournamentStaticDetails;
        std::optional<TournamentDynamicDetail> mTournamentDynamicDetails;

        bool IsReadyToComine() const { return mTournamentStaticDetails && mTournamentDynamicDetails; }
        TournamentBasicDetails GetTournamentBasicDetail() const {
            return {&*mTournamentStaticDetails, &*mTournamentDynamicDetails};
        }
    };

    struct Refusal {
        RequestStatus mStatus;
        ServerStatusCode mCode;
    };

    void OnIds(const std::string& inGameId, const TournamentStore::Ids& inIds);
    void OnStaticPart(const TournamentStaticDetails& inPart);
    void OnDynamicPart(const TournamentDynamicDetail& inPart);
    void FetchParts(const TournamentStore::Ids& inIds);
    TournamentsDetailsCombiner* CombinerFor(const std::string& inTournamentId);
    Reply<ServerBasicData> RequestListener();
    void AnswerIfComplete();
    void AnswerWithWhatThereIs();
    void Answer(RequestStatus inStatus, ServerStatusCode inCode);

    TournamentStore& mStore;
    Reply<TournamentsDetails> mCallback;  // empty once it has been called
    std::string mGameId;
    std::vector<TournamentsDetailsCombiner> mTournamentsDetailsCombiner;
    bool mAllIdsFetched = false;
    int mOpenRequests = 0;
    std::optional<Refusal> mRefusal;
};

}  // namespace wb::platform
