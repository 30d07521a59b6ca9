/*
 * Starts the native identity check and passes its decoded answers to the callback stored on the
 * shared object.
 */
#include "platform/device/bridges/AndroidSelfKyc.h"

#include "engine/log/Log.h"
#include "engine/native/Bridge.h"
#include "platform/device/CheckoutRecords.h"

namespace wb::platform {

void AndroidSelfKyc::InitiateSelfKycSDK(Callback inCallBack) {
    // Stored before the call so that an answer finds it; it stays stored even when the call fails.
    SharedInstance().mCallBack = std::move(inCallBack);
    const native::Plugin plugin("com.androidutility.self_kyc.SelfKycInitiateActivity");
    if (!plugin.Call("InitializeSDK", false)) return log::Warning("The video identity check is not available");
    log::Debug("The video identity check has started");
}

void AndroidSelfKyc::OnSelfKycInitiatedCallBack(const std::string& inResponse) {
    log::Debug("The video identity check has answered");
    const std::optional<SelfKycInitResponse> answer = json::TryDeserialize<SelfKycInitResponse>(inResponse);
    // The callback hears nothing of an unreadable answer.
    if (!answer) return log::Warning("The video identity check's answer cannot be read");
    // Running a copy matters: replacing mCallBack from inside would otherwise destroy the function
    // while it runs.
    const Callback callback = mCallBack;  // it may start another check
    if (callback) callback(*answer);
}

}  // namespace wb::platform
