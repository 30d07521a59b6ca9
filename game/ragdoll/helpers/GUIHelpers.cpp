/*
 * Answers small questions for tools that draw on screen: what the pointer is doing, where it lies
 * when y counts from the top, how tall a pixel is at a given depth and which size a font name
 * carries.
 */
#include "game/ragdoll/helpers/GUIHelpers.h"

#include <stdexcept>

#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/text/Text.h"

namespace wb::game::GUIHelpers {

MouseState GetCurrentMouseState() {
    const input::Touch* mouse = input::Pointer();
    if (mouse && mouse->phase == input::TouchPhase::Began) return MouseState::LeftButtonDown;
    return mouse && mouse->phase == input::TouchPhase::Moved ? MouseState::LeftButtonHeld : MouseState::None;
}

Vec3 MouseToGUIPosition(Vec3 inputPosition) {
    return {inputPosition.x, input::ScreenSize().y - inputPosition.y, inputPosition.z};
}

float GetHeightOfOnePixelInWorldSpace(const render::Camera& camera, float depth) {
    return camera.ScreenToWorld({0, 1, depth}).y - camera.ScreenToWorld({0, 0, depth}).y;
}

int GetFontSizeFromFontNameSuffix(std::string_view fontName) {
    // "Label14" has its last non-digit at 4, so "14" is parsed from 5 on; a name of digits alone
    // is parsed whole, as npos + 1 is 0.
    const auto size = text::ParseInt(fontName.substr(fontName.find_last_not_of("0123456789") + 1));
    if (!size) throw std::invalid_argument("Font name must end with one or more numeric characters.");
    return *size;
}

}  // namespace wb::game::GUIHelpers
