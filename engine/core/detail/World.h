#pragma once

#include <array>
#include <chrono>
#include <memory>
#include <vector>

#include "engine/core/Loop.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/core/detail/SceneSwitcher.h"
#include "engine/core/detail/Scheduler.h"

namespace wb {

struct Clocks {
    double game = 0;
    double stepped = 0;  // game time of the last physics step
    double unscaled = 0;
    double trimmedAt = 0;  // unscaled time at which free memory was last handed back
    std::int64_t sceneLoadedFrame = 0;
    float delta = 0;
    float unscaledDelta = 0;
    float scale = 1;
    bool inStep = false;
    std::int64_t frame = 0;
    std::chrono::seconds wallShift{};
};

/// Everything that one run owns.
class World {
public:
    explicit World(const LoopOptions& loopOptions);
    ~World();

    static World& Current();

    Object& Store(std::unique_ptr<Object> object);

    /// Keeps the memory of what was just destroyed until the end of the frame.
    void Bury(Object& object);
    void Bury(std::unique_ptr<Component> component);
    void DestroyDoomed();
    void DestroyEverything();

    /// A running component is listed for the per-frame hooks once it has started.
    void List(Component& component);
    void Unlist(Component& component);
    void Unlist(Component& component, Component::Hook hook, int newSlot);
    void StartNewcomers();
    void RunHook(Component::Hook hook);

    /// Calls a hook of every created component of the active objects.
    void Broadcast(void (Component::*hook)());

    LoopOptions options;
    Clocks clocks;
    Random random;
    Scheduler scheduler;
    SceneSwitcher scenes;
    std::array<Event<>, static_cast<std::size_t>(Phase::Present) + 1> phases;

    std::vector<Object*> topLevel;
    std::vector<Handle<Object>> doomedObjects;
    std::vector<Handle<Component>> doomedComponents;
    Component* generator = nullptr;  // whose `OnBuild` is running

    bool inBackground = false;
    bool quitRequested = false;
    bool hasShutDown = false;

private:
    struct HookList {
        std::vector<Component*> components;  // null where one has left
        bool hasGaps = false;
    };

    void CloseGaps(Component::Hook hook);

    std::vector<std::unique_ptr<Object>> mObjects;
    std::vector<std::unique_ptr<Object>> mBuriedObjects;
    std::vector<std::unique_ptr<Component>> mBuriedComponents;
    std::vector<Handle<Component>> mNewcomers;
    std::array<HookList, 3> mHooks;
};

}  // namespace wb
