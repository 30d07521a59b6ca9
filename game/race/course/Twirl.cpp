#include <cmath>

#include "engine/core/Fields.h"
#include "engine/core/Time.h"
#include "engine/render/Cosmetic.h"

namespace wb::game {
namespace {

/// Spins a pick-up's model. Each starts at an angle given by its place, so that a ripple runs along a line of coins.
class Twirl : public render::Cosmetic {
public:
    void Configure(Fields& field) override { field("speed", mSpeed); }

private:
    static constexpr float kDegreesPerMetre = 5;

    void OnEnabled() override {
        Cosmetic::OnEnabled();
        mYaw = Repeat(Owner().Position().z * kDegreesPerMetre, 360);
    }

    void BeforeDraw() override {
        const auto turned = static_cast<float>(std::fmod(Time::Now() * mSpeed, 360));
        Owner().SetLocalRotation(AngleAxis(mYaw + turned, kUp));
    }

    float mSpeed = 180;  // degrees a second
    float mYaw = 0;
};

}  // namespace

WB_REGISTER_COMPONENT(Twirl);

}  // namespace wb::game
