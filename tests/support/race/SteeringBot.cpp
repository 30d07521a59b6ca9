#include "tests/support/race/SteeringBot.h"

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/physics/Body.h"
#include "engine/physics/Physics.h"
#include "game/race/Tags.h"
#include "game/race/jetski/JetSki.h"
#include "game/race/track/CChunk.h"

namespace wb::test {
namespace {

using game::Tags;

constexpr float kPlanInterval = 0.1f;  // s
constexpr float kSurveySpacing = 6;    // m
constexpr int kSurveyPoints = 26;
constexpr float kWidestLine = 12;
constexpr float kLineSpacing = 1.5f;

// Its idea of how the jet ski handles.
constexpr float kFullTurnRate = 100;  // degrees a second
constexpr float kGrip = 1.5f;         // shares a second by which the course follows the heading
constexpr float kForecastStep = 0.1f;
constexpr int kForecastSteps = 20;
constexpr float kSlowestForecast = 12;  // m/s

constexpr float kAimSeconds = 0.7f;
constexpr float kCounterDrift = 1.5f;
constexpr float kWidestAngle = 40;   // degrees off the track; more risks meeting a wall head-on
constexpr float kFullLeanError = 22;  // degrees

// It keeps the first distance from things where it can, and the second at any price.
constexpr float kComfortableBerth = 2.1f;
constexpr float kLeastBerth = 1.25f;
constexpr float kStrafedWidth = 4;  // m each side of the middle lane, where the helicopter's bombs and rockets land

float Bearing(Vec3 direction) {
    return glm::degrees(std::atan2(direction.x, direction.z));
}

Vec3 Along(float bearing) {
    return AngleAxis(bearing, kUp) * kForward;
}

bool IsBlocked(Vec3 from, Vec3 to, float berth) {
    constexpr physics::LayerMask kHazards = physics::MaskOf(Tags::cObstacleLayer) | physics::MaskOf(Tags::cBombLayer);
    return physics::CastCapsule(from, to, berth, to - from, 0, kHazards).has_value();
}

Vec2 ScreenPointFor(float lean) {
    return input::ScreenSize() * Vec2{0.5f + lean / 4, 0.5f};
}

}  // namespace

void SteeringBot::OnEnabled() {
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
                     body.Speed() > 3 ? Bearing(body.Velocity()) : heading, heading};

    if (Time::Now() >= mNextPlanTime) {
        mNextPlanTime = Time::Now() + kPlanInterval;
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
    for (int i = 0; i < kSurveyPoints; ++i) {
        const auto point = chunk.GetChunkPointAtDistance(here + kSurveySpacing * static_cast<float>(i), lane);
        if (point.chunk) mMiddle.push_back(point.position);
    }
}

void SteeringBot::ChooseLine(const Motion& now) {
    const float present = line;
    float leastCost = std::numeric_limits<float>::max();
    for (float offset = -kWidestLine; offset <= kWidestLine; offset += kLineSpacing) {
        float cost = std::abs(offset - present) * 0.1f + std::abs(offset) * 0.02f;
        if (std::abs(offset) < kStrafedWidth) cost += 1;
        if (cost < leastCost) cost += RiskOf(offset, now);
        if (cost >= leastCost) continue;
        leastCost = cost;
        line = offset;
    }
}

float SteeringBot::LeanToward(float offset, const Motion& motion) const {
    const auto nearest = std::ranges::min_element(mMiddle, {}, [&](Vec3 point) {
        return std::hypot(point.x - motion.position.x, point.z - motion.position.z);
    });
    const int last = static_cast<int>(mMiddle.size()) - 2;
    const int here = std::min(static_cast<int>(nearest - mMiddle.begin()), last);
    const int ahead = std::min(here + std::max(2, static_cast<int>(motion.speed * kAimSeconds / kSurveySpacing)), last);
    const Vec3 right = glm::cross(kUp, Normalized(mMiddle[ahead + 1] - mMiddle[ahead]));

    const float course = Bearing(mMiddle[ahead] + right * offset - motion.position);
    const float track = Bearing(mMiddle[here + 1] - mMiddle[here]);
    const float offTrack = DeltaAngle(track, course) + kCounterDrift * DeltaAngle(motion.course, course);
    const float heading = track + std::clamp(offTrack, -kWidestAngle, kWidestAngle);
    return std::clamp(DeltaAngle(motion.heading, heading) / kFullLeanError, -1.0f, 1.0f);
}

float SteeringBot::RiskOf(float offset, Motion motion) const {
    float risk = 0;
    for (int step = 0; step < kForecastSteps; ++step) {
        motion.heading += LeanToward(offset, motion) * kFullTurnRate * kForecastStep;
        motion.course += DeltaAngle(motion.course, motion.heading) * kGrip * kForecastStep;
        const Vec3 from = motion.position;
        motion.position += Along(motion.course) * (motion.speed * kForecastStep);

        const auto urgency = static_cast<float>(kForecastSteps - step);
        if (physics::CastLine(from, motion.position, physics::MaskOf(Tags::cChunksLayer))) return risk + urgency;
        if (!IsBlocked(from, motion.position, kComfortableBerth)) continue;
        if (IsBlocked(from, motion.position, kLeastBerth)) return risk + 10 + 3 * urgency;
        risk += 2;
    }
    return risk;
}

}  // namespace wb::test
