/*
 * Steers the jet ski through the pointer and a key, on a line chosen by playing the next seconds
 * through in advance. On planning frames OnFrame surveys the middle lane into `mMiddle`, and
 * ChooseLine compares offsets from it by their RiskOf. That forecast steers with LeanToward, the
 * same function that turns the chosen `line` into the pointer's place on every steered frame.
 * Whatever indexes `mMiddle` needs two points, which OnFrame checks beforehand.
 */
#include "tests/support/race/SteeringBot.h"

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "game/race/Tags.h"
#include "game/race/jetski/JetSki.h"
#include "game/race/track/CChunk.h"
#include "game/race/track/CTrackElementSet.h"

namespace wb::test {
namespace {

using game::Tags;

constexpr float kPlanInterval = 0.1f;  // s
constexpr float kSurveySpacing = 6;    // m
// The points reach 25 * 6 = 150 m, enough for the 2.2 s forecast and 0.7 s of aiming beyond it up
// to about 51 m/s.
constexpr int kSurveyPoints = 26;
constexpr int kPointsToAimBy = 10;  // enough to hold a line without planning one
constexpr float kWidestLine = 12;
constexpr float kLineSpacing = 1;
constexpr float kLaneChange = 6;

// Its idea of how the jet ski handles.
constexpr float kFullTurnRate = 96;  // degrees a second
constexpr float kGrip = 1.5f;        // shares a second by which the course follows the heading
constexpr float kForecastStep = 0.1f;
constexpr int kForecastSteps = 22;
// Six steps are over by then, so the forecast turns to its second line after 0.6 s.
constexpr int kStepOfSecondLine = 7;
constexpr int kPartsOfAStep = 2;
constexpr float kLeaningRate = 4;       // full leans a second
// A jet ski at rest would otherwise be forecast to stay where it is and would see nothing ahead.
constexpr float kSlowestForecast = 12;  // m/s

constexpr float kAimSeconds = 0.7f;
constexpr float kCounterDrift = 1.5f;
constexpr float kWidestAngle = 40;    // degrees off the track; more risks meeting a wall head-on
constexpr float kFullLeanError = 22;  // degrees

// It keeps the first distance from things where it can, and the second at any price.
constexpr float kComfortableBerth = 2.1f;
constexpr float kLeastBerth = 1.3f;
constexpr float kDesperateRisk = 80;  // a hit within about half a second
constexpr float kSternReach = 1.3f;   // m; the probe for heavy obstacles is longer than the hull
constexpr float kBowReach = 2.3f;
constexpr physics::LayerMask kHazards = physics::MaskOf(Tags::cObstacleLayer) | physics::MaskOf(Tags::cBombLayer);
constexpr float kStrafedWidth = 4;  // m each side of the middle lane, where the helicopter's bombs and rockets land

// Degrees from +z towards +x: (0, 0, 1) gives 0 and (1, 0, 0) gives 90. Along is the way back.
float Bearing(Vec3 direction) {
    return glm::degrees(std::atan2(direction.x, direction.z));
}

Vec3 Along(float bearing) {
    return AngleAxis(bearing, kUp) * kForward;
}

Vec2 ScreenPointFor(float lean) {
    // A lean of -1 is the left edge of the screen, 0 the middle and 1 the right edge.
    return input::ScreenSize() * Vec2{0.5f + lean / 2, 0.5f};
}

}  // namespace

void SteeringBot::OnEnabled() {
    // The pointer stays down while the bot is enabled; steering only moves it, and OnDisabled
    // lifts it.
    input::feed::PointerDown(ScreenPointFor(0), /*isOnControl*/ false);
}

void SteeringBot::OnDisabled() {
    input::feed::PointerUp(ScreenPointFor(0));
}

void SteeringBot::OnFrame() {
    const game::JetSki* jetski = game::JetSki::instance();
    if (!jetski || !jetski->GetCurrentChunk()) return;
    const physics::Body& body = jetski->Rigidbody();
    const float heading = Bearing(jetski->Trans().Forward());
    const Motion now{jetski->Trans().Position(), std::max(body.Speed(), kSlowestForecast),
                     body.Speed() > 3 ? Bearing(body.Velocity()) : heading, heading, input::SteeringAxis()};

    if (Time::Now() >= mNextPlanTime) {
        // Half a frame less keeps the plan from slipping by one frame through rounding. At 1/60 s
        // a frame it is due after 0.092 s, which the sixth frame meets at 0.1 s.
        mNextPlanTime = Time::Now() + kPlanInterval - Time::Delta() / 2;
        SurveyTrack();
        if (avoidsObstacles && mMiddle.size() > 1) ChooseLine(now);
    }
    if (mMiddle.size() > 1) input::feed::PointerMove(ScreenPointFor(LeanToward(line, now)));
}

void SteeringBot::SurveyTrack() {
    const game::JetSki& jetski = *game::JetSki::instance();
    game::CChunk& chunk = *jetski.GetCurrentChunk();
    const int lane = chunk.GetMidWayPointLaneNumber();
    const float here = chunk.GetDistanceToPoint(jetski.Trans().Position(), lane);
    if (here == 0) return;  // between two chunks: the last survey still holds
    mMiddle.clear();
    for (int i = 0; i < (avoidsObstacles ? kSurveyPoints : kPointsToAimBy); ++i) {
        const auto point = chunk.GetChunkPointAtDistance(here + kSurveySpacing * static_cast<float>(i), lane);
        // Where the track has no further chunk the list ends up shorter; with fewer than two
        // points the bot does not steer.
        if (point.chunk) mMiddle.push_back(point.position);
    }
}

// Call it once a plan: a velocity is the way covered since the last call over kPlanInterval, so
// 0.8 m gives 8 m/s. A boat seen for the first time gets zero, which IsBlocked takes for standing
// still.
void SteeringBot::WatchBoats() {
    std::vector<Boat> seen;
    const game::CChunk* chunk = game::JetSki::instance()->GetCurrentChunk();
    for (int i = 0; i < 2 && chunk; ++i, chunk = chunk->nextChunk()) {
        const game::CTrackElementSet* set = chunk->currentTrackElementSet();
        if (!set) continue;
        for (auto* hull : set->Owner().Find("Boats")->AllInChildren<physics::Collider>()) {
            const Vec3 position = hull->Owner().Position();
            const auto before = std::ranges::find(mBoats, hull, [](const Boat& boat) { return boat.hull.Get(); });
            seen.push_back(
                {hull, position, before == mBoats.end() ? Vec3{} : (position - before->position) / kPlanInterval});
        }
    }
    mBoats = std::move(seen);
}

void SteeringBot::ChooseLine(const Motion& now) {
    WatchBoats();
    mIsHunted = Object::FindByName("Helicopter") != nullptr;
    float leastCost = std::numeric_limits<float>::max();
    const float present = line;
    const auto consider = [&](float offset, float change) {
        float cost = std::abs(offset - present) * 0.1f + std::abs(offset) * 0.04f + std::abs(change) * 0.1f;
        // The forecast is the expensive part, so it is run only for a candidate that could still
        // win.
        if (cost < leastCost) cost += RiskOf(offset, std::clamp(offset + change, -kWidestLine, kWidestLine), now);
        if (cost >= leastCost) return;
        leastCost = cost;
        line = offset;
    };
    // The present line goes first: if it is clear, its low cost rules out most others without a
    // forecast.
    consider(present, 0);
    for (const float change : {0.0f, -kLaneChange, kLaneChange}) {
        for (float offset = -kWidestLine; offset <= kWidestLine; offset += kLineSpacing) consider(offset, change);
    }
    // The key is let go at the plan after a press, so lasting danger gives separate presses and
    // not one long one.
    input::feed::SetKey(input::Key::Space, leastCost > kDesperateRisk && !input::IsHeld(input::Key::Space));
}

int SteeringBot::NearestSurveyPoint(Vec3 position) const {
    // The points are evenly spaced on gentle bends, so the distance from the first one tells.
    const float index = std::round(glm::distance(position, mMiddle.front()) / kSurveySpacing);
    const int guess = std::min(static_cast<int>(index), static_cast<int>(mMiddle.size()) - 2);
    const float past = glm::dot(position - mMiddle[guess], Normalized(mMiddle[guess + 1] - mMiddle[guess]));
    // Flooring gives the point behind the position: with a guess of 3 and 2 m short of it,
    // floor(-2 / 6) = -1 leads to 2. The end of the range leaves room for callers to read the next
    // point.
    return std::clamp(guess + static_cast<int>(std::floor(past / kSurveySpacing)), 0,
                      static_cast<int>(mMiddle.size()) - 2);
}

float SteeringBot::LeanToward(float offset, const Motion& motion) const {
    const int last = static_cast<int>(mMiddle.size()) - 2;
    const int here = NearestSurveyPoint(motion.position);
    // Aims 0.7 s ahead but at least two points: 30 m/s gives 21 m, or 3 points.
    const int ahead = std::min(here + std::max(2, static_cast<int>(motion.speed * kAimSeconds / kSurveySpacing)), last);
    const Vec3 right = glm::cross(kUp, Normalized(mMiddle[ahead + 1] - mMiddle[ahead]));

    const float course = Bearing(mMiddle[ahead] + right * offset - motion.position);
    const float track = Bearing(mMiddle[here + 1] - mMiddle[here]);
    // The course lags behind the heading, so the heading has to overshoot. With the track at 0,
    // the target at 10 and the course at 4 degrees, it becomes 10 + 1.5 * 6 = 19.
    const float offTrack = DeltaAngle(track, course) + kCounterDrift * DeltaAngle(motion.course, course);
    const float heading = track + std::clamp(offTrack, -kWidestAngle, kWidestAngle);
    return std::clamp(DeltaAngle(motion.heading, heading) / kFullLeanError, -1.0f, 1.0f);
}

// `motion` is a copy that the forecast moves along. A wall or a hit ends it at once, and the
// sooner that comes, the more it costs.
float SteeringBot::RiskOf(float offset, float laterOffset, Motion motion) const {
    const float turnRate = kFullTurnRate * game::JetSki::instance()->GetSteerSensitivityMultiplier();
    float risk = 0;
    for (int step = 1; step <= kForecastSteps; ++step) {
        if (step == kStepOfSecondLine) offset = laterOffset;
        const Vec3 from = motion.position;
        for (int part = 0; part < kPartsOfAStep; ++part) {
            constexpr float kSeconds = kForecastStep / kPartsOfAStep;
            motion.lean = MoveTowards(motion.lean, LeanToward(offset, motion), kLeaningRate * kSeconds);
            motion.heading += motion.lean * turnRate * kSeconds;
            motion.course += DeltaAngle(motion.course, motion.heading) * kGrip * kSeconds;
            motion.position += Along(motion.course) * (motion.speed * kSeconds);
        }

        const float seconds = kForecastStep * static_cast<float>(step);
        const auto urgency = static_cast<float>(kForecastSteps - step);
        // A wall in the first step costs 5 + 2 * 21 = 47, against 15 + 4 * 21 = 99 for an
        // obstacle, so the bot would sooner touch a wall.
        if (physics::CastLine(from, motion.position, physics::MaskOf(Tags::cChunksLayer)))
            return risk + 5 + 2 * urgency;
        if (IsUnderFire(motion.position)) risk += 1.5f;
        if (!IsBlocked(motion, seconds, kComfortableBerth)) continue;
        // At step 5 this is 15 + 4 * 17 = 83, above kDesperateRisk; at step 6 it is 79, which
        // alone is not.
        if (IsBlocked(motion, seconds, kLeastBerth)) return risk + 15 + 4 * urgency;
        risk += 2;
    }
    return risk;
}

bool SteeringBot::IsBlocked(const Motion& motion, float seconds, float berth) const {
    const Vec3 forward = Along(motion.heading);
    const auto firstHit = [&](Vec3 position) {
        const auto hit = physics::CastCapsule(position - forward * kSternReach, position + forward * kBowReach, berth,
                                              forward, 0, kHazards);
        return hit ? hit->collider : nullptr;
    };
    // A boat that will have come this way is looked for where it is now.
    return firstHit(motion.position) || std::ranges::any_of(mBoats, [&](const Boat& boat) {
               // Moving the probe back by the boat's way is the same as moving the boat on. At 5
               // m/s and 2 s it looks 10 m back, and only a hit on that very hull counts.
               return boat.velocity != Vec3{} && firstHit(motion.position - boat.velocity * seconds) == boat.hull.Get();
           });
}

bool SteeringBot::IsUnderFire(Vec3 position) const {
    if (!mIsHunted) return false;
    const int here = NearestSurveyPoint(position);
    const Vec3 right = glm::cross(kUp, Normalized(mMiddle[here + 1] - mMiddle[here]));
    return std::abs(glm::dot(position - mMiddle[here], right)) < kStrafedWidth;
}

}  // namespace wb::test
