/*
 * Shows and changes the sound, control, sensitivity and quality settings, and opens a support
 * mail. The switches take effect at once: each writes its preference, then ShowChoices redraws
 * every switch from the stored values. The sliders are filled in OnEnter and written back only by
 * SaveSliderValues, which each way off the page calls before GoTo. Most changes are also reported
 * to analytics.
 */
#include "game/menus/pages/Options.h"

#include "engine/codec/Codec.h"
#include "engine/core/Loop.h"
#include "engine/native/Device.h"
#include "engine/storage/Preferences.h"
#include "engine/storage/Settings.h"
#include "engine/text/Format.h"
#include "game/menus/framework/HomeDialog.h"
#include "game/race/audio/AudioManager.h"
#include "game/race/effects/Qualitysettings.h"
#include "game/shell/analytics/Reports.h"
#include "game/shell/state/ControlSystem.h"

namespace wb::game {
namespace {

namespace prefs = storage::prefs;

constexpr char kControlKey[] = "CONTROLSTATUS";  // 1 is tap, 0 is tilt
constexpr char kGameName[] = "Zorvane:3 Wake Blitz";
// OnClickSupport fills {0} to {4} by position, so a change of order here needs the same change in
// its arguments.
constexpr char kSupportMailBody[] =
    "-------------------------- \n"
    "Message: \n"
    "-------------------------- \n"
    "\n"
    "***to be typed here** \n"
    "\n"
    "-------------------------- \n"
    "--We need the following details to assist you further -- \n"
    "-------------------------------------------------------- \n"
    "Game Name   : {0}\n"
    "Game Version  :    {1}\n"
    "OS Version  :     {2}\n"
    "Device Name  :    {3}\n"
    "Device Model   :   {4}\n"
    "--------------------------------------------------------\n";

// Rounds to one decimal: 0.37 becomes 3.7, then 4, then 0.4.
float ToTenths(float value) {
    return static_cast<float>(text::RoundToInt(value * 10)) / 10;
}

}  // namespace

WB_REGISTER_COMPONENT(Options);

void Options::OnStart() {
    Init(MS_OPTIONS, "Options");
}

void Options::RegisterButtons(ui::View& view) {
    m_sliderSensitivity = view.Slider("sensitivity");
    m_sliderQuality = view.Slider("quality");
    view.Button("music/on").OnClick(this, &Options::OnClickMusicOn);
    view.Button("music/off").OnClick(this, &Options::OnClickMusicOff);
    view.Button("sfx/on").OnClick(this, &Options::OnClickSfxOn);
    view.Button("sfx/off").OnClick(this, &Options::OnClickSfxOff);
    view.Button("tap").OnClick(this, &Options::OnClickTap);
    view.Button("tilt").OnClick(this, &Options::OnClickTilt);
    view.Button("about").OnClick(this, &Options::OnClickAbout);
    view.Button("credits").OnClick(this, &Options::OnClickCredit);
    view.Button("support").OnClick(this, &Options::OnClickSupport);
}

void Options::OnEnter() {
    UIPageBase::OnEnter();
    ShowChoices();
    // The slider holds the sensitivity less 1, and SaveSliderValues adds the 1 back: 1.4 is shown
    // at 0.4.
    m_sliderSensitivity->SetValue(ControlSystem::SharedInstance().SteerSensitivity() - 1);
    m_sliderQuality->SetValue(prefs::GetFloat("QualityLevel"));
}

void Options::ShowChoices() {
    const ui::View view = GetView();
    for (const auto& [name, key] :
         {std::pair("music", AudioManager::kMusicStatusKey), std::pair("sfx", AudioManager::kSfxStatusKey)}) {
        // Exactly one of the two buttons is visible, so a tap can only mean a switch to the other
        // state.
        const bool isOn = prefs::GetInt(key) != 0;
        view.Part(name).Item("on").SetVisible(isOn);
        view.Part(name).Item("off").SetVisible(!isOn);
    }
    // Any stored value other than 1 shows as tilt.
    const bool isTap = prefs::GetInt(kControlKey) == 1;
    view.Item("tap").SetSelected(isTap);
    view.Item("tilt").SetSelected(!isTap);
}

void Options::SetMusic(bool isOn) {
    PlayClick();
    // The preference must be written before ShowChoices, which reads it back to decide which
    // button to show.
    prefs::SetInt(AudioManager::kMusicStatusKey, isOn);
    ShowChoices();
    AudioManager::SetMusicVolume(isOn ? 1 : 0);
    reports::Log(eFlurryEvents::OptionsScreenAudio, "Music", isOn ? "ON" : "OFF");
}

// Works as SetMusic does, except for the click. The one at the top is requested at the old volume,
// so switching on needs another once the volume is up.
void Options::SetSfx(bool isOn) {
    PlayClick();
    prefs::SetInt(AudioManager::kSfxStatusKey, isOn);
    ShowChoices();
    AudioManager::SetSFXVolume(isOn ? 1 : 0);
    if (isOn) PlayClick();  // the first one was silent
    reports::Log(eFlurryEvents::OptionsScreenAudio, "SFX", isOn ? "ON" : "OFF");
}

// Only the preference is written here; no running control scheme is told of the change.
void Options::SetControl(bool isTap) {
    PlayClick();
    prefs::SetInt(kControlKey, isTap);
    ShowChoices();
    reports::Log(eFlurryEvents::OptionsScreenControls, "Controls", isTap ? "Tap" : "Tilt");
}

void Options::SaveSliderValues() {
    if (CurrentState() == eMenuPageState::MPS_DISABLED) return;  // the sliders were never filled
    // The sensitivity is stored unrounded and rounded only for the report, while the quality is
    // rounded before it is applied. A sensitivity slider at 0.37 stores 1.37 and reports 1.4.
    const float sensitivity = m_sliderSensitivity->Value() + 1;
    const float quality = ToTenths(m_sliderQuality->Value());
    ControlSystem::SharedInstance().SetSteerSensitivity(sensitivity);
    Qualitysettings::SetQualtiySettings(quality);
    reports::Log("Options Screen: Sensitivity", "Sensitivity", text::ToString(ToTenths(sensitivity)));
    reports::Log("Options Screen: Quality", "Quality", text::ToString(quality));
}

void Options::OnClickAbout() {
    // Saving comes before GoTo because SaveSliderValues does nothing once the page is disabled.
    SaveSliderValues();
    GoTo(MS_ABOUT_PAGE);
}

void Options::OnClickCredit() {
    SaveSliderValues();
    GoTo(MS_CREDIT_PAGE);
}

void Options::OnClickSupport() {
    PlayClick();
    const native::DeviceInfo device = native::Device();
    const std::string subject = std::string("Android: Talk To Us ") + kGameName;
    const std::string body = text::Format(kSupportMailBody, kGameName, Loop::AppVersion(), device.operatingSystem,
                                          device.name, device.model);
    // Subject and body hold spaces, line breaks and colons, so both are encoded to survive as
    // parts of one URL.
    native::OpenUrl("mailto:" + storage::settings::Text("links.supportMail") + "?subject=" + codec::UrlEncode(subject) +
                    "&body=" + codec::UrlEncode(body));
    FlurryInterface::SharedInstance().LogEvent(eFlurryEvents::OptionsScreenTaponSupport,
                                               FlurryKeys::cEventName_OptionsScreenTaponSupport);
}

void Options::OnBackButtonClick() {
    SaveSliderValues();
    GoTo(MS_MAIN_MENU);
    home::ShowLater(*this, 1);
}

}  // namespace wb::game
