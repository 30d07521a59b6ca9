#pragma once

#include "engine/ui/View.h"

namespace wb::game {

/// The cover between the game and the platform's screens, which hides scene switches and restarts.
class BlackBGHolder : public ui::Controller {
public:
    void ShowBackBG(bool show) { m_blackBG->SetVisible(show); }

private:
    void Bind(ui::View& view) override { m_blackBG = view.Item("cover"); }

    Handle<ui::Widget> m_blackBG;
};

}  // namespace wb::game
