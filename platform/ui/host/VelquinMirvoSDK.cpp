/*
 * Hosts the platform's screens inside the game and joins them to the client, the sound player and
 * the event and notification routers. The first call of Instance creates the client's manager and
 * the screen template, and the component in that template registers itself in OnCreated.
 * Initialize must follow before screens can show localized text, since it sets up the client, the
 * UI settings, the fonts and the text provider. After that, screens open through Display, which
 * keeps a count per screen type and raises an event, and close through the stack.
 */
#include "platform/ui/host/VelquinMirvoSDK.h"

#include "engine/core/Fields.h"
#include "engine/ui/Theme.h"
#include "platform/client/core/config/ConfigClient.h"
#include "platform/client/core/config/UserPreference.h"
#include "platform/client/features/engagement/OrvistanEvents.h"
#include "platform/device/AndroidPlatformUtilities.h"
#include "platform/ui/host/MirvoSdkHud.h"
#include "platform/ui/host/RoomClients.h"
#include "platform/ui/host/Sounds.h"
#include "platform/ui/host/Texts.h"
#include "platform/ui/stack/UserInterfaceSystem.h"

namespace wb::platform {
namespace {

// Filled by OnCreated and not by Instance, which only tests and dereferences it.
Handle<VelquinMirvoSDK> mManager;

// By name, as screens are: the room clients come with the challenge screens, and a build without those has none.
template <class Interface>
Interface* AddRoomClient(Object& inHost, std::string_view inClassName) {
    // Gives null when no component was added or when it does not implement the interface, and the
    // setup's field then stays null.
    return dynamic_cast<Interface*>(inHost.AddNamed(inClassName));
}

}  // namespace

WB_REGISTER_COMPONENT(VelquinMirvoSDK);

UserInterfaceSystem& Stack() {
    return UserInterfaceSystem::Instance();
}

SDKAudioManager& Sounds() {
    return Host().AudioManager();
}

VelquinMirvoSDK& VelquinMirvoSDK::Instance() {
    if (!mManager) {
        // The client's own accessor finds it there from now on.
        static Handle<VelquinRallSDKManager> sSDKManager;
        FindOrCreate(sSDKManager, "VQGameMirvoSDK");
        // The template has to carry this component: its OnCreated sets mManager during this call,
        // and the return below dereferences it.
        Template("MirvoSDKUI").Instantiate();
    }
    return *mManager;
}

void VelquinMirvoSDK::Configure(Fields& field) {
    field("mSdkHud", mSdkHud);
    field("mAudioManger", mAudioManger);
}

// Needs a UserInterfaceSystem on this object or below it, as the result is used unchecked. The
// subscription is how the host learns that the last screen has closed.
void VelquinMirvoSDK::OnCreated() {
    mManager = this;
    Owner().KeepAcrossScenes();
    Owner().GetInChildren<UserInterfaceSystem>()->AllUIClosedEvent.Add(this, &VelquinMirvoSDK::SDKUIClosed);
}

// Parts that the caller has set are kept, and only empty ones are filled with components on the
// host's own object. The setup is moved into the client, so nothing may read inSetup after that.
void VelquinMirvoSDK::Initialize(ClientSetup inSetup) {
    if (!inSetup.mPlatformUtilities) inSetup.mPlatformUtilities = &AddPlatformUtilities(Owner());
    if (!inSetup.mPhotonChallenge)
        inSetup.mPhotonChallenge = AddRoomClient<IPhotonChallenge>(Owner(), "ChallengeLobbyCreation");
    if (!inSetup.mSynchronousPhotonChallenge) {
        inSetup.mSynchronousPhotonChallenge =
            AddRoomClient<ISynchronousPhotonChallenge>(Owner(), "SynchronousChallengeLobbyCreation");
    }
    mUISettings = VelquinMirvoUISettings::Load();
    SDK().Initialize(std::move(inSetup));
    mEventRouter.RegisterSDKEvents();
    mNotificationRouter.Subscribe();
    // Needs the settings loaded above for the font names and the initialized client for the
    // current language, so it cannot move up.
    UpdateFallbackFontAsset();
    ui::SetTextProvider(ui::Theme::Platform, GetLocalizedString);
}

void VelquinMirvoSDK::RegisterForMirvoSDKEvents(std::shared_ptr<IMirvoSDKEventObserver> inObserver) {
    mCurrentEventHandler.RegisterForMirvoSDKEvents(std::move(inObserver));
}

void VelquinMirvoSDK::UnRegisterFromMirvoSDKEvents(const IMirvoSDKEventObserver& inObserver) {
    mCurrentEventHandler.UnRegisterFromMirvoSDKEvents(inObserver);
}

// Returns whether the stack opened the screen. The event is raised only after it did, so observers
// do not hear of a refused screen.
bool VelquinMirvoSDK::Display(UserinterfaceType inType, const Payload& inData) {
    // Counted first, because the screen reads its own count as it opens.
    const int countBefore = GetNumberOfTimesUIDisplayed(inType);
    IncrementNumberOfTimesUIDisplayed(inType);
    if (!Stack().DisplayUI(inType, inData)) {
        // Writes back the number read at the start: a count of 3 becomes 4 while the screen opens
        // and is 3 again if the stack refuses.
        SDK().CurrentUserPreference().UpdateNumberOfTimesUIDisplayed(inType, countBefore);
        return false;
    }
    Events().OnUIDisplayed(inType);
    return true;
}

void VelquinMirvoSDK::DisplayUI(UserinterfaceType inType) {
    Display(inType, 0);
}

// The visit to the cash-in screen is reported only once Display has succeeded.
void VelquinMirvoSDK::DisplayUI(UserinterfaceType inType, const Payload& inData) {
    if (Display(inType, inData) && inType == UserinterfaceType::eAddCashUI) OrvistanEvents().OnVisitCashInScreen();
}

void VelquinMirvoSDK::DisplayNotifierUI(UserinterfaceNotifierType inType) {
    if (Stack().DisplayNotifierUI(inType)) Events().OnUINotiferDisplayed(inType);
}

void VelquinMirvoSDK::DisplayNotifierUI(UserinterfaceNotifierType inType, const Payload& inData) {
    Stack().DisplayNotifierUI(inType, inData);
}

void VelquinMirvoSDK::OnCloseNotifierUI() {
    Stack().OnCloseNotifier();
}

// The count is kept in the current user's preferences, so it is counted per user.
void VelquinMirvoSDK::IncrementNumberOfTimesUIDisplayed(UserinterfaceType inType) {
    SDK().CurrentUserPreference().UpdateNumberOfTimesUIDisplayed(inType, GetNumberOfTimesUIDisplayed(inType) + 1);
}

bool VelquinMirvoSDK::IsUIAlreadyOnDisplay(UserinterfaceType inUI) const {
    return Stack().CurrentUserInterfaceType() == inUI;
}

// Closes from the top until inUI is the current screen. If inUI is not open, every screen is
// closed, and the visibility test then ends the loop.
void VelquinMirvoSDK::CloseTillUI(UserinterfaceType inUI) {
    while (mUIisVisible && !IsUIAlreadyOnDisplay(inUI)) Stack().OnClose();
}

void VelquinMirvoSDK::CloseSDKUI() {
    CloseTillUI(UserinterfaceType::eNone);
}

void VelquinMirvoSDK::GetRallAppConfig(const std::string& inGameStoreVersion, std::optional<ConfigHashes> inHashes,
                                       Reply<AppConfigInfo> inCallback) {
    SDK().Config().GetRallAppConfig(inGameStoreVersion, std::move(inHashes), std::move(inCallback));
}

void VelquinMirvoSDK::PlaySFX(SDKAudioClipType inType, float inDelay, bool inLoop, float inVolume, float inPitch) {
    AudioManager().PlaySFX(inType, inDelay, inLoop, inVolume, inPitch);
}

void VelquinMirvoSDK::PlayOverridableSFX(SDKAudioClipType inType, float inDelay, bool inLoop) {
    AudioManager().PlayOverridableSFX(inType, inDelay, inLoop);
}

void VelquinMirvoSDK::PlayMusic(SDKAudioClipType inType, bool inLoop) {
    AudioManager().PlayMusic(inType, inLoop);
}

void VelquinMirvoSDK::StopMusic() {
    AudioManager().StopMusic();
}

void VelquinMirvoSDK::StopSFX(SDKAudioClipType inType) {
    AudioManager().StopSFX(inType);
}

void VelquinMirvoSDK::MuteMusic() {
    AudioManager().MuteMusic();
}

void VelquinMirvoSDK::UnmuteMusic() {
    AudioManager().UnmuteMusic();
}

void VelquinMirvoSDK::MuteSFX() {
    AudioManager().MuteSFX();
}

void VelquinMirvoSDK::UnmuteSFX() {
    AudioManager().UnmuteSFX();
}

void VelquinMirvoSDK::ChangeCurrentLanguage(const std::string& inLan) {
    // A copy, because the client's own string may change in the next call and the comparison below
    // needs the old value.
    const std::string before = SDK().CurrentLanguage();
    SDK().Config().ChangeCurrentLanguage(inLan);
    // Runs before the early return, so choosing the language already in use still sets the
    // dilation, which Initialize does not do.
    setFontDilationForLanguage(inLan);
    if (SDK().CurrentLanguage() == before) return;
    // The fonts go first, so that the refreshed texts are drawn with the new language's fallbacks.
    UpdateFallbackFontAsset();
    ui::RefreshTexts(ui::Theme::Platform);
}

void VelquinMirvoSDK::UpdateFallbackFontAsset() {
    const std::string& language = SDK().CurrentLanguage();
    std::vector<std::string> families{mUISettings.GetBlackFontLocaionForLanguage(language),
                                      mUISettings.GetMediumFontLocaionForLanguage(language),
                                      mUISettings.GetThinFontLocaionForLanguage(language)};
    // Runs before the merge below, because an entry dropped here may stand between two equal
    // names, and std::unique merges neighbours only. Black A, Medium A, Thin B gives A, B; but A,
    // B, A stays as it is.
    std::erase(families, "");
    families.erase(std::unique(families.begin(), families.end()), families.end());
    ui::SetFallbackFonts(families);
}

// A language other than these two keeps the dilation that was set last.
void VelquinMirvoSDK::setFontDilationForLanguage(const std::string& inLangName) {
    if (inLangName == "hi") ui::SetTextDilation(ui::Theme::Platform, 0);
    if (inLangName == "en") ui::SetTextDilation(ui::Theme::Platform, 0.5f);
}

Vec2 VelquinMirvoSDK::MainSDKRect() const {
    return ui::CanvasSize(ui::Theme::Platform);
}

}  // namespace wb::platform
