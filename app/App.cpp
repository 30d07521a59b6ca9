/*
 * Sets up the native side before the boot scene is created.
 */
#include "app/App.h"

#include "app/launcher/NativeSide.h"
#include "engine/core/Template.h"

namespace wb::app {

void Start() {
    StartNativeSide();
    Template("Scenes/Boot").Instantiate();
}

}  // namespace wb::app
