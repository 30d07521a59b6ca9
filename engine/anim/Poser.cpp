/*
 * Eases each pose towards the goal that its parameter sets and adds the poses up on the bones.
 * `OnCreated` records one rest pose per bone and links the bends to it. `Animate` gathers the
 * bends there and writes rest plus sum, which replaces any position or rotation the bone was given
 * before.
 */
#include "engine/anim/Poser.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Fields.h"
#include "engine/core/Loop.h"
#include "engine/core/Time.h"

namespace wb::anim {

WB_REGISTER_COMPONENT(Poser);

ParameterId Parameter(std::string_view name) {
    return ParameterId{std::hash<std::string_view>()(name)};
}

void Poser::Bend::Configure(Fields& field) {
    field("bone", bone);
    field("turn", turn);
    field("shift", shift);
}

void Poser::Pose::Configure(Fields& field) {
    field("parameter", parameter);
    field("at", at);
    field("rate", rate);
    field("bones", bends);
}

void Poser::Configure(Fields& field) {
    field("poses", mPoses);
}

void Poser::SetFloat(ParameterId parameter, float value) {
    for (Pose& pose : mPoses) {
        // With `at` -1, a value of -0.5 gives a goal of 0.5. The bones follow in `Animate`.
        if (Parameter(pose.parameter) == parameter) pose.goal = InverseLerp(0, pose.at, value);
    }
}

void Poser::Rest() {
    // With the weight at its goal there is nothing left to ease, so `Animate` writes the plain
    // rest poses.
    for (Pose& pose : mPoses) pose.goal = pose.weight = 0;
    Animate();
}

void Poser::OnCreated() {
    for (Pose& pose : mPoses) {
        for (Bend& bend : pose.bends) {
            const auto known =
                std::ranges::find_if(mRest, [&](const RestPose& rest) { return rest.bone == bend.bone; });
            // For a new bone this is the index that `push_back` is about to fill. It is taken
            // first, as growing `mRest` invalidates `known`.
            bend.restIndex = known - mRest.begin();
            if (known == mRest.end())
                mRest.push_back({bend.bone, bend.bone->LocalPosition(), bend.bone->LocalRotation()});
        }
    }
}

void Poser::OnEnabled() {
    Loop::Current().On(Phase::Animate).Add(this, &Poser::Animate);
}

void Poser::OnDisabled() {
    Loop::Current().On(Phase::Animate).Remove(this, &Poser::Animate);
}

void Poser::Animate() {
    if (mRest.empty()) return;
    for (Pose& pose : mPoses) {
        // This easing does not depend on the frame rate: a rate of 10 covers 63% of the way in 0.1
        // seconds, in one frame or in ten.
        pose.weight = Lerp(pose.weight, pose.goal, 1 - std::exp(-pose.rate * Time::Delta()));
        for (const Bend& bend : pose.bends) {
            mRest[bend.restIndex].turn += bend.turn * pose.weight;
            mRest[bend.restIndex].shift += bend.shift * pose.weight;
        }
    }
    for (RestPose& rest : mRest) {
        if (!rest.bone) continue;
        // The exchange clears the sum, or the next frame would add to it.
        rest.bone->SetLocalPosition(rest.position + std::exchange(rest.shift, {}));
        // Multiplied on the right, the turn is about the bone's own axes at rest.
        rest.bone->SetLocalRotation(rest.rotation * FromEuler(std::exchange(rest.turn, {})));
    }
}

}  // namespace wb::anim
