/*
 * Builds a jointed figure with get-up clips for a Biped, the ground below it and the push that
 * topples it. MakeHumanoid lets Figure create the bones under the names in the options and turn
 * key poses into clips. MakeCharacter goes further and has the Biped find those bones by name.
 * Figure itself is gone when MakeHumanoid returns, but the objects that it created stay.
 */
#include "tests/support/ragdoll/Humanoid.h"

#include <map>

#include "engine/render/MeshRenderer.h"

namespace wb::test {
namespace {

using game::Biped;

constexpr int kCharacterLayer = 1;
constexpr float kHipHeight = 0.98f;

/// The hips' height and pitch, and how far thighs, knees and arms are bent about x, in degrees.
struct KeyPose {
    float time, height, pitch, thighs, knees, arms;
};

class Figure {
public:
    explicit Figure(const HumanoidOptions& options) : mRoot(Object::Create("Figure")) {
        const game::BipedNamingConvention& names = options.names;
        mRoot.SetPosition(options.position);
        mHips = &Bone(mRoot, names.expectedPelvisName(), {0, kHipHeight, 0}, "Hips");
        Object& waist = Bone(*mHips, names.expectedSpineName(), {0, 0.1f, 0}, "Chest");
        Object& chest = Bone(waist, names.expectedSpineName() + "1", {0, 0.2f, 0});
        // Without a neck the head hangs from the chest, at 0.28, which is 0.22 + 0.06, so it sits
        // equally high either way.
        Object& neck = options.hasNeck ? Bone(chest, names.expectedNeckName(), {0, 0.22f, 0}) : chest;
        Bone(neck, names.expectedHeadName(), {0, options.hasNeck ? 0.06f : 0.28f, 0}, "Head");

        // The sign mirrors the x offsets and the arms' slope: -1 is left, 1 is right.
        for (const float side : {-1.0f, 1.0f}) {
            const std::string model = side < 0 ? "Left" : "Right";
            const auto name = [&](const std::string& bone) {
                return names.GetExpectedName(side < 0 ? names.leftPrefix : names.rightPrefix, bone);
            };
            Object& thigh = Bone(*mHips, name(names.upperLeg), {side * 0.11f, -0.02f, 0}, model + "Thigh");
            Object& shin = Bone(thigh, name(names.lowerLeg), {0, -0.44f, 0}, model + "Shin");
            Object& foot = Bone(shin, name(names.foot), {0, -0.44f, 0});
            if (options.hasToes) Bone(foot, name(names.toe), {0, -0.05f, 0.14f});

            Object& collar = Bone(chest, name(names.collar), {side * 0.1f, 0.19f, 0});
            Object& arm = Bone(collar, name(names.upperArm), {side * 0.15f, 0, 0}, model + "UpperArm");
            arm.SetLocalEuler({0, 0, side * 20});
            Bone(Bone(arm, name(names.forearm), {0, -0.3f, 0}, model + "Forearm"), name(names.hand), {0, -0.26f, 0});
            mJoints.insert({{&thigh, &KeyPose::thighs}, {&shin, &KeyPose::knees}, {&arm, &KeyPose::arms}});
        }
    }

    Object& Root() const { return mRoot; }

    /// Keys every bone, so that nothing keeps the pose in which it fell.
    std::shared_ptr<anim::Clip> Clip(std::string name, std::initializer_list<KeyPose> poses) const {
        const auto clip = std::make_shared<anim::Clip>(anim::Clip{.name = std::move(name)});
        for (const KeyPose& pose : poses) {
            for (const Object* bone : game::TransformHelpers::GetHierarchy(*mHips)) {
                // Clip paths start below the root, so the root's path and the separator after it
                // are cut off.
                const std::string path = bone->Path().substr(mRoot.Path().size() + 1);
                const auto joint = mJoints.find(bone);
                const float bend = bone == mHips ? pose.pitch : joint != mJoints.end() ? pose.*joint->second : 0;
                // The bend is added to the bone's rotation at this moment, which keeps the arms'
                // 20 degrees outwards. Clips must therefore be made while the figure still stands
                // as it was built.
                clip->AddRotation(path, pose.time, AngleAxis(bend, kRight) * bone->LocalRotation());
                // The hips take their height from the pose, with x and z at 0; other bones keep
                // their offsets, so limbs do not stretch.
                clip->AddPosition(path, pose.time, bone == mHips ? kUp * pose.height : bone->LocalPosition());
            }
        }
        return clip;
    }

private:
    static Object& Bone(Object& parent, std::string name, Vec3 offset, const std::string& model = {}) {
        Object& bone = Object::Create(std::move(name), &parent);
        bone.SetLocalPosition(offset);
        bone.SetLayer(kCharacterLayer);
        if (!model.empty()) bone.Add<render::MeshRenderer>("Rider/" + model);
        return bone;
    }

    Object& mRoot;
    Object* mHips = nullptr;
    // The KeyPose angle that bends a bone. Bones that are not in here, apart from the hips, are
    // keyed with the rotation they have.
    std::map<const Object*, float KeyPose::*> mJoints;
};

}  // namespace

Biped& MakeHumanoid(const HumanoidOptions& options) {
    const Figure figure(options);
    // Angles add up down the chain: when crouching, the thighs are at 35 - 110 = -75 degrees and
    // the shins at -75 + 110 = 35.
    const KeyPose crouching{1.6f, 0.55f, 35, -110, 110, -50}, standing{2.6f, kHipHeight, 0, 0, 0, 0};
    figure.Root().Add<anim::ClipPlayer>().AddClip(figure.Clip("Idle", {standing}), "Idle");

    Biped& biped = figure.Root().Add<Biped>();
    const auto fromPelvis = game::GetUpAnimation::RootLocation::Pelvis;
    const auto prone =
        figure.Clip("PushUp", {{0, 0.16f, 90, 0, 0, 0}, {0.8f, 0.5f, 80, -80, 95, -85}, crouching, standing});
    // A pitch of -90 lies on the back where the clip above starts face down with 90. Both end in
    // the same crouch and stand.
    const auto supine =
        figure.Clip("SitUp", {{0, 0.16f, -90, 0, 0, 0}, {0.8f, 0.16f, -5, -125, 90, -60}, crouching, standing});
    biped.proneGetUpAnimations = {{.clip = prone, .rootStartLocation = fromPelvis}};
    biped.supineGetUpAnimations = {{.clip = supine, .rootStartLocation = fromPelvis}};
    return biped;
}

Biped& MakeCharacter(const HumanoidOptions& options) {
    Biped& biped = MakeHumanoid(options);
    // The order matters: the parts are looked up by the naming convention, so that has to be
    // detected first.
    biped.AutoDetectNamingConvention();
    biped.FindBodyPartsUsingNamingConvention(game::BipedNamingConvention::DCCApplication::Custom);
    biped.Characterize(game::AxisAlignmentMode::Cardinal);
    return biped;
}

Object& MakeGround() {
    Object& ground = Object::Create("Ground");
    // The box is 2 high and its centre 1 below the origin, which puts its top at y = 0.
    ground.Add<physics::BoxCollider>(Vec3(40, 2, 40)).SetCenter(-kUp);
    return ground;
}

void KnockOver(Biped& biped, float direction) {
    biped.EnableRagdoll();
    for (const game::BodyPart* part : biped.allParts()) {
        auto* body = part->Owner().Get<physics::Body>();
        // Speed grows with height, so the figure tips over its feet and does not slide: hips at
        // 0.98 get 2.45 m/s, a head at 1.56 gets 3.9. A direction of 1 throws it forward and -1
        // backward.
        if (body) body->SetVelocity(biped.Owner().Forward() * (2.5f * direction * part->bone().Position().y));
    }
}

}  // namespace wb::test
