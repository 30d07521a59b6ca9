#pragma once

#include <string>

#include "platform/client/core/request/ServerBasicData.h"
#include "platform/ui/payloads/MenuPayloads.h"
#include "platform/ui/stack/SDKUserInterface.h"
#include "platform/ui/widgets/Countdown.h"

namespace wb::platform {

class VerifyOTPResponse;

/// Signs a player in with a mobile number and a one-time code. Only the server knows whether the account is new.
/// The step in focus and what was typed survive a close, and so replies are taken while it is closed too.
class RegistrationLoginScreen : public SDKUserInterface {
public:
    RegistrationLoginScreen() : SDKUserInterface(UserinterfaceType::eRegistrationUI) {}

private:
    enum class Step { eNumber, eCode, eWelcome };

    void Bind(ui::View& view) override;
    void OnInitialize(UserinterfaceType fromUI, const Payload& inData) override;
    void OnHide() override;
    void OnOverlayUIClosed(UserinterfaceType fromUI, const Payload& inData) override;
    void OnBackButtonPressed() override;
    void OnClickCloseRegistartionLoginScreen();
    void StopAbandonedSpinners();

    void SlideTo(Step inStep);
    void Arrive(Step inStep);
    void AnimateFlyerText(const std::string& inText);

    // The number step and its two panels.
    void BindNumberStep(ui::View& view);
    void OnMobileNumberValueChanged(const std::string& inText);
    void OnGDPRToggle(bool inOn);
    void OnPointerClick(const std::string& inAddress);
    void OnClickSubmit();
    void OnClickAgree();
    void OnClickCancelAgreement();
    void OnRegistrationReply(RequestStatus inStatus, const ServerBasicData* inReply);
    void OnClickOkMultipleRegistration();
    void OnClickContactUsMutipleRegistration();
    bool IsNumberComplete() const;
    void LockNumber(bool inLocked);
    void ShowAgreementSpinner(bool inShown);

    // The code step.
    void BindCodeStep(ui::View& view);
    void StartResendCountdown();
    void StartResendCountdown(TimeSpan inRemaining);
    void OfferResend();
    void RecievedMessage(const std::string& inMessage, bool inSuccess);
    void OnEnteredOTPValueChange(const std::string& inText);
    void OnClickVerify();
    void Verify(int inCode);
    void OnVerifyReply(RequestStatus inStatus, const VerifyOTPResponse* inReply);
    void ResendOTP();
    void OnResendReply(RequestStatus inStatus, const ServerBasicData* inReply);
    void OnClickEditMobileNo();
    void ShowCodeSpinner(ui::Widget& inSpinner, bool inShown);

    // The welcome step.
    void ShowWelcome(const VerifyOTPResponse& inReply);
    void OnClickStartGame();

    Step mStep = Step::eNumber;
    bool mIsSliding = false;
    std::string mMobileNo;  // with the country's prefix
    bool mHasAgreedOnce = false;
    bool mHasProceeded = false;
    bool mCanResend = false;  // the countdown has ended and the code may be sent again
    MainMenuData mSignIn;
    Countdown mResendCountdown;

    Handle<ui::Widget> mStrip, mAgreement, mAgreementButtons, mAgreementSpinner, mMultipleRegistration;
    Handle<ui::Widget> mStepSpinner, mFinalSpinner, mRewardPanel;
    Handle<ui::Field> mNumber, mCode;
    Handle<ui::Toggle> mTerms;
    Handle<ui::Button> mSubmit, mVerify, mResend, mProceed;
    Handle<ui::Label> mNumberLine, mTimer, mFlyer;
};

}  // namespace wb::platform
