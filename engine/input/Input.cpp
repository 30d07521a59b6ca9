#include "engine/input/Input.h"

#include <array>
#include <cmath>
#include <vector>

#include "engine/core/Loop.h"
#include "engine/core/RunLocal.h"
#include "engine/core/Time.h"

namespace wb::input {
namespace {

constexpr float kFullTilt = 0.7f;       // g: a phone turned by 45 degrees
constexpr float kTiltingRate = 2.5f;    // g per second, away from level
constexpr float kLevellingRate = 5.0f;  // g per second, back to level
// A held key leans like a hand that turns the phone quickly at first, then with care: a short hold changes lane and
// a steady one rides a bend; only the mouse at the edge of the window leans fully.
constexpr float kKeyTilt = 0.4f;
constexpr float kKeyQuickTilt = 0.2f;
constexpr float kKeyTiltingRate = 0.6f;
constexpr int kMouseFinger = 0, kLeftFinger = 1, kRightFinger = 2;

/// A button whose every press and release is seen by one frame, however quickly they follow each other.
class Button {
public:
    void Feed(bool isDown) {
        if (std::exchange(mFedDown, isDown) != isDown) ++mChangesToShow;
    }

    void Advance() {
        mHasChanged = mChangesToShow > 0;
        if (!mHasChanged) return;
        mIsHeld = !mIsHeld;
        // A long backlog would replay for ever; one more press and release is enough.
        if (--mChangesToShow > 3) mChangesToShow = 2 + mChangesToShow % 2;
        if (!mIsHeld && std::exchange(mIsTaken, false)) mHasChanged = false;
    }

    bool IsHeld() const { return mIsHeld; }
    bool WasPressed() const { return mHasChanged && mIsHeld; }
    bool WasReleased() const { return mHasChanged && !mIsHeld; }
    /// The release that ends a taken press is its taker's too.
    bool TakePress() {
        if (!WasPressed()) return false;
        mHasChanged = false;
        mIsTaken = true;
        return true;
    }

private:
    int mChangesToShow = 0;
    bool mFedDown = false;
    bool mIsHeld = false;
    bool mHasChanged = false;
    bool mIsTaken = false;
};

class State : public Tracked {
public:
    State() { Loop::Current().On(Phase::Input).Add(this, &State::Advance); }

    Button& operator[](Key key) { return keys[static_cast<std::size_t>(key)]; }

    std::array<Button, static_cast<std::size_t>(Key::X) + 1> keys;
    Button mouse;
    Vec2 pressPosition, latestPosition;
    bool isOnControl = false;
    Vec2 screenSize{1280, 720};
    std::vector<Touch> touches;
    float tilt = 0;

private:
    void Advance() {
        for (Button& key : keys) key.Advance();
        mouse.Advance();

        const Vec2 position = mouse.WasPressed() ? pressPosition : latestPosition;
        const Vec2 delta = mouse.WasPressed() ? Vec2() : position - mShownPosition;
        mShownPosition = position;
        touches.clear();
        AddTouch(mouse, {.finger = kMouseFinger, .position = position, .delta = delta, .isOnControl = isOnControl});
        AddTouch((*this)[Key::Left], {.finger = kLeftFinger, .position = screenSize * Vec2(0.25f, 0.5f)});
        AddTouch((*this)[Key::Right], {.finger = kRightFinger, .position = screenSize * Vec2(0.75f, 0.5f)});
        AdvanceTilt();
    }

    void AddTouch(const Button& button, Touch touch) {
        if (button.WasReleased()) {
            touch.phase = TouchPhase::Ended;
        } else if (!button.IsHeld()) {
            return;
        } else if (!button.WasPressed()) {
            touch.phase = touch.delta == Vec2() ? TouchPhase::Stationary : TouchPhase::Moved;
        }
        touches.push_back(touch);
    }

    /// The mouse leans the device its way, the more the further out, fully at the edge of the window; each
    /// steering key by a share of that.
    void AdvanceTilt() {
        const Touch* pointer = Pointer();
        const bool isMouseLeaning = pointer && !pointer->isOnControl && pointer->phase != TouchPhase::Ended;
        float goal =
            isMouseLeaning ? std::clamp(2 * (pointer->position.x / screenSize.x - 0.5f), -1.0f, 1.0f) * kFullTilt : 0;
        if ((*this)[Key::Left].IsHeld()) goal -= kKeyTilt;
        if ((*this)[Key::Right].IsHeld()) goal += kKeyTilt;
        goal = std::clamp(goal, -kFullTilt, kFullTilt);

        const bool isLevelling = (goal - tilt) * tilt < 0 || std::abs(goal) < std::abs(tilt);
        const bool isCareful = !isMouseLeaning && std::abs(tilt) >= kKeyQuickTilt;
        const float rate = isLevelling ? kLevellingRate : isCareful ? kKeyTiltingRate : kTiltingRate;
        tilt = MoveTowards(tilt, goal, rate * Time::UnscaledDelta());
    }

    const Touch* Pointer() const {
        return !touches.empty() && touches[0].finger == kMouseFinger ? &touches[0] : nullptr;
    }

    Vec2 mShownPosition;
};

RunLocal<State> sState;

}  // namespace

std::span<const Touch> Touches() {
    return sState->touches;
}

const Touch* Pointer() {
    return !Touches().empty() && Touches()[0].finger == kMouseFinger ? &Touches()[0] : nullptr;
}

Vec3 Tilt() {
    return {sState->tilt, -std::sqrt(1 - sState->tilt * sState->tilt), 0};
}

float SteeringAxis() {
    return sState->tilt / kFullTilt;
}

bool IsHeld(Key key) {
    return (*sState)[key].IsHeld();
}

bool WasPressed(Key key) {
    return (*sState)[key].WasPressed();
}

bool WasReleased(Key key) {
    return (*sState)[key].WasReleased();
}

bool TakePress(Key key) {
    return (*sState)[key].TakePress();
}

Vec2 ScreenSize() {
    return sState->screenSize;
}

namespace feed {

void PointerDown(Vec2 position, bool isOnControl) {
    sState->pressPosition = sState->latestPosition = position;
    sState->isOnControl = isOnControl;
    sState->mouse.Feed(true);
}

void PointerMove(Vec2 position) {
    sState->latestPosition = position;
}

void PointerUp(Vec2 position) {
    sState->latestPosition = position;
    sState->mouse.Feed(false);
}

void SetKey(Key key, bool isDown) {
    (*sState)[key].Feed(isDown);
}

void ReleaseAll() {
    for (Button& key : sState->keys) key.Feed(false);
    sState->mouse.Feed(false);
}

void SetScreenSize(Vec2 size) {
    sState->screenSize = glm::max(size, Vec2(1));
}

}  // namespace feed
}  // namespace wb::input
