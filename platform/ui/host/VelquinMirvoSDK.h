#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/ui/Window.h"
#include "platform/client/VelquinRallSDKManager.h"
#include "platform/client/core/SDKAudioManager.h"
#include "platform/client/core/config/AppConfig.h"
#include "platform/client/core/request/Reply.h"
#include "platform/client/features/GamePlayInfo.h"
#include "platform/ui/events/VelquinMirvoSDKEventHandler.h"
#include "platform/ui/host/EventRouter.h"
#include "platform/ui/host/HostServices.h"
#include "platform/ui/host/NotificationRouter.h"
#include "platform/ui/host/VelquinMirvoUISettings.h"
#include "platform/ui/stack/Payload.h"

namespace wb::platform {

class MirvoSdkHud;
class UserInterfaceSystem;

/// A contest race as the game hands it back.
struct RaceResult {
    std::int64_t inScore = 0;
    std::int64_t inLevelNo = 0;
    double inTimeTaken = 0;  // seconds
    ScorePoints inPlayPattern;
    std::int64_t inGameStartTimestamp = 0;
    std::int64_t inGameEndTimestamp = 0;
    std::int64_t inBotOpponentScore = 0;
    bool inPlayerAborted = false;
};

/// The platform's host inside the game: the one facade through which the game opens the platform and gets control
/// back, and through which screens open each other. It lives for the whole run.
class VelquinMirvoSDK : public Component, public HostEvents, public HostServices {
public:
    using SDKStartGameEvent = Event<int>;
    using SDKUIEvent = Event<>;
    using StartAnswer = std::function<void(RequestStatus)>;

    /// Made, with the platform client, on first use.
    static VelquinMirvoSDK& Instance();
    static VelquinRallSDKManager& SDK() { return VelquinRallSDKManager::Instance(); }

    /// Once, before anything else uses the platform. The device layer and the room clients that the set-up leaves out
    /// are those on the host's own object.
    void Initialize(ClientSetup inSetup);
    void Configure(Fields& field) override;

    IVelquinMirvoSDKEventHandler& EventHandler() { return mCurrentEventHandler; }
    IVelquinRALLSDKOrvistanEvents& OrvistanEvents() const { return SDK().OrvistanEvents(); }
    void RegisterForMirvoSDKEvents(std::shared_ptr<IMirvoSDKEventObserver> inObserver);
    void UnRegisterFromMirvoSDKEvents(const IMirvoSDKEventObserver& inObserver);
    const VelquinMirvoUISettings& MirvoUISettings() const { return mUISettings; }
    SDKAudioManager& AudioManager() const { return *mAudioManger; }

    // The platform's sounds, passed to its sound player as they come.
    void PlaySFX(SDKAudioClipType inType, float inDelay = 0, bool inLoop = false, float inVolume = 0.5f,
                 float inPitch = 1);
    void PlayOverridableSFX(SDKAudioClipType inType, float inDelay = 0, bool inLoop = false);
    void PlayMusic(SDKAudioClipType inType, bool inLoop);
    void StopMusic();
    void StopSFX(SDKAudioClipType inType);
    void MuteMusic();
    void UnmuteMusic();
    void MuteSFX();
    void UnmuteSFX();

    // From the game to the platform.

    /// Shows the main menu, or the registration screen when nobody is signed in.
    void Open();
    /// The same, and then `inThen` over what it shows.
    void Open(std::function<void()> inThen);

    /// Shows the result of the active tournament or challenge, which submits it. Without either it is dropped.
    void SubmitScore(const RaceResult& inResult);
    void CloseSDKUI();
    /// Whether a newer store version is on offer; no hashes leave "hashes" out of the request.
    void GetRallAppConfig(const std::string& inGameStoreVersion, std::optional<ConfigHashes> inHashes,
                          Reply<AppConfigInfo> inCallback);
    bool IsSDKUIVisible() const { return mUIisVisible; }
    void SetSDKVisibleStatus(bool inVisible) { mUIisVisible = inVisible; }

    // From the platform to the game.

    /// A race with this pattern is to start now. The screens close right after.
    SDKStartGameEvent OnStartGameEvent;
    SDKUIEvent OnSDKOverlayClosed;

    // For the screens.

    /// Opens a screen, counted and reported.
    void DisplayUI(UserinterfaceType inType);
    void DisplayUI(UserinterfaceType inType, const Payload& inData);
    void DisplayNotifierUI(UserinterfaceNotifierType inType);
    void DisplayNotifierUI(UserinterfaceNotifierType inType, const Payload& inData);
    void OnCloseNotifierUI();
    void IncrementNumberOfTimesUIDisplayed(UserinterfaceType inType);

    /// Only the top screen counts.
    bool IsUIAlreadyOnDisplay(UserinterfaceType inUI) const;

    /// Closes them all when there is no such screen.
    void CloseTillUI(UserinterfaceType inUI);
    void CloseTillMainMenu() { CloseTillUI(UserinterfaceType::eMainMenu); }

    /// Checks the session and starts the race. The callback is answered once: `eSuccess`, on which the screen leaves
    /// the platform; `eSuspended` while another start is under way; else `eFailed`.
    void StartGameEvent(StartAnswer inCallback);
    void StartChallengeGameEvent(StartAnswer inCallback);

    /// Fails the start that is under way, so that its session check starts no race whenever it may still succeed.
    void AbandonStartGame();

    /// The no-network dialog's cancel.
    void OnNetworkConnectionCancelled();

    /// Null when there is none.
    const TournamentBasicDetails* ActiveTournament() const;
    const ChallengeInfo* ActiveChallenge() const;
    void SetActiveTournament(const TournamentBasicDetails* inTournament);
    void SetActiveChallenge(const ChallengeInfo* inChallenge, int inChallengePatternId = 0,
                            const std::string& inOpponentId = {});
    bool ActiveTournamentExpired() const;
    int CurrentPatternId() const;
    bool IsInTournamentMode() const;
    bool IsInChallengeMode() const;
    bool IsLoggedIn() const { return SDK().IsLoggedIn(); }

    /// The room clients of the challenge screens (RoomClients.h), and the version under which their players meet.
    IPhotonChallenge& PhotonChallenge() const;
    ISynchronousPhotonChallenge& SynchronousPhotonChallenge() const;
    std::string_view GameVersionForPhotonSyncGamePlay() const;

    void ChangeCurrentLanguage(const std::string& inLan);

    /// The size of the platform's canvas, which is always upright.
    Vec2 MainSDKRect() const;

    /// Set by the challenge screens while they launch a race, which holds notifications back.
    bool mIsGameLoadingProgress = false;

private:
    void OnCreated() override;
    void SDKUIClosed();

    /// Takes the screen over from the game and, once it has turned upright, calls `inShow`.
    Routine TakeOver(std::function<void()> inShow);
    void ShowSdkHud();
    void ShowResult(UserinterfaceType inType, Payload inData);
    bool Display(UserinterfaceType inType, const Payload& inData);

    void StartGame(StartAnswer inCallback, std::function<int()> inAnnounce);
    void ReportTournamentPlay();
    void ReportChallengePlay();
    void ReportLastPlayedTournament();

    void UpdateFallbackFontAsset();
    void setFontDilationForLanguage(const std::string& inLangName);

    Handle<MirvoSdkHud> mSdkHud;
    Handle<SDKAudioManager> mAudioManger;
    VelquinMirvoUISettings mUISettings;
    VelquinMirvoSDKEventHandler mCurrentEventHandler;
    EventRouter mEventRouter;
    NotificationRouter mNotificationRouter;
    ui::Orientation mGameScreenOrientation = ui::Orientation::LandscapeLeft;
    bool mUIisVisible = false;
    bool mIsResultOnItsWay = false;

    struct PendingStart : Tracked {
        StartAnswer mCallback;
    };
    std::unique_ptr<PendingStart> mStaringGame;
};

/// Shorthands for the screens.
inline VelquinMirvoSDK& Host() {
    return VelquinMirvoSDK::Instance();
}
inline VelquinRallSDKManager& SDK() {
    return VelquinMirvoSDK::SDK();
}
inline IVelquinMirvoSDKEventHandler& Events() {
    return Host().EventHandler();
}
UserInterfaceSystem& Stack();

}  // namespace wb::platform
