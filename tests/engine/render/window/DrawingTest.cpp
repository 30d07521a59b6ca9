/*
 * Draws a small scene into a real window and judges it by the colour of single pixels. Look runs a
 * frame and keeps a screenshot; At takes a world point through the main camera to a pixel of that
 * picture, and IsRed builds on it. A change to the scene therefore shows in At and IsRed only
 * after another Look. Where a colour can't tell whether work was saved, the tests read the last
 * frame's draw calls instead.
 */
#include "engine/core/Template.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleEffect.h"
#include "engine/render/detail/Display.h"
#include "tests/support/render/SampleScenes.h"
#include "tests/support/render/VirtualDisplay.h"
#include "tests/support/ui/UiTest.h"

namespace wb::render {
namespace {

const Vec3 kSignCenter(4, -0.6f, 20);
// A height y mirrored in a level w lies at 2w - y: with the water at -1, the sign's -0.6 would
// appear at -1.4.
const Vec3 kSignInWater(4, 2 * test::kWaterLevel - kSignCenter.y, 20);

/// A real window under Xvfb, looking over the water at a red sign to the right.
class Drawing : public test::UiTest {
protected:
    Drawing() {
        test::UseVirtualDisplay();
        windowOptions = {.width = 640, .height = 360};
    }

    // A restarted run has to show the sign again, so whatever a run needs is set up here rather
    // than in the constructor.
    void OnLaunched() override {
        WithWindow::OnLaunched();
        Template("Prefabs/Environment").Instantiate();
        Spawn<Camera>();
        MeshBuilder builder;
        builder.AddQuad({-2, -2, 0}, {-2, 2, 0}, {2, 2, 0}, {2, -2, 0}, {.color = {1, 0, 0}, .glow = 1});
        sign = Spawn<MeshRenderer>("Sign", builder.Build());
        sign->Owner().SetPosition(kSignCenter);
    }

    void Look() {
        Frame();
        mPicture = GetWindow().Screenshot();
    }

    Color At(Vec3 point) const {
        const Vec3 screen = Camera::Main()->WorldToScreen(point);
        // Screen heights count from the bottom and picture rows from the top: in a picture of 360
        // rows, a height of 100 is row 260. The point has to be in front of the camera and inside
        // the picture, since nothing is clamped here.
        return mPicture.Pixel(static_cast<int>(screen.x), mPicture.Height() - static_cast<int>(screen.y));
    }

    bool IsRed(Vec3 point) const { return At(point).r > 0.95f && At(point).g < 0.05f; }

    Handle<MeshRenderer> sign;

private:
    ui::Picture mPicture;
};

TEST_F(Drawing, ShowsSkyWaterAndMeshesUnderTheInterfaceAtEveryQuality) {
    ui::LoadView(Object::Create("Overlay"), "OverTheScene", ui::Theme::Game);
    // The order goes down, up and back to the start, so quality is switched in both directions
    // within one run.
    for (int level : {2, 0, 1, 3, 2}) {
        SCOPED_TRACE(level);
        SetQualityLevel(level, true);
        Look();
        EXPECT_TRUE(IsRed(kSignCenter));
        // The sign's place with x negated must not be red, or the picture would be the wrong way
        // round.
        EXPECT_FALSE(IsRed(kSignCenter * Vec3(-1, 1, 1)));
        EXPECT_GT(At({0, 5, 10}).b, 0.85f) << "sky";
        const Color water = At({-2, test::kWaterLevel, 7});
        EXPECT_GT(std::min(water.g, water.b), water.r + 0.25f);
        EXPECT_EQ(At({-9.5f, 0, 10}), (Color{1, 0, 1}));
        // The comparison works both ways: the sign's reflection has to be there from level 2 up
        // and has to be absent below it.
        EXPECT_EQ(At(kSignInWater).r > At(kSignInWater).g * 0.55f && At(kSignInWater).b < 0.65f, level >= 2)
            << "reflection";
    }
    EXPECT_GE(GraphicsDevice().shaderLevel, 30);
    Look();
    EXPECT_TRUE(IsRed(kSignCenter));
}

TEST_F(Drawing, FollowsRenderersAndParticlesFromFrameToFrame) {
    sign->SetTint({1, 1, 1, 0.5f});
    Look();
    // This point is on the upper part of the sign, with sky behind it. Half of the sky's strong
    // blue comes through the half-transparent red.
    EXPECT_NEAR(At(kSignCenter + kUp * 1.5f).b, 0.5f, 0.08f);
    sign->SetTint({});
    sign->Owner().SetEuler({0, 180, 0});
    Look();
    EXPECT_FALSE(IsRed(kSignCenter)) << "its back";

    // Long enough out of sight for its buffers to be given up.
    sign->SetEnabled(false);
    sign->Owner().SetEuler({});
    Frames(130);
    EXPECT_EQ(detail::LastFrame().drawCalls, 0);
    sign->SetEnabled(true);
    Look();
    EXPECT_TRUE(IsRed(kSignCenter));

    Template::Define("Chip", R"({"position": [0, 0, 10], "components": [
        {"type": "ParticleEffect", "sprite": "chip", "burst": 1, "tint": "#FF0000"}]})")
        .Instantiate();
    Look();
    EXPECT_TRUE(IsRed({0, 0, 10}));
}

TEST_F(Drawing, AFarVariantTakesOverBeyondItsDistance) {
    const auto quad = [](Color color) {
        MeshBuilder builder;
        builder.AddQuad({-2, -2, 0}, {-2, 2, 0}, {2, 2, 0}, {2, -2, 0}, {.color = color, .glow = 1});
        return builder.Build();
    };
    // The mesh is copied to get one that can still be changed after the renderer has it. The sign
    // is about 20.4 m from the camera, so 30 keeps the near form and 15 brings the far one.
    auto sign = std::make_shared<Mesh>(*quad({1, 0, 0}));
    sign->far = quad({0, 1, 0});
    sign->farFrom = 30;
    // The local mesh hides the fixture's handle of the same name, hence the explicit this.
    this->sign->SetMesh(sign);
    Look();
    EXPECT_TRUE(IsRed(kSignCenter));
    sign->farFrom = 15;
    Look();
    EXPECT_FALSE(IsRed(kSignCenter));
    EXPECT_GT(At(kSignCenter).g, 0.95f);
}

TEST_F(Drawing, RestsWhileAnOpaqueScreenCoversItAndStartsAgainInTheNextRun) {
    Object& cover = Object::Create("Cover");
    ui::LoadView(cover, "CoveringTheScene", ui::Theme::Game);
    Look();
    EXPECT_EQ(detail::LastFrame().drawCalls, 0);
    cover.SetActive(false);
    Look();
    EXPECT_TRUE(IsRed(kSignCenter));
    Camera::Main()->SetEnabled(false);
    Frame();
    // The pixel is near the top centre, where the sky's blue would be with a camera.
    EXPECT_LT(GetWindow().Screenshot().Pixel(320, 20).b, 0.3f) << "no sky without a camera";

    Restart();
    Look();
    EXPECT_TRUE(IsRed(kSignCenter));
}

}  // namespace
}  // namespace wb::render
