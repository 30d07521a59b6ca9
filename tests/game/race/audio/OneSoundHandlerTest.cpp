/*
 * Presses, releases and leaves one button that carries a handler for each trigger, and reads from
 * the log which clips were played at each step. A click is told by the button source of the menu
 * audio prefab instead.
 */
#include "game/race/audio/OneSoundHandler.h"

#include "engine/audio/Source.h"
#include "engine/core/Template.h"
#include "engine/storage/Preferences.h"
#include "tests/support/ui/UiTest.h"

namespace wb::game {
namespace {

using Trigger = OneSoundHandler::Trigger;

class ButtonSounds : public test::UiTest {
protected:
    /// The clip does not exist, so the log tells when it is first played.
    static void Attach(const ui::View& view, Trigger trigger, std::string clip) {
        // Each call adds one more handler to the same button, so all triggers are live together.
        auto& handler = view.Attach<OneSoundHandler>("button");
        handler.trigger = trigger;
        handler.audioClip = audio::Clip(std::move(clip));
    }
};

TEST_F(ButtonSounds, EachTriggerPlaysAtItsMomentAndAClickPlaysTheButtonSound) {
    const auto& buttonSound = *Template("Prefabs/Audio/MenuAudio").Instantiate().Find("Button")->Get<audio::Source>();
    const ui::View view = ui::LoadView(Object::Create("View"), "OneSoundButton");
    Attach(view, Trigger::OnMouseOver, "OverClip");
    Attach(view, Trigger::OnMouseOut, "OutClip");
    Attach(view, Trigger::OnPress, "PressClip");
    Attach(view, Trigger::OnRelease, "ReleaseClip");
    Attach(view, Trigger::OnClick, "ClickClip");

    // Pressing also brings the pointer over the button, so two triggers fire.
    Press("button");
    EXPECT_TRUE(Logged("OverClip") && Logged("PressClip"));
    EXPECT_FALSE(Logged("ReleaseClip") || buttonSound.IsPlaying());
    Release();
    EXPECT_TRUE(Logged("ReleaseClip") && buttonSound.IsPlaying());
    // Releasing does not leave the button, and the click handler's own clip stays unused.
    EXPECT_FALSE(Logged("OutClip") || Logged("ClickClip"));
    MoveTo({1, 1});
    EXPECT_TRUE(Logged("OutClip"));

    storage::prefs::SetInt("SFXSTATUS", 0);
    // A new clip name is needed, as PressClip is already in the log.
    Attach(view, Trigger::OnPress, "SwitchedOffClip");
    Tap("button");
    EXPECT_FALSE(Logged("SwitchedOffClip"));
}

}  // namespace
}  // namespace wb::game
