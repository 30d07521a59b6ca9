#pragma once

#include <string>
#include <vector>

#include "platform/client/core/ValueTypes.h"
#include "platform/screens/social/chat/rooms/ChatScreen.h"
#include "platform/ui/widgets/Countdown.h"

namespace wb::platform {

/// A room of many players: it adds the rules, the chat ban and an admin's second field. Its view is a GroupChatPage.
class GroupChatScreen : public ChatScreen {
protected:
    using ChatScreen::ChatScreen;

    void Bind(ui::View& view) override;
    void Reset() override;

    virtual void OnClickInfo() = 0;
    virtual void OnBanShown() {}
    /// Whether a send empties the other field too.
    virtual bool SendEmptiesBothFields() const { return false; }
    /// Whether the admin's field sends as a plain field: without a tap, standing still until the answer, and with the
    /// device's clock on its echo.
    virtual bool AdminSendsByField() const { return false; }

    /// Once for each display.
    void WatchBan();
    /// `inKeys` name the rules' texts.
    void ShowRules(const std::vector<std::string>& inKeys);
    /// The fields show while a room is open and the player is not banned.
    void UpdateInput();

private:
    void SendChatMessageNew() override { SendNewChatMessage(false); }
    void SendNewChatMessage(bool inAsAdmin);
    void PlayerBan(BanType inType, TimeSpan inRemaining);

    Handle<ChatComposer> mAdminComposer;
    Handle<ui::Widget> mBanPanel;
    Handle<ui::Label> mBanPanelDuration;
    // It keeps the part of a second between tellings, and starts the screen's life a second full, so the very first
    // countdown tells the time left on its first frame. A long frame takes one second only.
    Countdown mBanCountdown{Countdown::Carried{.mFirstElapsed = 1, .mOneSecondAFrame = true}};
};

}  // namespace wb::platform
