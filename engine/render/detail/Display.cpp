#include "engine/render/detail/Display.h"

#include <cmath>
#include <future>

#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/log/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/Cosmetic.h"
#include "engine/render/Environment.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/detail/Pass.h"
#include "engine/render/detail/Quality.h"
#include "engine/render/detail/Sheets.h"
#include "engine/render/detail/Textures.h"
#include "engine/ui/detail/Surface.h"

namespace wb::render::detail {
namespace {

using Window = ui::detail::Surface;

constexpr float kReflectedShare = 0.4f;      // of the view distance; farther reflections are lost in the ripples
constexpr float kLeastReflectedSize = 2.6f;  // metres; a coarse reflection shows nothing of a smaller thing
constexpr double kCloudTurnSeconds = 1500;

/// One layer of the wave texture, drifting over the world.
struct WaveLayer {
    double tileMetres;
    glm::dvec2 drift;  // metres a second

    /// The texture's offset at the eye, and its scale.
    QVector3D At(Vec3 eye) const {
        const glm::dvec2 offset = glm::fract((glm::dvec2(eye.x, eye.z) + drift * Time::Now()) / tileMetres);
        return ToQt(Vec3(offset, 1 / tileMetres));
    }
};

const WaveLayer kSwell{34, {0.9, 0.5}};
const WaveLayer kRipples{8.3, {-0.45, 0.3}};
const WaveLayer kFoam{3.4, {0.1, 0.05}};

Window* DrawingWindow() {
    Window* window = Window::Find();
    return window && !window->IsHeadless() ? window : nullptr;
}

QVector3D Rgb(const Color& color) {
    return {color.r, color.g, color.b};
}

/// The same in every run, and a tenth of a second's work. Only the textures' own copy of the pixels is kept.
struct Pictures {
    TexturePixels clouds;
    TexturePixels waves;
    TexturePixels sprites;
};

Pictures Paint() {
    return {TexturePixels::Of(CloudTexture()), TexturePixels::Of(WaveTexture()), TexturePixels::Of(SpriteTexture())};
}

// Only the loop's thread touches the future itself.
std::shared_future<Pictures> sPictures;

const Pictures& PaintedPictures() {
    if (!sPictures.valid()) sPictures = std::async(std::launch::deferred, Paint).share();
    return sPictures.get();
}

std::vector<DrawItem> CollectItems() {
    std::vector<DrawItem> items;
    for (const MeshRenderer* renderer : MeshRenderer::AllRunning()) {
        if (renderer->Tint().a <= 0) continue;
        for (const MeshRenderer::Part& part : renderer->Parts()) {
            if (part.object) items.push_back({part.mesh, part.Pose(), renderer->Tint()});
        }
    }
    return items;
}

class Display : public Tracked {
public:
    void Start(Window& window) { window.AboutToDraw.Add(this, &Display::Draw); }
    FrameStatistics Statistics() const { return mStatistics; }

private:
    void Draw() {
        Window& window = Window::Current();
        const Camera* camera = Camera::Main();
        mStatistics = {};
        if (!camera || window.IsBackdropCovered()) {
            Hide();
            return;
        }
        const Quality quality = CurrentQuality();
        if (!mMain && !Open(window)) return;

        for (Cosmetic* motion : Cosmetic::AllRunning()) motion->BeforeDraw();
        const Object& pose = camera->Owner();
        const Viewpoint viewpoint(pose.Position(),
                                  camera->Projection(kFarClip) * glm::mat4_cast(glm::inverse(pose.Rotation())));
        const std::vector<DrawItem> items = CollectItems();
        DrawMain(items, *camera, viewpoint, quality);
        DrawReflection(items, viewpoint, quality);
        window.update();
    }

    void Hide() {
        if (!mMain) return;
        mMain->Show(false);
        mReflection->Show(false);
    }

    bool Open(Window& window) {
        try {
            mReflection =
                std::make_unique<Pass>(window.Engine(), "ReflectionPass.qml", QVariantMap(), window.Backdrop());
            const QVariantMap properties{{"reflection", QVariant::fromValue(&mReflection->View())}};
            mMain = std::make_unique<Pass>(window.Engine(), "MainPass.qml", properties, window.Backdrop());
            mMain->ShareGeometriesOf(*mReflection);
        } catch (const std::runtime_error& error) {
            log::Error("{}", error.what());
            window.AboutToDraw.RemoveAll(this);
            return false;
        }
        const Pictures& pictures = PaintedPictures();
        mMain->ShareTexture("clouds", mReflection->SetTexture("clouds", pictures.clouds));
        for (Pass* pass : {mMain.get(), mReflection.get()}) pass->SetSheet("sky", SkyDome());
        mMain->SetTexture("waves", pictures.waves);
        mMain->SetTexture("sprites", pictures.sprites);
        mMain->SetSheet("water", WaterDisc());
        return true;
    }

    const Sky& CurrentSky() const { return Sky::Current() ? *Sky::Current() : mDefaultSky; }
    float ViewDistance(const Quality& quality) const { return CurrentSky().hazeEnd * quality.viewScale; }

    void SetAtmosphere(Pass& pass, const Quality& quality) const {
        const Sun& sun = Sun::Current() ? *Sun::Current() : mDefaultSun;
        pass.Set("toSun", ToQt(Sun::Current() ? -sun.Owner().Forward() : kUp));
        pass.Set("sunColor", Rgb(sun.color));
        pass.Set("skyLight", Rgb(sun.skyLight));
        pass.Set("groundLight", Rgb(sun.groundLight));

        const Sky& sky = CurrentSky();
        pass.Set("zenith", Rgb(sky.zenith));
        pass.Set("horizon", Rgb(sky.horizon));
        pass.Set("haze", QVector2D(sky.hazeStart, sky.hazeEnd) * quality.viewScale);
        pass.Set("cloudOpacity", sky.cloudOpacity);
        pass.Set("cloudTurn", std::fmod(Time::Now() / kCloudTurnSeconds, 1));
    }

    void DrawMain(const std::vector<DrawItem>& items, const Camera& camera, const Viewpoint& viewpoint,
                  const Quality& quality) {
        const float distance = ViewDistance(quality);
        mMain->Show(true);
        mMain->Set("resolution", quality.format.resolution);
        mMain->Set("smoothEdges", quality.format.smoothEdges);
        SetAtmosphere(*mMain, quality);
        mStatistics =
            mMain->Draw(items, viewpoint, {{distance, quality.ornamentDistance, quality.detailDistance, distance}});
        mMain->SetSheet("particles", ParticleQuads(camera, quality.particleDensity, distance));

        const Water* water = Water::Current();
        const Vec3 eye = viewpoint.Eye();
        mMain->ShowSheet("water", water != nullptr);
        mMain->SetSheet("wakes", water ? WakeRibbons(eye, water->Level()) : Surface());
        mMain->Set("waterHeight", water ? water->Level() - eye.y : -kFarClip);
        if (!water) return;
        mMain->Set("shallow", Rgb(water->shallow));
        mMain->Set("deep", Rgb(water->deep));
        mMain->Set("choppiness", water->choppiness);
        mMain->Set("swell", kSwell.At(eye));
        mMain->Set("ripples", kRipples.At(eye));
        mMain->Set("foam", kFoam.At(eye));
    }

    void DrawReflection(const std::vector<DrawItem>& items, const Viewpoint& viewpoint, const Quality& quality) {
        const Water* water = Water::Current();
        const bool reflects = water && quality.reflectionResolution > 0 && viewpoint.Eye().y > water->Level();
        mMain->Set("reflects", reflects);
        mReflection->Show(reflects);
        if (!reflects) return;
        if (!quality.reflectsFinely && mReflectedFrame == Time::FrameCount() - 1) return;

        mReflectedFrame = Time::FrameCount();
        mMain->Set("toReflection", ToQt(viewpoint.ToClip()));
        const Viewpoint mirrored = viewpoint.MirroredAt(water->Level());
        mReflection->Set("resolution", quality.reflectionResolution);
        mReflection->Set("floorHeight", water->Level() - mirrored.Eye().y);
        SetAtmosphere(*mReflection, quality);
        const float distance = ViewDistance(quality) * kReflectedShare;
        // Its picture is coarser, so the far variants take over sooner.
        const float farScale = 1 / quality.reflectionResolution;
        const Reach reach = quality.reflectsFinely ? Reach{{distance, distance, 0, 0}, 0, farScale}
                                                   : Reach{{distance, 0, 0, 0}, kLeastReflectedSize, farScale};
        const FrameStatistics drawn = mReflection->Draw(items, mirrored, reach);
        mStatistics.drawCalls += drawn.drawCalls;
        mStatistics.triangles += drawn.triangles;
    }

    const Sun mDefaultSun;
    const Sky mDefaultSky;
    FrameStatistics mStatistics;
    std::optional<std::int64_t> mReflectedFrame;
    std::unique_ptr<Pass> mReflection;
    std::unique_ptr<Pass> mMain;  // shows the reflection, so it goes first
};

RunLocal<Display> sDisplay;

}  // namespace

void StartDisplay() {
    if (Window* window = DrawingWindow()) sDisplay->Start(*window);
}

void PrepareDisplay() {
    if (DrawingWindow() && !sPictures.valid()) sPictures = std::async(std::launch::async, Paint).share();
}

std::optional<Vec2> DisplaySize() {
    const Window* window = DrawingWindow();
    if (!window) return {};
    return glm::max(Vec2(window->width(), window->height()), Vec2(1));
}

FrameStatistics LastFrame() {
    return sDisplay.Peek() ? sDisplay->Statistics() : FrameStatistics();
}

}  // namespace wb::render::detail
