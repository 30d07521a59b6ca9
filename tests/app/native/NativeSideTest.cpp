/*
 * Checks when StartNativeSide provides the checkout plugin, and which links it lets through.
 */
#include "app/launcher/NativeSide.h"

#include "engine/native/Bridge.h"
#include "tests/support/ui/UiTest.h"

namespace wb::app {
namespace {

using NativeSide = test::UiTest;

TEST_F(NativeSide, OnlyTheSandboxGetsTestCheckoutsButLinksAlwaysOpen) {
    // The server must match the sandbox in host and port, though not in scheme or path. Port 90 is
    // there because its address begins with the text of port 9's.
    const std::tuple<const char*, const char*, bool> cases[] = {
        {"http://127.0.0.1:9", "https://127.0.0.1:9/api", true},
        {"http://127.0.0.1:9", "https://127.0.0.1:90/api", false},
        {"http://127.0.0.1:9", "https://platform.example.com/api", false},
        {"", "https://platform.example.com/api", false},
    };
    for (const auto& [sandbox, server, hasCheckout] : cases) {
        SCOPED_TRACE(server);
        settings.Set("sandbox.address", sandbox);
        settings.Set("platform.serverAddress", server);
        Restart();
        StartNativeSide();
        EXPECT_EQ(native::Plugin("com.androidutility.paytm_cashin.PaytmCashInActivity").Exists(), hasCheckout);

        // The list outlives a pass, so it is emptied before each comparison.
        openedLinks.clear();
        native::OpenUrl("file:///etc/passwd");
        native::OpenUrl("mailto:support@example.com");
        EXPECT_THAT(openedLinks, testing::ElementsAre("mailto:support@example.com"));
    }
}

}  // namespace
}  // namespace wb::app
