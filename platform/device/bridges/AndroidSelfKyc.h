#pragma once

#include "platform/device/bridges/Bridge.h"

namespace wb::platform {

struct SelfKycInitResponse;

/// Starts the native video identity check. The callback is kept for later answers, until the next start.
class AndroidSelfKyc : public Bridge<AndroidSelfKyc> {
public:
    static constexpr char kObjectName[] = "AndroidSelfKyc";
    using Callback = std::function<void(const SelfKycInitResponse&)>;

    static void InitiateSelfKycSDK(Callback inCallBack);

private:
    void OnCreated() override { Accept("OnSelfKycInitiatedCallBack", &AndroidSelfKyc::OnSelfKycInitiatedCallBack); }
    void OnSelfKycInitiatedCallBack(const std::string& inResponse);

    Callback mCallBack;
};

}  // namespace wb::platform
