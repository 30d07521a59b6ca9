#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/render/Listed.h"
#include "engine/render/ParticleStyle.h"

namespace wb::render {

/// Emits particles from its object, in game time. It starts afresh whenever it is enabled, unless "playWhenEnabled"
/// is false, and its particles vanish when it is disabled. Its other keys are "tint" and ParticleStyle's members.
/// An effect of several layers is an object with more effects on its children. See resources/Prefabs/Effects.
class ParticleEffect : public Listed<ParticleEffect> {
public:
    struct Particle {
        Vec3 position;  ///< in world space, or in the object's when the style is `attached`
        Vec3 velocity;
        Vec3 drift;  ///< the velocity that it inherited, which drag does not slow
        float age = 0;
        float lifetime = 0;
        float size = 0;
        float angle = 0;
        float spin = 0;
        Color tint;
    };

    /// These three also reach the effects on the object's active descendants. Play does nothing to an effect that is
    /// still emitting; after Stop the particles in the air live on.
    void Play();
    void Stop();
    void Restart();

    bool IsEmitting() const;

    /// A constant, or a range to draw from. Cheap enough for every frame.
    void SetRate(float perSecond) { SetRate(perSecond, perSecond); }
    void SetRate(float least, float most) { mStyle.rate = {least, most}; }
    void SetLifetime(float seconds) { SetLifetime(seconds, seconds); }
    void SetLifetime(float least, float most) { mStyle.lifetime = {least, most}; }

    /// Multiplies every particle's colour and alpha, of those in the air too.
    Color Tint() const { return mTint; }
    void SetTint(Color tint) { mTint = tint; }

    ParticleStyle& Style() { return mStyle; }
    const ParticleStyle& Style() const { return mStyle; }

    /// Catches up with game time, emitting `density` times the style's numbers. Whoever draws calls it, so there are
    /// no particles, and no cost, while nothing is drawn.
    void Simulate(float density);
    const std::vector<Particle>& Particles() const { return mParticles; }

    void Configure(Fields& field) override;

private:
    void OnEnabled() override;
    void Begin();
    /// What moving on by `seconds` does to every particle alike.
    struct Step {
        float seconds;
        Vec3 fall;      // of the velocity, to gravity
        float slowing;  // the share of the velocity that drag leaves
    };
    Step StepOf(float seconds) const;
    static void Move(Particle& particle, const Step& step);
    void EmitSince(double time, float density, Vec3 objectVelocity);
    void Emit(float age, Vec3 objectVelocity);
    float Draw(Vec2 range);

    ParticleStyle mStyle;
    Color mTint;
    bool mPlayWhenEnabled = true;

    bool mPlaying = false;
    bool mBurstIsDue = false;
    double mStartTime = 0;
    double mSimulatedTime = 0;
    float mEmissionsOwed = 0;
    std::optional<Vec3> mLastPosition;
    std::uint32_t mSeed = 0;
    std::vector<Particle> mParticles;
};

}  // namespace wb::render
