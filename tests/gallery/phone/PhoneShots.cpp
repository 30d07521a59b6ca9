/*
 * Photographs the overlays and pickers that the simulated phone shows when the platform asks for
 * something. Each request opens a screen, and ShootAndGoBack lets it settle, takes the picture and
 * goes back before the next request is made.
 */
#include "platform/client/core/account/LoginClient.h"
#include "platform/client/features/wallet/CashInHandlers.h"
#include "tests/support/platform/PhoneTest.h"

namespace wb::platform {
namespace {

class PhoneShots : public test::PhoneTest {
protected:
    void ShootAndGoBack(std::string_view name) {
        Rest();
        Shoot(name, ui::Theme::Platform);
        Back();
    }
};

TEST_F(PhoneShots, EveryScreen) {
    GetWindow().SetScreenOrientation(ui::Orientation::Portrait);
    SignIn();
    IPlatformUtilities& utilities = Manager().PlatformUtilities();
    // The notice has to be up before the toast is requested, so that the first picture has both.
    ASSERT_TRUE(RunUntil([this] { return IsShown("PhoneOverlay/notice"); }));
    utilities.ShowToastMessage("Your referral code has been copied", ToastType::eShortTime);
    ShootAndGoBack("PhoneOverlay");
    Tap("PhoneOverlay/notice");
    RunFor(2);

    // Empty callbacks will do here, since the test looks at the screens and not at their answers.
    utilities.RequestPermissionToAccessContactDetails({});
    ShootAndGoBack("Prompt");
    utilities.LaunchProfileImagePicker({});
    ShootAndGoBack("PicturePicker");
    utilities.LaunchKycImagePicker({});
    ShootAndGoBack("PicturePicker.documents");
    utilities.OpenNativeDateSelect({});
    ShootAndGoBack("DatePicker");
    PayTmCashInHandler().MakeCashInTransaction(100, kNoExclusivePack, [](const CashInResult&) {});
    ShootAndGoBack("CheckoutPage");
}

}  // namespace
}  // namespace wb::platform
