/*
 * Converts colours between RGB and HSV, with the hue in degrees, and blends them in HSV part by
 * part. A grey carries hue -1 and saturation 0, and the way back tests the saturation first, so
 * that hue is not used.
 */
#include "game/menus/widgets/ColorHSV.h"

#include "engine/text/Format.h"

namespace wb::game {

ColorHSV::ColorHSV(float hue, float saturation, float value, float alpha)
    : h(std::clamp(hue, 0.f, 360.f)), s(saturation), v(value), a(alpha) {}

ColorHSV::ColorHSV(Color color) : v(std::max({color.r, color.g, color.b})), a(color.a) {
    const float spread = v - std::min({color.r, color.g, color.b});
    // Black and greys keep the default hue and saturation; going on would divide by zero.
    if (v <= 0 || spread == 0) return;
    s = spread / v;
    if (color.r == v) {
        h = (color.g - color.b) / spread;
    } else if (color.g == v) {
        h = (color.b - color.r) / spread + 2;
    } else {
        h = (color.r - color.g) / spread + 4;
    }
    // For (1, 0, 0.5) the red branch gives -0.5, so -30 degrees, which becomes 330.
    h *= 60;
    if (h < 0) h += 360;
}

Color ColorHSV::ToColor() const {
    if (s == 0) return {v, v, v, a};
    // Hue 330 at full saturation and value gives sector 5 and f = 0.5, hence p = 0 and q = 0.5:
    // (1, 0, 0.5) again.
    const float sector = std::floor(h / 60);
    const float f = h / 60 - sector;
    const float p = v * (1 - s);
    const float q = v * (1 - s * f);
    const float t = v * (1 - s * (1 - f));
    switch (static_cast<int>(sector) % 6) {  // 360 degrees is red again
        case 0: return {v, t, p, a};
        case 1: return {q, v, p, a};
        case 2: return {p, v, t, a};
        case 3: return {p, q, v, a};
        case 4: return {t, p, v, a};
        default: return {v, p, q, a};
    }
}

std::string ColorHSV::ToString() const {
    return text::Format("h: {0:0.00}, s: {1:0.00}, v: {2:0.00}, a: {3:0.00}", h, s, v, a);
}

ColorHSV ColorHSV::Lerp(const ColorHSV& c1, const ColorHSV& c2, float t) {
    t = Clamp01(t);
    const auto lerp = [t](float from, float to) { return from + (to - from) * t; };
    // A grey's -1 is blended like any other hue: halfway to 120 gives 59.5. The constructor raises
    // a result below 0 to 0.
    return {lerp(c1.h, c2.h), lerp(c1.s, c2.s), lerp(c1.v, c2.v), lerp(c1.a, c2.a)};
}

}  // namespace wb::game
