#include "engine/render/detail/Display.h"

#include <cmath>
#include <cstring>
#include <future>

#include <QScopeGuard>

#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/log/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/Cosmetic.h"
#include "engine/render/Environment.h"
#include "engine/render/Graphics.h"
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
// While the eye stands still and all that moves in the view moves slowly (the waves, the clouds, a bobbing model),
// drawing it this often looks much the same as every frame, at a fraction of the cost.
constexpr double kStillViewFramesPerSecond = 7.5;
constexpr float kSlowMetresPerSecond = 0.25f;  // and as many radians a second
// Once the eye has stood still this long, the view is kept as a picture, which costs a little more to draw but is not
// drawn again for what moves over it, such as a menu's pulsing button. Drawn straight into the window, it would be.
constexpr double kKeptAfterSeconds = 0.5;
// What moves over a kept view is drawn this often at most: the window's every picture costs a rasteriser much of a
// core a second.
constexpr double kOverKeptViewFramesPerSecond = 15;
// Frames come at the display's pace, a little later than these rates ask for.
constexpr double kLateness = 0.015;  // seconds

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

/// Into `items`, emptied first.
void CollectItems(std::vector<DrawItem>& items) {
    items.clear();
    for (const MeshRenderer* renderer : MeshRenderer::AllRunning()) {
        if (renderer->Tint().a <= 0) continue;
        for (const MeshRenderer::Part& part : renderer->Parts()) {
            if (part.object) items.push_back({part.mesh, part.Pose(), renderer->Tint()});
        }
    }
}

}  // namespace

struct FrameContents {
    Viewpoint viewpoint{Vec3(), glm::mat4(1)};
    std::vector<DrawItem> items;
    Surface particles;
    Surface wakes;
};

namespace {

/// Into `contents`, whose room is reused.
void Gather(const Camera& camera, const Quality& quality, float viewDistance, FrameContents& contents) {
    const Object& pose = camera.Owner();
    contents.viewpoint =
        Viewpoint(pose.Position(), camera.Projection(kFarClip) * glm::mat4_cast(glm::inverse(pose.Rotation())));
    CollectItems(contents.items);
    ParticleQuads(camera, quality.particleDensity, viewDistance, contents.particles);
    contents.wakes.vertices.clear();
    contents.wakes.indices.clear();
    if (const Water* water = Water::Current()) WakeRibbons(contents.viewpoint.Eye(), water->Level(), contents.wakes);
}

/// Sums up everything that a frame of the view shows, so that a frame that would look like the last is not drawn.
class FrameKey {
public:
    FrameKey() = default;
    explicit FrameKey(std::uint64_t start) : mHash(start) {}

    /// Of values made of floats, integers and pointers only, whose bytes are all set.
    template <class T>
    FrameKey& Add(const T& value) {
        static_assert(std::is_standard_layout_v<T>);
        return AddBytes(&value, sizeof(T));
    }

    FrameKey& Add(const Surface& surface) {
        Add(surface.vertices.size());
        AddBytes(surface.vertices.data(), surface.vertices.size() * sizeof(Vertex));
        return AddBytes(surface.indices.data(), surface.indices.size() * sizeof(surface.indices[0]));
    }

    std::uint64_t Value() const { return mHash; }

private:
    // A word at a time: the key only has to tell frames apart. Long runs, such as the particles' tens of kilobytes,
    // are summed in four lanes side by side, since each word's sum waits for the one before: a third of the time.
    FrameKey& AddBytes(const void* data, std::size_t size) {
        const auto* bytes = static_cast<const unsigned char*>(data);
        std::size_t at = 0;
        if (size >= kLanesBytes) {
            std::uint64_t a = mHash, b = mHash + 1, c = mHash + 2, d = mHash + 3;
            for (; at + kLanesBytes <= size; at += kLanesBytes) {
                std::uint64_t words[4];
                std::memcpy(words, bytes + at, sizeof words);
                a = Mixed(a, words[0]);
                b = Mixed(b, words[1]);
                c = Mixed(c, words[2]);
                d = Mixed(d, words[3]);
            }
            mHash = Mixed(Mixed(Mixed(Mixed(mHash, a), b), c), d);
        }
        for (; at + sizeof(std::uint64_t) <= size; at += sizeof(std::uint64_t)) {
            std::uint64_t word = 0;
            std::memcpy(&word, bytes + at, sizeof word);
            mHash = Mixed(mHash, word);
        }
        for (; at < size; ++at) mHash = Mixed(mHash, bytes[at]);
        return *this;
    }

    static std::uint64_t Mixed(std::uint64_t hash, std::uint64_t word) {
        hash = (hash ^ word) * kPrime;
        return hash ^ (hash >> 29);
    }

    static constexpr std::size_t kLanesBytes = 4 * sizeof(std::uint64_t);  // a word for each lane

    static constexpr std::uint64_t kPrime = 0x100000001b3;
    std::uint64_t mHash = 0xcbf29ce484222325;
};

class Display : public Tracked {
public:
    void Start(Window& window) { window.AboutToDraw.Add(this, &Display::Draw); }
    FrameStatistics Statistics() const { return mStatistics; }

    std::shared_ptr<const FrameContents> Contents() const {
        const Camera* camera = Camera::Main();
        if (!camera) return nullptr;
        const Quality quality = CurrentQuality();
        auto contents = std::make_shared<FrameContents>();
        Gather(*camera, quality, ViewDistance(quality), *contents);
        return contents;
    }

    void Hold(std::shared_ptr<const FrameContents> contents) { mHeld = std::move(contents); }

private:
    void Draw() {
        Window& window = Window::Current();
        const Camera* camera = Camera::Main();
        if (!camera || window.IsBackdropCovered()) {
            window.SetLeastDrawPeriod(0);
            mStatistics = {};
            Hide();
            return;
        }
        const Quality quality = CurrentQuality();
        if (!mMain && !Open(window)) return;

        for (Cosmetic* motion : Cosmetic::AllRunning()) motion->BeforeDraw();
        // What a frame gathers keeps its room for the next, rather than leaving blocks of a new size in the heap
        // each frame; the items let go of their meshes when the frame is done.
        const auto forget = qScopeGuard([this] { mGathered.items.clear(); });
        if (!mHeld) Gather(*camera, quality, ViewDistance(quality), mGathered);
        const FrameContents& contents = mHeld ? *mHeld : mGathered;
        const Viewpoint& viewpoint = contents.viewpoint;
        const std::vector<DrawItem>& items = contents.items;
        const Surface& particles = contents.particles;
        const Surface& wakes = contents.wakes;
        // The particles' bytes, summed up once for both keys.
        const std::uint64_t particlesKey = FrameKey().Add(particles).Value();
        const bool isKept = IsKept(viewpoint, items, particlesKey);
        window.SetLeastDrawPeriod(isKept ? 1 / kOverKeptViewFramesPerSecond : 0);
        if (!IsWorthDrawing(FrameKey(KeyOf(items, viewpoint, quality, particlesKey, wakes)).Add(isKept).Value(),
                            isKept)) {
            if (IsReflectionDueAhead(isKept, quality)) {
                DrawReflection(items, viewpoint, quality, mDrawnFrames + 1);
                window.update();
            }
            return;
        }
        KeepPicture(isKept);

        DrawMain(items, viewpoint, quality, particles, wakes);
        DrawReflection(items, viewpoint, quality, mDrawnFrames);
        window.update();
    }

    /// A new reflection makes the kept view draw again in the next picture of the window, whether its own picture is
    /// due or not. So it is drawn a picture of the window ahead of the view's next one, which then shows it.
    bool IsReflectionDueAhead(bool isKept, const Quality& quality) const {
        return isKept && mWasKept && !quality.reflectsFinely && mReflectedFrame < mDrawnFrames &&
               Time::Unscaled() - mDrawnAt >= 1 / kOverKeptViewFramesPerSecond - kLateness;
    }

    std::uint64_t KeyOf(const std::vector<DrawItem>& items, const Viewpoint& viewpoint, const Quality& quality,
                        std::uint64_t particlesKey, const Surface& wakes) const {
        FrameKey key;
        key.Add(viewpoint.Eye()).Add(viewpoint.ToClip()).Add(Time::Now()).Add(QualityLevel());
        key.Add(quality.format.resolution).Add(static_cast<int>(quality.format.smoothEdges));
        key.Add(DisplaySize().value_or(Vec2()));
        for (const DrawItem& item : items) key.Add(item.mesh.get()).Add(item.pose).Add(item.tint);
        key.Add(particlesKey).Add(wakes);
        const Sun& sun = Sun::Current() ? *Sun::Current() : mDefaultSun;
        key.Add(Sun::Current() ? sun.Owner().Forward() : kUp).Add(sun.color).Add(sun.skyLight).Add(sun.groundLight);
        const Sky& sky = CurrentSky();
        key.Add(sky.zenith).Add(sky.horizon).Add(sky.cloudOpacity).Add(sky.hazeStart).Add(sky.hazeEnd);
        if (const Water* water = Water::Current()) {
            key.Add(water->Level()).Add(water->shallow).Add(water->deep).Add(water->choppiness);
        }
        return key.Value();
    }

    /// Whether the eye has stood still for a while and everything in sight has moved slowly since the last frame.
    bool IsKept(const Viewpoint& viewpoint, const std::vector<DrawItem>& items, std::uint64_t particlesKey) {
        const bool isEyeStill = mEye == viewpoint.Eye() && mToClip == viewpoint.ToClip();
        const bool isSlow = isEyeStill && particlesKey == mParticlesKey && IsSlow(items);
        mEye = viewpoint.Eye();
        mToClip = viewpoint.ToClip();
        mParticlesKey = particlesKey;
        mPoses.clear();
        for (const DrawItem& item : items) mPoses.push_back(item.pose);
        if (!isSlow || !Window::Current().IsLive()) mSlowSince = Time::Unscaled();
        return Time::Unscaled() - mSlowSince >= kKeptAfterSeconds;
    }

    bool IsSlow(const std::vector<DrawItem>& items) const {
        if (items.size() != mPoses.size()) return false;
        const float most = kSlowMetresPerSecond * std::max(Time::UnscaledDelta(), 1e-3f);
        for (std::size_t i = 0; i < items.size(); ++i) {
            const glm::mat4 moved = items[i].pose - mPoses[i];
            for (int column = 0; column < 4; ++column) {
                if (glm::length(Vec3(moved[column])) > most) return false;
            }
        }
        return true;
    }

    /// A frame that would show what the last one did is left out, and a kept view is drawn at a lower rate.
    bool IsWorthDrawing(std::uint64_t key, bool isKept) {
        const bool isShown = mMain->View().isVisible();
        if (isShown && mDrawnKey == key) return false;
        if (isShown && isKept && mWasKept && Time::Unscaled() - mDrawnAt < 1 / kStillViewFramesPerSecond - kLateness)
            return false;
        mDrawnKey = key;
        ++mDrawnFrames;
        mWasKept = isKept;
        mDrawnAt = Time::Unscaled();
        return true;
    }

    /// A kept picture of the window's size, and its depths, take 7 MB at 1280x720: they go as soon as the view is
    /// drawn straight into the window again or is hidden, and are made again, in a frame's drawing, when it is next
    /// kept.
    void KeepPicture(bool kept) {
        if (kept == mIsPictureKept) return;
        mIsPictureKept = kept;
        mMain->Set("kept", kept);
        if (!kept) mMain->LetGoOfPicture();
    }

    void Hide() {
        if (!mMain) return;
        KeepPicture(false);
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

    void DrawMain(const std::vector<DrawItem>& items, const Viewpoint& viewpoint, const Quality& quality,
                  const Surface& particles, const Surface& wakes) {
        const float distance = ViewDistance(quality);
        mMain->Show(true);
        mMain->Set("resolution", quality.format.resolution);
        mMain->Set("smoothEdges", quality.format.smoothEdges);
        SetAtmosphere(*mMain, quality);
        mStatistics =
            mMain->Draw(items, viewpoint, {{distance, quality.ornamentDistance, quality.detailDistance, distance}});
        mMain->SetSheet("particles", particles);

        const Water* water = Water::Current();
        const Vec3 eye = viewpoint.Eye();
        mMain->ShowSheet("water", water != nullptr);
        mMain->SetSheet("wakes", wakes);
        mMain->Set("waterHeight", water ? water->Level() - eye.y : -kFarClip);
        if (!water) return;
        mMain->Set("shallow", Rgb(water->shallow));
        mMain->Set("deep", Rgb(water->deep));
        mMain->Set("choppiness", water->choppiness);
        mMain->Set("swell", kSwell.At(eye));
        mMain->Set("ripples", kRipples.At(eye));
        mMain->Set("foam", kFoam.At(eye));
    }

    /// For the view's picture of that number, which is this one or the next.
    void DrawReflection(const std::vector<DrawItem>& items, const Viewpoint& viewpoint, const Quality& quality,
                        std::int64_t picture) {
        const Water* water = Water::Current();
        const bool reflects = water && quality.reflectionResolution > 0 && viewpoint.Eye().y > water->Level();
        mMain->Set("reflects", reflects);
        mReflection->Show(reflects);
        if (!reflects) return;
        // Changed ahead, the main picture would be drawn at once.
        if (picture == mDrawnFrames && mAheadToReflection) mMain->Set("toReflection", *mAheadToReflection);
        mAheadToReflection.reset();
        // Every other picture: frames that draw nothing count for nothing.
        if (!quality.reflectsFinely && mReflectedFrame >= picture - 1) return;

        mReflectedFrame = picture;
        if (picture == mDrawnFrames) {
            mMain->Set("toReflection", ToQt(viewpoint.ToClip()));
        } else {
            mAheadToReflection = ToQt(viewpoint.ToClip());
        }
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
    std::shared_ptr<const FrameContents> mHeld;
    FrameStatistics mStatistics;
    std::optional<std::int64_t> mReflectedFrame;
    std::optional<QMatrix4x4> mAheadToReflection;  // for the main picture, of a reflection drawn ahead of it
    // As of the last frame, drawn or not.
    Vec3 mEye{};
    glm::mat4 mToClip{};
    std::uint64_t mParticlesKey = 0;
    std::vector<glm::mat4> mPoses;
    double mSlowSince = 0;
    // As of the last frame drawn.
    std::optional<std::uint64_t> mDrawnKey;
    std::int64_t mDrawnFrames = 0;
    bool mWasKept = false;
    double mDrawnAt = 0;
    bool mIsPictureKept = false;  // as the main view was last told
    FrameContents mGathered;      // unless held contents are drawn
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

std::shared_ptr<const FrameContents> CurrentContents() {
    return sDisplay->Contents();
}

void HoldContents(std::shared_ptr<const FrameContents> contents) {
    sDisplay->Hold(std::move(contents));
}

}  // namespace wb::render::detail
