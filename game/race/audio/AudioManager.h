#pragma once

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "game/race/audio/AudioLibrary.h"

namespace wb::game {

class AudioSourceComponent;
class AudioUtility;
struct AudioManagerSettings;

/// A scene's sounds by name, and its background music. Scenes get theirs from the templates "Prefabs/Audio/MenuAudio"
/// and "Prefabs/Audio/RaceAudio". The static operations go to the scene's manager and are safe without one:
///     AudioManager::PlaySFX(AudioLibrary::c_Button);
class AudioManager : public Component {
public:
    enum class eScene { Invalid, Menu, Game, Result, PlayerLoose };

    /// Preferences: 1 is on, 0 is off.
    static constexpr std::string_view kMusicStatusKey = "MUSICSTATUS";
    static constexpr std::string_view kSfxStatusKey = "SFXSTATUS";

    AudioManager();
    ~AudioManager() override;
    void Configure(Fields& field) override;

    /// Empty while the scene has no manager.
    static Handle<AudioManager> SharedInstance();

    /// Restarts the first source of that name, unless it is held. An unknown name plays nothing.
    static void PlaySFX(std::string_view SoundName);
    static void PlayMusic(std::string_view SoundName);

    /// The same from a place in the world, held or not.
    static void PlaySFX(std::string_view SoundName, std::optional<Vec3> position);
    static void PlayMusic(std::string_view SoundName, std::optional<Vec3> position);

    /// The master volumes; 0 without a manager.
    static float MusicVolume();
    static float SFXVolume();
    static void SetMusicVolume(float volume);
    static void SetSFXVolume(float volume);

    static void SetMasterVolume(float value);
    static void MuteAudioListener(bool pause);

    eScene CurrentScene() const { return m_CurrentScene; }
    void SetCurrentScene(eScene scene) { m_CurrentScene = scene; }

    /// Brings the race music back after a restart.
    void Reset();

    void RegisterAudioSource(AudioSourceComponent& audioSource);
    void UnRegisterAudioSource(AudioSourceComponent& audioSource);
    void UpdateAllMusicSources();
    void UpdateAllSFXSources();
    void MuteAllMusicSources(bool muteStatus);
    void StopAllMusicSources();
    void StopAllSFXSources();

    /// `from`, which must be playing, swells; `to` is started, fades and stops. Without `from`, the background music.
    void FadeInFadeOutAudio(AudioSourceComponent& from, AudioSourceComponent& to);
    void FadeInFadeOutAudio(AudioSourceComponent& to);

private:
    using Sources = std::vector<Handle<AudioSourceComponent>>;

    void OnCreated() override;
    void OnEnabled() override;
    void OnStart() override;
    void OnFrame() override;
    void OnDisabled() override;

    void OnPlayerDead() { m_CurrentScene = eScene::PlayerLoose; }
    void StartRaceMusic();
    void ChangeMusicOnce(Handle<AudioSourceComponent>& remembered, std::string_view name);
    void FadeOut(AudioSourceComponent& source);

    std::unique_ptr<AudioManagerSettings> m_AudioSettings;
    Sources m_MusicSources;
    Sources m_SFXSources;
    Handle<AudioUtility> m_AudioUtility;
    eScene m_CurrentScene = eScene::Menu;
    Handle<AudioSourceComponent> m_CurrentPlayingBGSource;
    Handle<AudioSourceComponent> m_gameSceneMusicHigh;
    Handle<AudioSourceComponent> m_resultSceneMusic;
    Handle<AudioSourceComponent> m_playerLooseMusic;
};

}  // namespace wb::game
