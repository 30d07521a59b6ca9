/*
 * Turns a button's hover, press and click reports into a sound. Clicks go through the audio
 * manager, while the other triggers share OnReport and play the handler's own clip directly.
 */
#include "game/race/audio/OneSoundHandler.h"

#include "engine/audio/Audio.h"
#include "engine/core/Fields.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/Controls.h"
#include "game/race/audio/AudioManager.h"

namespace wb::game {

WB_REGISTER_COMPONENT(OneSoundHandler);

void OneSoundHandler::Configure(Fields& field) {
    audio::ClipField(field, "audioClip", audioClip);
    field("trigger", trigger, {"OnClick", "OnMouseOver", "OnMouseOut", "OnPress", "OnRelease"});
    field("volume", volume);
    field("pitch", pitch);
}

void OneSoundHandler::OnCreated() {
    auto* button = Owner().Get<ui::Button>();
    if (!button) return;
    button->Hovered.Add(this, &OneSoundHandler::OnHover);
    button->Pressed.Add(this, &OneSoundHandler::OnPress);
    button->Clicked.Add(this, &OneSoundHandler::OnClick);
}

void OneSoundHandler::OnReport(bool began, Trigger beginning, Trigger ending) {
    // Drops a repeated report for the beginning triggers: with OnMouseOver, true plays, a second
    // true is ignored, and false just stores the state. This comes before the IsEnabled test, so
    // the state stays right while the handler is disabled.
    if (trigger == beginning && std::exchange(mIsOver, began) == began) return;
    if (!IsEnabled() || trigger != (began ? beginning : ending)) return;
    // This sound does not pass through the manager's volumes, so the switch is read here.
    if (storage::prefs::GetInt(AudioManager::kSfxStatusKey) == 1) audio::PlayOneShot(audioClip, volume, pitch);
}

void OneSoundHandler::OnClick() {
    if (IsEnabled() && trigger == Trigger::OnClick) AudioManager::PlaySFX(AudioLibrary::c_Button);
}

}  // namespace wb::game
