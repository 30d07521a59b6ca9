#pragma once

#include <array>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/text/DateTime.h"
#include "platform/client/core/ClientSetup.h"
#include "platform/client/core/ClientStep.h"

namespace wb::platform {

class IVelquinRALLSDKOrvistanEvents;
class UserPreference;
struct SDKSettings;
class VelquinRallSDKManager;

/// Holds one of the manager's families and reads as its accessor: `manager.Session()`.
/// Only those who call a family need its header.
template <class Family>
class FamilySlot {
public:
    Family& operator()() const { return *mFamily; }

private:
    friend class VelquinRallSDKManager;
    void Build(VelquinRallSDKManager& inManager) { mFamily = std::make_shared<Family>(inManager); }

    std::shared_ptr<Family> mFamily;
};

/// The platform client. It assembles the families, which do the work, and tells them when. See docs/requests.md.
class VelquinRallSDKManager : public Component {
public:
    /// The run's one manager, created on first use.
    static VelquinRallSDKManager& Instance();

    /// Loads the local files and queues the start-up requests, which go out once the device layer is ready.
    void Initialize(ClientSetup inSetup);
    bool IsInitialized() const { return mIsInitialized; }

    FamilySlot<class RequestQueue> Queue;
    FamilySlot<class IntervalLimits> Intervals;
    FamilySlot<class Transport> Network;
    FamilySlot<class LocalFileStore> Files;
    FamilySlot<class ImageDownloader> Images;
    FamilySlot<class SessionClient> Session;
    FamilySlot<class ServerClock> Clock;
    FamilySlot<class ConfigClient> Config;
    FamilySlot<class LoginClient> Login;
    FamilySlot<class ProfileClient> Profile;
    FamilySlot<class KYCClient> KYC;
    FamilySlot<class BalanceClient> Balance;
    FamilySlot<class GamesClient> Games;
    FamilySlot<class ContestClient> Contest;
    FamilySlot<class TournamentStore> TournamentLists;
    FamilySlot<class TournamentsClient> Tournaments;
    FamilySlot<class ChallengeTemplateStore> ChallengeTemplates;
    FamilySlot<class ChallengesClient> Challenges;
    FamilySlot<class NotificationsClient> Notifications;
    FamilySlot<class WalletClient> Wallet;
    FamilySlot<class CashInClient> CashIn;
    FamilySlot<class CouponClient> Coupons;
    FamilySlot<class ReferralClient> Referrals;
    FamilySlot<class FriendsClient> Friends;
    FamilySlot<class ContactsClient> Contacts;
    FamilySlot<class PlayersClient> Players;
    FamilySlot<class OnlineStatusClient> OnlineStatus;
    FamilySlot<class ChatClient> Chat;
    FamilySlot<class PersonalChatClient> PersonalChat;
    FamilySlot<class CampaignsClient> Campaigns;
    FamilySlot<class EngagementClient> Engagement;

    Event<>& On(ClientStep inStep) { return mSteps[static_cast<std::size_t>(inStep)]; }
    void Run(std::initializer_list<ClientStep> inSteps);

    static constexpr std::string_view SDKVersion() { return "0.989"; }
    static constexpr std::string_view BuildVersion() { return "45"; }
    const ClientSetup& Setup() const { return mSetup; }
    const VelquinRALLSDKSettings& TransportSettings() const { return mTransportSettings; }
    const std::string& GameID() const { return mSetup.mProductId; }
    const std::string& GameStoreVersion() const { return mSetup.mStoreVersion; }
    IPlatformUtilities& PlatformUtilities() const { return *mSetup.mPlatformUtilities; }
    /// True inside the platform's own app, false inside a game.
    bool IsRALLApp() const { return mSetup.mProductId == "com.Velquin.rallapp"; }
    std::int64_t TotalNumberOfTimeResumed() const { return mTotalNumberOfTimeResumed; }

    bool IsDebugEnabled() const { return mTransportSettings.DebugEnabled() || mLogEnableForUser; }
    /// The server can turn the debug trail on for one player, through the saved data.
    void SetLogEnableForUser(bool inEnabled) { mLogEnableForUser = inEnabled; }

    // What nearly everyone asks of the core families.
    bool IsLoggedIn() const { return !AccountId().empty(); }
    const std::string& AccountId() const;
    DateTime CurrentTime() const;
    const SDKSettings& MirvoSDKSettings() const;
    UserPreference& CurrentUserPreference() const;
    const std::string& CurrentLanguage() const;
    std::string GetLocalizedString(std::string_view inKey) const;
    /// True while the player is new enough to be given the first-time experience.
    bool IsFTUEMode() const;
    /// Where reports to the engagement service go. Ask each time: it changes with the session.
    IVelquinRALLSDKOrvistanEvents& OrvistanEvents() const;

private:
    void OnCreated() override;
    void OnFrame() override;
    void OnBackground() override;
    void OnForeground() override;
    void OnQuit() override { OnBackground(); }

    std::array<Event<>, static_cast<std::size_t>(ClientStep::eCount)> mSteps;
    ClientSetup mSetup;
    VelquinRALLSDKSettings mTransportSettings;
    bool mIsInitialized = false;  // the device layer has reported ready
    bool mLogEnableForUser = false;
    std::int64_t mTotalNumberOfTimeResumed = 0;
};

}  // namespace wb::platform
