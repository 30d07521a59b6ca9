#pragma once

#include <memory>
#include <string>

namespace wb::platform {

class ILocalNotificationScheduler;
class IPhotonChallenge;
class IPlatformUtilities;
class IPushNotificationScheduler;
class ISynchronousPhotonChallenge;

/// Which engagement server is used. Any but the live one also turns the debug trail on.
enum class OrvistanServer { eLive = 0, eStage = 1, eDevelopement = 2, eTest = 3 };

/// What the host tells the platform client at initialisation. The plain pointers stay valid for the run.
struct ClientSetup {
    std::string mProductId;  // also the game's id
    std::string mAppSecret;
    std::string mStoreVersion;
    std::string mServerAddress;  // of the endpoint, in full
    OrvistanServer mServerType = OrvistanServer::eLive;
    std::shared_ptr<ILocalNotificationScheduler> mLocalNotificationScheduler;  // optional
    std::shared_ptr<IPushNotificationScheduler> mPushNotificationReceiver;     // optional
    IPlatformUtilities* mPlatformUtilities = nullptr;
    IPhotonChallenge* mPhotonChallenge = nullptr;
    ISynchronousPhotonChallenge* mSynchronousPhotonChallenge = nullptr;
};

/// The settings that are fixed when the client is built.
class VelquinRALLSDKSettings {
public:
    /// Seconds after which a transfer is given up.
    int TimeOut() const { return 60; }
    /// The side of the square to which profile pictures are scaled, in pixels.
    int ProfilePicSize() const { return 256; }
    /// Replies always come compressed; the client asks for "gz" with every request.
    bool IsServerResponseCompressed() const { return true; }

    bool DebugEnabled() const { return mDebugEnabled; }
    void SetDebugEnable(bool inEnabled) { mDebugEnabled = inEnabled; }

private:
    bool mDebugEnabled = true;
};

}  // namespace wb::platform
