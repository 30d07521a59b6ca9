#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace wb::ui {

/// The control kit's two looks, each with its reference size and its texts.
enum class Theme {
    Game,     ///< Landscape: at least 1280 by 720 units, over the whole window.
    Platform  ///< Portrait: 1080 units wide and at least 1920 high, in the middle of the window.
};

/// How large a canvas of that theme is in the present window, in its own units.
Vec2 CanvasSize(Theme theme);

/// One of the kit's colours by its name in Kit/Theme.qml, such as "gold", "danger" or "muted".
Color ThemeColor(Theme theme, std::string_view role);

/// Gives the text of every `key:` in that theme's views, at once also in those that exist.
/// Without a provider a key shows as itself.
using TextProvider = std::function<std::string(std::string_view key)>;
void SetTextProvider(Theme theme, TextProvider provider);

/// Asks the provider again for every text: call it when the language has changed.
void RefreshTexts(Theme theme);

/// The font families, such as "Noto Sans Devanagari", that are tried first for characters the kit's font lacks.
void SetFallbackFonts(const std::vector<std::string>& families);

/// Thickens the theme's text: 0 is light, 0.5 the default.
void SetTextDilation(Theme theme, float dilation);
/// The theme's text dilation as last set; 0.5 without a window.
float TextDilation(Theme theme);

}  // namespace wb::ui
