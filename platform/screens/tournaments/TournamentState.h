#pragma once

#include <optional>
#include <string_view>

#include "platform/client/features/tournaments/TournamentRecords.h"

namespace wb::platform {

enum class StatusForTournament {
    eNone = 0,
    eOngoingRegistered = 1,
    eOngoingNotRegistered = 2,
    eYetToStart = 3,
    eCompleted = 4,
};

/// What a player can do about a tournament.
enum class TournamentAction { ePlay, eJoined, eEnter, eClosed, eFull };

/// Where a tournament stands for this player at one moment of the server's clock.
struct TournamentState {
    static TournamentState Of(const TournamentBasicDetails& inTournament, DateTime inNow);

    StatusForTournament mStatus = StatusForTournament::eNone;
    TournamentAction mAction = TournamentAction::eClosed;
    bool mIsLive = false;

    /// The time until the state changes, under its caption; without one, the text that stands in its place.
    std::string_view mCaptionKey = "status";
    std::optional<TimeSpan> mRemaining;
    std::string_view mValueKey;
    bool mIsUrgent = false;

    bool IsEntered() const { return mAction == TournamentAction::ePlay || mAction == TournamentAction::eJoined; }
};

inline bool IsPooled(const TournamentBasicDetails& inTournament) {
    return inTournament.TournamentType() == TournamentType::ePooledTournament;
}

inline bool IsMega(const TournamentBasicDetails& inTournament) {
    return inTournament.TournamentType() == TournamentType::eMegaTournament;
}

}  // namespace wb::platform
