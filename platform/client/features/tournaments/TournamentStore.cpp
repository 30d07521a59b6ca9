/*
 * Holds what is known of the tournaments: their ids by game, their static parts and their dynamic
 * parts. Requests go out through the queue, and the replies come back to the three Update handlers
 * that the constructor subscribes; these store a part first and then raise its event. The two
 * calls that join the parts leave that work to a fetcher, which is handed this store. Beside a
 * game's ids sits a checksum that goes out with the next request for ids, and several methods
 * overwrite it with a marker word.
 */
#include "platform/client/features/tournaments/TournamentStore.h"

#include <algorithm>

#include "platform/client/core/account/ProfileClient.h"
#include "platform/client/core/config/SDKSettings.h"
#include "platform/client/core/storage/LocalFileStore.h"
#include "platform/client/features/ContestClient.h"
#include "platform/client/features/notifications/NotificationsClient.h"
#include "platform/client/features/tournaments/TournamentsDetailsFetcher.h"

namespace wb::platform {
namespace {

constexpr std::string_view kWaitingChecksum = "Waiting";  // nothing newer is known
constexpr std::string_view kEmptyChecksum = "empty";      // the server listed no tournament
constexpr std::string_view kCacheFolder = "cachetrnstat42";

std::string CacheFile(const std::string& inTournamentId) {
    return "tr" + inTournamentId;
}

}  // namespace

TournamentStore::TournamentStore(VelquinRallSDKManager& inManager) : ClientFamily(inManager) {
    mQueue.OnReply(ReplyStage::eTournaments, this, &TournamentStore::UpdateTournamentIDForGameDetails);
    mQueue.OnReply(ReplyStage::eTournaments, this, &TournamentStore::UpdateTournamentStaticDetails);
    mQueue.OnReply(ReplyStage::eTournaments, this, &TournamentStore::UpdateTournamentDynamicDetails);
    mQueue.OnSesionStatusUpdate.Add(this, &TournamentStore::SessionStatusChanged);
}

// Drops just the ids and their checksums. Static and dynamic parts stay in memory, so a later
// request for static parts can still be met without the server.
void TournamentStore::SessionStatusChanged(bool inExpired) {
    // The next session lists the tournaments afresh.
    if (inExpired) mTournamenIdsHolder.clear();
}

void TournamentStore::GetTournamentsDetails(Reply<TournamentsDetails> inCallback) {
    // The caller hears first, whatever the outcome; notifications are queued only for a list that
    // passes IsOk.
    const auto onAnswer = [this, inCallback](RequestStatus status, const TournamentsDetails* list) {
        inCallback(status, list);
        if (IsOk(status, list)) mManager.Notifications().QueueLocalNotificationsForTournament(list->Tournaments());
    };
    // Nothing here keeps the fetcher after this statement, so it must be kept alive through its
    // shared ownership until it has answered.
    std::make_shared<TournamentsDetailsFetcher>(*this, onAnswer)->FetchAll(GameId());
}

void TournamentStore::GetTournamentDetails(const std::string& inTournamentId, Reply<TournamentsDetails> inCallback) {
    std::make_shared<TournamentsDetailsFetcher>(*this, std::move(inCallback))->FetchOne(inTournamentId);
}

void TournamentStore::GetTournamentsIDsForCategories(Reply<ServerBasicData> inEnded) {
    const PlayerProfileInfo* profile = mManager.Profile().PlayerProfileDetails();
    // Without a profile the first-time flag is false. With one it also needs the setting switched
    // on and a played count below 1, so a single played tournament turns it off.
    const TournamentIDRequest body{
        .mAccountId = AccountId(),
        .mGameId = GameId(),
        .mCheckSum = GetChecksumForTournamentIds(GameId()),
        .mCategories = CampaignCategories ? CampaignCategories(GameId()) : std::vector<std::string>(),
        .mUCode = profile ? profile->YoutuberRefCode() : "",
        .mFirstTimeTournamentRequired =
            Settings().EnableFirstCashTournament() && profile && profile->GetTotalTournamentsPlayed() < 1,
        .mFTUE = mManager.Contest().WantsBeginnerContests(),
    };
    mQueue.Send<TournamentsIDsServerResponse>(ServerMessageType::eGetTournamentsIDsForCategories, body,
                                              std::move(inEnded));
    // The campaign marker serves for one request. The test reads the value that was sent, and the
    // holder is changed only after the body has been built, or the marker would never reach the
    // server.
    if (body.mCheckSum == kCampaignChecksum) UpdateChecksumForTournamentIds(GameId(), kWaitingChecksum);
}

// Announces held parts before it returns and requests the rest. For ids a, b and c with only a
// held, a is raised at once, b and c go into one request and the result is true. When the result
// is false, inEnded is never called, so a caller must not wait for it.
bool TournamentStore::GetTournamentsStaticDetails(const Ids& inIds, Reply<ServerBasicData> inEnded) {
    TournamentDynamicDetailsRequest missing{.mAccountId = AccountId(), .mGameId = GameId()};
    for (const std::string& id : inIds) {
        if (const TournamentStaticDetails* held = GetTournamentStaticDetail(id)) {
            // A copy is raised because a subscriber may store a static part, which reshuffles the
            // vector that held points into.
            OnTournamentStaticDetailUpdate.Raise(TournamentStaticDetails(*held));
        } else {
            missing.mTournamentIds.push_back(id);
        }
    }
    if (missing.mTournamentIds.empty()) return false;

    // A cached part is shown at once, and still fetched anew.
    if (Settings().IsCachingRequiredForTournaments()) {
        for (const std::string& id : missing.mTournamentIds) {
            // A part read from file is announced but not put in memory, so
            // GetTournamentStaticDetail stays null for it until the server's reply is stored.
            const auto cached =
                mManager.Files().LoadSavedAPIResponse<TournamentStaticDetails>(kCacheFolder, CacheFile(id));
            if (cached) OnTournamentStaticDetailUpdate.Raise(*cached);
        }
    }
    mQueue.Send<TournamentStaticDetailServerInfo>(ServerMessageType::eGetTournamentStaticDetails, missing,
                                                  std::move(inEnded));
    return true;
}

// Nothing is looked up in memory first, unlike the static call: these values change while a
// tournament runs, so each call sends a request for the ids it is given.
void TournamentStore::GetTournamentsDynamicDetails(const Ids& inIds, Reply<ServerBasicData> inEnded) {
    UpdateChecksumForTournamentIds(GameId(), kWaitingChecksum);
    const TournamentDynamicDetailsRequest body{.mAccountId = AccountId(), .mGameId = GameId(), .mTournamentIds = inIds};
    mQueue.Send<TournamentsDynamicDetailsServerResponse>(ServerMessageType::eGetTournamentsDynamicDetails, body,
                                                         std::move(inEnded));
}

const TournamentStaticDetails* TournamentStore::GetTournamentStaticDetail(const std::string& inTournamentId) const {
    const auto held = std::ranges::find(mTournamentStaticDetails, inTournamentId, &TournamentStaticDetails::mId);
    return held == mTournamentStaticDetails.end() ? nullptr : &*held;
}

const TournamentDynamicDetail* TournamentStore::GetTournamentDynamicDetail(const std::string& inTournamentId) const {
    const auto held = mTournamentDynamicDetailsHolder.find(inTournamentId);
    return held == mTournamentDynamicDetailsHolder.end() ? nullptr : &held->second;
}

// Keeps at most one entry for a pair of tournament and game. The parameter is a copy, so erasing
// the old entry cannot destroy the details being stored, even when they came from this vector.
void TournamentStore::StoreTournamentStaticDetails(TournamentStaticDetails inDetails, bool storeDynamicDetail) {
    std::erase_if(mTournamentStaticDetails, [&](const TournamentStaticDetails& held) {
        return held.mId == inDetails.mId && held.mGameId == inDetails.mGameId;
    });
    mTournamentStaticDetails.push_back(inDetails);
    // Raised after the entry is in memory, so a subscriber can already look it up, but before the
    // dynamic part below is refreshed.
    OnTournamentStaticDetailUpdate.Raise(inDetails);
    if (Settings().IsCachingRequiredForTournaments()) {
        mManager.Files().SaveAPIResponseToFile(kCacheFolder, CacheFile(inDetails.mId), inDetails);
    }
    if (storeDynamicDetail) StoreDynamicTournamentDetails(inDetails.GetDynamicDetails());
}

void TournamentStore::StoreDynamicTournamentDetails(TournamentDynamicDetail inDetail) {
    mTournamentDynamicDetailsHolder[inDetail.mId] = inDetail;
    OnTournamentDynamicDetailsUpdate.Raise(inDetail);
}

std::string TournamentStore::GetChecksumForTournamentIds(const std::string& inGameId) const {
    const auto holder = mTournamenIdsHolder.find(inGameId);
    return holder == mTournamenIdsHolder.end() ? "" : holder->second.mCheckSum;
}

// Leaves an unknown game alone. Creating an entry here would make HoldIds take that game's first
// reply for a later one and not keep its checksum.
void TournamentStore::UpdateChecksumForTournamentIds(const std::string& inGameId, std::string_view inChecksum) {
    const auto holder = mTournamenIdsHolder.find(inGameId);
    if (holder != mTournamenIdsHolder.end()) holder->second.mCheckSum = inChecksum;
}

void TournamentStore::UpdateChecksumForAllTournaments(std::string_view inChecksum) {
    for (auto& [game, holder] : mTournamenIdsHolder) holder.mCheckSum = inChecksum;
}

void TournamentStore::UpdateChecksumForTournamentCategories(const std::optional<std::vector<CategoryInfo>>& inGames,
                                                            std::string_view inChecksum) {
    // No list and an empty list differ: the first changes every game held, the second changes
    // none.
    if (!inGames) return UpdateChecksumForAllTournaments(inChecksum);
    for (const CategoryInfo& game : *inGames) UpdateChecksumForTournamentIds(game.ID(), inChecksum);
}

// Merges a reply into the game's holder and returns a copy of the ids now held. When the checksums
// match, the ids in the reply are ignored and the held ones are returned.
TournamentStore::Ids TournamentStore::HoldIds(const ITournamentIDForGame& inReply) {
    const Ids& ids = inReply.TournamentsIDs();
    const auto [entry, isNew] = mTournamenIdsHolder.try_emplace(inReply.GameId());
    TournamentIDsForGameHolder& holder = entry->second;
    if (isNew) {
        holder = {ids, ids.empty() ? std::string(kEmptyChecksum) : inReply.CheckSum()};
    } else if (holder.mCheckSum != inReply.CheckSum()) {
        // With "a1" held and "b2" in the reply, the new ids are taken and the checksum becomes the
        // waiting marker. If the campaign marker is held instead, "b2" itself is kept.
        holder = {ids, holder.mCheckSum == kCampaignChecksum ? inReply.CheckSum() : std::string(kWaitingChecksum)};
    }
    return holder.mTournamentIds;
}

void TournamentStore::UpdateTournamentIDForGameDetails(const ITournamentIDForGame& inReply) {
    const Ids ids = HoldIds(inReply);
    // Without a subscriber the ids are still held, but the static parts that came with them are
    // neither stored nor cached.
    if (!OnTournamentIdsForGameUpdate.HasSubscribers()) return;
    // Stored before the ids are announced, so that a subscriber who then asks for static parts
    // finds these in memory and requests only the others.
    for (const auto& details : inReply.TournamentsStaticDetails()) StoreTournamentStaticDetails(details, true);
    OnTournamentIdsForGameUpdate.Raise(inReply.GameId(), ids);
    // Once more, for the fetchers that have only now learnt which parts they want.
    for (const auto& details : inReply.TournamentsStaticDetails())
        StoreDynamicTournamentDetails(details.GetDynamicDetails());
}

void TournamentStore::UpdateTournamentStaticDetails(const ITournamentsStaticInfo& inReply) {
    for (const auto& details : inReply.TournamentsStaticDetails()) StoreTournamentStaticDetails(details, true);
}

void TournamentStore::UpdateTournamentDynamicDetails(const ITournamentsDynamicInfo& inReply) {
    for (const auto& detail : inReply.TournamentsDynamicDetails()) StoreDynamicTournamentDetails(detail);
}

}  // namespace wb::platform
