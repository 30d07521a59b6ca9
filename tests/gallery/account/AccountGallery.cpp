/*
 * Takes pictures of the sign-in steps and of the profile editor in English and Hindi. The sign-in
 * flow is a parameterized test that runs once per language, and each of its pictures depends on
 * the taps before it. The profile pictures go through ShootInBothLanguages instead, with a
 * callback that opens the editor afresh and brings it to the wanted state.
 */
#include "tests/support/platform/PhoneTest.h"

namespace wb::platform {
namespace {

class SignInGallery : public test::PlatformTest, public testing::WithParamInterface<std::string> {
protected:
    // English pictures get no language suffix: step "-code" gives RegistrationLoginScreen-code for
    // "en" and RegistrationLoginScreen-code.hi for "hi".
    void ShootStep(const std::string& step) {
        Rest();
        Shoot("RegistrationLoginScreen" + step + (GetParam() == "en" ? "" : ".hi"), ui::Theme::Platform);
    }
};

TEST_P(SignInGallery, EveryStep) {
    Host().ChangeCurrentLanguage(GetParam());
    OpenPlatform();
    ShootStep("");
    Type("number", "9876543210");
    Tap("terms");
    Tap("submit");
    ShootStep("-agreement");
    // The fault has to be waiting before the tap on "agree", or the login would get its usual
    // answer.
    server.Inject(sandbox::Fault::Status(201), {.message = ServerMessageType::eRegistrationLogin});
    Tap("agree");
    ShootStep("-multiple");
    Back();

    AskForCodeByTaps();
    Type("code", "0000");
    Tap("verify");
    ShootStep("-code");
    RunFor(3);
    // The server is asked by the number with 91 in front, while the screen was given ten digits.
    Type("code", std::to_string(server.LastCode("919876543210")));
    Tap("verify");
    ShootStep("-welcome");
}

INSTANTIATE_TEST_SUITE_P(Languages, SignInGallery, testing::Values("en", "hi"));

using ProfileGallery = test::PhoneTest;

TEST_F(ProfileGallery, EditProfileUI) {
    SignIn({.name = "Asha Verma"});
    RunFor(15);  // until the notice of the SMS has gone
    ShootInBothLanguages("EditProfileUI", [&] {
        Show(UserinterfaceType::eEditProfile);
        Tap("upload");
        Rest();
        Tap("PicturePicker/photo[0]");
        Rest();
        Tap("female");
    });
    ShootInBothLanguages("EditProfileUI-invalid", [&] {
        Show(UserinterfaceType::eEditProfile);
        Type("zipCode", "4000");
        Tap("birthDate");
        Rest();
        Tap("DatePicker/ok");
        Rest();
        Type("address", "12 Canal Road");
    });
    ShootInBothLanguages("EditProfileUI-name", [&] {
        Show(UserinterfaceType::eEditProfile);
        Type("EditProfileUI/name", "Asha");
        Tap("save");
        Rest();
    });
}

}  // namespace
}  // namespace wb::platform
