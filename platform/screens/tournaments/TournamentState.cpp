/*
 * Derives a tournament's status, action and caption for one player from its dates, its places and
 * a given time. The checks run in order and the first match returns, so each relies on those above
 * having failed. Fields that a branch leaves out keep the header's defaults, such as eClosed for
 * the action.
 */
#include "platform/screens/tournaments/TournamentState.h"

namespace wb::platform {

TournamentState TournamentState::Of(const TournamentBasicDetails& inTournament, DateTime inNow) {
    using enum StatusForTournament;
    using enum TournamentAction;
    const bool isFull = inTournament.CurrentParticipatesCount() >= inTournament.TotalParticipatesCount();

    // The end itself counts as over. Checked first, so the branches below have time left.
    if (inNow >= inTournament.EndDate()) return {.mValueKey = "closed"};

    if (inNow < inTournament.StartDate()) {
        // A full tournament shuts out only those not yet registered; at 100 of 100 places, an
        // entrant still sees eJoined.
        if (!inTournament.Registered() && isFull) {
            return {.mStatus = eYetToStart, .mAction = eFull, .mValueKey = "reg_full"};
        }
        return {.mStatus = eYetToStart,
                .mAction = inTournament.Registered() ? eJoined : eEnter,
                .mCaptionKey = "starts_in",
                .mRemaining = inTournament.StartDate() - inNow};
    }

    // Comes before the registration checks, since an entrant may play after registration has ended
    // or the places have run out.
    if (inTournament.Registered()) {
        const TimeSpan remaining = inTournament.EndDate() - inNow;
        return {.mStatus = eOngoingRegistered,
                .mAction = ePlay,
                .mIsLive = true,
                .mCaptionKey = "ends_in",
                .mRemaining = remaining,
                .mIsUrgent = remaining.TotalSeconds() <= inTournament.TournamentEndThreshold()};
    }
    if (inNow >= inTournament.RegistrationEndDate()) return {.mIsLive = true, .mValueKey = "reg_ended"};
    if (isFull) return {.mAction = eFull, .mIsLive = true, .mValueKey = "reg_full"};

    // Counts down to the end of registration, not of the tournament. With a threshold of 60, it
    // turns urgent at 60 seconds left, not at 61.
    const TimeSpan remaining = inTournament.RegistrationEndDate() - inNow;
    return {.mStatus = eOngoingNotRegistered,
            .mAction = eEnter,
            .mIsLive = true,
            .mCaptionKey = "register_in",
            .mRemaining = remaining,
            .mIsUrgent = remaining.TotalSeconds() <= inTournament.RegistrationEndThreshold()};
}

}  // namespace wb::platform
