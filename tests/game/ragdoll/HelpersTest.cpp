/*
 * Checks the ragdoll code against worked numbers: chains of body parts, mirrored pairs, colliders,
 * followers, pose snapshots, curve editing, vector and matrix maths, and text formatting. Tests on
 * the headless fixture spawn parts, place their bones, call one or more methods and then read back
 * parts, bodies, colliders or the log; the plain tests need no scene. Steps within a test often
 * build on each other, as masses, targets and rotations carry over from one check to the next, so
 * reordering them changes the expected values. Keyframes are written as time, value, incoming
 * slope, outgoing slope.
 */
#include "engine/core/Template.h"
#include "game/ragdoll/helpers/AnimationHelpers.h"
#include "game/ragdoll/helpers/GUIHelpers.h"
#include "game/ragdoll/helpers/JointHelpers.h"
#include "game/ragdoll/helpers/StringHelpers.h"
#include "game/ragdoll/helpers/VectorHelpers.h"
#include "game/ragdoll/parts/BodyPartChain.h"
#include "game/ragdoll/parts/MimicBodyPart.h"
#include "tests/support/headless/HeadlessTest.h"

namespace wb::game {
namespace {

using testing::ElementsAre;
using testing::FloatEq;

using RagdollHelpers = test::HeadlessTest;

// The bones stand at heights 0, 1, 2 and 4, so the segments are 1, 1 and 2 long. The fourth part
// only marks where the last segment ends and receives no share itself.
TEST_F(RagdollHelpers, AChainSharesLimitsAndMassByLengthOrEquallyWithoutOne) {
    BodyPartChain::Entries parts;
    for (const float height : {0, 1, 2, 4}) {
        parts.emplace_back(Spawn<BodyPart>());
        parts.back()->bone().SetPosition(kUp * height);
    }
    const BodyPartChain chain({parts[0], parts[1], parts[2]}, parts[3], AngularLimitDistribution{{-40, 120, 40, 60}});
    EXPECT_FLOAT_EQ(chain.length(), 4);
    // Each value is the distance covered by the end of a part's segment, over the length of 4:
    // 1/4, 2/4 and 4/4.
    EXPECT_THAT(chain.GetChainParameterValues(1), ElementsAre(FloatEq(0.25f), FloatEq(0.5f), FloatEq(1)));
    // The first two values are 0.7 times those above, but the last is not 0.7: it is 0.805, which
    // lies 0.7 of the way from 0.35 to 1.
    EXPECT_THAT(chain.GetChainParameterValues(0.7f), ElementsAre(FloatEq(0.175f), FloatEq(0.35f), FloatEq(0.805f)));
    chain.ApplyAngularLimitsToJointChain();
    // Each part takes the fraction of the limits that its own segment is of the length, not the
    // running total: a quarter of -40 is -10 for the first two, and half of it is -20 for the
    // third.
    const std::array<float, 4> limits[] = {{-10, 30, 10, 15}, {-10, 30, 10, 15}, {-20, 60, 20, 30}};
    for (int i = 0; i < 3; ++i) {
        EXPECT_THAT(
            (std::array{parts[i]->xMin, parts[i]->xMax, parts[i]->yMax, parts[i]->zMax}),
            ElementsAre(FloatEq(limits[i][0]), FloatEq(limits[i][1]), FloatEq(limits[i][2]), FloatEq(limits[i][3])))
            << "part " << i;
    }
    // The masses are cleared first because distributing adds to what a part already has.
    for (BodyPart* part : parts) part->mass = 0;
    chain.DistributeMassToChainParts(3.25f);
    EXPECT_THAT((std::vector{parts[0]->mass, parts[1]->mass, parts[2]->mass}),
                ElementsAre(FloatEq(0.8125f), FloatEq(0.8125f), FloatEq(1.625f)));
    // The shares of 8 are 2, 2 and 4, on top of the 0.8125, 0.8125 and 1.625 left by the call
    // before.
    chain.DistributeMassToChainParts(8);
    EXPECT_THAT((std::vector{parts[0]->mass, parts[1]->mass, parts[2]->mass}),
                ElementsAre(FloatEq(2.8125f), FloatEq(2.8125f), FloatEq(5.625f)))
        << "added to the mass each part has";
    // A default chain may exist without parts and be counted or asked whether it is valid, but
    // asking it for its last part throws.
    EXPECT_EQ(BodyPartChain().Count(), 0);
    EXPECT_FALSE(BodyPartChain::GetDefaultSpineChain().isValid());
    EXPECT_THROW(BodyPartChain::GetDefaultNeckChain().lastPart(), std::out_of_range);

    // The share is mass times segment, then divided by the length: in single precision 10 x 1 / 3 is 3.33333325,
    // where 10 x (1 / 3) would be 3.33333349.
    parts[3]->bone().SetPosition(kUp * 3.0f);
    // With the end moved down to height 3, all three segments are 1 long. The chain was built
    // before the move, so its length has to follow the bones as they stand now.
    for (BodyPart* part : parts) part->mass = 0;
    chain.DistributeMassToChainParts(10);
    // Compared exactly on purpose: EXPECT_FLOAT_EQ accepts a few units in the last place and would
    // pass for either order of the arithmetic.
    EXPECT_EQ(parts[0]->mass, 10.0f / 3.0f);

    // With every bone at one point the length is 0 and there is no fraction to take, so the mass
    // is split evenly: 3 / 3 = 1 for each part, added to the 10 / 3 already there.
    for (BodyPart* part : parts) part->bone().SetPosition({});
    chain.DistributeMassToChainParts(3);
    EXPECT_FLOAT_EQ(parts[2]->mass, 10.0f / 3 + 1);
    // Building a chain from an empty list with an end part throws, unlike the default constructor,
    // which gives an empty chain.
    EXPECT_THROW(BodyPartChain({}, parts[0], {}), std::out_of_range);
    EXPECT_TRUE(BodyPartChain::GetDefaultSpineChain().EnableRagdoll().empty()) << "a chain still being filled";
}

// The search includes the object it starts from, and by default compares the full name, prefixes
// and all. When namespaces are ignored, both prefixes of "a:b:Hips" are passed over.
TEST_F(RagdollHelpers, NameSpacesAreIgnoredOnlyWhenAsked) {
    using namespace TransformHelpers;
    Object& bone = Object::Create("a:b:Hips");
    EXPECT_EQ(GetTransformInHierarchy("Hips", bone), nullptr);
    EXPECT_EQ(GetTransformInHierarchy("Hips", bone, SearchNamespacesMode::Ignore), &bone);
    // Only the text before the first colon is replaced; the inner "b:" stays.
    SetNamespace(bone, "rig");
    EXPECT_EQ(bone.Name(), "rig:b:Hips");

    Object& stage = Object::Create("Stage");
    Object& spine = Object::Create("Spine", &stage);
    Object::Create("Chest", &spine);
    // The inactive child must not show up among the copies, which is why two are expected and not
    // three.
    Object::Create("Neck", &spine).SetActive(false);
    // Copies are listed with a parent ahead of its child. The top copy becomes a sibling of the
    // original, under the same parent, while the lower one hangs from the copied parent and not
    // from the original.
    const Hierarchy copies = CreateDuplicateHierarchy(spine);
    ASSERT_EQ(copies.size(), 2u);
    EXPECT_EQ(copies[0]->Name(), "Spine (Duplicate)");
    EXPECT_EQ(copies[0]->Parent(), &stage);
    EXPECT_EQ(copies[1]->Name(), "Chest (Duplicate)");
    EXPECT_EQ(copies[1]->Parent(), copies[0]);
}

TEST_F(RagdollHelpers, APoseSnapshotHoldsEveryShownBoneByItsPathBelowThePlayer) {
    anim::ClipPlayer& player = Spawn<anim::ClipPlayer>("Rider");
    Object& hips = Object::Create("Hips", &player.Owner());
    Object& spine = Object::Create("Spine", &hips);
    // An inactive bone gets no track, so its path is absent below.
    Object::Create("Hidden", &hips).SetActive(false);
    spine.SetLocalPosition({1, 2, 3});
    spine.SetLocalScale({4, 5, 6});

    const auto clip = AnimationHelpers::CreatePoseSnapshot(player);
    EXPECT_EQ(clip->wrap, anim::Wrap::Hold);
    std::vector<std::string> paths;
    for (const anim::Clip::Track& track : clip->tracks) paths.push_back(track.path);
    // Paths are relative to the player's own object, which therefore has the empty path; the
    // player's name "Rider" appears in none of them.
    EXPECT_THAT(paths, ElementsAre("", "Hips", "Hips/Spine"));
    // The last track is that of the spine, the bone given a position and scale above.
    const auto& curves = clip->tracks.back().curves;
    std::vector<float> values;
    // Every curve holds one value at both time 0 and time 1, so the pose does not change over the
    // clip.
    for (const anim::Curve& curve : curves) {
        ASSERT_EQ(curve.Keys().size(), 2u);
        EXPECT_EQ(curve.Keys()[0], (anim::Keyframe{0, curve.Keys()[1].value}));
        EXPECT_EQ(curve.Keys()[1].time, 1);
        values.push_back(curve.Keys()[1].value);
    }
    // Ten curves in a fixed order: three for the local position, four for the rotation as x, y, z,
    // w (here no turn, so 0, 0, 0, 1) and three for the scale.
    EXPECT_THAT(values, ElementsAre(1, 2, 3, 0, 0, 0, 1, 4, 5, 6));
}

TEST_F(RagdollHelpers, MirrorPartnersAreWarnedOfOnlyWhenTheyTrulyCoincide) {
    BodyPart &left = Spawn<BodyPart>("LeftHand"), &right = Spawn<BodyPart>("RightHand");
    // A gap of 5e-6 is tiny but not zero, so no warning may come. A comparison with a tolerance
    // of, say, 1e-5 would wrongly take the two for one point.
    right.bone().SetPosition({5e-6f, 0, 0});
    left.MatchTo(right, AxisAlignmentMode::None);
    // One call links both parts to each other.
    EXPECT_EQ(left.oppositePart, &right);
    EXPECT_EQ(right.oppositePart, &left);
    EXPECT_FALSE(Logged("coincident"));

    right.bone().SetPosition({});
    right.MatchTo(left, AxisAlignmentMode::Cardinal);
    EXPECT_TRUE(Logged(
        "Could not compute corresponding axes for BodyParts RightHand and LeftHand because they are coincident."));
    // With no direction between the two, the axis on the partner is still the plain right axis.
    EXPECT_EQ(left.oppositeRight, kRight);
}

TEST_F(RagdollHelpers, AShapelessTurnedPartGetsNoColliderNorAHolderForOne) {
    BodyPart& toe = Spawn<BodyPart>("Toe");
    // A turned shape needs a child object to carry its collider. Without a shape there must be no
    // such child either, even after a second call.
    toe.shapeRotation = AngleAxis(30, kRight);
    toe.AddCollider();
    toe.AddCollider();
    EXPECT_EQ(toe.generatedCollider(), nullptr);
    EXPECT_EQ(toe.bone().ChildCount(), 0);

    // The same turned part with a real shape does get the child, and exactly one.
    toe.shapeType = ShapeType::Sphere;
    toe.AddCollider();
    ASSERT_EQ(toe.bone().ChildCount(), 1);
    EXPECT_EQ(toe.bone().Child(0).Name(), "Toe Collider (Generated)");
}

TEST_F(RagdollHelpers, ACapsuleKeepsItsHeightAndRadiusWhicheverWayItIsFlipped) {
    const auto odd = static_cast<CapsuleDirection>(5);
    struct Case {
        CapsuleDirection from, to;
        Vec3 size;
    };
    // A direction of no known axis keeps the sizes; a new one of no known axis counts as the axis that is left.
    for (const auto& [from, to, size] : {
             // Every case starts from sizes 0.2, 0.5, 0.3, and a flip swaps the old axis's size
             // with the new one's. From Y to X, 0.5 and 0.2 change places; from X to the unknown
             // direction, which counts as Z, 0.2 and 0.3 do.
             Case{CapsuleDirection::Y, CapsuleDirection::X, {0.5f, 0.2f, 0.3f}},
             Case{CapsuleDirection::Y, CapsuleDirection::Z, {0.2f, 0.3f, 0.5f}},
             Case{CapsuleDirection::Y, CapsuleDirection::Y, {0.2f, 0.5f, 0.3f}},
             Case{CapsuleDirection::X, odd, {0.3f, 0.5f, 0.2f}},
             Case{CapsuleDirection::Y, odd, {0.2f, 0.3f, 0.5f}},
             Case{CapsuleDirection::Z, odd, {0.2f, 0.3f, 0.5f}},
             Case{odd, CapsuleDirection::X, {0.2f, 0.5f, 0.3f}},
         }) {
        BodyPart& arm = Spawn<BodyPart>("Arm");
        arm.shapeSize = {0.2f, 0.5f, 0.3f};
        arm.capsuleDirection = from;
        arm.FlipCapsule(to);
        EXPECT_EQ(arm.shapeSize, size) << static_cast<int>(from) << " to " << static_cast<int>(to);
        EXPECT_EQ(arm.capsuleDirection, to);
        arm.SetCapsuleLength(2);
        // The length goes into the size of the current axis. X and Y serve as their own index, and
        // everything else, the unknown direction included, uses index 2.
        EXPECT_EQ(arm.shapeSize[to == CapsuleDirection::X || to == CapsuleDirection::Y ? static_cast<int>(to) : 2], 2);
        // An unknown direction must still yield a collider.
        arm.shapeType = ShapeType::Capsule;
        arm.AddCollider();
        EXPECT_NE(arm.generatedCollider(), nullptr);
    }

    // A bind pose of all zeros counts as not taken yet.
    BodyPart& leg = Spawn<BodyPart>("Leg");
    leg.bone().SetLocalRotation(AngleAxis(40, kUp));
    // The quaternion passed in is not used as the pose; the bone's present local rotation of 40
    // degrees is stored in its place.
    leg.StoreInitialRotation(Quat(0, 0, 0, 0));
    EXPECT_LT(Angle(leg.initialRotation(), AngleAxis(40, kUp)), 0.01f);
}

TEST_F(RagdollHelpers, APartsBodyAndColliderFollowItsSettings) {
    BodyPart& arm = Spawn<BodyPart>("Arm");
    arm.mass = 0.01f;
    arm.shapeCenter = {0, 1, 0};
    EXPECT_EQ(arm.centerOfMass(), Vec3()) << "a shapeless part has its centre of mass at its bone";
    // Connecting a part that has neither shape nor parent still gives it a body, moved by physics,
    // but no collider and no joint.
    arm.ConnectToParent();
    EXPECT_EQ(arm.generatedCollider(), nullptr);
    EXPECT_EQ(arm.joint(), nullptr);
    ASSERT_NE(arm.Owner().Get<physics::Body>(), nullptr);
    EXPECT_FALSE(arm.Owner().Get<physics::Body>()->IsKinematic());
    // The body gets a mass of 0.05 in place of 0.01, while the part's own setting is left as it
    // was.
    EXPECT_FLOAT_EQ(arm.Owner().Get<physics::Body>()->Mass(), 0.05f);
    EXPECT_FLOAT_EQ(arm.mass, 0.01f);

    // An unturned capsule sits on the bone itself, at the shape's centre, as high as its axis's size.
    BodyPart& leg = Spawn<BodyPart>("Leg");
    leg.shapeType = ShapeType::Capsule;
    leg.capsuleDirection = CapsuleDirection::Y;
    leg.shapeSize = {0.2f, 0.5f, 0.3f};
    leg.shapeCenter = {0, 1, 0};
    EXPECT_EQ(leg.centerOfMass(), leg.shapeCenter);
    leg.AddCollider();
    ASSERT_NE(leg.generatedCollider(), nullptr);
    // With no turn to apply, the collider sits on the part's own object and not on a child.
    EXPECT_EQ(&leg.generatedCollider()->Owner(), &leg.Owner());
    EXPECT_EQ(leg.generatedCollider()->Center(), leg.shapeCenter);
    // Adding a collider alone leaves the body kinematic, unlike connecting the part above.
    EXPECT_TRUE(leg.Owner().Get<physics::Body>()->IsKinematic());
    Frame();
    const Bounds bounds = leg.generatedCollider()->WorldBounds();
    // The height is the Y size of 0.5. The width comes from the larger of the other two sizes, 0.3
    // and not 0.2, and is the same in both directions because a capsule is round.
    EXPECT_NEAR(bounds.max.y - bounds.min.y, 0.5f, 1e-3);
    EXPECT_NEAR(bounds.max.x - bounds.min.x, 0.3f, 1e-3);
    EXPECT_NEAR(bounds.max.z - bounds.min.z, 0.3f, 1e-3);
    EXPECT_NEAR((bounds.max.y + bounds.min.y) / 2, 1, 1e-3);
}

TEST_F(RagdollHelpers, AFollowerWithoutATargetCollidesItself) {
    BodyPart& hand = Spawn<BodyPart>("Hand");
    hand.shapeType = ShapeType::Box;
    hand.AddCollider();
    ASSERT_NE(hand.generatedCollider(), nullptr);
    // The collider is switched off by hand first, so that finding it enabled afterwards can only
    // come from clearing the target.
    hand.generatedCollider()->SetEnabled(false);
    hand.mimic().setTarget(nullptr);
    EXPECT_TRUE(hand.generatedCollider()->IsEnabled());

    // A weight written in a template is held within 0 to 1 as well, and a stored forwarder knows where to.
    const Object& stored = Template::Define("Tests/EagerFollower", R"({
        "components": [ { "type": "MimicBodyPart", "m_blendWeight": 1.7 } ],
        "children": [ { "name": "Twin", "components": [ { "type": "CollisionBroadcaster", "target": ".." } ] } ] })")
                               .Instantiate();
    // The stored weight of 1.7 comes back as 1, so the limit applies to loaded values and not just
    // to those passed to the setter. The path ".." is resolved from the child that holds the
    // forwarder, which makes it the parent.
    EXPECT_EQ(stored.Get<MimicBodyPart>()->blendWeight(), 1);
    EXPECT_EQ(stored.Child(0).Get<CollisionBroadcaster>()->target, &stored);
}

TEST_F(RagdollHelpers, AFollowerBlendsHalfwayAndHandsItsContactsToOneForwarderOnTheTarget) {
    BodyPart& hand = Spawn<BodyPart>("Hand");
    BodyPart& other = Spawn<BodyPart>("OtherHand");
    BodyPart& twin = Spawn<BodyPart>("Twin");
    for (BodyPart* part : {&hand, &other, &twin}) {
        part->shapeType = ShapeType::Box;
        part->AddCollider();
    }
    // Asked afresh at each check, since forwarders are added and removed between them.
    const auto forwarders = [&] { return twin.Owner().All<CollisionBroadcaster>(); };

    hand.mimic().setTarget(&twin);
    EXPECT_FALSE(hand.generatedCollider()->IsEnabled()) << "the target collides in its place";
    ASSERT_EQ(forwarders().size(), 1u);
    EXPECT_EQ(forwarders()[0]->target, &hand.Owner());
    // A second follower of the same target takes over the existing forwarder instead of adding
    // another, so contacts now go to the one that came last.
    other.mimic().setTarget(&twin);
    ASSERT_EQ(forwarders().size(), 1u);
    EXPECT_EQ(forwarders()[0]->target, &other.Owner());
    // The forwarder goes when the follower it points to lets go of the target, and that follower's
    // own collider comes back on.
    other.mimic().setTarget(nullptr);
    EXPECT_TRUE(forwarders().empty());
    EXPECT_TRUE(other.generatedCollider()->IsEnabled());

    // Each application goes half of the way that is left, and only turns the bone.
    hand.bone().SetLocalPosition({1, 2, 3});
    // The target's position differs from the follower's so that a copied position would show.
    twin.bone().SetLocalPosition({7, 7, 7});
    twin.bone().SetLocalRotation(AngleAxis(90, kUp));
    hand.mimic().setBlendWeight(0.5f);
    // From 0 towards 90 degrees, the first call stops at 45; the second covers half of the
    // remaining 45 and stops at 67.5.
    hand.mimic().ApplyMimicTransformationsNow();
    EXPECT_LT(Angle(hand.bone().LocalRotation(), AngleAxis(45, kUp)), 0.01f);
    hand.mimic().ApplyMimicTransformationsNow();
    EXPECT_LT(Angle(hand.bone().LocalRotation(), AngleAxis(67.5f, kUp)), 0.01f);
    EXPECT_EQ(hand.bone().LocalPosition(), Vec3(1, 2, 3));

    hand.mimic().setBlendWeight(-0.2f);
    EXPECT_EQ(hand.mimic().blendWeight(), 0);
    hand.mimic().ApplyMimicTransformationsNow();
    EXPECT_LT(Angle(hand.bone().LocalRotation(), AngleAxis(67.5f, kUp)), 0.01f) << "a weight of 0 ignores the target";
}

TEST(RagdollVectors, ProjectionsMoveByTheDistanceAndTiesGoForward) {
    using namespace VectorHelpers;
    const Plane table{kUp, -2};
    Vec3 hit;
    // The part along the normal goes, and the distance is added along it: onto the plane only through the origin.
    EXPECT_EQ(GetProjectionOnPlane({1, 5, 3}, table), Vec3(1, -2, 3));
    EXPECT_EQ(GetProjectionOnPlane({1, 5, 3}, Plane{kUp, 0}), Vec3(1, 0, 3));
    EXPECT_EQ(GetProjectionOnPlane({1, 5, 3}, Plane{kForward, 1}), Vec3(1, 5, 1));
    // The ray's direction has length 9, so it need not be a unit vector.
    EXPECT_TRUE(GetIntersectionOnPlane({1, 5, 3}, {0, -9, 0}, table, hit) && hit == Vec3(1, 2, 3));
    EXPECT_FALSE(GetIntersectionOnPlane({1, 5, 3}, kRight, table, hit));
    EXPECT_EQ(hit, Vec3(1, 5, 3)) << "a ray along the plane stays at its origin";
    // Ties are settled in the order forward, right, up, and a zero vector, tied on all three,
    // gives forward.
    EXPECT_EQ(FindNearestCardinalAxis({1, 0, 1}), kForward);
    EXPECT_EQ(FindNearestCardinalAxis({1, 1, 0}), kRight);
    // The axes are turned in a cycle, so right cross up stays forward: here forward cross right
    // gives up.
    EXPECT_EQ(GetAxisTripodFromUpVector(kRight).forward, kUp);
    EXPECT_EQ(GetAxisTripodFromUpVector(kRight).right, kForward);
    const auto upright = GetAxisTripodFromUpVector(kUp);
    EXPECT_TRUE(upright.right == kRight && upright.up == kUp && upright.forward == kForward);
    EXPECT_EQ(FindNearestCardinalAxis({}), kForward);
    EXPECT_EQ(FindNearestCardinalAxis({-0.2f, -0.9f, 0.1f}), -kUp);
    // The normal has length 2 and must be brought to unit length first. Used as it is, the
    // reflection would give 3 - 2 x 6 x 2 = -21 and not -3.
    EXPECT_EQ(MirrorPointAcrossPlane({1, 2, 3}, {0, 0, 2}), Vec3(1, 2, -3));

    // Only a ray that runs exactly along the plane misses it.
    EXPECT_TRUE(GetIntersectionOnPlane({0, 3, 0}, {1, -1e-7f, 0}, table, hit));
    EXPECT_NEAR(hit.y, 2, 0.01);

    // The scale differs per axis and is applied before the turn, so it must be separated out for
    // the rotation to come back as 30 degrees.
    const glm::mat4 placed = glm::translate(glm::mat4(1), {4, 5, 6}) * glm::mat4_cast(AngleAxis(30, kUp)) *
                             glm::scale(glm::mat4(1), {2, 3, 4});
    EXPECT_LT(glm::distance(MatrixHelpers::GetScale(placed), Vec3(2, 3, 4)), 1e-5f);
    EXPECT_EQ(MatrixHelpers::GetPosition(placed), Vec3(4, 5, 6));
    EXPECT_LT(Angle(MatrixHelpers::GetRotation(placed), AngleAxis(30, kUp)), 0.01f);
}

TEST_F(RagdollHelpers, AJointsTargetIsNoTurnAtTheBindPoseWhateverItsFrame) {
    physics::Joint& joint = Object::Create("Elbow").Add<physics::Joint>();
    EXPECT_LT(Angle(JointHelpers::GetJointFrameOffset(joint), Quat()), 1e-3f) << "the default frame is the bone's own";

    const Quat bindPose = AngleAxis(40, kUp) * AngleAxis(-25, kRight);
    // The third pair consists of vectors that are not of unit length, which the frame has to cope
    // with.
    for (const auto& [axis, secondaryAxis] :
         {std::pair{kRight, kUp}, {kUp, kForward}, {Vec3{1, 1, 0}, Vec3{0, 0, 3}}}) {
        joint.Setup().axis = axis;
        joint.Setup().secondaryAxis = secondaryAxis;
        // The bind pose is both the wanted rotation and the starting one, so nothing is left to
        // turn, whichever axes the joint uses.
        JointHelpers::SetJointTargetRotationUsingLocalRotation(joint, bindPose, bindPose);
        EXPECT_LT(Angle(joint.Setup().targetRotation, Quat()), 1e-3f) << axis.x << " " << axis.y << " " << axis.z;
    }
}

TEST(RagdollMatrices, ThePositionIsTheLastColumnWhateverTheFourthRow) {
    glm::mat4 projective = glm::translate(glm::mat4(1), {4, 5, 6});
    // glm indexes by column and then row, so this fills the fourth row with 2, 3, 4, 5. Dividing
    // by the corner value of 5 would turn the position into 0.8, 1, 1.2.
    for (int column = 0; column < 4; ++column) projective[column][3] = static_cast<float>(column + 2);
    EXPECT_EQ(MatrixHelpers::GetPosition(projective), Vec3(4, 5, 6));
}

TEST(RagdollCurves, AreReversedFlippedAndTrimmed) {
    using namespace AnimationHelpers;
    // A straight line from 2 to 5 with slope 3. At 1.25 it is 2.75, and since it is straight,
    // reversing it in time and flipping it in value both give 4.25 there.
    const anim::Curve rising({{1, 2, 0, 3}, {2, 5, 3, 0}});
    anim::Curve reversed = rising, flipped = rising;
    ReverseCurve(reversed);
    FlipCurve(flipped);
    EXPECT_NEAR(reversed.Evaluate(1.25f), 4.25, 1e-4);
    EXPECT_NEAR(flipped.Evaluate(1.25f), 4.25, 1e-4);
    // A trimmed curve starts again at time 0, so 0.1 stands for 1.35 on the original: 2 + 0.35 x 3
    // = 3.05.
    EXPECT_NEAR(GetTrimmedCurve(rising, 1.25f, 1.75f).Evaluate(0.1f), 3.05, 0.01);

    const anim::Curve line({{0, 0, 1, 1}, {1, 1, 1, 1}});
    const anim::Curve middle = GetTrimmedCurve(line, 0.25f, 0.75f);
    ASSERT_EQ(middle.Keys().size(), 2u);
    EXPECT_NEAR(middle.Keys()[0].value, 0.25, 1e-5);
    EXPECT_NEAR(middle.Keys()[0].outTangent, 1, 0.01);
    EXPECT_NEAR(middle.Keys()[1].time, 0.5, 1e-6);
    EXPECT_NEAR(middle.Keys()[1].inTangent, 1, 0.01);

    // Stretching time flattens the slopes, and squeezing it steepens them.
    anim::Curve wide({{1, 0, 1, 1}, {3, 2, 1, 1}}), narrow = wide;
    // From 1..3 to 0..2 is a pure shift and keeps the slopes at 1, while 0..1 is half as wide and
    // doubles them to 2.
    TransformCurveDomain(wide, 0, 2);
    NormalizeCurveDomain(narrow);
    EXPECT_THAT(wide.Keys(), ElementsAre(anim::Keyframe{0, 0, 1, 1}, anim::Keyframe{2, 2, 1, 1}));
    EXPECT_THAT(narrow.Keys(), ElementsAre(anim::Keyframe{0, 0, 2, 2}, anim::Keyframe{1, 2, 2, 2}));
}

TEST(RagdollCurves, RangesAreSampledAndSlopesSmoothed) {
    using namespace AnimationHelpers;
    float high = 7, low = -7;
    GetCurveRange(anim::Curve(), high, low);
    EXPECT_TRUE(high == 7 && low == -7) << "a curve without keys leaves both as they were";
    GetCurveRange(anim::Curve({{0.5f, 3, 1, 1}}), high, low);
    EXPECT_TRUE(high == 3 && low == 3);
    // A bump between two keys of value 0 rises to 1 halfway: the range is the curve's, not its keys'.
    GetCurveRange(anim::Curve({{0, 0, 0, 4}, {1, 0, -4, 0}}), high, low);
    EXPECT_NEAR(high, 1, 1e-5);
    EXPECT_EQ(low, 0);

    anim::Curve steps({{0, 2, 0, 0}, {1, 4, 0, 0}, {2, 5, 0, 0}});
    // Flipping replaces each value by highest plus lowest minus the value, here 7 - v: 2, 4, 5
    // become 5, 3, 2.
    FlipCurve(steps);
    EXPECT_THAT(steps.Keys(),
                ElementsAre(anim::Keyframe{0, 5, 0, 0}, anim::Keyframe{1, 3, 0, 0}, anim::Keyframe{2, 2, 0, 0}));
    anim::Curve rising({{0, 2, 3, 3}, {1, 5, 3, 3}});
    // The new range comes first and the old one after it. Mapping 2..5 to 0..1 divides by 3, and
    // the slopes shrink with the values, from 3 to 1.
    TransformCurveRange(rising, 0, 1, 2, 5);
    EXPECT_THAT(rising.Keys(), ElementsAre(anim::Keyframe{0, 0, 1, 1}, anim::Keyframe{1, 1, 1, 1}));

    anim::Curve uneven({{0, 0, 9, 9}, {1, 2, 9, 9}, {3, 3, 9, 9}});
    // The slopes between keys are 2 and 0.5. An end key takes its only neighbouring slope and the
    // middle one the plain mean, 1.25; weighting by time would give 1.
    SmoothAnimationCurveTangents(uneven);
    EXPECT_THAT(uneven.Keys(), ElementsAre(anim::Keyframe{0, 0, 2, 2}, anim::Keyframe{1, 2, 1.25f, 1.25f},
                                           anim::Keyframe{3, 3, 0.5f, 0.5f}));
    anim::Curve lone({{1, 1, 9, 9}});
    // A single key has no neighbour to take a slope from. The call throws before it changes the
    // curve.
    EXPECT_THROW(SmoothAnimationCurveTangents(lone), std::out_of_range);
    EXPECT_THAT(lone.Keys(), ElementsAre(anim::Keyframe{1, 1, 9, 9}));
}

TEST(RagdollCurves, TrimmedEndsTakeTheirSlopesOverTheSamplingStep) {
    using namespace AnimationHelpers;
    // The slope is divided by the step asked for, not by the gap the two float times really have.
    const anim::Curve line({{0, 0, 1, 1}, {2, 2, 1, 1}});
    const anim::Curve fine = GetTrimmedCurve(line, 1.25f, 1.75f);
    ASSERT_EQ(fine.Keys().size(), 2u);
    // The figure matches a step of 1e-5: from 1.25 the nearest float is 84 spacings on, about
    // 1.001358e-5 away, and dividing that rise by 1e-5 gives 1.001358.
    EXPECT_NEAR(fine.Keys()[0].outTangent, 1.001358, 1e-5);
    EXPECT_NEAR(fine.Keys()[1].inTangent, 1.001358, 1e-5);
    EXPECT_EQ(fine.Keys()[0].inTangent, 0);
    EXPECT_EQ(fine.Keys()[1].outTangent, 0);

    // Quarters are exact in floating point, so this can be compared exactly: the line rises from
    // 2.75 to 3.5 over 0.25, a slope of 3.
    const anim::Curve coarse = GetTrimmedCurve(anim::Curve({{1, 2, 0, 3}, {2, 5, 3, 0}}), 1.25f, 1.75f, 0.25f);
    EXPECT_THAT(coarse.Keys(), ElementsAre(anim::Keyframe{0, 2.75f, 0, 3}, anim::Keyframe{0.5f, 4.25f, 3, 0}));

    // The parameter is a fraction of the time span, regardless of the values: 0 + 0.25 x 2 = 0.5,
    // and below 1 + 0.75 x 2 = 2.5.
    EXPECT_EQ(GetTimeAtParameter(line, 0.25f), 0.5f);
    EXPECT_EQ(GetTimeAtParameter(anim::Curve({{1, 0}, {3, 1}}), 0.75f), 2.5f);
    EXPECT_THROW(GetTimeAtParameter(anim::Curve(), 0.5f), std::out_of_range);
}

TEST(RagdollCurves, SmoothTangentsTakeTheMeanOfTheSlopesBeside) {
    using namespace AnimationHelpers;
    anim::Curve curve({{0, 0, 9, 9}, {1, 2, 9, 9}, {3, 3, 9, 9}});
    SmoothAnimationCurveTangents(curve);
    EXPECT_THAT(curve.Keys(), ElementsAre(anim::Keyframe{0, 0, 2, 2}, anim::Keyframe{1, 2, 1.25f, 1.25f},
                                          anim::Keyframe{3, 3, 0.5f, 0.5f}));
    // The two slopes differ here, so that overwriting or swapping either before the throw would be
    // noticed.
    anim::Curve lone({{1, 1, 3, 4}});
    EXPECT_THROW(SmoothAnimationCurveTangents(lone), std::out_of_range);
    EXPECT_THAT(lone.Keys(), ElementsAre(anim::Keyframe{1, 1, 3, 4}));
}

TEST(RagdollCurves, TheRangeRunsFromTheFirstKeyToTheLast) {
    using namespace AnimationHelpers;
    float high = -1, low = -1;
    GetCurveRange(anim::Curve(), high, low);
    EXPECT_EQ(std::pair(high, low), std::pair(-1.0f, -1.0f));
    GetCurveRange(anim::Curve({{2, 7, 5, 5}}), high, low);
    EXPECT_EQ(std::pair(high, low), std::pair(7.0f, 7.0f));
    // The lowest value is at the very last key, so sampling must reach the end. The peak at time 1
    // falls exactly on a sample with a step of 0.25.
    GetCurveRange(anim::Curve({{0, 3}, {1, 5}, {2, 2}}), high, low, 0.25f);
    EXPECT_EQ(std::pair(high, low), std::pair(5.0f, 2.0f));
}

TEST(RagdollCurves, FlatOrRemoteCurvesGiveNumbersAndEnd) {
    using namespace AnimationHelpers;
    // The flat curve has no height and the single key no width, so scaling by either would divide
    // by 0. Near 1e6 floats are 0.0625 apart, so adding a much smaller step would not move the
    // time at all.
    anim::Curve flat({{1e6f, 4}, {2e6f, 4}}), point({{3, 1, 1, 1}});
    NormalizeCurveRange(flat, 0);
    NormalizeCurveDomain(point);
    // A range without height becomes 0 and not a value that is no number.
    EXPECT_EQ(flat.Evaluate(1.5e6f), 0);
    EXPECT_THAT(point.Keys(), ElementsAre(anim::Keyframe{0, 1}));
}

TEST(RagdollTexts, UnitsCarryOverAndLinesWrap) {
    using namespace StringHelpers;
    // 3725.5 seconds are an hour, 2 minutes and 5.5 seconds; whole hours are dropped.
    EXPECT_EQ(FloatToTimeString(3725.5f), "2:05.50");
    EXPECT_EQ(FloatToTimeString(3725), "2:05.00");
    // Rounding comes before the split into units, so 59.999 shows as a full minute and never as
    // "0:60.00". In the next but one, the carry fills the hour, which is dropped.
    EXPECT_EQ(FloatToTimeString(59.999f), "1:00.00");
    EXPECT_EQ(FloatToTimeString(3599.999f), "0:00.00");
    // 1.8 m is about 70.87 inches, 5 feet and 10.87, rounded to 11. With 1.82 m the remainder of
    // 11.65 rounds to 12 and carries into a sixth foot.
    EXPECT_EQ(MetersToFeetInches(1.8f), "5' 11\"");
    EXPECT_EQ(MetersToFeetInches(1.82f), "6' 0\"");
    // The smaller unit rounds as the float is written, to seven digits: 1.005 seconds, 5.5 inches.
    EXPECT_EQ(FloatToTimeString(1.005f), "0:01.01");
    EXPECT_EQ(MetersToFeetInches(0.1397f), "0' 6\"");
    EXPECT_EQ(CamelCaseToWords("leftUpperArm"), "Left Upper Arm");
    // A word longer than the width is kept whole on a line of its own. The break before it comes
    // even though its line is still empty, which leaves the blank line.
    EXPECT_EQ(Wrap("ok\nunbreakable a b", 5), "ok\n\nunbreakable \na b \n");
    EXPECT_EQ(GUIHelpers::GetFontSizeFromFontNameSuffix("Body12"), 12);
    // The matcher needs something to call, hence the lambda, and compares the message in full.
    EXPECT_THAT([] { GUIHelpers::GetFontSizeFromFontNameSuffix("Body"); },
                testing::ThrowsMessage<std::invalid_argument>(
                    testing::StrEq("Font name must end with one or more numeric characters.")));
}

}  // namespace
}  // namespace wb::game
