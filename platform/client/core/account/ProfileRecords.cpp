#include "platform/client/core/account/ProfileRecords.h"

#include <algorithm>
#include <limits>

#include "engine/text/Text.h"
#include "platform/client/core/ServerClock.h"
#include "platform/client/core/config/FindRow.h"

namespace wb::platform {

DateTime PlayerProfileInfo::YoutubeProgramEndDate() const {
    const auto seconds = text::ParseInt64(mYoutuberProgramEndTime);
    return seconds ? LocalTime(*seconds) : DateTime();
}

void PlayerProfileInfo::UpdateProfilePicUrl(std::string inUrl, std::string inHash) {
    mProfilePicUrl = std::move(inUrl);
    mProfilePicHash = std::move(inHash);
}

int PlayerProfileInfo::GetTotalTournamentsPlayed(std::string_view inGameId) const {
    const GameInfo* game = FindRow(mGames, &GameInfo::mId, inGameId);
    return game ? game->mTournamentPlayed : 0;
}

int PlayerProfileInfo::GetTotalChallengesPlayed(std::string_view inGameId) const {
    const GameInfo* game = FindRow(mGames, &GameInfo::mId, inGameId);
    return game ? game->mChallengesPlayed : 0;
}

int SumOverGames(const std::vector<GameInfo>& inGames, int GameInfo::*inFigure) {
    std::int64_t sum = 0;
    for (const GameInfo& game : inGames) sum += game.*inFigure;
    return static_cast<int>(
        std::clamp<std::int64_t>(sum, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

}  // namespace wb::platform
