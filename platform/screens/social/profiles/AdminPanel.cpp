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
    return value >= 0 && value < std::ssize(kNames) ? kNames[value] : std::to_string(value);
}

BanReason ReasonAt(std::size_t inToggle) {
    return static_cast<BanReason>(inToggle + 1);
}

}  // namespace

void AdminPanel::Bind(ui::View& view) {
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
    ShowReason(BanReason::eNone);
    mButtonReportChat->SetInteractable(true);
    mButtonReportGame->SetInteractable(true);
    RootWidget().Show();
}

void AdminPanel::OnPointerClick(BanReason inBanReason) {
    ShowReason(inBanReason == mBanReason ? BanReason::eNone : inBanReason);
}

void AdminPanel::ShowReason(BanReason inBanReason) {
    mBanReason = inBanReason;
    for (std::size_t i = 0; i < mToggles.size(); ++i) mToggles[i]->SetOn(ReasonAt(i) == inBanReason);
}

void AdminPanel::Propose(BanType inBan, ui::Button& inButton) {
    PlayTap();
    inButton.SetInteractable(false);
    SDK().Players().ReportSuspiciousActivity(mAccountId, inBan, mBanReason, {});
}

}  // namespace wb::platform
