/*
 * Shapes are sized from fractions of the character's height, measured from its meshes while the
 * character stands at the top level at scale 1. Lengths are worked out in metres and divided by a
 * bone's scale, since shape sizes and centres are kept in bone units. Limb shapes run from joint
 * to joint, and a child part places the centre of its parent's shape. The head, spine and pelvis
 * must be done before the overlap clean-up, which compares their finished spheres and may shrink
 * or switch off a spine part.
 */
#include "game/ragdoll/biped/ColliderSizes.h"

#include "engine/render/MeshRenderer.h"
#include "game/ragdoll/biped/Biped.h"
#include "game/ragdoll/biped/Limbs.h"
#include "game/ragdoll/helpers/VectorHelpers.h"

namespace wb::game {
namespace {

using namespace VectorHelpers;

// The largest axis decides, so on an unevenly scaled bone no side grows past the wanted length:
// 0.2 m at scale (1, 2, 1) is stored as 0.1 and measures 0.1, 0.2 and 0.1. Callers divide by the
// result, so the scale must not be zero.
float ScaleOf(const BodyPart& part) {
    return GetMaxValue(part.bone().Scale());
}

/// `metres` on every axis, in the bone's own units.
void SetSize(BodyPart& part, float metres) {
    part.shapeSize = Vec3(metres / ScaleOf(part));
}

/// A capsule that reaches a little beyond both its joints.
void SetSegment(BodyPart& part, BodyPart& child, float thickness) {
    SetSize(part, thickness);
    // The distance is already in the part's own units and needs no division by scale. With the
    // child 0.4 away the capsule is 0.46 long and, centred between the joints, passes each by
    // 0.03.
    part.SetCapsuleLength(1.15f * glm::length(part.LocalPositionOf(child)));
    child.SetParentShapeCenter();
}

void SetDefaultNeckColliderShapeSizeAndCenter(const BodyPartChain& neck, float characterHeight) {
    for (int i = 0; i < neck.Count(); ++i) {
        if (!neck.parts[i]) continue;
        BodyPart& entry = *neck.parts[i];
        entry.shapeSize = Vec3(75 * characterHeight / ScaleOf(entry) / static_cast<float>(neck.Count()));
        if (i > 0) neck.parts[i]->SetParentShapeCenter();
    }
    // The last neck part has no successor in the loop, so its shape is centred from here.
    if (neck.terminalJoint) neck.terminalJoint->SetParentShapeCenter();
}

/// Three eighths of the way from the parent's bone to this one.
void SetSpineShapeCenter(BodyPart& part) {
    // The first call puts the centre halfway, and 0.75 of one half gives the three eighths. The
    // order matters, because the product works on the centre just set.
    part.SetParentShapeCenter();
    if (part.parentPart) part.parentPart->shapeCenter *= 0.75f;
}

/// Spheres that grow towards the chest, each three eighths of the way to the next bone.
void SetDefaultSpineColliderShapeSizeAndCenter(const BodyPartChain& spine, float characterHeight) {
    const anim::Curve girth({{0, 0.7f}, {1, 1}});
    const std::vector<float> places = spine.GetChainParameterValues(0.7f);
    for (int i = 0; i < spine.Count(); ++i) {
        BodyPart& entry = *spine.parts[i];
        // For a height of 1.8 at bone scale 1, the diameter is 0.252 at place 0 and 0.36 at place
        // 1. Spine entries and the terminal joint are used without a null check, so the chain must
        // be complete.
        entry.shapeSize = Vec3(0.2f * characterHeight / ScaleOf(entry) * girth.Evaluate(places[i]));
        if (i > 0) SetSpineShapeCenter(entry);
    }
    SetSpineShapeCenter(*spine.terminalJoint);
}

void SetDefaultPelvisColliderShapeSizeAndCenter(BodyPart& pelvis, float characterHeight) {
    SetSize(pelvis, 0.18f * characterHeight);
    pelvis.shapeCenter = {};
}

float ComputeSphereColliderOverlap(const BodyPart& p1, const BodyPart& p2) {
    // Half of each `shapeSize.x` serves as a radius. With bones at scale 1, diameters of 0.24 and
    // 0.36 and centres 0.28 apart give 0.30 - 0.28 = 0.02; a gap gives a negative result.
    return (p1.shapeSize.x + p2.shapeSize.x) / 2 -
           glm::distance(p1.bone().PointToWorld(p1.shapeCenter), p2.bone().PointToWorld(p2.shapeCenter));
}

/// The toe is not sized.
void SetDefaultLegColliderShapeSizeAndCenter(BodyPart& hip, BodyPart& lowerLeg, BodyPart& foot, BodyPart* /*toe*/,
                                             const Object& body, float characterHeight) {
    SetSegment(hip, lowerLeg, 0.085f * characterHeight);
    SetSegment(lowerLeg, foot, 0.0675f * characterHeight);

    // A level box that rests on the ground, a little ahead of the ankle.
    SetSize(foot, 0.06f * characterHeight);
    foot.SetCapsuleLength(0.15f * characterHeight / ScaleOf(hip));
    // The cross product of the two joint axes is the way the foot points. Its angle to the ground
    // plane is then taken out about the joint axis, so 30 degrees off level gives a turn of -30.
    const Vec3 toes = foot.bone().DirectionToWorld(glm::cross(foot.jointAxis, foot.jointSecondaryAxis));
    foot.shapeRotation = AngleAxis(-Angle(GetProjectionOnPlane(toes, {body.Up()}), toes), foot.jointAxis);

    const Vec3 ankle = body.PointToLocal(foot.bone().Position());
    // In the character's space y is the height above its origin, so half the smallest side puts
    // the sole at 0: a box 0.108 thick is centred at 0.054.
    const Vec3 center{ankle.x, GetMinValue(foot.shapeSize) / 2, ankle.z + 0.3f * GetMaxValue(foot.shapeSize)};
    foot.shapeCenter = foot.bone().PointToLocal(body.PointToWorld(center));
}

/// The collar may be missing.
void SetDefaultArmColliderShapeSizeAndCenter(BodyPart* collarBone, BodyPart& upperArm, BodyPart& forearm,
                                             BodyPart& hand, const Object& body, float characterHeight) {
    if (collarBone) {
        SetSize(*collarBone, 0.08f * characterHeight);
        // The size is equal on all axes here, so its length is 1.73 times one side and the capsule
        // comes out about 1.39 times as long as it is thick, whatever the distance to the upper
        // arm.
        collarBone->SetCapsuleLength(0.8f * glm::length(collarBone->shapeSize));
        upperArm.SetParentShapeCenter();
    }
    SetSegment(upperArm, forearm, 0.0675f * characterHeight);
    SetSegment(forearm, hand, 0.0575f * characterHeight);

    // A box beyond the wrist, half as thick through the palm.
    SetSize(hand, 0.0675f * characterHeight);
    const Vec3 fingers = FindNearestCardinalAxis(hand.bone().DirectionToLocal(Between(forearm, hand)));
    const Vec3 forward = FindNearestCardinalAxis(hand.bone().DirectionToLocal(body.Forward()));
    const float half = hand.shapeSize.x / 2;
    hand.shapeCenter = fingers * half;
    // The axis square to both fingers and forward goes through the palm. With fingers (1, 0, 0)
    // and forward (0, 0, 1) a cube of 0.12 becomes (0.12, 0.06, 0.12). If both snap to the same
    // axis, the product is zero and the cube stays.
    hand.shapeSize -= glm::abs(glm::cross(forward, fingers)) * half;
}

/// Takes an object to the top level at scale 1 for as long as it lives, so that it is measured at its own size.
class Unscaled {
public:
    explicit Unscaled(Object& object)
        : mObject(object), mParent(object.Parent()), mPlace(object.SiblingIndex()), mScale(object.LocalScale()) {
        object.SetParent(nullptr);
        object.SetLocalScale(Vec3(1));
    }

    ~Unscaled() {
        // The sibling index only has meaning under the old parent, so that comes back first. The
        // recorded scale is written last and stands whatever the reparenting did to it.
        mObject.SetParent(mParent);
        mObject.SetSiblingIndex(mPlace);
        mObject.SetLocalScale(mScale);
    }

private:
    Object& mObject;
    Object* mParent;
    int mPlace;
    Vec3 mScale;
};

}  // namespace

void SetDefaultHeadColliderShapeSizeAndCenter(const Biped& biped, float characterHeight) {
    BodyPart& head = *biped.head;
    SetSize(head, 0.13f * characterHeight);
    const Vec3 up = FindNearestCardinalAxis(head.bone().DirectionToLocal(biped.Owner().Up()));
    const float boneHeight = glm::length(biped.Owner().PointToLocal(head.bone().Position()));
    // At height 1.8 and scale 1 the diameter is 0.234; with the bone at 1.55 the centre lies 1.8 -
    // 0.117 - 1.55 = 0.133 above it, and the top at 1.8.
    head.shapeCenter = up * (characterHeight - 0.5f * head.shapeSize.x * ScaleOf(head) - boneHeight) / ScaleOf(head);
}

void CleanUpSpineColliderOverlap(const Biped& biped, float characterHeight) {
    // Parts that a joint ties do not collide, so without a neck the chest may overlap the head.
    BodyPart& chest = *biped.spine.lastPart();
    const float overlap = ComputeSphereColliderOverlap(*biped.head, chest);
    if (biped.neck.Count() == 0 || overlap <= 0) {
        chest.isCollider = true;
    } else if (overlap < 0.01f * characterHeight) {
        // The diameter loses four overlaps, hence the radius two, which turns the overlap into a
        // gap of equal width. An overlap of 0.01 takes a chest of 0.36 to 0.32.
        chest.shapeSize *= 1 - 4 * overlap / chest.shapeSize.x;
    } else {
        chest.isCollider = false;
    }

    BodyPart& waist = *biped.spine.parts.front();
    // With diameters of 0.25 and 0.32 the waist is dropped once the centres are less than 0.085
    // apart. In a spine of one part this is the chest again, so it can undo the choice made above.
    if (ComputeSphereColliderOverlap(waist, *biped.pelvis) / waist.shapeSize.x > 0.8f) waist.isCollider = false;
}

void SetDefaultColliderSizeAndCenter(const Biped& biped) {
    const Unscaled unscaled(biped.Owner());
    const float height = biped.GetHeightEstimate();
    SetDefaultHeadColliderShapeSizeAndCenter(biped, height);
    SetDefaultNeckColliderShapeSizeAndCenter(biped.neck, height);
    SetDefaultSpineColliderShapeSizeAndCenter(biped.spine, height);
    SetDefaultPelvisColliderShapeSizeAndCenter(*biped.pelvis, height);
    CleanUpSpineColliderOverlap(biped, height);
    const Object& body = biped.Owner();
    SetDefaultLegColliderShapeSizeAndCenter(*biped.leftHip, *biped.leftLowerLeg, *biped.leftFoot, biped.leftToe, body,
                                            height);
    SetDefaultLegColliderShapeSizeAndCenter(*biped.rightHip, *biped.rightLowerLeg, *biped.rightFoot, biped.rightToe,
                                            body, height);
    SetDefaultArmColliderShapeSizeAndCenter(biped.leftCollar, *biped.leftUpperArm, *biped.leftForearm, *biped.leftHand,
                                            body, height);
    SetDefaultArmColliderShapeSizeAndCenter(biped.rightCollar, *biped.rightUpperArm, *biped.rightForearm,
                                            *biped.rightHand, body, height);
}

float Biped::GetHeightEstimate() const {
    Bounds span;
    for (const bool jointed : {true, false}) {
        for (const auto* renderer : Owner().AllInChildren<render::MeshRenderer>()) {
            if (renderer->IsJointed() != jointed) continue;
            for (const auto& part : renderer->Parts()) {
                if (render::IsEmpty(part.mesh->bounds)) continue;
                for (const Vec3& corner : {part.mesh->bounds.min, part.mesh->bounds.max}) {
                    span.Include(Owner().PointToLocal(Vec3(part.Pose() * Vec4(corner, 1))));
                }
            }
        }
        // Unjointed meshes count only if the jointed ones have next to no height, so that props
        // carried by the character do not raise the estimate.
        if (span.Size().y >= kApproximatelyZero) break;
    }
    return span.Size().y;
}

}  // namespace wb::game
