#include "game/ragdoll/helpers/AnimationHelpers.h"
#include "game/ragdoll/helpers/GUIHelpers.h"
#include "game/ragdoll/helpers/StringHelpers.h"
#include "game/ragdoll/helpers/VectorHelpers.h"
#include "game/ragdoll/parts/BodyPartChain.h"
#include "tests/support/headless/HeadlessTest.h"

namespace wb::game {
namespace {

using testing::ElementsAre;
using testing::FloatEq;

using RagdollHelpers = test::HeadlessTest;

TEST_F(RagdollHelpers, AChainSharesLimitsAndMassByLengthOrEquallyWithoutOne) {
    BodyPartChain::Entries parts;
    for (const float height : {0, 1, 2, 4}) {
        parts.emplace_back(Spawn<BodyPart>());
        parts.back()->bone().SetPosition(kUp * height);
    }
    const BodyPartChain chain({parts[0], parts[1], parts[2]}, parts[3], AngularLimitDistribution{{-40, 120, 40, 60}});
    EXPECT_THAT(chain.GetChainParameterValues(0.7f), ElementsAre(FloatEq(0.175f), FloatEq(0.35f), FloatEq(0.805f)));
    chain.ApplyAngularLimitsToJointChain();
    EXPECT_FLOAT_EQ(parts[0]->xMax, 30);
    EXPECT_FLOAT_EQ(parts[2]->xMin, -20);

    for (BodyPart* part : parts) part->bone().SetPosition({});
    chain.DistributeMassToChainParts(3);
    EXPECT_FLOAT_EQ(parts[2]->mass, 2);
    EXPECT_THROW(BodyPartChain({}, parts[0], {}), std::out_of_range);
}

TEST_F(RagdollHelpers, NameSpacesAreIgnoredOnlyWhenAsked) {
    using namespace TransformHelpers;
    Object& bone = Object::Create("a:b:Hips");
    EXPECT_EQ(GetTransformInHierarchy("Hips", bone), nullptr);
    EXPECT_EQ(GetTransformInHierarchy("Hips", bone, SearchNamespacesMode::Ignore), &bone);
    SetNamespace(bone, "rig");
    EXPECT_EQ(bone.Name(), "rig:b:Hips");
}

TEST(RagdollVectors, ProjectionsLandOnThePlaneAndTiesGoForward) {
    using namespace VectorHelpers;
    const Plane table{kUp, -2};
    Vec3 hit;
    EXPECT_EQ(GetProjectionOnPlane({1, 5, 3}, table), Vec3(1, 2, 3));
    EXPECT_TRUE(GetIntersectionOnPlane({1, 5, 3}, {0, -9, 0}, table, hit) && hit == Vec3(1, 2, 3));
    EXPECT_FALSE(GetIntersectionOnPlane({1, 5, 3}, kRight, table, hit));
    EXPECT_EQ(FindNearestCardinalAxis({1, 0, 1}), kForward);
    EXPECT_EQ(FindNearestCardinalAxis({1, 1, 0}), kRight);
    EXPECT_EQ(GetAxisTripodFromUpVector(kRight).forward, kUp);
}

TEST(RagdollCurves, AreReversedFlippedAndTrimmed) {
    using namespace AnimationHelpers;
    const anim::Curve rising({{1, 2, 0, 3}, {2, 5, 3, 0}});
    anim::Curve reversed = rising, flipped = rising;
    ReverseCurve(reversed);
    FlipCurve(flipped);
    EXPECT_NEAR(reversed.Evaluate(1.25f), 4.25, 1e-4);
    EXPECT_NEAR(flipped.Evaluate(1.25f), 4.25, 1e-4);
    EXPECT_NEAR(GetTrimmedCurve(rising, 1.25f, 1.75f).Evaluate(0.1f), 3.05, 0.01);
}

TEST(RagdollCurves, FlatOrRemoteCurvesGiveNumbersAndEnd) {
    using namespace AnimationHelpers;
    anim::Curve flat({{1e6f, 4}, {2e6f, 4}}), point({{3, 1, 1, 1}});
    NormalizeCurveRange(flat, 0);
    NormalizeCurveDomain(point);
    EXPECT_EQ(flat.Evaluate(1.5e6f), 0);
    EXPECT_THAT(point.Keys(), ElementsAre(anim::Keyframe{0, 1}));
}

TEST(RagdollTexts, UnitsCarryOverAndLinesWrap) {
    using namespace StringHelpers;
    EXPECT_EQ(FloatToTimeString(3725.5f), "2:05.50");
    EXPECT_EQ(FloatToTimeString(59.999f), "1:00.00");
    EXPECT_EQ(MetersToFeetInches(1.8f), "5' 11\"");
    EXPECT_EQ(MetersToFeetInches(1.82f), "6' 0\"");
    EXPECT_EQ(CamelCaseToWords("leftUpperArm"), "Left Upper Arm");
    EXPECT_EQ(Wrap("ok\nunbreakable a b", 5), "ok\n\nunbreakable \na b \n");
    EXPECT_EQ(GUIHelpers::GetFontSizeFromFontNameSuffix("Body12"), 12);
    EXPECT_THROW(GUIHelpers::GetFontSizeFromFontNameSuffix("Body"), std::invalid_argument);
}

}  // namespace
}  // namespace wb::game
