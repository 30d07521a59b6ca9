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

void WaitAndRespondForKYC(SDKLayer& inScreen, ui::Widget& inLoading, const SelfKycInitResponse& inAnswer) {
    const auto onReply = [&inLoading](RequestStatus status, const VideoKYCServerResponse* reply) {
        inLoading.Hide();
        if (!IsOk(status, reply)) return;  // an expired one is answered again after the refresh
        Events().OnVideoKYCSubmission(ProfileOrEmpty().CurrentVideoKYCCount() + 1, reply->DeclineReason(),
                                      reply->KYCStatus(), reply->State());
        Host().DisplayUI(UserinterfaceType::eKYCStatusUI);
        Host().GetBalanceInfo();  // the withdrawal rules read the new state from the wallet
    };
    inLoading.Show();
    // Handed in even if the screen closes during the wait.
    inScreen.CallLater("VideoCheck", kHandOverSeconds, [inAnswer, &inLoading, callback = inScreen.WhileShown(onReply)] {
        if (!inAnswer.mUserId || !inAnswer.mHash) return inLoading.Hide();
        SDK().KYC().UpdateVideoKYCDetails(*inAnswer.mUserId, *inAnswer.mHash, callback);
    });
}

}  // namespace

bool HasVideoAttemptsLeft() {
    return ProfileOrEmpty().CurrentVideoKYCCount() < SDK().MirvoSDKSettings().MaxVideoKYCSubmitLimit();
}

void StartVideoCheck(SDKLayer& inScreen, ui::Widget& inLoading, bool inNeedsUserId) {
    const auto onAnswer = [&inScreen, &inLoading, inNeedsUserId](const SelfKycInitResponse& answer) {
        if (inNeedsUserId && !answer.mUserId) return;
        WaitAndRespondForKYC(inScreen, inLoading, answer);
    };
    SDK().PlatformUtilities().InitiateSelfKyc(inScreen.WhileShown(onAnswer));
}

}  // namespace wb::platform
