#pragma once

#include "platform/ui/stack/SDKUserInterface.h"

namespace wb::platform {

bool HasVideoAttemptsLeft();

/// Runs the phone's video check, passes its answer to the server and opens the status screen.
/// `inLoading` is part of `inScreen`, and shows while the server is asked.
void StartVideoCheck(SDKLayer& inScreen, ui::Widget& inLoading);

}  // namespace wb::platform
