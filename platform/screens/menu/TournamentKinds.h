#pragma once

#include "platform/client/core/ValueTypes.h"

namespace wb::platform {

/// Whether the lists of tournaments show this kind, which is a set of bits: all do but a league alone.
inline bool IsListedTournament(TournamentType inType) {
    using enum TournamentType;
    constexpr int kListed =
        int(eTournaments) | int(ePooledTournament) | int(eStandAChanceTournament) | int(eMegaTournament);
    return (static_cast<int>(inType) & kListed) != 0;
}

}  // namespace wb::platform
