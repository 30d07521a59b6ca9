#pragma once

#include <array>
#include <string>

#include "engine/ui/View.h"
#include "platform/client/features/social/PlayerRecords.h"

namespace wb::platform {

/// Lets a moderator propose a player for a chat ban or a game ban. Attach it to an `AdminPanel {}`.
class AdminPanel : public ui::Controller {
public:
    /// Shows the panel, with no reason chosen.
    void Initialize(const std::string& inAccountId, const FriendProfileInfo& inProfile);
    void OnClickClose();

private:
    void Bind(ui::View& view) override;
    void OnPointerClick(BanReason inBanReason);
    void OnClickReportChat() { Propose(BanType::eChatBanProposed, *mButtonReportChat); }
    void OnClickReportGameBan() { Propose(BanType::eGameBanProposed, *mButtonReportGame); }
    void Propose(BanType inBan, ui::Button& inButton);
    void ResetPanel();

    std::string mAccountId;
    BanReason mBanReason = BanReason::eNone;
    std::array<Handle<ui::Toggle>, 4> mToggles;  // for the reasons from 1 on
    Handle<ui::Button> mButtonReportChat, mButtonReportGame;
};

}  // namespace wb::platform
