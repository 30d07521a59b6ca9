#pragma once

#include <string>

#include "platform/client/features/tournaments/TournamentRecords.h"

/// The steps that several tournament screens take.
namespace wb::platform {

/// Makes it the active tournament, starts its race and leaves the platform. A failed start leaves none active.
void PlayTournament(const TournamentBasicDetails& inTournament);

void OpenTournamentChat(const TournamentBasicDetails& inTournament);

/// Whether a campaign offers it to this player as the first one for cash.
bool IsFirstCashOffer(const TournamentBasicDetails& inTournament, const std::string& inGameId);

/// Tells the event bus and the engagement service that the player has entered it.
void ReportTournamentRegistration(const TournamentBasicDetails& inTournament, const std::string& inPrizePool);

}  // namespace wb::platform
