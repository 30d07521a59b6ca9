/*
 * Plays the app with random gestures while the sandbox server spoils requests, and keeps a short
 * trail that tells what led up to a failure. Each call of Act counts the action for the screen on
 * top, may arm a fault, makes one gesture and then runs a few frames. Every choice draws on the
 * one seeded generator, so an added, removed or reordered draw changes all later actions of a
 * seed. HealTheServer and FindTheWayHome withdraw the fault and reset its flag together, so that
 * the next Act can arm a new one.
 */
#include "tests/monkey/Monkey.h"

#include <fmt/ranges.h>

namespace wb::test {
namespace {

constexpr std::size_t kTrailLength = 30;
// Both the range in which a fault may fall and the number of received requests before the next is
// armed.
constexpr std::size_t kRequestsPerFault = 10;
constexpr int kMostStepsHome = 400;
// On a screen that has had more than this many times the average of the actions, it often waits, and spoils nothing.
constexpr std::size_t kFairShares = 3;
constexpr double kWaitOnOverstayedScreen = 12;  // longer than a retry's wait
const std::set<std::string> kExits{"home", "close", "yes"};

}  // namespace

void Monkey::Act() {
    const bool isOverstaying = IsOverstaying();
    if (platform::Host().IsSDKUIVisible()) ++visits[Top()];
    // A failure shows a screen that retries only after a wait, and the next failure brings it back: left alone, such
    // a screen takes half of the actions.
    if (!isOverstaying) SpoilARequest();

    // The limits are cumulative: of 100 rolls, 70 tap a control and 5 tap anywhere. On an
    // overstayed screen the first 40 wait instead, which leaves 30 for controls.
    const int roll = Below(100);
    if (isOverstaying && roll < 40) {
        Note("wait");
        RunFor(kWaitOnOverstayedScreen);
    } else if (roll < 70) {
        TapAControl();
    } else if (roll < 75) {
        const Vec2 position = Anywhere();
        Note(fmt::format("tap at {} {}", position.x, position.y));
        TapAt(position);
    } else if (roll < 80) {
        Note("back");
        Back();
    } else if (roll < 88) {
        TypeSomething();
    } else if (roll < 92) {
        HoldAKey();
    } else if (roll < 98) {
        DragSomewhere();
    } else if (roll < 99) {
        LeaveAndReturn();
    } else {
        ResizeTheWindow();
    }

    // Often no wait at all, so that taps land in the middle of requests and animations.
    constexpr std::array kWaits{0, 0, 1, 1, 2, 3, 5, 10};
    Frames(OneOf(kWaits));
    if (Loop::Current().IsQuitRequested()) {
        Note("restart");
        Restart();
    }
}

void Monkey::HealTheServer() {
    server.ClearFaults();
    mIsFaultPending = false;
    // Only after the faults are cleared, or a request sent again could be spoiled once more.
    Queue().RetryAllQueuedRequestsOnNoNetwork({});
    Settle();
}

bool Monkey::FindTheWayHome() {
    server.ClearFaults();
    mIsFaultPending = false;
    for (int step = 0; step < kMostStepsHome; ++step) {
        if (IsAtHome()) return true;
        // One step in four taps any control, for screens that the usual exits do not lead out of.
        if (Below(4) == 0) {
            TapAControl();
        } else {
            LeaveTheScreen();
        }
        RunFor(0.8);
        if (Loop::Current().IsQuitRequested()) Restart();
    }
    return false;
}

std::string Monkey::Trail() {
    return fmt::format("{}\nThe screen reads:\n{}", fmt::join(mTrail, "\n"), VisibleText());
}

bool Monkey::IsOverstaying() {
    if (!platform::Host().IsSDKUIVisible() || visits.empty()) return false;
    int actions = 0;
    for (const auto& [screen, count] : visits) actions += count;
    const auto here = visits.find(Top());
    // Compares the count with three times the average, without dividing. With 4 screens and 100
    // actions the average is 25, so 76 is too many (304 > 300) and 75 is not. With three screens
    // or fewer it cannot be true.
    return here != visits.end() &&
           static_cast<std::size_t>(here->second) * visits.size() > kFairShares * static_cast<std::size_t>(actions);
}

void Monkey::LeaveTheScreen() {
    // Back alone is not enough: in places it does nothing, or only opens and closes a question.
    const std::vector<Control> controls = Controls();
    const auto exit = std::ranges::find_if(controls, [](const Control& each) { return kExits.contains(each.name); });
    if (exit == controls.end() || Below(3) == 0) {
        Note("back");
        Back();
    } else {
        Note("tap " + exit->name);
        TapAt(exit->position);
    }
}

Vec2 Monkey::Anywhere() {
    const Vec2 size = GetWindow().Size();
    const int x = Below(static_cast<int>(size.x));
    return {x, Below(static_cast<int>(size.y))};
}

void Monkey::Note(std::string action) {
    // Callers note an action before they make it, so the screen is the one it starts from, and the
    // last entry names the action under way if it throws.
    mTrail.push_back(fmt::format("screen {}: {}", static_cast<int>(Top()), action));
    log::Debug("Monkey on {}", mTrail.back());
    if (mTrail.size() > kTrailLength) mTrail.pop_front();
}

void Monkey::TapAControl() {
    const std::vector<Control> controls = Controls();
    if (controls.empty()) return Note("nothing to tap");
    // Of two it takes the one that it has tapped less, which leads it deeper than plain chance does.
    const auto taps = [this](const Control& each) -> int& {
        // A control not seen before starts at 0 and so is preferred. The screen is in the key
        // because names such as "close" recur.
        return mTaps[fmt::format("{}/{}", static_cast<int>(Top()), each.name)];
    };
    const Control& first = OneOf(controls);
    const Control& second = OneOf(controls);
    const Control& chosen = taps(first) <= taps(second) ? first : second;
    ++taps(chosen);
    Note("tap " + chosen.name);
    TapAt(chosen.position);
}

void Monkey::TypeSomething() {
    static const std::array<std::string, 12> kTexts{"10",
                                                    "50",
                                                    "9876543210",
                                                    "-1.5e9",
                                                    "99999999999999999999",
                                                    "Asha Rao",
                                                    "\n",
                                                    "hello\n",
                                                    "{0} {} %s '\"",
                                                    "<b>../<a",
                                                    "नमस्ते 🌊",
                                                    std::string(300, 'W')};
    const std::string& text = OneOf(kTexts);
    // Cuts at 24 bytes, not characters. The Hindi text has 23 and stays whole.
    Note("type " + text.substr(0, 24));
    Type(text);
}

void Monkey::HoldAKey() {
    using enum input::Key;
    constexpr std::array kKeys{Left, Right, Up, Down, Space, Enter, R, X};
    const input::Key key = OneOf(kKeys);
    Note(fmt::format("key {}", static_cast<int>(key)));
    KeyDown(key);
    // From 0 to 4 frames; at 0 the key is released before any frame has run.
    Frames(Below(5));
    KeyUp(key);
}

void Monkey::DragSomewhere() {
    constexpr int kSteps = 6;
    const std::vector<Control> controls = Controls();
    const Vec2 from = controls.empty() ? Anywhere() : OneOf(controls).position;
    const Vec2 to = Anywhere();
    Note(fmt::format("drag from {} {} to {} {}", from.x, from.y, to.x, to.y));
    PressAt(from);
    // Starts at 1 because the press is already at the start; step 6 of 6 lands exactly on the
    // target.
    for (int step = 1; step <= kSteps; ++step) MoveTo(glm::mix(from, to, static_cast<float>(step) / kSteps));
    Release();
}

void Monkey::LeaveAndReturn() {
    Note("background");
    GoToBackground();
    ReturnToForeground();
}

void Monkey::ResizeTheWindow() {
    constexpr std::array<std::pair<int, int>, 4> kSizes{{{1280, 720}, {640, 480}, {600, 1000}, {2560, 1080}}};
    const auto [width, height] = OneOf(kSizes);
    Note(fmt::format("resize to {} {}", width, height));
    GetWindow().Resize(width, height);
}

void Monkey::SpoilARequest() {
    // An armed fault stays until ten requests have arrived, counted from the clearing below.
    if (mIsFaultPending && server.Received().size() < kRequestsPerFault) return;
    using sandbox::Fault;
    const std::array kFaults{Fault::Drop(),    Fault::DropAfterEffect(), Fault::Garbage(),  Fault::Text("{}"),
                             Fault::Http(503), Fault::Status(500),       Fault::Status(200)};
    server.ClearReceived();
    const Fault& fault = OneOf(kFaults);
    // Skips 0 to 9 requests, so the fault falls on one of the next ten.
    server.Inject(fault, {.skip = Below(kRequestsPerFault)});
    mIsFaultPending = true;
}

}  // namespace wb::test
