/*
 * A humanoid is fitted with body parts, knocked over, stood up again and made to follow another,
 * and its masses, shapes, limits and poses are measured on the way. Biped finds bones by a naming
 * convention and puts a BodyPart in each slot; Characterize then gives the parts their parents,
 * shapes, masses and joints. EnableRagdoll hands the parts to physics, in place or on a duplicate,
 * and DisableRagdoll or GetUp takes them back. MimicBiped makes one biped follow another slot by
 * slot. MakeHumanoid gives a bare figure on which a test calls these steps itself, while
 * MakeCharacter returns one that is already characterized.
 */
#include <set>

#include "engine/core/Template.h"
#include "game/ragdoll/biped/ColliderSizes.h"
#include "game/ragdoll/biped/MimicBiped.h"
#include "tests/support/headless/HeadlessTest.h"
#include "tests/support/ragdoll/Humanoid.h"

namespace wb::game {
namespace {

using test::KnockOver;
using test::MakeCharacter;

// Every test has a ground to fall on. Expected lengths such as 0.44 for the thigh and 1.56 for the
// height of the head bone are those of the test humanoid at scale 1.
class Bipeds : public test::HeadlessTest {
protected:
    void OnLaunched() override { test::MakeGround(); }

    static std::size_t CountJoints(const Biped& biped) { return biped.Owner().AllInChildren<physics::Joint>().size(); }

    /// The joint's turns about its x, y and z from the bind pose, as its limits count them.
    static Vec3 JointAngles(BodyPart& part) {
        // The product is the turn from the bone's present pose back to its bind pose, seen in the
        // joint's frame, so signs are reversed: with plain frames a bone turned by +30 about x
        // reads -30. It is split as a turn about x, then y, then z. The arcsine keeps the y angle
        // within 90 degrees either way.
        const Quat frame = part.jointFrameOffset();
        const glm::mat3 turn(glm::inverse(frame) * glm::inverse(part.bone().LocalRotation()) * part.initialRotation() *
                             frame);
        return glm::degrees(
            Vec3(std::atan2(-turn[2].y, turn[2].z), std::asin(turn[2].x), std::atan2(-turn[1].x, turn[0].x)));
    }
};

TEST_F(Bipeds, EachNamingConventionIsRecognisedAndFillsEverySlot) {
    for (const auto& names :
         {BipedNamingConvention::HumanIK(), BipedNamingConvention::Max("Bip01 "), BipedNamingConvention::Maya()}) {
        const Biped& biped = MakeCharacter({.names = names});
        EXPECT_TRUE(biped.isCharacterized()) << names.pelvis;
        // These are 18 single parts, two spine entries and one neck entry.
        EXPECT_EQ(biped.allParts().size(), 21u);
        // A chain ends at the part that follows it, so the spine's terminal joint is the first
        // neck part where there is a neck.
        EXPECT_EQ(biped.spine.terminalJoint, biped.neck.parts.at(0));
        EXPECT_EQ(biped.rightToe->bone().Name(), names.expectedRightToeName());
        // The spine's run from the pelvis up, then the neck's, which ends at the head.
        std::vector<std::string> spine, neck;
        for (const BodyPart* part : biped.spine.parts) spine.push_back(part->bone().Name());
        for (const BodyPart* part : biped.neck.parts) neck.push_back(part->bone().Name());
        EXPECT_EQ(spine, (std::vector{names.expectedSpineName(), names.expectedSpineName() + "1"}));
        EXPECT_EQ(neck, std::vector{names.expectedNeckName()});
        EXPECT_EQ(biped.neck.terminalJoint, biped.head);
        EXPECT_EQ(biped.pelvis->bone().Name(), names.expectedPelvisName());
    }
}

TEST_F(Bipeds, TheLastToolWhosePelvisIsNamedWins) {
    Biped& biped = test::MakeHumanoid();
    biped.AutoDetectNamingConvention();
    EXPECT_EQ(biped.namingConvention->pelvis, "Hips");
    // The names pile up: Hips is still there when the second pelvis is added, and both are there
    // when the third is. Each detection therefore has to choose between all the conventions that
    // match so far.
    Object::Create("Bip01 Pelvis", &biped.Owner());
    biped.AutoDetectNamingConvention();
    EXPECT_EQ(biped.namingConvention->pelvis, "Pelvis");
    EXPECT_EQ(biped.namingConvention->characterNamePrefix, "Bip01 ");
    Object::Create("CenterRoot", &biped.Owner());
    biped.AutoDetectNamingConvention();
    EXPECT_EQ(biped.namingConvention->expectedPelvisName(), "CenterRoot");
}

TEST_F(Bipeds, TheToeIsTheOneNamedSoElseTheMiddleOneElseTheFirst) {
    struct Case {
        std::vector<std::string> children;
        std::string expected;  // empty for none
    };
    const Case cases[] = {
        {{"LeftFootIndex", "LeftFootMiddle"}, "LeftFootMiddle"},
        {{"LeftFootOuter", "TipLeftFootMiddle"}, "LeftFootOuter"},  // it contains the name but does not begin so
        // Two hold the name: the one numbered by half the count of toes, rounded down.
        {{"LeftFootOuter", "TipLeftFootMiddle", "LeftFootMiddle1"}, "LeftFootMiddle1"},
        {{"LeftFootMiddle0", "LeftFootMiddle1", "LeftFootMiddle2", "LeftFootMiddle3", "LeftFootMiddle4"},
         "LeftFootMiddle2"},
        {{"LeftFootEnd"}, "LeftFootEnd"},
        {{}, ""},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.expected);
        // Built without toes, so that the foot has no children but those of the case.
        Biped& biped = test::MakeHumanoid({.hasToes = false});
        // Only the left foot gets children. The right one has none, so its toe stays empty, and
        // the definition must hold without toes.
        Object& foot = *TransformHelpers::GetTransformInHierarchy("LeftFoot", biped.Owner());
        for (const std::string& name : each.children) Object::Create(name, &foot);
        biped.FindBodyPartsUsingNamingConvention(BipedNamingConvention::DCCApplication::HumanIK);
        // The third case has three toes, and 3 / 2 rounds down to 1, hence LeftFootMiddle1. With
        // five toes, 5 / 2 gives 2.
        EXPECT_EQ(biped.leftToe ? biped.leftToe->bone().Name() : "", each.expected);
        EXPECT_EQ(biped.rightToe, nullptr);
        EXPECT_TRUE(biped.satisfiesMinimumDefinition());
        // Destroyed at once, so that the next case starts without this figure in the scene.
        biped.Owner().DestroyNow();
    }
}

TEST_F(Bipeds, BoneRunsAreSoughtOnlyWithinTheCharacter) {
    Biped& biped = test::MakeHumanoid({.hasNeck = false});
    // The parent's name contains the neck's, but it lies above the character. The search must not
    // put a part on it, and the spine then ends at the head.
    Object& stand = Object::Create("Neck Stand");
    biped.Owner().SetParent(&stand);
    biped.FindBodyPartsUsingNamingConvention(BipedNamingConvention::DCCApplication::HumanIK);
    EXPECT_EQ(biped.neck.Count(), 0);
    EXPECT_EQ(stand.Get<BodyPart>(), nullptr);
    EXPECT_EQ(biped.spine.terminalJoint, biped.head);
}

TEST_F(Bipeds, WithoutBonesTheDefinitionIsRefused) {
    Biped& biped = Spawn<Biped>("Blob");
    EXPECT_FALSE(biped.satisfiesMinimumDefinition());  // the spine's one empty entry

    // Every other slot and the neck filled still leave a spine without its entry short of the definition.
    Biped& body = test::MakeHumanoid();
    body.FindBodyPartsUsingNamingConvention(BipedNamingConvention::DCCApplication::HumanIK);
    ASSERT_TRUE(body.satisfiesMinimumDefinition());
    ASSERT_FALSE(body.neck.parts.empty());
    // The default chain has one empty entry. Everything else stays filled, so the refusal can only
    // come from the spine.
    body.spine = BodyPartChain::GetDefaultSpineChain();
    EXPECT_FALSE(body.satisfiesMinimumDefinition());
    body.DestroyNow();

    EXPECT_THAT(
        [&] { biped.Characterize(AxisAlignmentMode::None); },
        testing::ThrowsMessage<Biped::DefinitionException>("The biped Blob did not satisfy the minimum definition."));
    biped.DestroyNow();
}

TEST_F(Bipeds, ABareBodyListsItsPartsInSlotOrderAndKeepsABodyThatAlreadyMoves) {
    Biped& biped = test::MakeHumanoid({.hasNeck = false, .hasToes = false});
    // Renamed, the collar bones no longer match the convention, so the two slots stay empty and
    // drop out of the list.
    for (const char* collar : {"LeftShoulder", "RightShoulder"})
        TransformHelpers::GetTransformInHierarchy(collar, biped.Owner())->SetName(std::string(collar) + "Pad");
    biped.FindBodyPartsUsingNamingConvention(BipedNamingConvention::DCCApplication::HumanIK);
    ASSERT_TRUE(biped.satisfiesMinimumDefinition());
    EXPECT_FALSE(biped.isCharacterized());  // no part knows its parent yet

    // The order is pelvis, left leg, right leg, spine, left arm, right arm and head, with missing
    // parts left out: 7 + 6 + 1 parts and the spine's entries.
    BodyPart::Parts expected{biped.pelvis,   biped.leftHip,       biped.leftLowerLeg, biped.leftFoot,
                             biped.rightHip, biped.rightLowerLeg, biped.rightFoot};
    expected.insert(expected.end(), biped.spine.parts.begin(), biped.spine.parts.end());
    expected.insert(expected.end(), {biped.leftUpperArm, biped.leftForearm, biped.leftHand, biped.rightUpperArm,
                                     biped.rightForearm, biped.rightHand, biped.head});
    EXPECT_EQ(biped.allParts(), expected);
    EXPECT_EQ(expected.size(), 14 + biped.spine.parts.size());

    biped.Characterize(AxisAlignmentMode::Cardinal);
    EXPECT_TRUE(biped.isCharacterized());
    // This body is added between Characterize and the first frame, in which the parts get their
    // colliders and kinematic bodies. The hand must get its collider without its moving body being
    // made kinematic, while the right hand gets the usual one.
    auto& swinging = biped.leftHand->Owner().Add<physics::Body>();
    swinging.SetKinematic(false);
    Frame();
    EXPECT_FALSE(swinging.IsKinematic());
    EXPECT_NE(biped.leftHand->generatedCollider(), nullptr);
    EXPECT_TRUE(biped.rightHand->Owner().Get<physics::Body>()->IsKinematic());

    EXPECT_TRUE(biped.satisfiesGetUpRequirements());
    // An entry without a clip does no harm beside one that has a clip. Alone it does not count, so
    // one side without a usable clip is enough to fail the requirement.
    biped.supineGetUpAnimations.push_back({.name = "without a clip"});
    EXPECT_TRUE(biped.satisfiesGetUpRequirements());
    biped.supineGetUpAnimations.erase(biped.supineGetUpAnimations.begin());
    EXPECT_FALSE(biped.satisfiesGetUpRequirements());
    biped.supineGetUpAnimations.clear();
    EXPECT_FALSE(biped.satisfiesGetUpRequirements());
}

TEST_F(Bipeds, TheSharesOfMissingPartsGoToTheirNeighbours) {
    const Biped &whole = MakeCharacter(), &plain = MakeCharacter({.hasNeck = false, .hasToes = false});
    // The toe's 0.2 goes to the foot when there is no toe: 1 + 0.2 = 1.2. In the same way the
    // neck's 1.76 is added to the spine's 26.
    EXPECT_NEAR(whole.leftFoot->mass, 1, 1e-4);
    EXPECT_NEAR(plain.leftFoot->mass, 1.2, 1e-4);
    EXPECT_EQ(plain.spine.terminalJoint, plain.head);
    EXPECT_NEAR(plain.spine.parts[0]->mass + plain.spine.parts[1]->mass, 26 + 1.76, 1e-3);
    // The thigh is 0.44 long and its centre of mass lies 37.2 percent of the way down, about 0.164
    // below the hip.
    EXPECT_NEAR(whole.leftHip->centerOfMass().y, -0.372 * 0.44, 1e-4);
    // Only single parts take a centre of mass from the table; a chain's entries keep theirs.
    for (const SlotDescriptor& slot : bodyPartAndChainFields()) {
        EXPECT_TRUE(slot.part || !slot.centerOfMass) << slot.name;
    }
    // Checked before the chains are assigned below, because those calls write to these same parts.
    EXPECT_FALSE(whole.spine.parts[0]->isCenterOfMassManual);

    // A chain's slot that asks for a centre of mass puts each entry's on the way to the next, the last's to the child.
    BipedSlots spined = whole;
    const SlotDescriptor towardsTheHead{.chain = &BipedSlots::spine,
                                        .centerOfMass = CenterOfMassDistributionAttribute{0.5, &BipedSlots::head}};
    towardsTheHead.AssignCenterOfMass(spined);
    const BodyPartChain& spine = spined.spine;
    ASSERT_EQ(spine.parts.size(), 2u);
    for (const auto& [entry, next] : {std::pair{spine.parts[0].Get(), static_cast<const BodyPart*>(spine.parts[1])},
                                      std::pair{spine.parts[1].Get(), static_cast<const BodyPart*>(whole.head)}}) {
        EXPECT_TRUE(entry->isCenterOfMassManual);
        // Half of the way to the next part, in the entry's own space. The first entry aims at the
        // second, and the last at the head named by the slot, not at the neck above it.
        const Vec3 expected = 0.5F * entry->LocalPositionOf(*next);
        EXPECT_NEAR(glm::distance(entry->centerOfMass(), expected), 0, 1e-5);
        // Guards against a check that holds trivially because both vectors are zero.
        EXPECT_GT(glm::length(expected), 0.01F);
    }
    // Without a named child the last entry aims at the chain's terminal part.
    BipedSlots unnamed = whole;
    SlotDescriptor{.chain = &BipedSlots::spine, .centerOfMass = CenterOfMassDistributionAttribute{0.25F, nullptr}}
        .AssignCenterOfMass(unnamed);
    const BodyPart& last = *unnamed.spine.lastPart();
    EXPECT_NEAR(glm::distance(last.centerOfMass(), 0.25F * last.LocalPositionOf(*unnamed.spine.terminalJoint)), 0,
                1e-5);

    // A missing collar's share goes to the spine's last entry, even when that entry is empty.
    const auto& collar = *std::ranges::find(bodyPartAndChainFields(), "leftCollar", &SlotDescriptor::name);
    BipedSlots slots = whole;
    EXPECT_EQ(collar.mass.GetPartToRedistributeTo(slots), whole.spine.lastPart());
    slots.spine.parts.emplace_back();
    // The empty entry is now the last one, so the answer is null; the filled entry before it is
    // not used instead.
    EXPECT_EQ(collar.mass.GetPartToRedistributeTo(slots), nullptr);
    slots.spine.parts.clear();
    EXPECT_EQ(collar.mass.GetPartToRedistributeTo(slots), nullptr);
    const auto& toe = *std::ranges::find(bodyPartAndChainFields(), "leftToe", &SlotDescriptor::name);
    // The toe's share goes to the foot and does not depend on the spine, which is empty by now.
    EXPECT_EQ(toe.mass.GetPartToRedistributeTo(slots), whole.leftFoot.Get());
}

TEST_F(Bipeds, EveryPartGetsItsShareOfTheBody) {
    const Biped& biped = MakeCharacter();
    ASSERT_EQ(biped.mass, 80);
    // The shares for a body of 80: the pelvis has 15 percent, or 12. The single parts come to
    // 52.24, and with 26 for the spine and 1.76 for the neck they make up the whole.
    const std::pair<const BodyPart*, float> shares[] = {
        {biped.pelvis, 12},           {biped.leftHip, 8.24f},       {biped.rightHip, 8.24f},
        {biped.leftLowerLeg, 3.44f},  {biped.rightLowerLeg, 3.44f}, {biped.leftFoot, 1},
        {biped.rightFoot, 1},         {biped.leftToe, 0.2f},        {biped.rightToe, 0.2f},
        {biped.leftCollar, 0.4f},     {biped.rightCollar, 0.4f},    {biped.leftUpperArm, 2.08f},
        {biped.rightUpperArm, 2.08f}, {biped.leftForearm, 1.28f},   {biped.rightForearm, 1.28f},
        {biped.leftHand, 0.56f},      {biped.rightHand, 0.56f},     {biped.head, 5.84f}};
    float total = 0;
    for (const auto& [part, mass] : shares) {
        EXPECT_NEAR(part->mass, mass, 1e-4) << part->bone().Name();
        total += part->mass;
    }
    const auto massOf = [](const BodyPartChain& chain) {
        float mass = 0;
        for (const BodyPart* part : chain.parts) mass += part->mass;
        return mass;
    };
    EXPECT_NEAR(massOf(biped.spine), 26, 1e-3);
    EXPECT_NEAR(massOf(biped.neck), 1.76, 1e-4);
    EXPECT_NEAR(total + massOf(biped.spine) + massOf(biped.neck), 80, 1e-3);
}

TEST_F(Bipeds, ShapesAndLimitsFollowTheBodyAndItsRestPose) {
    Biped& biped = test::MakeHumanoid();
    Object& stage = Object::Create("Stage");
    biped.Owner().SetParent(&stage);
    // Size and parent are changed before anything is measured. The lengths below are still those
    // at scale 1, so they are in the character's own units, and both settings must be found
    // unchanged afterwards.
    biped.Owner().SetLocalScale(Vec3(2));
    biped.FindBodyPartsUsingNamingConvention(BipedNamingConvention::DCCApplication::HumanIK);
    // The knee is bent before Characterize, which takes this as the rest pose. Its limits move
    // with it, from -100 and 0 to -90 and 10, so that the leg can still reach the same real bend
    // as the right one.
    biped.leftLowerLeg->bone().SetLocalEuler({10, 0, 0});
    biped.Characterize(AxisAlignmentMode::None);

    const float height = biped.GetHeightEstimate();
    EXPECT_NEAR(height, 1.9, 0.1);
    // The top of the head's shape, counted from the bone at 1.56, reaches the estimated height.
    EXPECT_NEAR(biped.head->shapeCenter.y + biped.head->shapeSize.y / 2, height - 1.56, 1e-3);
    EXPECT_NEAR(biped.rightHip->shapeSize.y, 1.15 * 0.44, 1e-4);
    EXPECT_NEAR(biped.leftLowerLeg->xMin, -90, 0.01);
    EXPECT_NEAR(biped.leftLowerLeg->xMax, 10, 0.01);
    EXPECT_NEAR(biped.rightLowerLeg->xMin, -100, 0.01);
    EXPECT_NEAR(biped.rightLowerLeg->xMax, 0, 0.01);
    EXPECT_FALSE(biped.leftToe->isRigidbody);
    EXPECT_TRUE(biped.Owner().Parent() == &stage && biped.Owner().LocalScale() == Vec3(2));

    // Whatever the mirror pairing, the joints turn about whole axes; only the toes ride without a body.
    const auto isCardinal = [](Vec3 axis) { return glm::dot(glm::abs(axis), Vec3(1)) == 1 && glm::length(axis) == 1; };
    for (const BodyPart* part : biped.allParts()) {
        const std::string name = part->bone().Name();
        EXPECT_TRUE(isCardinal(part->jointAxis) && isCardinal(part->jointSecondaryAxis)) << name;
        const bool isToe = part == biped.leftToe.Get() || part == biped.rightToe.Get();
        EXPECT_EQ(part->isRigidbody, !isToe) << name;
        if (isToe) {
            EXPECT_FALSE(part->isCollider) << name;
        }
    }
}

TEST_F(Bipeds, AJointedFigureOfOneJointIsMeasuredBeforeRigidMeshes) {
    // The humanoid's own meshes are rigid and reach 1.8 m; a figure drawn from a skeleton is measured first, however
    // few of its joints make a model.
    Biped& biped = test::MakeHumanoid();
    EXPECT_GT(biped.GetHeightEstimate(), 1.7f);
    Object& figure = Template::Define("Tests/OneJointFigure", R"({
        "children": [
            { "name": "Skin", "components": [ { "type": "MeshRenderer", "model": "Rider", "skeleton": "../Skeleton" } ] },
            { "name": "Skeleton", "children": [ { "name": "Head", "position": [0, 0.5, 0] } ] } ] })")
                         .Instantiate();
    // The pose is kept local, so the figure stands at the character's own origin. Its head joint
    // is at 0.5, and a height between 0.5 and 1 shows that the rigid meshes of 1.8 m were not the
    // ones measured.
    figure.SetParent(&biped.Owner(), Keep::LocalPose);
    const float height = biped.GetHeightEstimate();
    EXPECT_GT(height, 0.5f);
    EXPECT_LT(height, 1);
}

// For a character 2 m tall whose head bone stands 1.7 m straight above its origin, the head's sphere is 0.26 across
// and its top touches 2 m.
TEST_F(Bipeds, TheHeadsSphereTopsTheCharactersHeight) {
    Biped& biped = MakeCharacter();
    Object& head = biped.head->bone();
    // With the head turned like the character, its local y points straight up, and at scale 1
    // local lengths are world lengths. The sphere's centre then lies at 1.7 + 0.17, and its radius
    // of 0.13 brings the top to 2.
    head.SetPose(biped.Owner().Position() + kUp * 1.7f, biped.Owner().Rotation());
    ASSERT_EQ(head.Scale(), Vec3(1));
    SetDefaultHeadColliderShapeSizeAndCenter(biped, 2);
    EXPECT_LT(glm::distance(biped.head->shapeSize, Vec3(0.26f)), 1e-5f);
    EXPECT_LT(glm::distance(biped.head->shapeCenter, Vec3(0, 0.17f, 0)), 1e-5f);
}

// For a character 2 m tall a head sphere of 0.26 and a chest sphere of 0.4 overlap by their gap below 0.33: by up to
// 0.02 the chest shrinks by four times the overlap, beyond that it goes without a collider. Without a neck the two are
// jointed and the chest keeps, or regains, its collider.
TEST_F(Bipeds, TheChestGivesWayToTheHeadAndTheWaistToThePelvis) {
    Biped& biped = MakeCharacter();
    BodyPart& head = *biped.head;
    BodyPart& chest = *biped.spine.lastPart();
    BodyPart& waist = *biped.spine.parts.front();
    ASSERT_NE(&chest, &waist);
    // Centres are given in world space and turned into the bone's space, so the gaps hold whatever
    // way the bones point.
    const auto place = [](BodyPart& part, float size, Vec3 centre) {
        part.shapeSize = Vec3(size);
        part.shapeCenter = part.bone().PointToLocal(centre);
    };
    constexpr Vec3 kHead{0, 1.6f, 0};
    constexpr Vec3 kHips{0, 1, 0};
    // The radii are 0.13 and 0.2. A gap of 0.32 overlaps by 0.01, so the chest loses 0.04 and
    // comes to 0.36. A gap of 0.30 overlaps by 0.03, which is too much to shrink away.
    const struct {
        float gap;
        bool hasNeck, wasCollider;
        float size;
        bool isCollider;
    } cases[] = {{0.32f, true, true, 0.36f, true},
                 {0.30f, true, true, 0.4f, false},
                 {0.33f, true, false, 0.4f, true},
                 {0.30f, false, false, 0.4f, true},
                 {0.20f, false, true, 0.4f, true}};
    for (const auto& each : cases) {
        SCOPED_TRACE(testing::Message() << each.gap << (each.hasNeck ? " with a neck" : " without a neck"));
        // Here the neck only has to be empty or not, so the head stands in as its single entry.
        biped.neck.parts = each.hasNeck ? BodyPartChain::Entries{biped.head} : BodyPartChain::Entries{};
        place(head, 0.26f, kHead);
        place(chest, 0.4f, kHead - kUp * each.gap);
        // At 0.5 above the hips the waist clears the pelvis, since the radii add up to 0.28, and
        // it must keep its collider in every case.
        place(waist, 0.2f, kHips + kUp * 0.5f);
        place(*biped.pelvis, 0.36f, kHips);
        chest.isCollider = each.wasCollider;
        CleanUpSpineColliderOverlap(biped, 2);
        EXPECT_NEAR(chest.shapeSize.x, each.size, 1e-5f);
        EXPECT_EQ(chest.isCollider, each.isCollider);
        EXPECT_TRUE(waist.isCollider);
    }

    // The waist goes once the overlap passes 0.8 of its own size.
    for (const auto& [gap, isCollider] : {std::pair{0.13f, true}, {0.1f, false}}) {
        SCOPED_TRACE(gap);
        place(waist, 0.2f, kHips + kUp * gap);
        waist.isCollider = true;
        CleanUpSpineColliderOverlap(biped, 2);
        EXPECT_EQ(waist.isCollider, isCollider);
    }
}

TEST_F(Bipeds, CollarsReachTowardsTheArmsAndHandsAreThinThroughThePalm) {
    const Biped& biped = MakeCharacter();
    const float height = biped.GetHeightEstimate();
    // The collar's thickness and the hand's length are fractions of the height, so the expected
    // sizes follow from the estimate.
    const float collar = 0.08f * height, hand = 0.0675f * height;
    for (const auto& [shoulder, palm] :
         {std::pair{biped.leftCollar, biped.leftHand}, {biped.rightCollar, biped.rightHand}}) {
        SCOPED_TRACE(palm->bone().Name());
        EXPECT_EQ(shoulder->capsuleDirection, CapsuleDirection::X);
        EXPECT_LT(glm::distance(shoulder->shapeSize, Vec3(0.8f * std::sqrt(3.0f) * collar, collar, collar)), 1e-5f);
        // The fingers point down the hand's y and its z along the body's forward, so the box is thinned along x.
        EXPECT_LT(glm::distance(palm->shapeSize, Vec3(hand / 2, hand, hand)), 1e-5f);
        // The box hangs from the wrist: its centre is half a hand down the bone's y, so that its
        // top lies at the bone.
        EXPECT_LT(glm::distance(palm->shapeCenter, Vec3(0, -hand / 2, 0)), 1e-5f);
    }
}

TEST_F(Bipeds, FallsRestsWithinItsLimitsAndGetsUpFromEitherSide) {
    for (const float direction : {1.0f, -1.0f}) {
        SCOPED_TRACE(direction);
        // The two characters stand 8 m apart, so the second does not fall onto the first.
        Biped& biped = MakeCharacter({.hasToes = false, .position = {4 * direction, 0, 0}});
        Frame();
        KnockOver(biped, direction);
        RunFor(7);
        // At rest the contacts still jostle the parts by a few millimetres a step, so rest is told by where they stay
        // over a second, not by their speed at one instant.
        const BodyPart::Parts parts = biped.allParts();
        std::vector<Vec3> settled;
        for (BodyPart* part : parts) settled.push_back(part->bone().Position());
        RunFor(1);

        float mass = 0;
        for (std::size_t i = 0; i < parts.size(); ++i) {
            BodyPart* part = parts[i];
            SCOPED_TRACE(part->bone().Name());
            mass += part->Owner().Get<physics::Body>()->Mass();
            EXPECT_LT(glm::distance(part->bone().Position(), settled[i]), 0.05f);
            EXPECT_THAT(part->bone().Position().y, testing::AllOf(testing::Gt(0), testing::Lt(0.6f)));
            // The pelvis is the root of the ragdoll and has no joint, so there are no limits to
            // check for it.
            if (!part->joint()) continue;
            constexpr float kGive = 5;  // degrees
            const Vec3 angles = JointAngles(*part);
            // About x a joint has a separate lower and upper limit; about y and z one limit serves
            // for both directions. The contacts may push a joint a little past them, hence the 5
            // degrees.
            EXPECT_THAT(angles.x, testing::AllOf(testing::Gt(part->xMin - kGive), testing::Lt(part->xMax + kGive)));
            EXPECT_LT(std::abs(angles.y), part->yMax + kGive);
            EXPECT_LT(std::abs(angles.z), part->zMax + kGive);
        }
        EXPECT_NEAR(mass, 80, 0.01);
        EXPECT_EQ(biped.GetCharacterLyingOrientation(),
                  direction > 0 ? LyingOrientation::Prone : LyingOrientation::Supine);

        const Vec3 fallenHead = biped.head->bone().Position();
        biped.GetUp(0.4f, "Idle");
        Frame();
        // One frame into the blend the head must still be about where it fell: the rise starts
        // from the lying pose and does not jump to the clip's first one.
        EXPECT_LT(glm::distance(biped.head->bone().Position(), fallenHead), 0.1f);
        EXPECT_TRUE(biped.anim->IsPlaying(direction > 0 ? "PushUp" : "SitUp"));
        // The joints go as soon as the rise begins, so that physics no longer pulls against the
        // animation.
        EXPECT_EQ(CountJoints(biped), 0u);
        RunFor(4);
        EXPECT_NEAR(biped.head->bone().Position().y, 1.56, 0.01);
        EXPECT_GT(biped.Owner().Forward().z, 0.8f);

        // It rose through the short switch-off, which keeps no previous ragdoll for a kill to take.
        const Handle<Biped> standing = &biped;
        biped.DisableRagdoll(RemoveRagdollMode::RetainColliders, DisableRagdollMode::Kill);
        Frame();
        EXPECT_TRUE(standing);
    }
}

TEST_F(Bipeds, WarnsOfAnAnimationOutOfStepWithPhysicsAndOfNoWayToGetUp) {
    Biped& biped = test::MakeHumanoid();
    // The bare figure's animation does not run in step with physics, and the warning comes in its
    // first frame.
    biped.FindBodyPartsUsingNamingConvention(BipedNamingConvention::DCCApplication::HumanIK);
    Frame();
    EXPECT_TRUE(
        Logged("Figure is not set to animate physics. You may see strange behavior with your body part colliders."));

    Biped& character = MakeCharacter();
    // With both lists empty there is nothing to play whichever way it lies. The character then
    // stays down with its animation switched off.
    character.proneGetUpAnimations.clear();
    character.supineGetUpAnimations.clear();
    KnockOver(character, 1);
    RunFor(2);
    character.GetUp("Idle");
    Frame();
    EXPECT_TRUE(
        Logged("Figure (Biped) was unable to locate an appropriate get up animation. It has fallen, and "
               "cannot get up."));
    EXPECT_FALSE(character.anim->IsEnabled());
}

TEST_F(Bipeds, FallingAgainStopsTheGetUp) {
    Biped& biped = MakeCharacter();
    KnockOver(biped, 1);
    RunFor(3);
    // An entry without a clip, at the lowest level, must not be chosen or upset the rise.
    biped.proneGetUpAnimations.push_back({.name = "without a clip", .energyLevel = 0});
    biped.GetUp("Idle");
    RunFor(0.3);
    // The fall comes 0.3 s into the rise. In the 3 s that follow, the interrupted rise would have
    // gone on to Idle, so its absence shows that the routine was stopped and not merely hidden.
    biped.EnableRagdoll();
    RunFor(3);
    EXPECT_FALSE(biped.anim->IsPlaying("Idle"));
    // The weight is back at its full value, although the blend was cut off partway.
    EXPECT_EQ(biped.mimic().blendWeight(), 1);
    EXPECT_LT(biped.head->bone().Position().y, 0.6f);
}

TEST_F(Bipeds, RisesOnlyAsHardAsItCanAndKeepsToTheClipsTimes) {
    Biped& biped = MakeCharacter();
    KnockOver(biped, 1);
    RunFor(3);
    // This refers to an entry in the list, which may be moved when the list grows, so it is not
    // used again after the new entry has been added.
    GetUpAnimation& pushUp = biped.proneGetUpAnimations.at(0);
    // The same clip under another name, so that IsPlaying can tell which of the two was chosen.
    auto heave = std::make_shared<anim::Clip>(*pushUp.clip);
    heave->name = "Heave";
    pushUp.energyLevel = 0.3f;
    biped.proneGetUpAnimations.push_back({.clip = heave, .rootStartLocation = pushUp.rootStartLocation});

    // Nothing on that layer to stand on: the root stays where the ray began, above the hips.
    biped.walkableSurfaces = physics::MaskOf(5);
    const Vec3 hips = biped.pelvis->bone().Position();
    std::set<std::string> chosen;
    for (const float energy : {0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f}) {
        // Without blending and without a next clip, each call starts a fresh rise, so one fallen
        // character serves for many choices.
        biped.StartRoutine(biped.GetUp(0, energy, ""));
        chosen.insert(biped.anim->IsPlaying("Heave") ? "Heave" : "PushUp");
    }
    EXPECT_THAT(chosen, testing::ElementsAre("PushUp"));
    // The ray starts 0.1 above the hips. Where it finds no ground the root is left at that point.
    EXPECT_LT(glm::distance(biped.Owner().Position(), hips + kUp * 0.1f), 1e-4f);
    for (int i = 0; i < 16; ++i) {
        // At 0.5 the push-up, with its level of 0.3, was the one choice. At 0.2 even that is too
        // much, and Heave may come up as well; 16 tries give it the chance. PushUp is already in
        // the set from the loop above.
        biped.StartRoutine(biped.GetUp(0, 0.2f, ""));
        chosen.insert(biped.anim->IsPlaying("Heave") ? "Heave" : "PushUp");
    }
    EXPECT_THAT(chosen, testing::ElementsAre("Heave", "PushUp"));

    // The clip lasts 2.6 s: half a second of blending in, 1.6 s of waiting, and then the next one.
    biped.walkableSurfaces = physics::MaskOf(0);
    // A weight other than 1 shows that the rise blends up to what was set: 0.25 s into a blend of
    // 0.5 s gives half of 0.8.
    biped.mimic().setBlendWeight(0.8f);
    biped.StartRoutine(biped.GetUp(0.5f, 1, "Idle"));
    RunFor(0.25);
    EXPECT_NEAR(biped.mimic().blendWeight(), 0.4f, 0.05f);
    RunFor(0.5);
    EXPECT_EQ(biped.mimic().blendWeight(), 0.8f);
    // This makes 1.95 s since the start, just short of the 2.1 s at which Idle follows. The next
    // 0.3 s go past it.
    RunFor(1.2);
    EXPECT_FALSE(biped.anim->IsPlaying("Idle"));
    RunFor(0.3);
    EXPECT_TRUE(biped.anim->IsPlaying("Idle"));
}

TEST_F(Bipeds, SwitchingOffLeavesWhatWasAskedForAndASecondKillTakesTheCharacter) {
    const Handle<Biped> biped = MakeCharacter();
    KnockOver(*biped, 1);
    RunFor(2);
    // Only the root of a ragdoll can be switched off. A part inside one answers false, changes
    // nothing and names the root in the log.
    EXPECT_FALSE(biped->leftHand->DisableRagdoll(RemoveRagdollMode::RetainColliders));
    EXPECT_TRUE(
        Logged("LeftHand (BodyPart) could not disable ragdoll directly, as it is a child in a ragdoll chain "
               "under Hips (BodyPart). You must disable ragdoll on Hips (BodyPart)."));

    // The first kill takes the bodies and leaves the colliders that were asked for. The character
    // stays where it fell, because the pose is not restored until the snapshot is.
    biped->DisableRagdoll(RemoveRagdollMode::RetainColliders, DisableRagdollMode::Kill);
    Frame();
    ASSERT_TRUE(biped);
    EXPECT_TRUE(biped->Owner().AllInChildren<physics::Body>().empty());
    EXPECT_TRUE(biped->leftHand->generatedCollider());
    EXPECT_LT(biped->head->bone().Position().y, 0.6f);

    biped->RestorePoseToSnapshot();
    EXPECT_NEAR(biped->head->bone().Position().y, 1.56, 1e-3);

    // The ragdoll was the character itself, so killing it again removes the character.
    biped->DisableRagdoll(RemoveRagdollMode::RetainColliders, DisableRagdollMode::Kill);
    EXPECT_FALSE(biped);
}

TEST_F(Bipeds, TheShortSwitchOffPutsAwayOnlyTheSimulatedCopy) {
    const Handle<Biped> biped = MakeCharacter();
    biped->EnableRagdoll();
    const std::size_t joints = CountJoints(*biped);
    ASSERT_GT(joints, 0u);
    Object& copy = Object::Create("Simulated Copy");
    // A lone object is put in the list of simulated bones. The short switch-off must deactivate
    // just what that list holds, so the character's own joints are still counted afterwards.
    biped->m_ragdollHierarchy = {&copy};

    biped->DisableRagdoll(DisableRagdollMode::Normal);
    EXPECT_FALSE(copy.IsActiveSelf());
    EXPECT_FALSE(biped->isRagdoll());
    // The biped and its mimic are disabled as components, but the character and its bones stay.
    EXPECT_FALSE(biped->IsEnabled());
    EXPECT_FALSE(biped->mimic().IsEnabled());
    EXPECT_EQ(CountJoints(*biped), joints);

    // Nothing was kept as the previous ragdoll, so a kill has nothing to take.
    biped->DisableRagdoll(RemoveRagdollMode::RetainColliders, DisableRagdollMode::Kill);
    Frame();
    EXPECT_TRUE(biped);
}

// In place, every part below that may have one gets a body of its own and all but the first a joint to its parent part;
// a second switch-on finds the part simulated already and does nothing.
TEST_F(Bipeds, APelvisSwitchedOnInPlaceSimulatesTheWholeBodyOnce) {
    Biped& biped = MakeCharacter();
    BodyPart& pelvis = *biped.pelvis;
    Hierarchy hierarchy;
    // The hierarchy is an output: it is filled with the bones from the pelvis down. The parts come
    // back in the order in which they are found there.
    const BodyPart::Parts parts = pelvis.EnableRagdoll(hierarchy, EnableRagdollMode::Normal);
    EXPECT_EQ(hierarchy, TransformHelpers::GetHierarchy(pelvis.bone()));
    ASSERT_EQ(parts, pelvis.Owner().AllInChildren<BodyPart>());
    for (const BodyPart* part : parts) {
        SCOPED_TRACE(part->bone().Name());
        // The toes have no body of their own, so they take no part and simply ride on the feet.
        if (!part->isRigidbody) {
            EXPECT_FALSE(part->isRagdoll()) << "a part without a body of its own is left as it is";
            continue;
        }
        const auto* body = part->Owner().Get<physics::Body>();
        ASSERT_TRUE(body);
        EXPECT_FALSE(body->IsKinematic());
        EXPECT_EQ(part->joint() != nullptr, part != &pelvis);
    }
    // The second call also empties the hierarchy it is given, so a caller cannot mistake the old
    // bones for new ones.
    EXPECT_TRUE(pelvis.EnableRagdoll(hierarchy, EnableRagdollMode::Normal).empty());
    EXPECT_TRUE(hierarchy.empty());

    // Retaining the bodies leaves them kinematic, to be moved by the animation again, with their
    // colliders on. Just the joints and the simulated state are gone.
    ASSERT_TRUE(pelvis.DisableRagdoll(RemoveRagdollMode::RetainCollidersAndRigidbodies));
    for (const BodyPart* part : parts) {
        SCOPED_TRACE(part->bone().Name());
        EXPECT_FALSE(part->isRagdoll());
        EXPECT_FALSE(part->joint());
        if (!part->isRigidbody) continue;
        ASSERT_TRUE(part->Owner().Get<physics::Body>());
        EXPECT_TRUE(part->Owner().Get<physics::Body>()->IsKinematic());
        EXPECT_TRUE(!part->generatedCollider() || part->generatedCollider()->IsEnabled());
    }
}

TEST_F(Bipeds, AnArmSwitchedOffAfterItsDuplicateStaysInItsSocket) {
    Biped& biped = MakeCharacter();
    BodyPart& forearm = *biped.leftForearm;
    // The place of the bone under its parent before the duplicate swings. After half a second of
    // simulation the switch-off must put it back there, or the arm would come away from the elbow.
    const Vec3 socket = forearm.bone().LocalPosition();
    forearm.EnableRagdoll(EnableRagdollMode::Duplicate);
    RunFor(0.5);
    ASSERT_TRUE(forearm.DisableRagdoll(RemoveRagdollMode::RemoveCollidersAndRigidbodies));
    EXPECT_LT(glm::distance(forearm.bone().LocalPosition(), socket), 1e-5f);
}

TEST_F(Bipeds, FollowsATargetSlotBySlotDirectlyOrThroughItsDrives) {
    Biped& target = MakeCharacter({.position = {5, 0, 0}});
    target.leftForearm->bone().SetLocalEuler({-60, 0, 0});
    Biped& follower = MakeCharacter({.hasToes = false});
    follower.mimic().setTarget(&target);
    Frames(2);
    // The hands meet in world space although the two were set up 5 m apart, so the follower takes
    // over the target's place as well as its pose.
    EXPECT_LT(glm::distance(follower.leftHand->bone().Position(), target.leftHand->bone().Position()), 1e-3f);

    // Only the forearm hangs on its joint.
    follower.leftForearm->EnableRagdoll(EnableRagdollMode::Normal);
    follower.leftForearm->SetRagdollPhysicalProperties(400, 400);
    target.leftForearm->bone().SetLocalEuler({-30, 0, 0});
    // Follower and target now stand in the same place, so the target's forearm and hand would
    // otherwise push against the simulated arm and spoil its angle.
    target.leftForearm->RemoveCollider();
    target.leftHand->RemoveCollider();
    RunFor(2);
    // The simulated forearm is not set to the pose but driven to it by its joint, hence 2 s to get
    // there and 3 degrees of slack.
    EXPECT_LT(Angle(follower.leftForearm->bone().LocalRotation(), FromEuler(-30, 0, 0)), 3);

    EXPECT_THAT(
        [&] { target.mimic().setTarget(&follower); },
        testing::ThrowsMessage<MimicBiped::MismatchException>(testing::EndsWith("\n\t- Right Toe does not match.")));
    EXPECT_EQ(target.mimic().target(), nullptr);
    EXPECT_STREQ(MimicBiped::MismatchException({}).what(), "The target had the following problems:");
    EXPECT_STREQ(MimicBiped::MismatchException({"Spine does not match."}).what(),
                 "The target had the following problems:\n\t- Spine does not match.");
}

TEST_F(Bipeds, ATargetMustFillTheSameSlotsThoughItMayHaveAnExtraToe) {
    Biped& follower = MakeCharacter({.hasToes = false});
    const auto problemsWith = [&](Biped* target) -> std::string {
        try {
            follower.mimic().setTarget(target);
        } catch (const MimicBiped::MismatchException& mismatch) {
            return mismatch.what();
        }
        return "accepted";
    };
    Biped& toed = MakeCharacter({.position = {3, 0, 0}});
    EXPECT_EQ(problemsWith(&toed), "accepted");
    EXPECT_TRUE(follower.mimic().isTargetValid());

    Biped& other = MakeCharacter({.hasNeck = false, .position = {-3, 0, 0}});
    // Two slots now differ, and the message lists both, in slot order and not in the order in
    // which they were taken away.
    other.leftCollar = nullptr;
    const std::string heading = "The target had the following problems:";
    EXPECT_EQ(problemsWith(&other), heading + "\n\t- Left Collar does not match.\n\t- Neck does not match.");
    EXPECT_EQ(follower.mimic().target(), &toed) << "a refused target leaves the old one";
    // Without a pelvis the target fails the minimum definition. That is then the one problem
    // reported, in place of the slots that do not match.
    other.pelvis = nullptr;
    EXPECT_EQ(problemsWith(&other), heading + "\n\t- Figure (Biped) minimum definition not satisfied.");

    // Null is accepted without an exception and clears the target. GetProblems still reports it,
    // and each part has to let go of its own target too.
    EXPECT_EQ(problemsWith(nullptr), "accepted");
    EXPECT_THAT(follower.mimic().GetProblems(), testing::ElementsAre("Target is null."));
    for (BodyPart* part : follower.allParts()) EXPECT_EQ(part->mimic().target(), nullptr);
}

TEST_F(Bipeds, ASecondBipedOnCopiedBonesStandsForTheSameSlotsAndPose) {
    Biped& biped = MakeCharacter();
    Object& hips = biped.pelvis->bone();
    const Hierarchy bones = TransformHelpers::GetHierarchy(hips);
    const Hierarchy copies = TransformHelpers::CreateDuplicateHierarchy(hips);
    // The parts are copied onto the new bones first, because the second biped fills its slots from
    // the parts it finds there.
    BodyPart::CopyBodyPartComponentsInHierarchy(bones, copies);
    biped.mass = 62;

    const Biped& twin = biped.SetUpBipedOnDuplicateHierarchy(TransformHelpers::GetHierarchy(biped.Owner()), copies);
    EXPECT_EQ(&twin.Owner(), copies.front());
    EXPECT_FALSE(twin.addCollidersOnStart);
    EXPECT_EQ(twin.mass, 62);  // else its parts would weigh as a default body's
    EXPECT_TRUE(twin.satisfiesMinimumDefinition());
    EXPECT_EQ(twin.leftHand->bone().Name(), "LeftHand (Duplicate)");
    EXPECT_EQ(twin.spine.parts.at(1)->bone().Name(), "Spine1 (Duplicate)");
    // The chain's end is carried over to the copied neck. If it still pointed at the original, the
    // two bodies would be tied together.
    EXPECT_EQ(twin.spine.terminalJoint->bone().Name(), "Neck (Duplicate)");
    EXPECT_EQ(twin.rightToe->bone().Name(), "RightFootMiddle (Duplicate)");

    biped.leftForearm->bone().SetLocalEuler({-60, 0, 0});
    Biped::SetUpDuplicatePose(bones, copies);
    // The copies share the original's parent, so equal local poses put both hands at the same
    // place in the world.
    EXPECT_LT(glm::distance(twin.leftHand->bone().Position(), biped.leftHand->bone().Position()), 1e-5f);
    EXPECT_EQ(copies.front()->Parent(), hips.Parent());
}

TEST_F(Bipeds, ADuplicateIsSimulatedInItsPlaceAndPassesItsContactsOn) {
    struct Ear : Component, physics::ContactListener {
        void OnContactBegan(const physics::Contact& contact) override {
            // Once set, the flag stays set, so a later contact with something else does not clear
            // it.
            heard |= contact.other.Owner().Name() == "Ground";
        }
        bool heard = false;
    };
    Biped& biped = MakeCharacter({.position = {0, 0.5f, 0}});
    // The listener sits on the original foot, which is not simulated itself. It can hear the
    // ground only if the duplicate foot passes its contacts on.
    const Ear& ear = biped.leftFoot->Owner().Add<Ear>();
    biped.pelvis->EnableRagdoll(EnableRagdollMode::Duplicate);
    // The twin is held by a handle, because it is destroyed on switching off and the test asks
    // about it after that.
    const Handle<BodyPart> twin = biped.head->ragdoll();
    EXPECT_EQ(twin->bone().Name(), "Head (Ragdoll Duplicate)");
    RunFor(4);
    EXPECT_TRUE(ear.heard);
    EXPECT_LT(biped.pelvis->bone().Position().y, 0.5f);
    // The original has fallen along with the duplicate: its parts follow their simulated twins
    // while the ragdoll is on.
    EXPECT_LT(glm::distance(biped.head->bone().Position(), twin->bone().Position()), 0.05f);

    EXPECT_TRUE(biped.pelvis->DisableRagdoll(RemoveRagdollMode::RetainColliders));
    Frame();
    EXPECT_FALSE(twin);
    EXPECT_EQ(biped.head->mimic().target(), nullptr);
}

}  // namespace
}  // namespace wb::game
