#pragma once

namespace wb::app {

/// Begins a run with the boot scene. The data folder, the main loop and the window must be there.
void Start();

}  // namespace wb::app
