/*
 * Checks whether a rating request is due and, if it is, records it and opens the pop-up with the
 * game's name and icon.
 */
#include "platform/screens/common/RatingPrompt.h"

#include "platform/client/core/config/SDKSettings.h"
#include "platform/client/core/config/UserPreference.h"
#include "platform/client/features/games/GameRecords.h"
#include "platform/ui/Screen.h"
#include "platform/ui/payloads/DialogPayloads.h"

namespace wb::platform {

bool OfferRatingPrompt(int inContestsPlayed, int inInterval) {
    const std::string gameId = SDK().GameID();
    const BasicGameDetails* game = Host().GameDetail();
    UserPreference& preference = SDK().CurrentUserPreference();
    // With an interval of 5, contests 5 and 10 pass and 7 does not. The test for a positive
    // interval must stay first, because a remainder by 0 is undefined.
    const bool isDue =
        inInterval > 0 && inContestsPlayed % inInterval == 0 && !Host().IsGameReviewed(gameId) &&
        preference.GetViewCountForGameTrnt(gameId) < SDK().MirvoSDKSettings().MaxTimeToDisplayFeedBackUI();
    if (!game || !isDue) return false;
    // Recorded only once the pop-up is sure to be requested, so refused calls leave the preference
    // untouched.
    preference.SetTrntViewDetialsForGame(gameId);
    Host().DisplayUI(UserinterfaceType::eFeedBack,
                     FeedBackGameDetails{game->GameName(), game->GameIconHash(), game->GameIconLink()});
    return true;
}

}  // namespace wb::platform
