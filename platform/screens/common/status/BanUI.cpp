#include "platform/screens/common/status/BanUI.h"

#include "engine/native/Device.h"
#include "platform/client/core/config/SDKSettings.h"
#include "platform/ui/Screen.h"
#include "platform/ui/payloads/DialogPayloads.h"

namespace wb::platform {

WB_REGISTER_COMPONENT(BanUI);

void BanUI::Bind(ui::View& view) {
    mDescription = view.Label("description");
    mDuration = view.Label("duration");
    mDurationPanel = view.Item("durationPanel");
    view.Button("ok").OnClick(this, &BanUI::OnClickOK);
    view.Button("contact").OnClick(this, &BanUI::OnClickContactUs);
}

void BanUI::OnInitialize(UserinterfaceType, const Payload& inData) {
    Follow(Host().OnPlayerBanned, &BanUI::OnBanChanged);
    // Both panels' texts are written afresh at every opening, also for one that keeps the panel shown last.
    const auto* data = inData.As<BanUIData>();
    if (data) {
        const BanType type = data->BanType();
        mIsPermanent = type == BanType::ePermanentChatBan || type == BanType::ePermanentGameBan;
    }
    const auto seconds = static_cast<float>(SDK().MirvoSDKSettings().BanDurationInSeconds());
    const auto days = static_cast<int>(std::ceil(seconds / 60 / 60 / 24));
    mDescription->SetText(mIsPermanent ? GetLocalizedString("perm_ban_desc") : FormatLocalized("temp_ban_desc", days));
    if (!data) return;  // the panels and the countdown stay as they were
    const BanUIData& ban = *data;
    const bool isTemporary = ban.BanType() == BanType::eTemporaryChatBan || ban.BanType() == BanType::eTemporaryGameBan;
    // Only a permanent ban goes without the duration; a kind that is neither keeps the panel, without a countdown.
    mDurationPanel->SetVisible(!mIsPermanent);
    if (!isTemporary) return mCountdown.Stop();

    // The label is first written at the first step: until then it keeps what it showed.
    mIsStarting = true;
    const auto show = [this](TimeSpan remaining) {
        if (std::exchange(mIsStarting, false)) return;
        mDuration->SetText(GetLocalizedString("ban_lift_in") + ":\n" + GetCustomFormatTime(remaining));
    };
    mCountdown.Start(*this, ban.RemainingTime(), show, [this] { OnBanEnded(); });
}

// The host closes this screen when the ban is lifted only while nothing lies above it; a lift that comes meanwhile
// closes it as soon as it is uncovered.
void BanUI::OnBanChanged(BanType inType, TimeSpan) {
    if (inType == BanType::eNone) CloseWith();
}

void BanUI::OnBanEnded() {
    mDuration->SetText(GetLocalizedString("ban_lifted"));
    Host().GetBalanceInfo();
}

void BanUI::OnClickOK() {
    PlayBack();
    Stack().LeavePlatform();
}

void BanUI::OnClickContactUs() {
    native::OpenUrl(FormatLocalized("support_url_ban", SDK().AccountId()));
}

}  // namespace wb::platform
