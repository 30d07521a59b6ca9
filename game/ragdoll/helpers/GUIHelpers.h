#pragma once

#include <string_view>

#include "engine/core/Math.h"
#include "engine/ui/Picture.h"

namespace wb::render {
class Camera;
}

namespace wb::game {

enum class MouseState { None = 0, LeftButtonDown = 1, LeftButtonHeld = 2, RightButtonDown = 3, RightButtonHeld = 4 };

struct GUIStyleState {
    ui::Picture background;
    Color textColor;
};

/// For tools that draw over a character. Their positions count from the top left, input's from the bottom left.
namespace GUIHelpers {

inline constexpr int defaultLineHeight = 22;

/// A press or a drag in this frame. The mouse is a finger here, so it has no right button.
MouseState GetCurrentMouseState();
Vec3 MouseToGUIPosition(Vec3 inputPosition);
inline Vec3 GUIToMousePosition(Vec3 guiPosition) {
    return MouseToGUIPosition(guiPosition);
}
float GetHeightOfOnePixelInWorldSpace(const render::Camera& camera, float depth);
inline GUIStyleState CopyGUIStyleState(const GUIStyleState& source) {
    return source;
}

/// Throws `std::invalid_argument` unless the name ends in a number.
int GetFontSizeFromFontNameSuffix(std::string_view fontName);

}  // namespace GUIHelpers
}  // namespace wb::game
