#pragma once

#include "platform/device/notifications/KSPushNotificationReceiver.h"
#include "sandbox/phone/Phone.h"
#include "tests/support/platform/PlatformTest.h"

namespace wb::test {

/// A test of the platform's screens with the real device layer and the sandbox's phone, whose dialogs are tapped like
/// any other: `TapText("Allow")`, `Tap("CheckoutPage/pay")`, `Tap("PicturePicker/photo[0]")`, `Tap("DatePicker/ok")`.
class PhoneTest : public PlatformTest {
protected:
    void StartClient() override {
        phone = sandbox::Phone::Create(server.PlainUrl());
        setup.mPlatformUtilities = nullptr;
        setup.mPushNotificationReceiver = std::make_shared<platform::KSPushNotificationReceiver>();
        PlatformTest::StartClient();
    }

    Handle<sandbox::Phone> phone;
};

}  // namespace wb::test
