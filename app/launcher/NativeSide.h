#pragma once

namespace wb::app {

/// Gives the run its native side: the sandbox's phone while the platform server is the sandbox, and otherwise a
/// desktop that only opens links, so that no simulated payment is ever offered against a real server.
void StartNativeSide();

}  // namespace wb::app
