#pragma once

#include "engine/physics/Joint.h"
#include "game/ragdoll/helpers/VectorHelpers.h"

/// A joint's frame is given by its primary and secondary axis in its bone's space.
namespace wb::game::JointHelpers {

void SetAllTranslationMotion(physics::Joint& joint, physics::Freedom motion);
void SetAllAngularMotion(physics::Joint& joint, physics::Freedom motion);

/// The frame made orthonormal: the primary axis as right, the secondary as up and the third as forward.
AxisTripod GetActualConfigurableJointAxes(Vec3 axis, Vec3 secondaryAxis);
AxisTripod GetActualConfigurableJointAxes(const physics::Joint& joint);
Quat GetJointFrameOffset(Vec3 axis, Vec3 secondaryAxis);
Quat GetJointFrameOffset(const physics::Joint& joint);

/// Sets the joint's target to a rotation that is given in its bone's space.
void TransformTargetRotation(physics::Joint& joint, Quat jointFrame, Quat offset);
void TransformTargetRotation(physics::Joint& joint, Quat offset);

/// Makes the drive turn the bone from its bind pose to that local rotation.
void SetJointTargetRotationUsingLocalRotation(physics::Joint& joint, Quat bindPose, Quat jointFrame,
                                              Quat targetLocalRotation);
void SetJointTargetRotationUsingLocalRotation(physics::Joint& joint, Quat bindPose, Quat targetLocalRotation);

}  // namespace wb::game::JointHelpers
