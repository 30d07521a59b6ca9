#pragma once

#include <string>

#include "engine/core/Math.h"

namespace wb::game {

struct ColorHSV {
    /// The hue is held within 0 and 360.
    ColorHSV(float hue, float saturation, float value, float alpha = 1);
    explicit ColorHSV(Color color);

    Color ToColor() const;
    std::string ToString() const;

    /// The hue changes as a plain number, not by the shorter way round.
    static ColorHSV Lerp(const ColorHSV& c1, const ColorHSV& c2, float t);
    static Color Lerp(Color c1, Color c2, float t) { return Lerp(ColorHSV(c1), ColorHSV(c2), t).ToColor(); }

    float h = -1;  // degrees; -1 for a grey
    float s = 0;
    float v = 0;
    float a = 1;
};

}  // namespace wb::game
