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
    void SetTwitterSharePostedStatus(bool isPosted) { SetPosted("twitter", isPosted); }
    void SetFacebookSharePostedStatus(bool isPosted) { SetPosted("fb", isPosted); }

    void OnTwitterBtnClick();
    void OnFacebookBtnClick();
    void PostMessageOnTwiitterWall();
    void PostMessageOnFacebookWall();

private:
    void Bind(ui::View& view) override;
    void OnEnabled() override;
    void OnDisabled() override { m_isTwitterBtnPressed = false; }
    void OnFrame() override;

    void OnTwitterBtnPress();
    void OnEsapeTwitterBtnPress() { m_isTwitterBtnPressed = true; }
    void OnFacebookPostSucces(bool isPosted) { SetFacebookSharePostedStatus(isPosted); }
    void OnConfirmConnectionFail() { m_internetConnectionnFailScreen->Hide(); }
    void CheckNetworkReachability();
    void SetPosted(const std::string& network, bool isPosted);

    Handle<ui::Widget> m_internetConnectionnFailScreen;
    bool m_isTwitterBtnPressed = false;
};

}  // namespace wb::game
