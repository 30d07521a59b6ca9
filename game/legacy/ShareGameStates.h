/*
 * Shows either a share label or a posted sprite for each network, with a separate pair of them for
 * each of two modes. The public setters hand one network's two pairs to `SetPosted`, which
 * switches the pair of the current mode. A press of the Twitter button is held in a flag that is
 * cleared when the panel is disabled, while Facebook's answer goes straight into its posted state.
 */
#pragma once

#include <string>

#include "engine/ui/View.h"

namespace wb::game {

/// The result screen's share panel: offers a brag about the finished run to Facebook or Twitter.
class ShareGameStates final : public ui::Controller {
public:
    void Enable();
    /// Marks both networks as not posted to.
    void Reset();
    // The four handles have one type, so the compiler cannot catch a swap: endless share, endless
    // posted, escape share, escape posted.
    void SetTwitterSharePostedStatus(bool isPosted) {
        SetPosted(twitter_Share_EndlessMode, twitter_Posted_EndlessMode, twitter_Share_EscapeMode,
                  twitter_Posted_EscapeMode, isPosted);
    }
    void SetFacebookSharePostedStatus(bool isPosted) {
        SetPosted(fb_Share_EndlessMode, fb_Posted_EndlessMode, fb_Share_EscapeMode, fb_Posted_EscapeMode, isPosted);
    }

    void OnTwitterBtnClick();
    void OnFacebookBtnClick();
    void PostMessageOnTwiitterWall();
    void PostMessageOnFacebookWall();

private:
    void Bind(ui::View& view) override;
    void OnEnabled() override;
    // A press that is still held would otherwise carry over to the next time the panel is enabled.
    void OnDisabled() override { m_isTwitterBtnPressed = false; }
    void OnFrame() override;

    void OnTwitterBtnPress();
    void OnEsapeTwitterBtnPress() { m_isTwitterBtnPressed = true; }
    // The answer is handed on unchanged, so false marks Facebook as not posted.
    void OnFacebookPostSucces(bool isPosted) { SetFacebookSharePostedStatus(isPosted); }
    void OnConfirmConnectionFail() { m_internetConnectionnFailScreen->Hide(); }
    void CheckNetworkReachability();
    /// Switches the network's share label and posted sprite of the current mode's pair.
    void SetPosted(const Handle<ui::Widget>& endlessShare, const Handle<ui::Widget>& endlessPosted,
                   const Handle<ui::Widget>& escapeShare, const Handle<ui::Widget>& escapePosted, bool isPosted);

    Handle<ui::Widget> twitter_Share_EndlessMode;
    Handle<ui::Widget> twitter_Share_EscapeMode;
    Handle<ui::Widget> fb_Share_EndlessMode;
    Handle<ui::Widget> fb_Share_EscapeMode;
    Handle<ui::Widget> twitter_Posted_EndlessMode;
    Handle<ui::Widget> twitter_Posted_EscapeMode;
    Handle<ui::Widget> fb_Posted_EndlessMode;
    Handle<ui::Widget> fb_Posted_EscapeMode;
    Handle<ui::Widget> m_internetConnectionnFailScreen;
    Handle<ui::Button> m_twitterEndlessBtn;
    Handle<ui::Button> m_twitterEscapeBtn;
    bool m_isTwitterBtnPressed = false;
};

}  // namespace wb::game
