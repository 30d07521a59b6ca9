#include "app/launcher/Launcher.h"
#include "app/sample/SampleTest.h"
#include "engine/storage/Settings.h"

int main(int argc, char** argv) {
    using wb::app::SampleTest;
    // The built-in sandbox serves the product that the settings name.
    wb::storage::settings::Overrides settings;
    settings.Set("platform.productId", SampleTest::kProductId);
    return wb::app::Launch({"wakeblitz-sample", "The tournament platform in a minimal game.", SampleTest::StartRun},
                           argc, argv);
}
