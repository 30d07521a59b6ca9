#pragma once

#include "platform/ui/stack/SDKUserInterface.h"

namespace wb::platform {

bool HasVideoAttemptsLeft();

/// Runs the phone's video check, passes its answer to the server and opens the status screen.
/// `inLoading`, when given, is part of `inScreen`, and shows while the server is asked. With `inNeedsUserId` an
/// answer without the check's user id is dropped at once; else after the hand-over wait, as one without its hash.
void StartVideoCheck(SDKLayer& inScreen, Handle<ui::Widget> inLoading, bool inNeedsUserId);

}  // namespace wb::platform
