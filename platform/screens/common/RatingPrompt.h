#pragma once

namespace wb::platform {

inline constexpr float kRatingPromptDelay = 0.5f;  // seconds after a result screen opens

/// Asks the player to rate the game after every `inInterval`th contest (never with 0), until they have or have been
/// asked often enough. True when it has opened the pop-up.
bool OfferRatingPrompt(int inContestsPlayed, int inInterval);

}  // namespace wb::platform
