/*
 * Signs a player in by mobile number in three steps that lie side by side on one strip: number,
 * SMS code and welcome. Submitting a number opens the agreement, agreeing sends it to the server,
 * and an accepted number slides on to the code, which is typed or read from the SMS. SlideTo
 * starts a move and Arrive completes it, so mStep changes only when the new step is in place, and
 * mIsSliding holds off taps until then. Each awaited request has a spinner, which also serves as
 * the mark that an answer is due.
 */
#include "platform/screens/account/RegistrationLoginScreen.h"

#include <algorithm>

#include "engine/text/Regex.h"
#include "engine/text/Text.h"
#include "engine/text/Unicode.h"
#include "engine/ui/Tweens.h"
#include "platform/client/core/account/LoginRecords.h"
#include "platform/client/core/config/SDKSettings.h"
#include "platform/client/core/request/RequestQueue.h"
#include "platform/device/IPlatformUtilities.h"
#include "platform/ui/Screen.h"

namespace wb::platform {
namespace {

constexpr int kNumberLength = 10;
constexpr int kCodeLength = 4;
// Finds four digits that stand alone and do not begin with 0: 4821 in "code 4821." matches, while
// a longer number or 0421 does not. Without a leading zero the code survives being turned into an
// int.
constexpr std::string_view kCodePattern = R"((?<!\d)[1-9]\d{3}(?!\d))";

// Indexed by a Step turned into an int, so the order has to follow that enum.
constexpr const char* kStepNames[] = {"numberStep", "codeStep", "welcomeStep"};
constexpr const char* kSlideId = "MainPanelAnimation";
constexpr float kSlideSeconds = 0.75f;

constexpr Vec2 kFlyerFrom{0, -750}, kFlyerTo{0, -550};
constexpr float kFlyerSeconds = 3;

// The settings may list more rewards than the welcome has room for.
constexpr int kMostRewardsShown = 2;

// A new player's first screen of the platform, compiled beforehand so that it opens in one short frame.
[[maybe_unused]] const bool kViewPrepared = (ui::PrepareViews({"RegistrationLoginScreen"}), true);

}  // namespace

WB_REGISTER_COMPONENT(RegistrationLoginScreen);

void RegistrationLoginScreen::Bind(ui::View& view) {
    mStrip = view.Item("steps");
    mFlyer = view.Label("flyer");
    mRewardPanel = view.Item("rewardPanel");
    mProceed = view.Button("proceed").OnClick(this, &RegistrationLoginScreen::OnClickStartGame);
    BindNumberStep(view);
    BindCodeStep(view);
}

void RegistrationLoginScreen::OnInitialize(UserinterfaceType, const Payload&) {
    Events().OnRegistrationStarted();
    mRewardPanel->Hide();
    // The screen can be opened again after a sign-in, and its proceed button has to work once
    // more.
    mHasProceeded = false;
    StopAbandonedSpinners();

    // The step outlives the closing of the screen, so a player who left to look up the code comes
    // back to the code step.
    if (mStep == Step::eWelcome) {
        // That welcome was for a player who has signed out since.
        mNumber->SetText("");
        mTerms->SetOn(false);
        LockNumber(false);
        // Called directly, without a slide, because the screen is only just opening.
        Arrive(Step::eNumber);
    } else if (mStep == Step::eCode && !mCanResend) {
        // The wait goes on from where it stood when the screen was closed.
        StartResendCountdown(mResendCountdown.Remaining());
    }
}

void RegistrationLoginScreen::OnHide() {
    // Closing the screen counts as a failed registration unless the player is logged in by then.
    if (!Host().IsLoggedIn()) Events().OnRegistationFailed();
    SDKUserInterface::OnHide();
}

void RegistrationLoginScreen::OnOverlayUIClosed(UserinterfaceType, const Payload&) {
    StopAbandonedSpinners();
}

// A request that the player gives up in a status dialog is never answered.
void RegistrationLoginScreen::StopAbandonedSpinners() {
    const auto isAbandoned = [](const ui::Widget& spinner, ServerMessageType kind) {
        return spinner.IsVisible() && !SDK().Queue().IsUnderWay(kind);
    };
    if (isAbandoned(*mAgreementSpinner, ServerMessageType::eRegistrationLogin)) {
        OnRegistrationReply(RequestStatus::eFailed, nullptr);
    }
    if (isAbandoned(*mFinalSpinner, ServerMessageType::eVerifyOTP)) OnVerifyReply(RequestStatus::eFailed, nullptr);
    if (isAbandoned(*mStepSpinner, ServerMessageType::eResendOTP)) OnResendReply(RequestStatus::eFailed, nullptr);
}

void RegistrationLoginScreen::OnBackButtonPressed() {
    PlayBack();
    // Leaving in the middle of a slide would act on the step being left, as mStep is not updated
    // yet.
    if (mIsSliding) return;
    if (mStep == Step::eCode) return OnClickEditMobileNo();
    // The player is signed in already, so back means going on to the game.
    if (mStep == Step::eWelcome) return OnClickStartGame();

    if (mAgreement->IsVisible() && !mAgreementSpinner->IsVisible()) OnClickCancelAgreement();
    if (mMultipleRegistration->IsVisible()) return OnClickOkMultipleRegistration();
    OnClickCloseRegistartionLoginScreen();
}

void RegistrationLoginScreen::OnClickCloseRegistartionLoginScreen() {
    PlayBack();
    CloseWith();
}

void RegistrationLoginScreen::SlideTo(Step inStep) {
    const int index = static_cast<int>(inStep);
    // Ends a slide still running under this name, so that two do not move the strip at once.
    tween::Kill(kSlideId);
    mIsSliding = true;
    // Arrive hid this step, so it has to be shown again before it slides into view.
    GetView().Item(kStepNames[index]).Show();
    // Each step is as wide as the screen: at a width of 1080 the code step, index 1, sits at
    // -1080.
    ui::Move(*mStrip, {-index * Host().MainSDKRect().x, 0}, kSlideSeconds)
        .With(tween::Ease::OutExpo)
        .Unscaled()
        .Named(kSlideId)
        .OnComplete([this, inStep] { Arrive(inStep); });
}

// Settles the screen on a step, at the end of a slide or without one. It places the strip exactly,
// so it does not rely on where the strip was.
void RegistrationLoginScreen::Arrive(Step inStep) {
    const int index = static_cast<int>(inStep);
    mStep = inStep;
    mIsSliding = false;
    mStrip->SetOffset({-index * Host().MainSDKRect().x, 0});
    // The steps out of sight are hidden, so that the keyboard cannot reach their controls.
    for (int i = 0; i < std::ssize(kStepNames); ++i) GetView().Item(kStepNames[i]).SetVisible(i == index);

    if (inStep != Step::eNumber) {
        ShowCodeSpinner(*mStepSpinner, false);
        // The number that led here is complete, so submit is ready in case the player goes back to
        // it.
        mSubmit->SetInteractable(true);
    }
    if (inStep == Step::eCode) {
        StartResendCountdown();
        mCode->SetFocus(true);
    } else {
        // Away from the code step, neither an old countdown nor an old code may linger for the
        // next number.
        mResendCountdown.Stop();
        mCode->SetText("");
    }
}

void RegistrationLoginScreen::AnimateFlyerText(const std::string& inText) {
    // A message that comes while another is on show is dropped. This also means that the offset
    // saved below is the resting one, not a point in mid-flight.
    if (mFlyer->IsVisible()) return;
    ui::KillTweens(*mFlyer);
    mFlyer->SetText(inText);
    const Vec2 home = mFlyer->Offset();
    mFlyer->SetOffset(kFlyerFrom);
    mFlyer->SetAlpha(1);
    mFlyer->Show();
    ui::Move(*mFlyer, kFlyerTo, kFlyerSeconds).With(tween::Ease::OutExpo).Unscaled();
    // InExpo keeps the text nearly opaque for most of the time and fades it towards the end, while
    // the move does most of its way at the start.
    ui::Fade(*mFlyer, 0, kFlyerSeconds).With(tween::Ease::InExpo).Unscaled().OnComplete([this, home] {
        mFlyer->Hide();
        mFlyer->SetOffset(home);
    });
}

// The number step.

void RegistrationLoginScreen::BindNumberStep(ui::View& view) {
    using Self = RegistrationLoginScreen;
    view.Button("numberStep/leave").OnClick(this, &Self::OnClickCloseRegistartionLoginScreen);
    mSubmit = view.Button("submit").OnClick(this, &Self::OnClickSubmit);
    // Locked until OnGDPRToggle finds the terms accepted and the number complete.
    mSubmit->SetInteractable(false);
    mNumber = view.Field("number");
    mNumber->Changed.Add(this, &Self::OnMobileNumberValueChanged);
    // The keyboard's submit has to pass the same condition as the button.
    mNumber->Submitted.Add(this, [this] {
        if (mSubmit->IsInteractable()) OnClickSubmit();
    });
    mTerms = view.Toggle("terms");
    mTerms->Changed.Add(this, &Self::OnGDPRToggle);
    view.Label("termsText").LinkClicked.Add(this, &Self::OnPointerClick);

    mAgreement = view.Item("agreement");
    mAgreementButtons = view.Item("agreement/buttons");
    mAgreementSpinner = view.Item("agreement/spinner");
    view.Button("agreement/agree").OnClick(this, &Self::OnClickAgree);
    view.Button("agreement/cancel").OnClick(this, &Self::OnClickCancelAgreement);

    mMultipleRegistration = view.Item("multipleRegistration");
    view.Button("multipleRegistration/ok").OnClick(this, &Self::OnClickOkMultipleRegistration);
    view.Button("multipleRegistration/contact").OnClick(this, &Self::OnClickContactUsMutipleRegistration);
}

void RegistrationLoginScreen::OnMobileNumberValueChanged(const std::string& inText) {
    // The trim takes off all such digits in front: "0098" becomes "98".
    mNumber->SetText(text::TrimStart(inText, "012345"));  // a mobile number begins with 6 to 9
    // Passes the toggle's present state, to work out the submit button again for the new number.
    OnGDPRToggle(mTerms->IsOn());
}

void RegistrationLoginScreen::OnGDPRToggle(bool inOn) {
    mSubmit->SetInteractable(inOn && IsNumberComplete());
}

void RegistrationLoginScreen::OnPointerClick(const std::string& inAddress) {
    ui::Window::Current().OpenLink(inAddress);
}

bool RegistrationLoginScreen::IsNumberComplete() const {
    return text::Length(TrimZeroWidth(mNumber->Text())) == kNumberLength;
}

void RegistrationLoginScreen::LockNumber(bool inLocked) {
    mNumber->SetInteractable(!inLocked);
    mTerms->SetInteractable(!inLocked);
}

void RegistrationLoginScreen::OnClickSubmit() {
    if (mIsSliding) return;
    PlayTap();
    if (!IsNumberComplete()) return;

    // The label shows the number with a plus and a space; the server gets 12 digits, the country
    // code 91 and the ten typed ones.
    const std::string digits = TrimZeroWidth(mNumber->Text());
    mNumberLine->SetText("+91 " + digits);
    mMobileNo = "91" + digits;
    // Locked so that the field cannot drift from mMobileNo while the agreement is open.
    LockNumber(true);
    Events().OnEnteredMobileNumber(mMobileNo);
    mAgreement->Show();
}

void RegistrationLoginScreen::OnClickAgree() {
    PlayTap();
    // mHasAgreedOnce is not reset on opening, so agreeing again, for example after a corrected
    // number, does not add a second listener. The listener is in place before the request goes
    // out, so a quick SMS is not missed.
    if (!std::exchange(mHasAgreedOnce, true)) {
        Events().OnRegistrationAgreementAccepted(true);
        SDK().PlatformUtilities().AddSMSListener(Guard(this, &RegistrationLoginScreen::RecievedMessage));
    }
    ShowAgreementSpinner(true);
    Host().RegisterOrLogin(mMobileNo, {this, &RegistrationLoginScreen::OnRegistrationReply});
}

void RegistrationLoginScreen::OnClickCancelAgreement() {
    PlayBack();
    Events().OnRegistrationAgreementAccepted(false);
    LockNumber(false);
    mAgreement->Hide();
}

// The spinner takes the place of the buttons, which keeps a second request from being sent.
void RegistrationLoginScreen::ShowAgreementSpinner(bool inShown) {
    mAgreementSpinner->SetVisible(inShown);
    mAgreementButtons->SetVisible(!inShown);
}

void RegistrationLoginScreen::OnRegistrationReply(RequestStatus inStatus, const ServerBasicData* inReply) {
    // The panel goes on success and failure alike, and its buttons are put back for the next time
    // it opens.
    mAgreement->Hide();
    ShowAgreementSpinner(false);
    if (IsOk(inStatus, inReply)) return SlideTo(Step::eCode);

    // Any other refusal keeps the number locked; submitting it again reopens the agreement, whose cancel frees it.
    if (inStatus == RequestStatus::eSuccess && inReply && inReply->Status() == ServerStatusCode::eAlreadyRegistered) {
        mNumber->SetText("");
        // The number can be retyped at once, while the terms stay locked until the notice is
        // confirmed.
        mNumber->SetInteractable(true);
        mMultipleRegistration->Show();
    }
}

void RegistrationLoginScreen::OnClickOkMultipleRegistration() {
    PlayBack();
    LockNumber(false);
    mMultipleRegistration->Hide();
}

void RegistrationLoginScreen::OnClickContactUsMutipleRegistration() {
    ui::Window::Current().OpenLink(GetLocalizedString("mutiple_reg_contact_us_url"));
}

// The code step.

void RegistrationLoginScreen::BindCodeStep(ui::View& view) {
    using Self = RegistrationLoginScreen;
    mNumberLine = view.Label("numberLine");
    mTimer = view.Label("timer");
    mStepSpinner = view.Item("stepSpinner");
    mFinalSpinner = view.Item("finalSpinner");
    view.Button("edit").OnClick(this, &Self::OnClickEditMobileNo);
    mResend = view.Button("resend").OnClick(this, &Self::ResendOTP);
    mVerify = view.Button("verify").OnClick(this, &Self::OnClickVerify);
    mVerify->SetInteractable(false);
    mCode = view.Field("code");
    mCode->Changed.Add(this, &Self::OnEnteredOTPValueChange);
    mCode->Submitted.Add(this, [this] {
        if (mVerify->IsInteractable()) OnClickVerify();
    });
}

// With a wait of 30 seconds the countdown runs for 31, and as one second is taken off for display
// it reads from 30 down to 0.
void RegistrationLoginScreen::StartResendCountdown() {
    // The zero has its second on screen too.
    StartResendCountdown(TimeSpan::FromSeconds(SDK().MirvoSDKSettings().RendOTPWaitTime() + 1));
}

void RegistrationLoginScreen::StartResendCountdown(TimeSpan inRemaining) {
    // While this is false, reopening the screen on the code step resumes the countdown.
    mCanResend = false;
    mResend->Hide();
    const TimeSpan second = TimeSpan::FromSeconds(1);
    const auto show = [this, second](TimeSpan remaining) {
        // The floor at zero keeps the last second from showing a negative time.
        const std::string wait = GetCustomFormatTime(std::max(remaining - second, TimeSpan()));
        mTimer->SetText(GetLocalizedString("otp_timer_desc") + " <color=\"yellow\">\n" + wait + "</color>");
    };
    mResendCountdown.Start(*this, inRemaining, show, [this] { OfferResend(); });
}

void RegistrationLoginScreen::OfferResend() {
    mCanResend = true;
    mTimer->SetText("");
    mResend->Show();
}

void RegistrationLoginScreen::RecievedMessage(const std::string& inMessage, bool inSuccess) {
    // The listener stays registered after this step, so messages that arrive elsewhere have to be
    // ignored here.
    if (!inSuccess || mStep != Step::eCode) return;
    // A code that was typed may be with the server, or accepted, by the time its SMS comes.
    if (mFinalSpinner->IsVisible() || mIsSliding) return;
    const auto match = text::Regex(kCodePattern).Find(inMessage);
    if (!match) return;
    // The field is filled as well because OnVerifyReply reads the code for its events from there.
    mCode->SetText(match->text);
    // The pattern yields four digits, so the parse has a value.
    Verify(text::ParseInt(match->text).value());
}

void RegistrationLoginScreen::OnEnteredOTPValueChange(const std::string& inText) {
    mVerify->SetInteractable(text::Length(inText) == kCodeLength);
}

// Showing either spinner locks verify, but hiding one does not free it. The caller decides:
// OnVerifyReply unlocks it, OnResendReply works it out from the emptied field.
void RegistrationLoginScreen::ShowCodeSpinner(ui::Widget& inSpinner, bool inShown) {
    inSpinner.SetVisible(inShown);
    if (inShown) mVerify->SetInteractable(false);
}

void RegistrationLoginScreen::OnClickVerify() {
    PlayTap();
    // Text that is no number sends nothing.
    if (const auto code = text::ParseInt(TrimZeroWidth(mCode->Text()))) Verify(*code);
}

// Both the typed code and the one from an SMS come through here, so the spinner also stops an SMS
// from sending a second check.
void RegistrationLoginScreen::Verify(int inCode) {
    ShowCodeSpinner(*mFinalSpinner, true);
    Events().OnSubmittedOTP(inCode);
    Host().VerifyOTP(inCode, mMobileNo, "India", /*inState*/ {}, /*inDOB*/ {},
                     {this, &RegistrationLoginScreen::OnVerifyReply});
}

void RegistrationLoginScreen::OnVerifyReply(RequestStatus inStatus, const VerifyOTPResponse* inReply) {
    ShowCodeSpinner(*mFinalSpinner, false);
    // Before the early return, so a failed request leaves the player able to try the same code
    // again.
    mVerify->SetInteractable(true);
    if (inStatus != RequestStatus::eSuccess || !inReply) return;

    // Read before the slide to the welcome ends, as Arrive empties the field.
    const int code = text::ParseInt(TrimZeroWidth(mCode->Text())).value_or(0);
    if (inReply->Status() == ServerStatusCode::eInvalidOTP) {
        Events().OnInvalidOTP(code);
        AnimateFlyerText(GetLocalizedString("invalid_otp"));
    } else if (inReply->Status() == ServerStatusCode::eTimedOutOTP) {
        Events().OnTimedOutOTP(code);
        AnimateFlyerText(GetLocalizedString("otp_timeout"));
    } else if (inReply->Status() == ServerStatusCode::eOk) {
        ShowWelcome(*inReply);
        Events().OnSubmittedOTP(code);
        Events().OnRegistrationSuccessful(SDK().AccountId());
    }
}

void RegistrationLoginScreen::ResendOTP() {
    // Hidden while the request runs, so it cannot be sent twice.
    mResend->Hide();
    ShowCodeSpinner(*mStepSpinner, true);
    Host().ResendOTP(mMobileNo, {this, &RegistrationLoginScreen::OnResendReply});
}

void RegistrationLoginScreen::OnResendReply(RequestStatus inStatus, const ServerBasicData* inReply) {
    ShowCodeSpinner(*mStepSpinner, false);
    mCode->SetText("");
    // Called directly, so verify is locked for the emptied field whether or not setting its text
    // raises Changed.
    OnEnteredOTPValueChange(mCode->Text());
    // An expired request or a refusal offers the button again at once, without a new wait.
    if (inStatus == RequestStatus::eExpired) return mResend->Show();
    if (inStatus != RequestStatus::eSuccess) return;  // the number can still be changed
    if (!inReply || inReply->Status() != ServerStatusCode::eOk) return mResend->Show();
    AnimateFlyerText(GetLocalizedString("otp_resent"));
    StartResendCountdown();
}

void RegistrationLoginScreen::OnClickEditMobileNo() {
    PlayTap();
    if (mIsSliding) return;
    // Frees the number and the terms for editing; the number typed before stays in the field.
    LockNumber(false);
    SlideTo(Step::eNumber);
    Events().OnTapEditMobileNumber();
}

// The welcome step.

void RegistrationLoginScreen::ShowWelcome(const VerifyOTPResponse& inReply) {
    // Kept until the player proceeds, because the main menu receives it as its payload.
    mSignIn = {.mNewUser = inReply.NewUser(),
               .mFirstTime = inReply.FirstPlayingForFirstTime(),
               .mOnlyGamify = inReply.OnlyGamify(),
               .mInstallRewards = inReply.InstallRewards()};
    SlideTo(Step::eWelcome);

    const ui::View view = GetView();
    const auto& rewards = SDK().MirvoSDKSettings().RewardForFirstLogin();
    // Only a new account is given the first-login rewards; a first game on an old account has none to show, and
    // its proceed button stands raised as a returning player's does.
    const bool isNewUser = inReply.NewUser();
    // Five rewards in the settings show two and one shows one; a player who is not new gets none.
    const int shown = isNewUser ? std::min<int>(std::ssize(rewards), kMostRewardsShown) : 0;
    view.Template("reward").Fill(view.Item("rewards"), shown, [&](ui::View& item, int index) {
        item.Image("icon").SetPicture(Host().MirvoUISettings().GetRewardSprite(rewards[index].RewardType()));
        item.Label("amount").SetText(text::ToString(rewards[index].Amount()));
    });
    mRewardPanel->SetVisible(isNewUser);
    mProceed->MoveInto(view.Item(isNewUser ? "bottomAnchor" : "raisedAnchor"));
}

void RegistrationLoginScreen::OnClickStartGame() {
    // A second tap, or the back button after a tap, must not report the registration and open the
    // main menu again.
    if (std::exchange(mHasProceeded, true)) return;
    Host().PlayerRegistrationSucessful(mSignIn.NewUser());
    Stack().RemoveAllUI();

    double total = 0;
    for (const WonReward& reward : mSignIn.InstallRewards()) total += reward.Amount();
    // Install rewards that add up to nothing are dropped as a whole: 0 and 0 empties the list, 0
    // and 50 keeps both entries.
    if (total <= 0) mSignIn.mInstallRewards.clear();
    Host().DisplayUI(UserinterfaceType::eMainMenu, mSignIn);
}

}  // namespace wb::platform
