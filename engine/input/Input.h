#pragma once

#include <span>

#include "engine/core/Math.h"

/// A phone's input, as it stands for this frame, played on a desktop.
/// The mouse is a finger and Escape the back key. Left and Right (the arrows, or A and D) both tilt the device and put
/// a finger on that half of the screen, so they steer whichever control is chosen; so does holding the mouse there.
/// Positions are window pixels from the bottom left.
namespace wb::input {

enum class Key { Back, Left, Right, Up, Down, Space, Enter, I, M, R, S, X };

enum class TouchPhase { Began, Moved, Stationary, Ended };

struct Touch {
    int finger = 0;
    TouchPhase phase = TouchPhase::Began;
    Vec2 position;
    Vec2 delta;  // since the last frame

    /// It came down on a control of the user interface.
    bool isOnControl = false;
};

std::span<const Touch> Touches();

/// The mouse's own touch, from the frame of its press to that of its release; else null.
const Touch* Pointer();

/// Gravity as the accelerometer sees it, in g: x is positive when the right edge dips.
Vec3 Tilt();

/// The same lean as a smoothed axis, -1 for left to 1 for right.
float SteeringAxis();

/// A press and release between two frames still counts as held for one.
bool IsHeld(Key key);
bool WasPressed(Key key);
bool WasReleased(Key key);

/// `WasPressed`, and whoever asks later in the frame sees no press, nor later its release.
bool TakePress(Key key);

Vec2 ScreenSize();

/// For the window: what happened, to be seen from the next frame on.
namespace feed {

void PointerDown(Vec2 position, bool isOnControl);
void PointerMove(Vec2 position);
void PointerUp(Vec2 position);
void SetKey(Key key, bool isDown);

/// When the window loses the focus, and with it the releases still to come.
void ReleaseAll();
void SetScreenSize(Vec2 size);

}  // namespace feed
}  // namespace wb::input
