/*
 * Remembers which contest is being raced and since when, and derives from the settings and the
 * held profile what both kinds of contest need. The two setters keep at most one contest active,
 * and the mode queries and the play clock of the header read what they leave behind.
 */
#include "platform/client/features/ContestClient.h"

#include "platform/client/core/account/ProfileClient.h"
#include "platform/client/core/config/SDKSettings.h"

namespace wb::platform {

void ContestClient::SetActiveTournament(std::optional<TournamentBasicDetails> inTournament) {
    mActiveTournament = std::move(inTournament);
    mActiveChallenge.reset();
    mGameStartTime = mManager.CurrentTime();
}

void ContestClient::SetActiveChallenge(std::optional<ChallengeInfo> inChallenge, int inPatternId,
                                       std::string inOpponentId) {
    mActiveChallenge = std::move(inChallenge);
    mActiveTournament.reset();
    mGameStartTime = mManager.CurrentTime();
    // Setting a tournament leaves this and the opponent's id as they were, so read them only while
    // a challenge is active.
    mChallengePatternId = inPatternId;
    mOpponentId = std::move(inOpponentId);
}

std::string_view ContestClient::GameVersionForPhotonSyncGamePlay() const {
    switch (mManager.Setup().mServerType) {
        case OrvistanServer::eLive: return "ch_live";
        case OrvistanServer::eStage: return "ch_stage";
        case OrvistanServer::eTest: return "ch_test";
        default: return "ch_dev";
    }
}

bool ContestClient::WantsBeginnerContests() const {
    const PlayerProfileInfo* profile = mManager.Profile().PlayerProfileDetails();
    if (!profile || mManager.IsFTUEMode()) return true;
    // The first count is widened before the addition, so the sum is made in 64 bits. With a limit
    // of 5, 2 tournaments and 2 challenges still count as a beginner, 2 and 3 do not.
    return std::int64_t{profile->GetTotalTournamentsPlayed()} + profile->GetTotalChallengesPlayed() <
           Settings().NoSkillChallengeCount();
}

GamePlayInfo ContestClient::OwnPlayInfo(std::int64_t inScore, std::int64_t inDuration, std::int64_t inLevel,
                                        ScorePoints inPlayPattern) const {
    const PlayerProfileInfo* held = mManager.Profile().PlayerProfileDetails();
    // Without a held profile the race goes out under the defaults of an empty one.
    const PlayerProfileInfo profile = held ? *held : PlayerProfileInfo();
    return {
        inScore, inDuration, inLevel, profile.PicHash(), profile.PicURL(), profile.Name(), std::move(inPlayPattern)};
}

}  // namespace wb::platform
