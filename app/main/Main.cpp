/*
 * Runs the launcher with the game's name, description and start function.
 */
#include "app/App.h"
#include "app/launcher/Launcher.h"

int main(int argc, char** argv) {
    return wb::app::Launch({"wakeblitz", "Wake Blitz: a jet-ski race with tournaments.", wb::app::Start}, argc, argv);
}
