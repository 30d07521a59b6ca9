/*
 * Keeps a list of particles and brings it up to game time whenever Simulate is called. Begin sets
 * the start time and marks the burst as due; Simulate then moves the old particles, lets EmitSince
 * add those born since the last call, and removes the dead. Random values come from Draw, which
 * steps one seed per value, so the order of draws decides how each particle turns out.
 */
#include "engine/render/ParticleEffect.h"

#include <cmath>
#include <numbers>

#include "engine/core/Fields.h"
#include "engine/core/Time.h"
#include "engine/render/detail/Scatter.h"

namespace wb::render {
namespace {

constexpr std::size_t kMostParticles = 1000;
constexpr float kLongestCatchUp = 0.5f;  // seconds of emission made up for after a time out of sight
constexpr float kFastestObject = 150;    // metres a second; anything faster was put in another place
constexpr float kFullTurn = 2 * std::numbers::pi_v<float>;

}  // namespace

WB_REGISTER_COMPONENT(ParticleEffect);

void ParticleStyle::Configure(Fields& field) {
    field("rate", rate);
    field("clump", clump);
    field("burst", burst);
    field("duration", duration);
    field("delay", delay);
    field("lifetime", lifetime);
    field("area", area);
    field("direction", direction);
    field("spread", spread);
    field("speed", speed);
    field("inherit", inherit);
    field("gravity", gravity);
    field("drag", drag);
    field("attached", attached);
    field("sprite", sprite, {"soft", "puff", "drops", "star", "ring", "chip"});
    field("size", size);
    field("growth", growth);
    field("spin", spin);
    field("stretch", stretch);
    field("flat", flat);
    field("colors", colors);
    field("tints", tints);
    field("glow", glow);
}

void ParticleEffect::Configure(Fields& field) {
    mStyle.Configure(field);
    field("tint", mTint);
    field("playWhenEnabled", mPlayWhenEnabled);
}

void ParticleEffect::OnEnabled() {
    Listed::OnEnabled();
    // With 3 effects running the seed moves on by 3 * 2^20, over three million draws.
    mSeed += static_cast<std::uint32_t>(AllRunning().size()) << 20;  // twins must not move in step
    mParticles.clear();
    mLastPosition.reset();
    // Time spent disabled is not caught up, and without a last position the first step sees an
    // object at rest.
    mSimulatedTime = Time::Now();
    mPlaying = mBurstIsDue = false;
    if (mPlayWhenEnabled) Begin();
}

void ParticleEffect::Begin() {
    mPlaying = mBurstIsDue = true;
    mStartTime = Time::Now() + mStyle.delay;
    mEmissionsOwed = 0;
}

void ParticleEffect::Play() {
    for (ParticleEffect* effect : Owner().AllInChildren<ParticleEffect>()) {
        if (!effect->IsEmitting()) effect->Begin();
    }
}

void ParticleEffect::Stop() {
    for (ParticleEffect* effect : Owner().AllInChildren<ParticleEffect>()) effect->mPlaying = false;
}

void ParticleEffect::Restart() {
    for (ParticleEffect* effect : Owner().AllInChildren<ParticleEffect>()) {
        effect->mParticles.clear();
        effect->Begin();
    }
}

bool ParticleEffect::IsEmitting() const {
    // True during the delay as well. With duration 0 it stays true until Stop, even if the style
    // has only a burst, so Play does nothing then and Restart is what fires it again.
    return mPlaying && IsRunning() && (mStyle.duration <= 0 || Time::Now() < mStartTime + mStyle.duration);
}

void ParticleEffect::Simulate(float density) {
    const double now = Time::Now();
    const auto elapsed = static_cast<float>(now - mSimulatedTime);
    // A second call at the same game time changes nothing, and the division below never meets a
    // zero.
    if (elapsed <= 0) return;
    // Every particle moves on by the same time, so the drag and the fall are worked out once.
    const Step step = StepOf(elapsed);
    // Must come before the emission: Emit moves each new particle by its own age, and a second
    // move here would age it twice.
    for (Particle& particle : mParticles) Move(particle, step);

    const Vec3 position = Owner().Position();
    Vec3 velocity = (position - mLastPosition.value_or(position)) / elapsed;
    if (glm::length(velocity) > kFastestObject) velocity = Vec3(0);
    if (mPlaying && now >= mStartTime) EmitSince(mSimulatedTime, density, velocity);

    // After the emission, so that particles which were born and have expired since the last call
    // go too.
    std::erase_if(mParticles, [](const Particle& particle) { return particle.age >= particle.lifetime; });
    mLastPosition = position;
    mSimulatedTime = now;
}

void ParticleEffect::EmitSince(double time, float density, Vec3 objectVelocity) {
    const double now = Time::Now();
    if (std::exchange(mBurstIsDue, false)) {
        // Rounded up, so that a low density still leaves something of a small burst: 5 at 0.5
        // gives 3. All are as old as the start, however late the first call comes.
        const auto count = static_cast<int>(std::ceil(static_cast<float>(mStyle.burst) * density));
        for (int i = 0; i < count; ++i) Emit(static_cast<float>(now - mStartTime), objectVelocity);
    }

    // After 3 seconds unseen only the last 0.5 are made up for. Once the duration is over, `to`
    // falls behind `from` and nothing more is emitted.
    const double from = std::max({time, mStartTime, now - kLongestCatchUp});
    const double to = mStyle.duration > 0 ? std::min(now, mStartTime + mStyle.duration) : now;
    if (to <= from) return;
    const float perSecond = std::max(0.f, Draw(mStyle.rate)) * static_cast<float>(mStyle.clump) * density;
    // Fractions carry over between frames: at 40 a second and 0.016 s a frame, 0.64 is owed, then
    // 1.28, which emits one and keeps 0.28.
    mEmissionsOwed += perSecond * static_cast<float>(to - from);
    for (; mEmissionsOwed >= 1 && mParticles.size() < kMostParticles; --mEmissionsOwed) {
        // Births are spread over the frame, or a fast object would leave a row of separate puffs.
        Emit(Draw(Vec2(now - to, now - from)), objectVelocity);
    }
    // If the cap ended the loop, the whole emissions still owed are dropped, or they would rush
    // out as soon as there was room.
    mEmissionsOwed = std::fmod(mEmissionsOwed, 1.f);
}

void ParticleEffect::Emit(float age, Vec3 objectVelocity) {
    // Drawing the cosine instead of the angle spreads directions evenly over the cone, where an
    // even angle would crowd them around its axis. At 180 degrees the range is -1 to 1, the full
    // sphere.
    const float cosine = Draw({std::cos(glm::radians(mStyle.spread)), 1});
    const float around = Draw({0, kFullTurn});
    const Vec3 inCone(Vec2(std::cos(around), std::sin(around)) * std::sqrt(std::max(0.f, 1 - cosine * cosine)), cosine);

    Particle particle;
    for (int axis = 0; axis < 3; ++axis) particle.position[axis] = mStyle.area[axis] * Draw({-0.5f, 0.5f});
    particle.velocity = FromToRotation(kForward, mStyle.direction) * inCone * Draw(mStyle.speed);
    if (!mStyle.attached) {
        // Back to where the object was at birth: at 10 m/s, a particle 0.02 s old starts 0.2 m
        // behind.
        particle.position = Owner().PointToWorld(particle.position) - objectVelocity * age;
        particle.velocity = Owner().DirectionToWorld(particle.velocity);
        particle.drift = objectVelocity * mStyle.inherit;
    }
    particle.lifetime = Draw(mStyle.lifetime);
    particle.size = Draw(mStyle.size);
    particle.angle = mStyle.spin > 0 ? Draw({0, 360}) : 0;
    particle.spin = Draw({-mStyle.spin, mStyle.spin});
    if (!mStyle.tints.empty()) {
        particle.tint = mStyle.tints[static_cast<std::size_t>(Draw({0, 1000})) % mStyle.tints.size()];
    }
    // Comes last, as it needs the spin, velocity and drift set above; it also raises the age from
    // 0 to `age`.
    Move(particle, StepOf(age));
    mParticles.push_back(particle);
}

ParticleEffect::Step ParticleEffect::StepOf(float seconds) const {
    // The exponential makes the slowing independent of the frame rate: two steps of 0.05 s leave
    // the same share as one of 0.1 s. A drag of 1 leaves about 37% after a second.
    return {seconds, kUp * (mStyle.gravity * seconds), std::exp(-mStyle.drag * seconds)};
}

void ParticleEffect::Move(Particle& particle, const Step& step) {
    const Vec3 before = particle.velocity;
    particle.velocity = (before - step.fall) * step.slowing;
    // The mean of the old and new velocity makes a fall without drag exact for any step length.
    particle.position += ((before + particle.velocity) * 0.5f + particle.drift) * step.seconds;
    particle.angle += particle.spin * step.seconds;
    particle.age += step.seconds;
}

float ParticleEffect::Draw(Vec2 range) {
    return range.x + (range.y - range.x) * Scatter(mSeed++);
}

}  // namespace wb::render
