#pragma once

#include "engine/tween/Tween.h"
#include "engine/ui/Controls.h"

/// Tweens of widgets. They belong to the widget's object, as the ones of engine/tween do that are started on it, so
/// `KillTweens` or `tween::Kill(widget.Owner())` stops both kinds.
namespace wb::ui {

tween::Tween Fade(Widget& widget, float alpha, float seconds);
tween::Tween Tint(Widget& widget, Color color, float seconds);
tween::Tween FillTo(Bar& bar, float fill, float seconds);

/// To that offset from its place in the layout.
inline tween::Tween Move(Widget& widget, Vec2 offset, float seconds) {
    return tween::MoveLocal(widget.Owner(), Vec3(offset, 0), seconds);
}

inline tween::Tween Scale(Widget& widget, float scale, float seconds) {
    return tween::Scale(widget.Owner(), Vec3(scale), seconds);
}

inline void KillTweens(Widget& widget, bool complete = false) {
    tween::Kill(widget.Owner(), complete);
}

}  // namespace wb::ui
