/*
 * Sums three sine waves into a sway on two axes that depends on game time alone, so objects with
 * equal waves move in step. Buoyancee turns its sway into a local rotation each frame;
 * WaterSurface holds waves and a drag factor for others to read.
 */
#include "game/race/effects/Waves.h"

#include <cmath>

#include "engine/core/Fields.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"

namespace wb::game {

WB_REGISTER_COMPONENT(Buoyancee);
WB_REGISTER_COMPONENT(WaterSurface);

Vec2 Waves::Now() const {
    // Kept in double, since a float would lose the finer steps of time in a long session.
    const double time = Time::Now();
    Vec2 sum;
    for (const Wave& wave : parts) sum += wave.motion * static_cast<float>(std::sin(wave.frequency * time));
    return sum;
}

void Waves::Configure(Fields& field) {
    field("waveFreq1", parts[0].frequency);
    field("waveXMotion1", parts[0].motion.x);
    field("waveYMotion1", parts[0].motion.y);
    field("waveFreq2", parts[1].frequency);
    field("waveXMotion2", parts[1].motion.x);
    field("waveYMotion2", parts[1].motion.y);
    field("waveFreq3", parts[2].frequency);
    field("waveXMotion3", parts[2].motion.x);
    field("waveYMotion3", parts[2].motion.y);
}

void WaterSurface::Configure(Fields& field) {
    waves.Configure(field);
    field("waterDragFactor", waterDragFactor);
}

void WaterSurface::OnStart() {
    if (auto* collider = Owner().Get<physics::Collider>()) collider->SetTrigger(true);
}

void Buoyancee::OnFrame() {
    constexpr float kPitchShare = 0.2f;
    const Vec2 sway = mWaves.Now();
    // Set outright, so no error builds up. With the default waves the first angle stays within 0.2
    // * 5.73, about 1.15, and the third within 5.06.
    Owner().SetLocalEuler({kPitchShare * sway.x, 0, sway.y});
}

}  // namespace wb::game
