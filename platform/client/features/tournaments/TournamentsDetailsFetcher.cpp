#include "platform/client/features/tournaments/TournamentsDetailsFetcher.h"

#include <algorithm>
#include <utility>

namespace wb::platform {

TournamentsDetailsFetcher::TournamentsDetailsFetcher(TournamentStore& inStore, Reply<TournamentsDetails> inCallback)
    : mStore(inStore), mCallback(std::move(inCallback)) {
    mStore.OnTournamentStaticDetailUpdate.Add(this, &TournamentsDetailsFetcher::OnStaticPart);
    mStore.OnTournamentDynamicDetailsUpdate.Add(this, &TournamentsDetailsFetcher::OnDynamicPart);
}

void TournamentsDetailsFetcher::FetchAll(std::string inGameId) {
    mGameId = std::move(inGameId);
    mStore.OnTournamentIdsForGameUpdate.Add(this, &TournamentsDetailsFetcher::OnIds);
    ++mOpenRequests;
    mStore.GetTournamentsIDsForCategories(RequestListener());
}

void TournamentsDetailsFetcher::FetchOne(const std::string& inTournamentId) {
    FetchParts({inTournamentId});
}

void TournamentsDetailsFetcher::OnIds(const std::string& inGameId, const TournamentStore::Ids& inIds) {
    if (inGameId == mGameId) FetchParts(inIds);
}

void TournamentsDetailsFetcher::FetchParts(const TournamentStore::Ids& inIds) {
    mAllIdsFetched = true;
    TournamentStore::Ids wanted;
    for (const std::string& id : inIds) {
        if (CombinerFor(id)) continue;
        mTournamentsDetailsCombiner.push_back({id});
        wanted.push_back(id);
    }
    if (wanted.empty()) return AnswerIfComplete();

    mOpenRequests += 2;
    if (!mStore.GetTournamentsStaticDetails(wanted, RequestListener())) --mOpenRequests;
    mStore.GetTournamentsDynamicDetails(wanted, RequestListener());
}

void TournamentsDetailsFetcher::OnStaticPart(const TournamentStaticDetails& inPart) {
    TournamentsDetailsCombiner* combiner = CombinerFor(inPart.Id());
    if (!combiner || combiner->mTournamentStaticDetails) return;
    combiner->mTournamentStaticDetails = inPart;
    AnswerIfComplete();
}

void TournamentsDetailsFetcher::OnDynamicPart(const TournamentDynamicDetail& inPart) {
    TournamentsDetailsCombiner* combiner = CombinerFor(inPart.Id());
    if (!combiner || combiner->mTournamentDynamicDetails) return;
    combiner->mTournamentDynamicDetails = inPart;
    AnswerIfComplete();
}

TournamentsDetailsFetcher::TournamentsDetailsCombiner* TournamentsDetailsFetcher::CombinerFor(
    const std::string& inTournamentId) {
    const auto found =
        std::ranges::find(mTournamentsDetailsCombiner, inTournamentId, &TournamentsDetailsCombiner::mTournamentId);
    return found == mTournamentsDetailsCombiner.end() ? nullptr : &*found;
}

Reply<ServerBasicData> TournamentsDetailsFetcher::RequestListener() {
    return [self = shared_from_this()](RequestStatus status, const ServerBasicData* reply) {
        if (status == RequestStatus::eExpired) return;  // it is sent again with the next session
        if (!IsOk(status, reply)) self->mRefusal = {status, reply ? reply->Status() : ServerStatusCode::eUnAuthorized};
        if (--self->mOpenRequests == 0) self->AnswerWithWhatThereIs();
    };
}

void TournamentsDetailsFetcher::AnswerIfComplete() {
    if (mAllIdsFetched &&
        std::ranges::all_of(mTournamentsDetailsCombiner, &TournamentsDetailsCombiner::IsReadyToComine)) {
        Answer(RequestStatus::eSuccess, ServerStatusCode::eOk);
    }
}

void TournamentsDetailsFetcher::AnswerWithWhatThereIs() {
    if (mRefusal) {
        mTournamentsDetailsCombiner.clear();
        return Answer(mRefusal->mStatus, mRefusal->mCode);
    }
    const bool isList = !mGameId.empty() && mAllIdsFetched;
    Answer(RequestStatus::eSuccess, isList ? ServerStatusCode::eOk : ServerStatusCode::eNotFound);
}

void TournamentsDetailsFetcher::Answer(RequestStatus inStatus, ServerStatusCode inCode) {
    Expire();  // ends its subscriptions
    std::vector<TournamentBasicDetails> tournaments;
    for (const TournamentsDetailsCombiner& combiner : mTournamentsDetailsCombiner) {
        if (combiner.IsReadyToComine()) tournaments.push_back(combiner.GetTournamentBasicDetail());
    }
    const TournamentsDetails list(std::move(tournaments), inCode);
    std::exchange(mCallback, {})(inStatus, &list);
}

}  // namespace wb::platform
