/*
 * Fills player records from a profile or from another player record. Status and score keep their
 * defaults when the source is a profile.
 */
#include "platform/client/features/challenges/ChallengeRecords.h"

#include "platform/client/core/account/ProfileRecords.h"

namespace wb::platform {

ChallengerDetailsServerResponse::ChallengerDetailsServerResponse(const PlayerProfileInfo& inProfile,
                                                                 std::string inAccountId)
    : ChallengePlayer{std::move(inAccountId), inProfile.PicHash(), inProfile.PicURL(), inProfile.Name(),
                      inProfile.ProVersionUser()} {}

ChallengeSubmitScoreLeaderboardResponse::ChallengeSubmitScoreLeaderboardResponse(
    const ChallengerDetailsServerResponse& inPlayer)
    : ChallengePlayer(inPlayer) {
    // The base copy brought score and badge along, so both are cleared afterwards; the status
    // stays as copied.
    mScore = 0;
    mProVersionUser = false;
}

}  // namespace wb::platform
