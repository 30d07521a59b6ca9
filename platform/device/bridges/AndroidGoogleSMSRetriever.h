/*
 * Keeps one callback on a shared object and passes it the text that the native listener reports.
 */
#pragma once

#include "platform/device/bridges/Bridge.h"

namespace wb::platform {

/// Listens for the one SMS that carries a sign-in code.
class AndroidGoogleSMSRetriever : public Bridge<AndroidGoogleSMSRetriever> {
public:
    static constexpr char kObjectName[] = "AndroidGoogleSMSRetriever";
    using Callback = std::function<void(const std::string& inMessage, bool inSuccess)>;

    static void AddSMSListener(Callback inCallback);

private:
    void OnCreated() override;
    // The text "0" means failure, yet it is still passed on as the message, so check inSuccess
    // first.
    void OnSMSReceive(const std::string& inText) { Complete(OnAppSpecificMessageReceived, inText, inText != "0"); }
    void OnAddListener(const std::string& inText);

    Callback OnAppSpecificMessageReceived;
};

}  // namespace wb::platform
