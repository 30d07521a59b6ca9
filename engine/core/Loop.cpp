#include "engine/core/Loop.h"

#include <cxxabi.h>
#include <malloc.h>

#include <cstdlib>
#include <mutex>
#include <stdexcept>

#include "engine/core/RunLocal.h"
#include "engine/core/Time.h"
#include "engine/core/detail/World.h"
#include "engine/log/Log.h"
#include "engine/storage/Preferences.h"
#include "engine/storage/Settings.h"

namespace wb {
namespace {

// Longer frames slow the game down instead of piling up physics steps.
constexpr double kLongestGameFrame = 1.0 / 3;
constexpr double kStepSeconds = 0.02;
constexpr double kStepSlack = 1e-7;
// The allocator keeps the pages that freed memory leaves inside its heap. A scene switch, and a race moving on along
// its track, free tens of megabytes that would otherwise stay with the process.
constexpr double kTrimSeconds = 10;
constexpr int kArenas = 4;
// While a scene is built and for its first seconds, blocks this large get pages of their own, which go back as soon
// as they are freed: left to itself, the allocator raises that bound to the largest block freed so far, and the meshes,
// pictures and buffers of the rasteriser that come and go with a scene would leave holes in the heap that a trim cannot
// hand back. Afterwards the bound is higher, because a frame frees and takes several blocks of a few hundred kB, and
// fresh pages for each of them would cost the main thread about a tenth of a race frame.
constexpr int kOwnPagesWhileLoading = 256 << 10;
constexpr int kOwnPagesOnceLoaded = 1 << 20;

void GiveOwnPagesFrom(int bytes) {
    static int sBound = 0;
    if (bytes != sBound && mallopt(M_MMAP_THRESHOLD, bytes) == 1) sBound = bytes;
}

using Calls = std::vector<std::function<void()>>;

Loop* sCurrent = nullptr;
std::mutex sPostedMutex;
Calls sPosted;

Calls TakePosted() {
    std::scoped_lock lock(sPostedMutex);
    return std::exchange(sPosted, {});
}

Calls& CleanUps() {
    static Calls cleanUps;
    return cleanUps;
}

void Raise(Loop& loop, Phase phase) {
    RunProtected([&] { loop.On(phase).Raise(); });
}

}  // namespace

void RunProtected(const std::function<void()>& call) {
    try {
        call();
    } catch (const std::exception& error) {
        log::Error("{}: {}", kUnhandledException, error.what());
    }
}

void ThrowEmptyHandle(const std::type_info& handleType) {
    const std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(handleType.name(), nullptr, nullptr, nullptr),
                                                      std::free);
    throw std::logic_error(fmt::format("An empty {} was used", name ? name.get() : "handle"));
}

void AtRunEnd(std::function<void()> cleanUp) {
    CleanUps().push_back(std::move(cleanUp));
}

Loop::Loop(const LoopOptions& options) : mWorld(std::make_unique<World>(options)) {
    // Each thread that allocates would get an arena of its own, and the rasteriser and the servers start dozens; a
    // few shared ones cost them next to nothing.
    static const bool sFewArenas [[maybe_unused]] = mallopt(M_ARENA_MAX, kArenas) == 1;
    GiveOwnPagesFrom(kOwnPagesWhileLoading);
    sCurrent = this;
}

Loop::~Loop() {
    Shutdown();
    Abandon();
    sCurrent = nullptr;
}

Loop& Loop::Current() {
    if (!sCurrent) throw std::logic_error("There is no main loop");
    return *sCurrent;
}

bool Loop::Exists() {
    return sCurrent != nullptr;
}

std::string Loop::AppVersion() {
    return storage::settings::Text("app.version");
}

void Loop::Post(std::function<void()> call) {
    std::scoped_lock lock(sPostedMutex);
    sPosted.push_back(std::move(call));
}

void Loop::RunFrame(double seconds) {
    World& world = *mWorld;
    Clocks& clocks = world.clocks;
    const double gameSeconds = std::min(seconds, kLongestGameFrame) * clocks.scale;
    ++clocks.frame;
    clocks.unscaled += seconds;
    clocks.unscaledDelta = static_cast<float>(seconds);
    clocks.game += gameSeconds;
    clocks.delta = static_cast<float>(gameSeconds);

    world.StartNewcomers();
    if (clocks.frame == 1) world.Broadcast(&Component::OnForeground);
    Raise(*this, Phase::Input);
    for (const auto& call : TakePosted()) RunProtected(call);

    RunSteps();
    world.RunHook(Component::Hook::Frame);
    world.scheduler.RunDue();
    Raise(*this, Phase::Animate);
    world.RunHook(Component::Hook::AfterFrame);
    world.scheduler.Resume(Wait::Kind::EndOfFrame);

    world.scheduler.Sweep();
    world.DestroyDoomed();
    if (world.scenes.IsSwitching()) GiveOwnPagesFrom(kOwnPagesWhileLoading);
    world.scenes.Advance();
    if (clocks.sceneLoadedFrame == clocks.frame || clocks.unscaled - clocks.trimmedAt >= kTrimSeconds) {
        // The first trim after a scene's own comes once its first frames have been drawn and their pictures made.
        if (clocks.sceneLoadedFrame != clocks.frame && !world.scenes.IsSwitching())
            GiveOwnPagesFrom(kOwnPagesOnceLoaded);
        clocks.trimmedAt = clocks.unscaled;
        malloc_trim(0);
    }
    storage::prefs::Save();
    Raise(*this, Phase::Present);
}

void Loop::RunSteps() {
    Clocks& clocks = mWorld->clocks;
    while (clocks.stepped + kStepSeconds <= clocks.game + kStepSlack) {
        clocks.stepped += kStepSeconds;
        clocks.inStep = true;
        Raise(*this, Phase::BeforeStep);
        mWorld->RunHook(Component::Hook::Step);
        Raise(*this, Phase::Simulate);
        mWorld->scheduler.Resume(Wait::Kind::Step);
        clocks.inStep = false;
    }
    Raise(*this, Phase::AfterSteps);
}

Event<>& Loop::On(Phase phase) {
    return mWorld->phases[static_cast<std::size_t>(phase)];
}

void Loop::SetInBackground(bool inBackground) {
    if (std::exchange(mWorld->inBackground, inBackground) == inBackground) return;
    mWorld->Broadcast(inBackground ? &Component::OnBackground : &Component::OnForeground);
    storage::prefs::Save();  // no frame may ever follow
}

bool Loop::IsInBackground() const {
    return mWorld->inBackground;
}

void Loop::RequestQuit() {
    mWorld->quitRequested = true;
}

bool Loop::IsQuitRequested() const {
    return mWorld->quitRequested;
}

void Loop::Shutdown() {
    if (std::exchange(mWorld->hasShutDown, true)) return;
    mWorld->Broadcast(&Component::OnQuit);
    Abandon();
}

void Loop::Abandon() {
    mWorld->hasShutDown = true;
    mWorld->scenes.Cancel();
    mWorld->DestroyEverything();
    while (!CleanUps().empty()) {
        const std::function<void()> cleanUp = std::move(CleanUps().back());
        CleanUps().pop_back();
        cleanUp();
        mWorld->DestroyEverything();
    }
    TakePosted();
}

void Loop::ShiftWallClock(std::chrono::seconds shift) {
    mWorld->clocks.wallShift += shift;
}

}  // namespace wb
