#pragma once

#include "engine/ui/View.h"

namespace wb::game {

/// The two layers that a scene offers to dialogs, on its object tagged "CanvasHolder" (Prefabs/Shell/CanvasHolder).
class CanvasReferenceHolder : public ui::Controller {
public:
    Handle<ui::Widget> m_OverlayCanvas;
    Handle<ui::Widget> m_ScreenSpaceCamera;

private:
    void Bind(ui::View& view) override {
        m_OverlayCanvas = view.Item("overlay");
        m_ScreenSpaceCamera = view.Item("camera");
    }
};

}  // namespace wb::game
