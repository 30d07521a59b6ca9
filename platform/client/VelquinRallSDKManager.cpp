/*
 * Assembles the platform client and drives it through start-up, frames, and moves to the
 * background and back. The work itself lies in the families: the manager builds them once in a
 * fixed order, then raises named steps to which they can attach through On. Requests wait in the
 * queue until the device layer reports ready, and mIsInitialized is the gate for that. The
 * remaining methods forward common questions to the family that holds the answer.
 */
#include "platform/client/VelquinRallSDKManager.h"

#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/log/Log.h"
#include "platform/client/core/ServerClock.h"
#include "platform/client/core/account/BalanceClient.h"
#include "platform/client/core/account/KYCClient.h"
#include "platform/client/core/account/LoginClient.h"
#include "platform/client/core/account/ProfileClient.h"
#include "platform/client/core/account/SessionClient.h"
#include "platform/client/core/config/ConfigClient.h"
#include "platform/client/core/request/IntervalLimits.h"
#include "platform/client/core/request/RequestQueue.h"
#include "platform/client/core/request/Transport.h"
#include "platform/client/core/storage/LocalFileStore.h"
#include "platform/client/features/ContestClient.h"
#include "platform/client/features/challenges/ChallengeTemplateStore.h"
#include "platform/client/features/challenges/ChallengesClient.h"
#include "platform/client/features/engagement/CampaignsClient.h"
#include "platform/client/features/engagement/EngagementClient.h"
#include "platform/client/features/games/GamesClient.h"
#include "platform/client/features/notifications/NotificationsClient.h"
#include "platform/client/features/social/ChatClient.h"
#include "platform/client/features/social/ContactsClient.h"
#include "platform/client/features/social/FriendsClient.h"
#include "platform/client/features/social/OnlineStatusClient.h"
#include "platform/client/features/social/PersonalChatClient.h"
#include "platform/client/features/social/PlayersClient.h"
#include "platform/client/features/tournaments/TournamentStore.h"
#include "platform/client/features/tournaments/TournamentsClient.h"
#include "platform/client/features/wallet/CashInClient.h"
#include "platform/client/features/wallet/CouponClient.h"
#include "platform/client/features/wallet/ReferralClient.h"
#include "platform/client/features/wallet/WalletClient.h"
#include "platform/client/images/ImageDownloader.h"
#include "platform/device/IPlatformUtilities.h"

namespace wb::platform {

using enum ClientStep;

VelquinRallSDKManager& VelquinRallSDKManager::Instance() {
    static Handle<VelquinRallSDKManager> sInstance;
    return FindOrCreate(sInstance, "VelquinRallSDKManager");
}

// A family's constructor may use those built before it. Steps and reply hooks run in this order too.
void VelquinRallSDKManager::OnCreated() {
    Owner().KeepAcrossScenes();

    // The queue has to come first: ClientFamily's constructor calls Queue() to bind its reference,
    // and a slot that has not been built yet holds a null pointer.
    Queue.Build(*this);
    Intervals.Build(*this);
    Network.Build(*this);
    Files.Build(*this);
    Images.Build(*this);
    Session.Build(*this);
    Clock.Build(*this);
    Config.Build(*this);
    Login.Build(*this);
    Profile.Build(*this);
    KYC.Build(*this);
    Balance.Build(*this);
    Games.Build(*this);
    Contest.Build(*this);
    TournamentLists.Build(*this);
    Tournaments.Build(*this);
    ChallengeTemplates.Build(*this);
    Challenges.Build(*this);
    Notifications.Build(*this);
    Wallet.Build(*this);
    CashIn.Build(*this);
    Coupons.Build(*this);
    Referrals.Build(*this);
    Friends.Build(*this);
    Contacts.Build(*this);
    Players.Build(*this);
    OnlineStatus.Build(*this);
    Chat.Build(*this);
    PersonalChat.Build(*this);
    Campaigns.Build(*this);
    Engagement.Build(*this);
}

void VelquinRallSDKManager::Initialize(ClientSetup inSetup) {
    mSetup = std::move(inSetup);
    mTransportSettings.SetDebugEnable(mSetup.mServerType != OrvistanServer::eLive);
    if (!mSetup.mPushNotificationReceiver) log::Info("Receiver is NULL");
    // Local files are loaded before the request steps below are raised, so those steps can draw on
    // what was stored.
    Run({eInitialize, eLoadFiles});

    // The answer may arrive after this method has returned. Until it sets mIsInitialized to true,
    // OnFrame does not serve the queue, so requests queued by the steps below stay there. The
    // token refresh is raised from the callback because it has to wait for the device layer.
    PlatformUtilities().GetReady(Guard(this, [this](bool ready) {
        mIsInitialized = ready;
        Run({eRefreshToken});
    }));

    Run({eGetSavedData, eGetSettings});
    if (!IsRALLApp()) Run({eGetGameDetails});
    Run({eGetQuests, eGetBalance, eSendCommonDetails, eGetProfile});
    if (!IsRALLApp()) Run({eGetAllGames});
    Run({eGetFriends});
    // Asked only now, after the files are loaded; it holds when the session has an account id.
    if (IsLoggedIn()) Run({eStartEngagement});

    UserPreference& preference = CurrentUserPreference();
    preference.UpdateSDKUIOpenCount();
    // Both counts start again from 0. OnForeground later overwrites the second one with the number
    // of resumes.
    preference.UpdateChallengeTabSwitchOnMultiTaskCount(0);
    preference.UpdateSDKUIMultiTaskCount(0);
    Run({eCancelNotifications});
}

void VelquinRallSDKManager::OnFrame() {
    // Only the queue and the clock wait for the device layer; eFrame is raised from the first
    // frame on. The clock is fed unscaled time, so slowing or pausing the game does not hold it
    // back.
    if (mIsInitialized) {
        Queue().ServingQueuedAPIs();
        Clock().UpdateTime(Time::UnscaledDelta());
    }
    Run({eFrame});
}

void VelquinRallSDKManager::OnBackground() {
    // OnQuit comes through here as well, so quitting also saves the files and schedules the
    // notifications. Before the client is ready, neither happens.
    if (mIsInitialized) Run({eSaveFiles, eScheduleNotifications});
}

void VelquinRallSDKManager::OnForeground() {
    if (!mIsInitialized) return;
    // The counter is raised before it is stored, so the first return to the foreground writes 1
    // and the second writes 2. Returns before the client is ready are not counted.
    CurrentUserPreference().UpdateSDKUIMultiTaskCount(static_cast<int>(++mTotalNumberOfTimeResumed));
    // Cancels what OnBackground scheduled, now that the player is back, and raises the token
    // refresh ahead of the steps that fetch data.
    Run({eCancelNotifications, eRefreshToken, eGetSavedData, eGetSettings});
    if (!IsRALLApp()) Run({eGetGameDetails});
    Run({eGetQuests, eGetBalance, eGetProfile, eGetAllGames, eGetFriends, eVerifyPendingPayments, eReportResume});
}

void VelquinRallSDKManager::Run(std::initializer_list<ClientStep> inSteps) {
    for (const ClientStep step : inSteps) On(step).Raise();
}

// This and the accessors below ask the owning family on each call and keep no copy. They can be
// used only once that family's slot is built, which matters in family constructors: one that is
// built before Config must not ask for the settings or the language.
const std::string& VelquinRallSDKManager::AccountId() const {
    return Session().AccountId();
}

DateTime VelquinRallSDKManager::CurrentTime() const {
    return Clock().CurrentTime();
}

const SDKSettings& VelquinRallSDKManager::MirvoSDKSettings() const {
    return Config().MirvoSDKSettings();
}

UserPreference& VelquinRallSDKManager::CurrentUserPreference() const {
    return Config().CurrentUserPreference();
}

const std::string& VelquinRallSDKManager::CurrentLanguage() const {
    return Config().CurrentLanguage();
}

std::string VelquinRallSDKManager::GetLocalizedString(std::string_view inKey) const {
    return Config().CurrentLocalizationData().GetLocalizedString(inKey);
}

IVelquinRALLSDKOrvistanEvents& VelquinRallSDKManager::OrvistanEvents() const {
    return Engagement().OrvistanEvents();
}

bool VelquinRallSDKManager::IsFTUEMode() const {
    const PlayerProfileInfo* profile = Profile().PlayerProfileDetails();
    const WalletBalanceInfo* wallet = Balance().HeldWallet();
    // Until both the profile and the wallet are held, the player counts as new.
    if (!profile || !wallet) return true;
    const SDKSettings& settings = MirvoSDKSettings();
    // Both limits must still be unreached, and meeting either one ends the mode. With limits of 3
    // challenges and 50 in winnings, a player with 2 and 40 is in it, while one with 3 and 40, or
    // with 2 and 50, is not.
    return profile->GetTotalChallengesPlayed() < settings.BotChallengeCount() &&
           wallet->CashWinning() < settings.FTUEWinningCashLimit();
}

}  // namespace wb::platform
