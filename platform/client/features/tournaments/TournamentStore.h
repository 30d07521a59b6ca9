#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/client/core/ClientFamily.h"
#include "platform/client/features/tournaments/TournamentListRecords.h"

namespace wb::platform {

/// Learns which tournaments the game offers. The server sends their ids, their static parts and their dynamic parts
/// apart; each is announced as it arrives, and the two `Get...Details` calls join them.
class TournamentStore : public ClientFamily {
public:
    using Ids = std::vector<std::string>;

    /// The checksum that makes the server list anew, after a campaign has changed the categories.
    static constexpr std::string_view kCampaignChecksum = "orvis";

    explicit TournamentStore(VelquinRallSDKManager& inManager);

    /// All tournaments of this game; one that the server lists but does not describe is left out.
    /// Both calls answer once. Test `IsOk` first: after a refusal or a logout the list is empty.
    void GetTournamentsDetails(Reply<TournamentsDetails> inCallback);
    /// A list of one, or status `eNotFound`.
    void GetTournamentDetails(const std::string& inTournamentId, Reply<TournamentsDetails> inCallback);

    /// These deliver through the events. `inEnded` hears of the request, if one is needed.
    void GetTournamentsIDsForCategories(Reply<ServerBasicData> inEnded = {});
    /// False when all were in memory.
    bool GetTournamentsStaticDetails(const Ids& inIds, Reply<ServerBasicData> inEnded = {});
    void GetTournamentsDynamicDetails(const Ids& inIds, Reply<ServerBasicData> inEnded = {});

    /// With the game's id.
    Event<const std::string&, const Ids&> OnTournamentIdsForGameUpdate;
    Event<const TournamentStaticDetails&> OnTournamentStaticDetailUpdate;
    Event<const TournamentDynamicDetail&> OnTournamentDynamicDetailsUpdate;

    /// From memory; null when unknown. Valid until the next part is stored.
    const TournamentStaticDetails* GetTournamentStaticDetail(const std::string& inTournamentId) const;
    const TournamentDynamicDetail* GetTournamentDynamicDetail(const std::string& inTournamentId) const;
    void StoreTournamentStaticDetails(TournamentStaticDetails inDetails, bool storeDynamicDetail);
    void StoreDynamicTournamentDetails(TournamentDynamicDetail inDetail);

    /// Only a game whose ids have arrived has a checksum.
    std::string GetChecksumForTournamentIds(const std::string& inGameId) const;
    void UpdateChecksumForTournamentIds(const std::string& inGameId, std::string_view inChecksum);
    void UpdateChecksumForAllTournaments(std::string_view inChecksum);
    /// For the games that a campaign names; for all when it has no list.
    void UpdateChecksumForTournamentCategories(const std::optional<std::vector<CategoryInfo>>& inGames,
                                               std::string_view inChecksum);

    /// Set by whoever keeps the campaigns: the categories that they name for a game.
    std::function<std::vector<std::string>(const std::string& inGameId)> CampaignCategories;

private:
    struct TournamentIDsForGameHolder {
        Ids mTournamentIds;
        std::string mCheckSum;
    };

    void SessionStatusChanged(bool inExpired);
    void UpdateTournamentIDForGameDetails(const ITournamentIDForGame& inReply);
    void UpdateTournamentStaticDetails(const ITournamentsStaticInfo& inReply);
    void UpdateTournamentDynamicDetails(const ITournamentsDynamicInfo& inReply);
    Ids HoldIds(const ITournamentIDForGame& inReply);

    std::map<std::string, TournamentIDsForGameHolder> mTournamenIdsHolder;  // by game
    std::vector<TournamentStaticDetails> mTournamentStaticDetails;
    std::map<std::string, TournamentDynamicDetail> mTournamentDynamicDetailsHolder;  // by tournament
};

}  // namespace wb::platform
