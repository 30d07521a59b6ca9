/*
 * Converts texts and colours between the engine's types and Qt's.
 */
#pragma once

#include <string>
#include <string_view>

#include <QColor>
#include <QString>

#include "engine/core/Math.h"

namespace wb::ui::detail {

inline QString ToQt(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

inline QColor ToQt(Color color) {
    // Each channel is clamped first, since `fromRgbF` expects 0 to 1: a red of 1.4 becomes 1.
    return QColor::fromRgbF(Clamp01(color.r), Clamp01(color.g), Clamp01(color.b), Clamp01(color.a));
}

inline Color FromQt(const QColor& color) {
    return {color.redF(), color.greenF(), color.blueF(), color.alphaF()};
}

}  // namespace wb::ui::detail
