/*
 * Leads from the boot scene to the loading scene in two timed steps. The logo step runs 0.1 s
 * after the start; it books the scene change for 1 s later and meanwhile brings up the platform
 * and analytics.
 */
#include "app/BannerHandler.h"

#include "app/AnalyticsWiring.h"
#include "engine/core/Loop.h"
#include "engine/core/Scenes.h"
#include "engine/storage/Settings.h"
#include "game/shell/config/KSGameSettingsConfigManager.h"
#include "game/shell/config/KSLocalizationManager.h"
#include "platform/device/notifications/KSPushNotificationReceiver.h"
#include "platform/engagement/analytics/SingularManager.h"
#include "platform/ui/host/VelquinMirvoSDK.h"

namespace wb::app {

WB_REGISTER_COMPONENT(BannerHandler);

void BannerHandler::OnStart() {
    CallLater("ShowLogo", 0.1f, [this] { ShowLogo(); });
}

void BannerHandler::ShowLogo() {
    CallLater("StartLoading", 1, [this] { StartLoading(); });

    platform::VelquinMirvoSDK& host = platform::VelquinMirvoSDK::Instance();
    // Comes before StartAnalytics, which registers an observer with this same host.
    host.Initialize({.mProductId = storage::settings::Text("platform.productId"),
                     .mAppSecret = storage::settings::Text("platform.appSecret"),
                     .mStoreVersion = Loop::AppVersion(),
                     .mServerAddress = storage::settings::Text("platform.serverAddress"),
                     .mServerType = platform::OrvistanServer::eLive,
                     .mPushNotificationReceiver = std::make_shared<platform::KSPushNotificationReceiver>()});
    StartAnalytics();

    // The results of these three calls are dropped: they are made so that the singletons exist
    // before the loading scene takes over.
    game::KSLocalizationManager::SharedInstance();
    game::KSGameSettingsConfigManager::SharedInstance();
    platform::SingularManager::SharedInstance();
}

void BannerHandler::StartLoading() {
    Scenes::Load("LoadingScene");
}

}  // namespace wb::app
