#pragma once

#include <string>

#include "platform/ui/Screen.h"
#include "sandbox/rooms/RoomServer.h"
#include "tests/support/client/ClientTest.h"
#include "tests/support/ui/UiTest.h"

namespace wb::test {

/// A screen to open others from, as "Opener" in place of the token conversion's (set
/// `m_PredefinedUIs["eTokenConversion"] = "Opener"`). It keeps what the last screen over it closed with.
class Opener : public platform::SDKUserInterface {
public:
    Opener() : SDKUserInterface(platform::UserinterfaceType::eTokenConversion) {}

    platform::Payload result;

private:
    std::string ViewName() const override { return "AboutTicketUI"; }
    void OnInitialize(platform::UserinterfaceType, const platform::Payload&) override {}
    void OnOverlayUIClosed(platform::UserinterfaceType, const platform::Payload& inData) override { result = inData; }
};

/// A test of the platform's screens without the game: the host, a window and a sandbox server whose clock runs with
/// the frames. A text key that the tables lack fails it.
class PlatformTest : public WithWindow<ClientTest> {
protected:
    PlatformTest() { settings.Apply(roomServer.SettingsForGames()); }

    void StartClient() override { platform::Host().Initialize(setup); }
    void AfterFrame() override;
    void TearDown() override;

    /// As the game's contest button does.
    void OpenPlatform();

    /// From the sign-in screen's first step to the main menu, with the code that the server sent. Returns the account's
    /// id. The test must link platform_screens_account.
    std::string SignInByTaps(const std::string& digits = "9876543210");

    /// The first part of that: as far as the step that asks for the code.
    void AskForCodeByTaps(const std::string& digits = "9876543210");

    /// Opens that screen on top of whatever is there, and waits for its requests and its entry animation.
    void Show(platform::UserinterfaceType type, const platform::Payload& data = 0);

    /// Runs until the requests are answered and the pictures and animations that they bring have had their time.
    void Rest();

    static platform::UserinterfaceType Top() { return platform::Stack().CurrentUserInterfaceType(); }
    /// How many tap sounds are playing.
    static int PlayingTaps();

    /// Writes "<name>.png" and, in Hindi, "<name>.hi.png" to the gallery. `show` brings the screen up in each language.
    void ShootInBothLanguages(const std::string& name, const std::function<void()>& show);

    sandbox::RoomServer roomServer{{.clockStandsStill = true}};
    bool expectsMissingTexts = false;

private:
    double mServerLag = 0;  // seconds that the server's clock has still to be told of
};

}  // namespace wb::test
