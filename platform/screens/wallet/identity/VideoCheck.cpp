#include "platform/screens/wallet/identity/VideoCheck.h"

#include "platform/client/core/account/KYCClient.h"
#include "platform/client/core/account/ProfileRecords.h"
#include "platform/client/core/config/SDKSettings.h"
#include "platform/device/CheckoutRecords.h"
#include "platform/screens/wallet/parts/WalletHelpers.h"
#include "platform/ui/Screen.h"

namespace wb::platform {
namespace {

constexpr float kHandOverSeconds = 0.1f;  // lets the app come back to the front first

void ShowLoading(const Handle<ui::Widget>& inLoading, bool inShow) {
    if (ui::Widget* loading = inLoading.Get()) loading->SetVisible(inShow);
}

void WaitAndRespondForKYC(SDKLayer& inScreen, const Handle<ui::Widget>& inLoading,
                          const SelfKycInitResponse& inAnswer) {
    const auto onReply = [inLoading](RequestStatus status, const VideoKYCServerResponse* reply) {
        ShowLoading(inLoading, false);
        if (!IsOk(status, reply)) return;  // an expired one is answered again after the refresh
        Events().OnVideoKYCSubmission(ProfileOrEmpty().CurrentVideoKYCCount() + 1, reply->DeclineReason(),
                                      reply->KYCStatus(), reply->State());
        Host().DisplayUI(UserinterfaceType::eKYCStatusUI);
        Host().GetBalanceInfo();  // the withdrawal rules read the new state from the wallet
    };
    ShowLoading(inLoading, true);
    // Handed in even if the screen closes during the wait.
    inScreen.CallLater("VideoCheck", kHandOverSeconds, [inAnswer, inLoading, callback = inScreen.WhileShown(onReply)] {
        if (!inAnswer.mUserId || !inAnswer.mHash) return ShowLoading(inLoading, false);
        SDK().KYC().UpdateVideoKYCDetails(*inAnswer.mUserId, *inAnswer.mHash, callback);
    });
}

}  // namespace

bool HasVideoAttemptsLeft() {
    return ProfileOrEmpty().CurrentVideoKYCCount() < SDK().MirvoSDKSettings().MaxVideoKYCSubmitLimit();
}

void StartVideoCheck(SDKLayer& inScreen, Handle<ui::Widget> inLoading, bool inNeedsUserId) {
    const auto onAnswer = [&inScreen, inLoading, inNeedsUserId](const SelfKycInitResponse& answer) {
        if (inNeedsUserId && !answer.mUserId) return;
        WaitAndRespondForKYC(inScreen, inLoading, answer);
    };
    SDK().PlatformUtilities().InitiateSelfKyc(inScreen.WhileShown(onAnswer));
}

}  // namespace wb::platform
