/*
 * Finds a scene's sounds by name and changes the background music with the scene state. Sources
 * add themselves to a music or an effects list and get their master volume there; the static play
 * and volume operations reach the lists through one shared handle. OnCreated publishes the manager
 * and loads the volumes, OnStart prepares the fade curves, and OnFrame starts the music that
 * m_CurrentScene asks for. The remembered handles keep a music from being started again in the
 * next frame, and Reset clears them for a new run.
 */
#include "game/race/audio/AudioManager.h"

#include "engine/audio/Audio.h"
#include "engine/core/Time.h"
#include "engine/storage/Preferences.h"
#include "game/race/audio/AudioManagerSettings.h"
#include "game/race/audio/AudioSourceComponent.h"
#include "game/race/audio/AudioUtility.h"
#include "game/race/session/GameController.h"

namespace wb::game {
namespace {

constexpr std::string_view kFirstTimeLoadingKey = "FirstTimeLoading";
constexpr float kRaceMusicTimeScale = 0.8f;  // the race music waits until time runs faster than this

Handle<AudioManager> sSharedInstance;

using SourceList = std::vector<Handle<AudioSourceComponent>>;

// Searches in the order of registering, so of two sources with the same name the later one is not
// reached. Null means that no source has the name.
AudioSourceComponent* Find(const SourceList& sources, std::string_view name) {
    for (AudioSourceComponent* source : sources) {
        if (source && source->SourceName() == name) return source;
    }
    return nullptr;
}

// Args is deduced from the method and from the arguments, so an argument must have the parameter's
// exact type: an int for UpdateVolume's float does not compile.
template <class... Args>
void ForEach(const SourceList& sources, void (AudioSourceComponent::*method)(Args...), Args... args) {
    for (AudioSourceComponent* source : sources) {
        if (source) (source->*method)(args...);
    }
}

// Clearing the handle is what allows that music to start again, since OnFrame and ChangeMusicOnce
// take a set handle as already started.
void StopAndForget(Handle<AudioSourceComponent>& source) {
    if (source) source->StopAudio();
    source = nullptr;
}

}  // namespace

WB_REGISTER_COMPONENT(AudioManager);

AudioManager::AudioManager() : m_AudioSettings(std::make_unique<AudioManagerSettings>()) {}

// Defined here, where AudioManagerSettings is complete; with just the forward declaration of the
// header, the unique_ptr could not delete it.
AudioManager::~AudioManager() = default;

void AudioManager::Configure(Fields& field) {
    field("m_AudioSettings", *m_AudioSettings);
    // The names stand in the order of eScene, so a new state goes into both lists at the same
    // place.
    field("m_CurrentScene", m_CurrentScene, {"Invalid", "Menu", "Game", "Result", "PlayerLoose"});
}

Handle<AudioManager> AudioManager::SharedInstance() {
    return sSharedInstance;
}

void AudioManager::PlaySFX(std::string_view SoundName) {
    if (!sSharedInstance) return;
    if (auto* source = Find(sSharedInstance->m_SFXSources, SoundName)) source->PlayAudio();
}

// Leaves m_CurrentPlayingBGSource alone, so starting music here does not make it the background
// that ChangeMusicOnce stops.
void AudioManager::PlayMusic(std::string_view SoundName) {
    if (!sSharedInstance) return;
    if (auto* source = Find(sSharedInstance->m_MusicSources, SoundName)) source->PlayAudio();
}

void AudioManager::PlaySFX(std::string_view SoundName, std::optional<Vec3> position) {
    if (!sSharedInstance) return;
    if (auto* source = Find(sSharedInstance->m_SFXSources, SoundName)) source->PlayAudio(position);
}

void AudioManager::PlayMusic(std::string_view SoundName, std::optional<Vec3> position) {
    if (!sSharedInstance) return;
    if (auto* source = Find(sSharedInstance->m_MusicSources, SoundName)) source->PlayAudio(position);
}

float AudioManager::MusicVolume() {
    return sSharedInstance ? sSharedInstance->m_AudioSettings->m_MusicVolume : 0;
}

float AudioManager::SFXVolume() {
    return sSharedInstance ? sSharedInstance->m_AudioSettings->m_SoundEffectsVolume : 0;
}

// The value is stored first, as UpdateAllMusicSources reads it from the settings. A source with an
// own volume of 0.5 goes to 0.4 at a master volume of 0.8.
void AudioManager::SetMusicVolume(float volume) {
    if (!sSharedInstance) return;
    sSharedInstance->m_AudioSettings->m_MusicVolume = volume;
    sSharedInstance->UpdateAllMusicSources();
}

void AudioManager::SetSFXVolume(float volume) {
    if (!sSharedInstance) return;
    sSharedInstance->m_AudioSettings->m_SoundEffectsVolume = volume;
    sSharedInstance->UpdateAllSFXSources();
}

// Acts on the listener, not on the settings, so it needs no manager and leaves MusicVolume and
// SFXVolume as they are.
void AudioManager::SetMasterVolume(float value) {
    audio::Listener::SetVolume(value);
}

void AudioManager::MuteAudioListener(bool pause) {
    audio::Listener::SetPaused(pause);
}

// A Result scene becomes Game here, but PlayerLoose stays, so after a lost race the race music
// also needs SetCurrentScene with Game. Unlike OnFrame, this does not wait for the time scale.
void AudioManager::Reset() {
    StopAndForget(m_playerLooseMusic);
    StopAndForget(m_gameSceneMusicHigh);
    if (m_CurrentScene == eScene::Result) {
        StopAndForget(m_resultSceneMusic);
        m_CurrentScene = eScene::Game;
    }
    if (m_CurrentScene == eScene::Game) StartRaceMusic();
}

// Meant to be called once for a source: Initialize takes the present volume as the source's own,
// and a second call would take the scaled one. A source that joins late still gets the current
// master volume.
void AudioManager::RegisterAudioSource(AudioSourceComponent& audioSource) {
    if (audioSource.SourceType() == AudioSourceComponent::eAudiotype::Music) {
        m_MusicSources.emplace_back(audioSource);
        audioSource.Initialize(m_AudioSettings->m_MusicVolume);
    } else {
        m_SFXSources.emplace_back(audioSource);
        audioSource.Initialize(m_AudioSettings->m_SoundEffectsVolume);
    }
}

void AudioManager::UnRegisterAudioSource(AudioSourceComponent& audioSource) {
    const bool isMusic = audioSource.SourceType() == AudioSourceComponent::eAudiotype::Music;
    std::erase_if(isMusic ? m_MusicSources : m_SFXSources,
                  [&](const auto& each) { return each.Get() == &audioSource; });
}

void AudioManager::UpdateAllMusicSources() {
    ForEach(m_MusicSources, &AudioSourceComponent::UpdateVolume, m_AudioSettings->m_MusicVolume);
}

void AudioManager::UpdateAllSFXSources() {
    ForEach(m_SFXSources, &AudioSourceComponent::UpdateVolume, m_AudioSettings->m_SoundEffectsVolume);
}

void AudioManager::MuteAllMusicSources(bool muteStatus) {
    ForEach(m_MusicSources, &AudioSourceComponent::MuteAudio, muteStatus);
}

void AudioManager::StopAllMusicSources() {
    ForEach(m_MusicSources, &AudioSourceComponent::StopAudio);
}

void AudioManager::StopAllSFXSources() {
    ForEach(m_SFXSources, &AudioSourceComponent::StopAudio);
}

// Needs OnStart to have run, since m_AudioUtility is set there. The two routines run side by side,
// and m_CurrentPlayingBGSource stays as it was.
void AudioManager::FadeInFadeOutAudio(AudioSourceComponent& from, AudioSourceComponent& to) {
    m_AudioUtility->StartRoutine(AudioUtility::FadeInAudioRoutine(m_AudioSettings->m_MusicFadeInCurve, from));
    FadeOut(to);
}

void AudioManager::FadeInFadeOutAudio(AudioSourceComponent& to) {
    if (m_CurrentPlayingBGSource) return FadeInFadeOutAudio(*m_CurrentPlayingBGSource, to);
    FadeOut(to);
}

void AudioManager::OnCreated() {
    namespace prefs = storage::prefs;
    // Comes first, because the two volume setters below return at once while this handle is empty.
    sSharedInstance = this;
    // The first run writes both switches as on. The key then holds 1, so a switch that is later
    // stored as 0 stays off at the next start.
    if (prefs::GetInt(kFirstTimeLoadingKey) == 0) {
        prefs::SetInt(kMusicStatusKey, 1);
        prefs::SetInt(kSfxStatusKey, 1);
        prefs::SetInt(kFirstTimeLoadingKey, 1);
    }
    // The switch serves as the volume: 1 is full and 0 is silent.
    SetMusicVolume(static_cast<float>(prefs::GetInt(kMusicStatusKey)));
    SetSFXVolume(static_cast<float>(prefs::GetInt(kSfxStatusKey)));
}

void AudioManager::OnEnabled() {
    GameController::OnPlayerDead.Add(this, &AudioManager::OnPlayerDead);
}

// The curves are cut to the volume that OnCreated loaded, so with the music off the fade-in ends
// at 0.
void AudioManager::OnStart() {
    m_AudioUtility = Owner().GetOrAdd<AudioUtility>();
    AudioUtility::SetFadeInCurve(m_AudioSettings->m_MusicVolume, m_AudioSettings->m_MusicFadeInCurve);
    AudioUtility::SetFadeOutCurve(m_AudioSettings->m_MusicVolume, m_AudioSettings->m_MusicFadeOutCurve);
}

void AudioManager::OnFrame() {
    if (m_CurrentScene == eScene::PlayerLoose) {
        ChangeMusicOnce(m_playerLooseMusic, AudioLibrary::c_Bg_PlayerLoose);
    } else if (m_CurrentScene == eScene::Result) {
        ChangeMusicOnce(m_resultSceneMusic, AudioLibrary::c_MenuBg_Music);
    } else if (m_CurrentScene == eScene::Game) {
        // Set again in every frame of the race, so the music goes silent with a pause and comes
        // back after it without being started anew.
        MuteAllMusicSources(GameController::IsRacePaused());
        // A scale of exactly 0.8 still waits. If the scene has no such music, the handle stays
        // empty and the next frame searches again.
        if (Time::Scale() > kRaceMusicTimeScale && !m_gameSceneMusicHigh) StartRaceMusic();
    }
}

void AudioManager::OnDisabled() {
    GameController::OnPlayerDead.Remove(this, &AudioManager::OnPlayerDead);
}

void AudioManager::StartRaceMusic() {
    m_gameSceneMusicHigh = Find(m_MusicSources, AudioLibrary::c_Bg_Music_High);
    if (!m_gameSceneMusicHigh) return;
    // Lets ChangeMusicOnce know what to stop when the scene state changes.
    m_CurrentPlayingBGSource = m_gameSceneMusicHigh;
    m_gameSceneMusicHigh->PlayAudio();
}

// Called in every frame of a scene state, but it acts only while the handle for that state is
// empty.
void AudioManager::ChangeMusicOnce(Handle<AudioSourceComponent>& remembered, std::string_view name) {
    if (remembered) return;
    if (m_CurrentPlayingBGSource) m_CurrentPlayingBGSource->StopAudio();
    // A race left during a pause has its music muted by OnFrame, and the new music would be silent
    // as well.
    MuteAllMusicSources(false);
    // Without that music the stopped one stays the background, and the next frame tries again.
    remembered = Find(m_MusicSources, name);
    if (!remembered) return;
    m_CurrentPlayingBGSource = remembered;
    // The overload with a position plays even a held source; nullopt leaves the object where it
    // is.
    remembered->PlayAudio(std::nullopt);
}

void AudioManager::FadeOut(AudioSourceComponent& source) {
    m_AudioUtility->StartRoutine(AudioUtility::FadeOutAudioRoutine(m_AudioSettings->m_MusicFadeOutCurve, source));
}

}  // namespace wb::game
