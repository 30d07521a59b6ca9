#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/client/core/ClientFamily.h"
#include "platform/client/features/challenges/ChallengeRecords.h"
#include "platform/client/features/tournaments/TournamentRecords.h"

namespace wb::platform {

/// The tournament or the challenge whose race is being played, and what the two kinds of contest share.
class ContestClient : public ClientFamily {
public:
    using ClientFamily::ClientFamily;

    /// Each setter clears the other kind of contest and restarts `TotalGamePlayTime`. Pass `std::nullopt` for none.
    void SetActiveTournament(std::optional<TournamentBasicDetails> inTournament);
    void SetActiveChallenge(std::optional<ChallengeInfo> inChallenge, int inPatternId, std::string inOpponentId);

    /// Null when there is none; valid until the next setter is called.
    const TournamentBasicDetails* ActiveTournament() const { return mActiveTournament ? &*mActiveTournament : nullptr; }
    const ChallengeInfo* ActiveChallenge() const { return mActiveChallenge ? &*mActiveChallenge : nullptr; }
    bool IsInTournamentMode() const { return IsLoggedIn() && mActiveTournament; }
    bool IsInChallengeMode() const { return IsLoggedIn() && mActiveChallenge; }
    int ChallengePatternId() const { return mChallengePatternId; }
    const std::string& ChallengeOpponentId() const { return mOpponentId; }
    TimeSpan TotalGamePlayTime() const { return mManager.CurrentTime() - mGameStartTime; }

    /// The clients of the multiplayer rooms, and the version that keeps the server kinds' real-time rooms apart.
    IPhotonChallenge* PhotonChallenge() const { return mManager.Setup().mPhotonChallenge; }
    ISynchronousPhotonChallenge* SynchronousPhotonChallenge() const {
        return mManager.Setup().mSynchronousPhotonChallenge;
    }
    std::string_view GameVersionForPhotonSyncGamePlay() const;

    /// Whether the server is to offer the contests meant for new players.
    bool WantsBeginnerContests() const;
    /// The player's own race, under the profile's name and picture.
    GamePlayInfo OwnPlayInfo(std::int64_t inScore, std::int64_t inDuration, std::int64_t inLevel,
                             ScorePoints inPlayPattern) const;

private:
    std::optional<TournamentBasicDetails> mActiveTournament;
    std::optional<ChallengeInfo> mActiveChallenge;
    int mChallengePatternId = 0;
    std::string mOpponentId;
    DateTime mGameStartTime;
};

}  // namespace wb::platform
