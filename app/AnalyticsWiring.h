#pragma once

namespace wb::app {

/// Hands analytics what it needs of the game, and has it observe the platform's screens. Once a run.
void StartAnalytics();

}  // namespace wb::app
