/*
 * Tells the player that the server is out of service and asks again until it is back. The retry
 * button, the end of the countdown and OnResume all go through OnClickRetry, which waits before
 * RetryAfterWait sends the request. OnRetried then closes the screen or brings the retry button
 * back.
 */
#include "platform/screens/common/status/ServerUnderMaintanceUI.h"

#include "platform/ui/Screen.h"
#include "platform/ui/payloads/DialogPayloads.h"

namespace wb::platform {
namespace {

// Spares a server that is just coming back the rush of every player at once.
constexpr float kRetryWaitSeconds = 10;

}  // namespace

WB_REGISTER_COMPONENT(ServerUnderMaintanceUI);

void ServerUnderMaintanceUI::Bind(ui::View& view) {
    mHeader = view.Label("header");
    mDescription = view.Label("description");
    mTimeLabel = view.Label("countdown");
    mBackSoon = view.Item("backSoon");
    mRetryButton = view.Button("retry").OnClick(this, &ServerUnderMaintanceUI::OnClickRetry);
    mLoadingPanel = view.Item("loading");
    view.Button("close").OnClick(this, &ServerUnderMaintanceUI::OnClickCancel);
}

void ServerUnderMaintanceUI::OnInitialize(UserinterfaceType, const Payload& inData) {
    ShowLoading(false);
    const auto* data = inData.As<MaintenanceUIData>();
    if (!data || !data->IsUnderMaintenance()) return;  // the faces stay as they were
    const DateTime backOn = data->ServerBackOn();
    // A default DateTime means that no time of return was given; the texts then speak of a server
    // that is down, and no countdown starts.
    const bool isAnnounced = backOn != DateTime();
    mHeader->SetText(GetLocalizedString(isAnnounced ? "server_maint_header" : "server_down_header"));
    mDescription->SetText(GetLocalizedString(isAnnounced ? "server_maint_desc" : "server_down_desc"));
    mBackSoon->SetVisible(!isAnnounced);
    mTimeLabel->SetVisible(isAnnounced);
    if (!isAnnounced) return;
    // The label is first written at the first step: until then it keeps what it showed.
    mIsStarting = true;
    // Runs for the time left: back on at 12:30 with the clock at 12:10 gives 20 minutes.
    mCountdown.Start(
        *this, backOn - SDK().CurrentTime(),
        [this](TimeSpan remaining) {
            // The first call only clears the flag; the label is written from the second on.
            if (!std::exchange(mIsStarting, false)) ShowRemainingTime(remaining);
        },
        [this] { OnClickRetry(); });
}

void ServerUnderMaintanceUI::ShowRemainingTime(TimeSpan inRemaining) {
    // At zero or below the label is emptied rather than showing a negative time.
    mTimeLabel->SetText(inRemaining <= TimeSpan() ? ""
                                                  : GetLocalizedString("server_back_in") + ": <color=#ffe224>" +
                                                        GetCustomFormatTime(inRemaining) + "</color>");
}

void ServerUnderMaintanceUI::OnClickRetry() {
    PlayTap();
    StartRoutine(RetryAfterWait());
}

Routine ServerUnderMaintanceUI::RetryAfterWait() {
    // Hides the retry button for the whole wait, so it cannot be tapped a second time.
    ShowLoading(true);
    co_await WaitUnscaled(kRetryWaitSeconds);
    OnClickRetryNoWait();
}

void ServerUnderMaintanceUI::OnClickRetryNoWait() {
    // Repeated because the answer to another retry may have hidden the loading panel during the
    // wait.
    ShowLoading(true);
    Host().OnClickServerMaintenanceRetry(WhileShown(&ServerUnderMaintanceUI::OnRetried));
}

void ServerUnderMaintanceUI::OnRetried(bool inUnderMaintenance, DateTime) {
    ShowLoading(false);
    // While the server is still out, the texts and the countdown stay as they are, as the new time
    // is not read. A screen covered by another is not closed from here.
    if (!inUnderMaintenance && IsOnTop()) CloseWith();
}

void ServerUnderMaintanceUI::OnClickCancel() {
    PlayBack();
    Stack().LeavePlatform();
}

void ServerUnderMaintanceUI::ShowLoading(bool inLoading) {
    mLoadingPanel->SetVisible(inLoading);
    mRetryButton->SetVisible(!inLoading);
}

}  // namespace wb::platform
