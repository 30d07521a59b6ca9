/*
 * Maps a share between 0 and 1 to an engine quality level and remembers it in the preferences. If
 * no scene name was set when the component was created, OnStart either reapplies the stored share
 * or has ChooseForDevice go by memory, model name and the engine's default level.
 */
#include "game/race/effects/Qualitysettings.h"

#include "engine/log/Log.h"
#include "engine/native/Device.h"
#include "engine/render/Graphics.h"
#include "engine/storage/Preferences.h"
#include "game/shell/SceneLoader.h"

namespace wb::game {
namespace {

namespace prefs = storage::prefs;

constexpr const char* kIsChosenKey = "User_Quality_settings";
constexpr const char* kShareKey = "QualityLevel";
constexpr float kSharePerLevel = 0.25f;
constexpr int kLittleMemoryMegabytes = 512;

struct SlowDevice {
    const char* modelWords[2];
    const char* notice;
};

constexpr SlowDevice kSlowDevices[] = {
    {{"MB526", "motorola"}, "Device is >>> motorola defy"},
    {{"P300", "Funbook"}, "Device is >>>> funbook"},
};

void LowerQualityOnSlowDevice(const std::string& model) {
    log::Info("Device is >>{}", model);
    for (const SlowDevice& device : kSlowDevices) {
        // Both words have to occur somewhere in the model name; one alone is no match.
        if (!std::ranges::all_of(device.modelWords, [&](auto word) { return model.find(word) != model.npos; }))
            continue;
        log::Info("{}", device.notice);
        render::SetQualityLevel(render::kLowestQuality, /*applyExpensiveChanges*/ true);
        prefs::SetFloat(kShareKey, 0);
    }
    prefs::Save();
}

void ChooseForDevice() {
    // Read before the calls below, since they may change the level.
    const int defaultLevel = render::QualityLevel();
    const native::DeviceInfo device = native::Device();
    const render::GraphicsFacts graphics = render::GraphicsDevice();
    log::Info(
        "graphicsMemorySize ={}systemMemorySize ={}graphicsShaderLevel = {}deviceModel ={}graphicsDeviceVersion ={}",
        graphics.memoryMegabytes, device.memoryMegabytes, graphics.shaderLevel, device.model, graphics.deviceVersion);
    if (device.memoryMegabytes <= kLittleMemoryMegabytes) Qualitysettings::SetQualtiySettings(0.75f);
    LowerQualityOnSlowDevice(device.model);
    // Turns a level into the upper end of its band: level 1 gives 0.5, which SetQualtiySettings
    // maps back to level 1.
    if (defaultLevel > render::kLowestQuality) Qualitysettings::SetQualtiySettings((defaultLevel + 1) * kSharePerLevel);
    log::Info("QUALITY SETTINGS ------------------------------------- {}", defaultLevel);
}

}  // namespace

WB_REGISTER_COMPONENT(Qualitysettings);

void Qualitysettings::SetQualtiySettings(float value) {
    // Each band includes its upper end. In the two middle bands the stored value becomes 0.35 or
    // 0.7, which lies in the same band, so a restart arrives at the same level: 0.6 sets level 2,
    // is stored as 0.7 and sets level 2 again. Above 1 the level is left alone, yet the value is
    // stored.
    if (value <= 0.25f) {
        render::SetQualityLevel(0);
    } else if (value <= 0.5f) {
        render::SetQualityLevel(1);
        value = 0.35f;
    } else if (value <= 0.75f) {
        render::SetQualityLevel(2);
        value = 0.7f;
    } else if (value <= 1) {
        render::SetQualityLevel(3);
    }
    // From now on OnStart restores the share instead of choosing for the device.
    prefs::SetInt(kIsChosenKey, 1);
    prefs::SetFloat(kShareKey, value);
    prefs::Save();
}

void Qualitysettings::OnCreated() {
    m_canSetQuality = SceneLoader::LoadSceneName().empty();
}

void Qualitysettings::OnStart() {
    if (!m_canSetQuality) return;
    prefs::GetInt(kIsChosenKey) != 0 ? SetQualtiySettings(prefs::GetFloat(kShareKey)) : ChooseForDevice();
}

}  // namespace wb::game
