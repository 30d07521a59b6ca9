/*
 * Shows a player's account and ban status and sends a ban proposal, with or without a reason.
 * Initialize sets the account that Propose reports and has to run first. The four toggles and
 * mBanReason form one state: taps change it through OnPointerClick, and ResetPanel clears it both
 * on opening and on closing.
 */
#include "platform/screens/social/profiles/AdminPanel.h"

#include "platform/client/features/social/PlayersClient.h"
#include "platform/ui/Screen.h"
#include "platform/ui/host/Sounds.h"

namespace wb::platform {
namespace {

std::string BanName(BanType inBan) {
    constexpr std::array kNames{"eNone",
                                "eChatBanProposed",
                                "eGameBanProposed",
                                "eTemporaryChatBan",
                                "eTemporaryGameBan",
                                "ePermanentChatBan",
                                "ePermanentGameBan",
                                "eChatReportBan",
                                "eWithdrawBan"};
    const int value = static_cast<int>(inBan);
    // The value is an index into kNames, so the names must follow the numbers of BanType; 8 gives
    // eWithdrawBan, while 9 or -1 is shown as the number itself.
    return value >= 0 && value < std::ssize(kNames) ? kNames[value] : std::to_string(value);
}

BanReason ReasonAt(std::size_t inToggle) {
    // Toggle 0 stands for reason 1 and toggle 3 for reason 4; OnPointerClick subtracts the 1 again
    // to find the toggle.
    return static_cast<BanReason>(inToggle + 1);
}

}  // namespace

void AdminPanel::Bind(ui::View& view) {
    // The order here decides which reason each toggle sends, so it must match the numbers of
    // BanReason.
    mToggles = {view.Toggle("crossSelling"), view.Toggle("sellingMods"), view.Toggle("abuse"), view.Toggle("score")};
    for (std::size_t i = 0; i < mToggles.size(); ++i)
        mToggles[i]->OnClick(this, [this, i] {
            PlayTap();
            OnPointerClick(ReasonAt(i));
        });
    mButtonReportChat = view.Button("reportChat").OnClick(this, &AdminPanel::OnClickReportChat);
    mButtonReportGame = view.Button("reportGame").OnClick(this, &AdminPanel::OnClickReportGameBan);
    view.Button("close").OnClick(this, [this] {
        PlayTap();
        OnClickClose();
    });
}

void AdminPanel::Initialize(const std::string& inAccountId, const FriendProfileInfo& inProfile) {
    mAccountId = inAccountId;
    const ui::View view = GetView();
    view.Label("account").SetText("AccountID : " + inAccountId);
    view.Label("player").SetText("Player : " + ShownName(inProfile.Name()));
    view.Label("ban").SetText("Ban Status : " + BanName(inProfile.PlayerBanType()));
    RootWidget().Show();
    ResetPanel();
}

void AdminPanel::OnClickClose() {
    RootWidget().Hide();
    ResetPanel();
}

void AdminPanel::ResetPanel() {
    for (const Handle<ui::Toggle>& toggle : mToggles) toggle->SetOn(false);
    mBanReason = BanReason::eNone;
    mButtonReportChat->SetInteractable(true);
    mButtonReportGame->SetInteractable(true);
}

// The toggles are independent: the reason is the one last tapped, or none when that tap switched it off.
void AdminPanel::OnPointerClick(BanReason inBanReason) {
    const std::size_t toggle = static_cast<std::size_t>(inBanReason) - 1;
    mBanReason = mToggles[toggle]->IsOn() ? inBanReason : BanReason::eNone;
}

void AdminPanel::Propose(BanType inBan, ui::Button& inButton) {
    PlayTap();
    // Stays disabled until ResetPanel, so a second tap does not send the same proposal again.
    inButton.SetInteractable(false);
    SDK().Players().ReportSuspiciousActivity(mAccountId, inBan, mBanReason, {});
}

}  // namespace wb::platform
