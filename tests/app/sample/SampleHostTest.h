#pragma once

#include "app/sample/SampleTest.h"
#include "engine/storage/Settings.h"
#include "tests/support/platform/PlatformTest.h"

namespace wb::test {

/// The sandbox serves the product that the settings name when it starts, so this comes before it.
struct SampleProduct {
    SampleProduct() { productSetting.Set("platform.productId", app::SampleTest::kProductId); }

    storage::settings::Overrides productSetting;
};

/// Begins on the sample host's menu, signed out.
class SampleHostTest : private SampleProduct, public PlatformTest {
protected:
    void StartClient() override {
        app::SampleTest::StartRun();
        Frames(2);
    }
};

}  // namespace wb::test
