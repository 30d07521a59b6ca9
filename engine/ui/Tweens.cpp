/*
 * Pairs a getter with a setter and hands both to one template, which starts the tween on the
 * widget's owner object.
 */
#include "engine/ui/Tweens.h"

namespace wb::ui {
namespace {

template <class Target, class Getter, class Setter, class T>
tween::Tween TweenProperty(Target& widget, Getter get, Setter set, T to, float seconds) {
    // Both lambdas outlive this call, so they carry copies of a handle instead of the reference.
    const Handle<Target> handle(widget);
    return tween::To(
        widget.Owner(), [handle, get] { return std::invoke(get, *handle); },
        [handle, set](T value) { std::invoke(set, *handle, value); }, to, seconds);
}

}  // namespace

tween::Tween Fade(Widget& widget, float alpha, float seconds) {
    return TweenProperty(widget, &Widget::Alpha, &Widget::SetAlpha, alpha, seconds);
}

tween::Tween Tint(Widget& widget, Color color, float seconds) {
    return TweenProperty(widget, &Widget::GetColor, &Widget::SetColor, color, seconds);
}

tween::Tween FillTo(Bar& bar, float fill, float seconds) {
    return TweenProperty(bar, &Bar::Fill, &Bar::SetFill, fill, seconds);
}

}  // namespace wb::ui
