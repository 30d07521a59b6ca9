/*
 * Starts the native SMS listener and logs whether it started. The message itself arrives later
 * through OnSMSReceive.
 */
#include "platform/device/bridges/AndroidGoogleSMSRetriever.h"

#include "engine/log/Log.h"
#include "engine/native/Bridge.h"

namespace wb::platform {

void AndroidGoogleSMSRetriever::OnCreated() {
    Accept("OnSMSReceive", &AndroidGoogleSMSRetriever::OnSMSReceive);
    Accept("OnAddListener", &AndroidGoogleSMSRetriever::OnAddListener);
}

void AndroidGoogleSMSRetriever::AddSMSListener(Callback inCallback) {
    const native::Plugin plugin("com.androidutility.googlesmsretriever.SMSRetrieverActivity");
    // Without the plug-in, nothing is stored and the callback is not called.
    if (!plugin.Exists()) return;
    // Stored before the native call, so an answer finds it however early it comes.
    SharedInstance().OnAppSpecificMessageReceived = std::move(inCallback);
    plugin.Call("AddSMSListener");
}

void AndroidGoogleSMSRetriever::OnAddListener(const std::string& inText) {
    log::Debug("The SMS listener {}", inText == "1" ? "has started" : "did not start");
}

}  // namespace wb::platform
