#pragma once

#include "engine/ui/View.h"

namespace wb::platform {

/// Sparks.qml: each spark swells from one scale to the other and back, in its own time, until stopped at scale 1.
void StartSparks(ui::Widget& inSparks, float inFrom, float inTo);
void StopSparks(ui::Widget& inSparks);

/// A winner's backdrop: the view's "sparks", and its "rays", which open and turn.
void ShowSparks(const ui::View& inView, bool inShow);

}  // namespace wb::platform
