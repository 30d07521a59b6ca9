/*
 * Turns a joint's two axes into an orthonormal frame and expresses drive targets in it. The
 * overloads that take only a joint read the axes from its settings and pass the resulting frame
 * on. A target given as a local rotation is first made relative to the bind pose, then carried
 * into the joint's frame and written to the settings.
 */
#include "game/ragdoll/helpers/JointHelpers.h"

namespace wb::game::JointHelpers {

void SetAllTranslationMotion(physics::Joint& joint, physics::Freedom motion) {
    joint.Setup().linear.fill(motion);
}

void SetAllAngularMotion(physics::Joint& joint, physics::Freedom motion) {
    joint.Setup().angular.fill(motion);
}

AxisTripod GetActualConfigurableJointAxes(Vec3 axis, Vec3 secondaryAxis) {
    const Vec3 actualAxis = glm::dot(axis, axis) < VectorHelpers::kApproximatelyZero ? kRight : glm::normalize(axis);
    // Only the part at right angles to the primary axis counts: (1, 0, 0) with (1, 1, 0) gives (0,
    // 1, 0). A parallel or zero secondary axis leaves nothing, and a perpendicular one is then
    // made up.
    Vec3 actualSecondaryAxis = Normalized(ProjectOnPlane(secondaryAxis, actualAxis));
    if (actualSecondaryAxis == Vec3()) actualSecondaryAxis = VectorHelpers::GetAxisTripodFromUpVector(actualAxis).right;
    const Vec3 actualTertiaryAxis = glm::cross(actualAxis, actualSecondaryAxis);
    return {actualAxis, actualSecondaryAxis, actualTertiaryAxis};
}

AxisTripod GetActualConfigurableJointAxes(const physics::Joint& joint) {
    return GetActualConfigurableJointAxes(joint.Setup().axis, joint.Setup().secondaryAxis);
}

Quat GetJointFrameOffset(Vec3 axis, Vec3 secondaryAxis) {
    const AxisTripod frame = GetActualConfigurableJointAxes(axis, secondaryAxis);
    return LookRotation(frame.forward, frame.up);
}

Quat GetJointFrameOffset(const physics::Joint& joint) {
    return GetJointFrameOffset(joint.Setup().axis, joint.Setup().secondaryAxis);
}

void TransformTargetRotation(physics::Joint& joint, Quat jointFrame, Quat offset) {
    // A change of basis: the angle stays, and only the axis is re-expressed in the joint's frame.
    joint.Setup().targetRotation = glm::inverse(jointFrame) * offset * jointFrame;
}

void TransformTargetRotation(physics::Joint& joint, Quat offset) {
    TransformTargetRotation(joint, GetJointFrameOffset(joint), offset);
}

void SetJointTargetRotationUsingLocalRotation(physics::Joint& joint, Quat bindPose, Quat jointFrame,
                                              Quat targetLocalRotation) {
    // This is the turn from the target back to the bind pose. With a bind of 10 degrees and a
    // target of 40 about the same axis it is -30, and at the bind pose it is the identity.
    TransformTargetRotation(joint, jointFrame, glm::inverse(targetLocalRotation) * bindPose);
}

void SetJointTargetRotationUsingLocalRotation(physics::Joint& joint, Quat bindPose, Quat targetLocalRotation) {
    SetJointTargetRotationUsingLocalRotation(joint, bindPose, GetJointFrameOffset(joint), targetLocalRotation);
}

}  // namespace wb::game::JointHelpers
