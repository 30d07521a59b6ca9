/*
 * Holds the state of one run and makes it reachable through Current. Destruction goes in stages:
 * doomed objects and components are destroyed, their memory is buried, and DestroyDoomed frees it
 * once nothing is left to destroy in that round. Components enter the hook lists through List, by
 * way of the newcomers if they have not started, and each remembers its slot in every list.
 * RunHook starts newcomers and closes gaps before it walks a list.
 */
#include "engine/core/detail/World.h"

#include <random>
#include <stdexcept>

namespace wb {
namespace {

World* sCurrent = nullptr;

}  // namespace

World::World(const LoopOptions& loopOptions)
    : options(loopOptions), random(options.seed ? *options.seed : std::random_device()()) {
    // A constructor that throws runs no destructor, so the loop that already exists stays current.
    if (sCurrent) throw std::logic_error("There is a main loop already");
    sCurrent = this;
}

World::~World() {
    // Members are destroyed after this body, when Current already throws. Whatever needs the world
    // must be gone by then.
    sCurrent = nullptr;
}

World& World::Current() {
    if (!sCurrent) throw std::logic_error("There is no main loop");
    return *sCurrent;
}

Object& World::Store(std::unique_ptr<Object> object) {
    object->mSlot = mObjects.size();
    return *mObjects.emplace_back(std::move(object));
}

void World::Bury(Object& object) {
    const std::size_t slot = object.mSlot;
    // Fills the hole with the last object, so no others shift. With five objects, burying slot 1
    // moves the object from slot 4 there and corrects its mSlot.
    std::swap(mObjects[slot], mObjects.back());
    mObjects[slot]->mSlot = slot;
    mBuriedObjects.push_back(std::move(mObjects.back()));
    mObjects.pop_back();
}

void World::Bury(std::unique_ptr<Component> component) {
    mBuriedComponents.push_back(std::move(component));
}

void World::DestroyDoomed() {
    // Each of these may doom or bury more.
    while (!doomedComponents.empty() || !doomedObjects.empty() || !mBuriedComponents.empty() ||
           !mBuriedObjects.empty()) {
        for (const auto& component : std::exchange(doomedComponents, {})) {
            if (component) component->DestroyNow();
        }
        for (const auto& object : std::exchange(doomedObjects, {})) {
            if (object) object->DestroyNow();
        }
        // Locals and captures of ended routines and calls go while the components and objects
        // buried in this round still have their memory.
        scheduler.Sweep();
        // Components first and children before parents, so that a destructor still finds what lies above it.
        for (auto& component : std::exchange(mBuriedComponents, {})) component.reset();
        // Reset one by one, because a vector's own destructor does not promise an order.
        for (auto& object : std::exchange(mBuriedObjects, {})) object.reset();
    }
}

void World::DestroyEverything() {
    // A parting hook may call a shared instance back to life; that must not go on for ever.
    constexpr int kRoundsWithHooks = 8;
    for (int round = 0; !topLevel.empty(); ++round) {
        // Newest first, and as handles, since destroying one root may destroy others in the list.
        const std::vector<Handle<Object>> roots(topLevel.rbegin(), topLevel.rend());
        // The scene leans on the objects that outlive it, so it goes first.
        for (const bool survivors : {false, true}) {
            for (const auto& root : roots) {
                if (!root || root->mSurvivesScenes != survivors) continue;
                // Rounds 0 to 7 destroy with hooks; from the ninth round on, whatever is left is
                // buried directly.
                if (round < kRoundsWithHooks) {
                    root->DestroyNow();
                } else {
                    root->Bury();
                }
            }
        }
        DestroyDoomed();
    }
    DestroyDoomed();
    for (HookList& list : mHooks) list.components.clear();
}

void World::List(Component& component) {
    if (!component.mStarted) {
        // A component switched off and on before its start can be entered twice; StartNewcomers
        // skips the second entry because mStarted is set by then.
        mNewcomers.emplace_back(&component);
        return;
    }
    for (std::size_t hook = 0; hook < mHooks.size(); ++hook) {
        // Only an unlisted slot is filled. That avoids double entries and respects a different
        // marker left by Unlist, which keeps the component off that hook.
        if (component.mHookSlots[hook] != Component::kUnlisted) continue;
        component.mHookSlots[hook] = static_cast<int>(mHooks[hook].components.size());
        mHooks[hook].components.push_back(&component);
    }
}

void World::Unlist(Component& component) {
    for (const auto hook : {Component::Hook::Step, Component::Hook::Frame, Component::Hook::AfterFrame}) {
        Unlist(component, hook, Component::kUnlisted);
    }
}

void World::Unlist(Component& component, Component::Hook hook, int newSlot) {
    int& slot = component.mHookSlots[static_cast<std::size_t>(hook)];
    if (slot < 0) return;
    HookList& list = mHooks[static_cast<std::size_t>(hook)];
    // Nulled rather than erased, because RunHook may be walking this list and the other
    // components' slots must stay right.
    list.components[std::exchange(slot, newSlot)] = nullptr;
    list.hasGaps = true;
}

void World::StartNewcomers() {
    // By index: a start hook may bring more.
    for (std::size_t i = 0; i < mNewcomers.size(); ++i) {
        Component* component = mNewcomers[i];
        // Those no longer running are dropped when the list is cleared, and need another List call
        // before they can start.
        if (!component || !component->mRunning || component->mStarted) continue;
        // Set before List, which would otherwise add the component to the newcomers again. Listing
        // comes before OnStart, so a component unlisted during its start hook stays out.
        component->mStarted = true;
        List(*component);
        RunProtected([component] { component->OnStart(); });
    }
    mNewcomers.clear();
}

void World::RunHook(Component::Hook hook) {
    static constexpr std::array kMethods{&Component::OnStep, &Component::OnFrame, &Component::OnAfterFrame};
    StartNewcomers();
    CloseGaps(hook);
    const auto index = static_cast<std::size_t>(hook);
    const auto& components = mHooks[index].components;
    // Those that join meanwhile wait for the next time.
    for (std::size_t i = 0, count = components.size(); i < count; ++i) {
        // Read afresh for each index: an earlier hook may have nulled the entry or made the vector
        // grow.
        if (Component* component = components[i]) RunProtected([component, index] { (component->*kMethods[index])(); });
    }
}

void World::CloseGaps(Component::Hook hook) {
    const auto index = static_cast<std::size_t>(hook);
    HookList& list = mHooks[index];
    if (!std::exchange(list.hasGaps, false)) return;
    std::erase(list.components, nullptr);
    int slot = 0;
    // From A, null, C the list becomes A, C, and C's slot changes from 2 to 1.
    for (Component* component : list.components) component->mHookSlots[index] = slot++;
}

void World::Broadcast(void (Component::*hook)()) {
    std::vector<Component*> components;
    for (const Object* root : topLevel) root->Collect(components, Search::Active);
    for (Component* component : components) {
        // A hook may destroy or deactivate components collected earlier. Destroyed ones can still
        // be asked, as their memory stays until DestroyDoomed.
        if (component->IsDestroyed() || !component->mCreated || !component->Owner().IsActive()) continue;
        RunProtected([&] { (component->*hook)(); });
    }
}

}  // namespace wb
