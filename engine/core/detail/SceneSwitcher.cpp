/*
 * Keeps at most one requested scene, builds it under an inactive stage object and swaps it in from
 * Advance. A request only records the name, so the current scene stays untouched until the new one
 * is built, allowed to activate and resolved. Caller and switcher share the SceneLoad: progress
 * goes out through it and permission comes in.
 */
#include "engine/core/detail/SceneSwitcher.h"

#include "engine/core/detail/World.h"
#include "engine/log/Log.h"

namespace wb {

std::shared_ptr<SceneLoad> SceneSwitcher::Request(std::string name, bool gradually) {
    // Replaces an unfinished request. The load it displaces never reports that it is done.
    mPending = std::make_shared<Pending>();
    mPending->name = std::move(name);
    mPending->gradually = gradually;
    return mPending->state;
}

void SceneSwitcher::Advance() {
    // Held here because the hooks that run below may request another scene.
    const std::shared_ptr<Pending> pending = mPending;
    if (!pending) return;
    try {
        // Building comes first, so a scene still without permission to activate is prepared
        // anyway. The last test catches a hook that requested another scene during the build.
        if (!Build(*pending) || !pending->state->mayActivate || pending != mPending) return;
        pending->assembler->ResolveReferences();
    } catch (const std::exception& error) {
        log::Error("The scene {} cannot be loaded: {}", pending->name, error.what());
        if (pending == mPending) Cancel();
        return;
    }
    // Cleared before activation, so that a scene requested by one of its hooks is kept for the
    // next Advance.
    Cancel();
    Activate(*pending);
}

bool SceneSwitcher::Build(Pending& pending) {
    if (!pending.assembler) pending.assembler.emplace(Template("Scenes/" + pending.name), nullptr);
    const std::size_t count = pending.assembler->ChildCount();
    while (pending.built < count) {
        pending.assembler->AddChild(pending.built++);
        pending.state->progress = SceneLoad::kBuilt * (static_cast<float>(pending.built) / static_cast<float>(count));
        // Returns after the last object too: a scene of three objects is complete on the fourth
        // call. An empty scene skips the loop and its division.
        if (pending.gradually) return false;
    }
    pending.state->progress = SceneLoad::kBuilt;
    return true;
}

void SceneSwitcher::Activate(Pending& pending) {
    World& world = World::Current();
    Object& stage = pending.assembler->Root();

    // The whole old scene is disabled before any of it is destroyed, so that its hooks still find each other.
    // A parting hook may create more objects, which belong to the old scene too.
    for (int round = 0; round < 2; ++round) {
        std::vector<Handle<Object>> leaving;
        for (Object* root : world.topLevel) {
            if (!root->mSurvivesScenes && root != &stage) leaving.emplace_back(root);
        }
        for (const auto& root : leaving) {
            if (root) root->SetActive(false);
        }
        for (const auto& root : leaving) {
            if (root) root->DestroyNow();
        }
        world.DestroyDoomed();
    }

    // Set before the new components awaken, so their hooks already see the new name.
    current = pending.name;
    world.clocks.sceneLoadedFrame = world.clocks.frame;
    // A copy, because SetParent takes each object out of the stage's own list.
    const std::vector<Object*> arriving = stage.Children();
    for (Object* root : arriving) {
        // Leaving the inactive stage would otherwise activate the roots one at a time. All are
        // moved, then all are marked active, and only then are their components awakened together.
        root->mHeldBack = true;
        root->SetParent(nullptr, Keep::LocalPose);
    }
    // Destroys the stage, which has no children left by now.
    pending.assembler.reset();
    std::vector<Component*> components;
    for (Object* root : arriving) {
        root->mHeldBack = false;
        root->PropagateActive();
        root->Collect(components, Search::Active);
    }
    Object::Awaken(components);

    pending.state->progress = 1;
    pending.state->isDone = true;
    RunProtected([&] { onLoaded.Raise(pending.name); });
}

void Scenes::Load(std::string name) {
    World::Current().scenes.Request(std::move(name), false);
}

std::shared_ptr<SceneLoad> Scenes::LoadGradually(std::string name) {
    return World::Current().scenes.Request(std::move(name), true);
}

const std::string& Scenes::Current() {
    return World::Current().scenes.current;
}

Event<const std::string&>& Scenes::OnLoaded() {
    return World::Current().scenes.onLoaded;
}

}  // namespace wb
