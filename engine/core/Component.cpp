/*
 * Drives a component through its life: created once its object is active, then switched between
 * running and not, and finally destroyed. The running state is derived from several flags in one
 * place, and changes to it go through there, so enabling and disabling hooks come in pairs.
 * Routines, delayed calls and hook lists are kept by the current World, to which the methods here
 * pass the component itself.
 */
#include "engine/core/Component.h"

#include <algorithm>

#include "engine/core/detail/World.h"
#include "engine/log/Log.h"

namespace wb {

void Component::SetEnabled(bool enabled) {
    mEnabled = enabled;
    if (mOwner) UpdateRunning();
}

void Component::Destroy() {
    // The flag keeps a second call from queueing the component twice.
    if (!std::exchange(mDoomed, true)) World::Current().doomedComponents.emplace_back(this);
}

void Component::DestroyNow() {
    if (std::exchange(mIsDestroying, true)) return;
    // The flag set above makes this switch a running component off, so OnDisabled comes before
    // OnDestroyed. Expire has to wait until both hooks have run, as they may still use handles to
    // this component.
    UpdateRunning();
    if (mCreated) RunProtected([this] { OnDestroyed(); });
    Expire();

    auto& siblings = mOwner->mComponents;
    // Searched for only now, because the hooks above may have added or removed siblings.
    const auto place = std::ranges::find_if(siblings, [this](const auto& each) { return each.get() == this; });
    World::Current().Bury(std::move(*place));
    siblings.erase(place);
}

RoutineId Component::StartRoutine(std::string_view name, Routine routine) {
    if (!mOwner->IsActive() || mIsDestroying) {
        log::Debug("A routine was not started on the inactive object {}", mOwner->Path());
        return {};
    }
    // Set before the start, since the routine runs at once to its first wait and may call
    // StopAllRoutines, which returns early without this flag.
    mHasRoutines = true;
    return World::Current().scheduler.Start(*this, name, std::move(routine));
}

void Component::StopRoutine(RoutineId id) {
    World::Current().scheduler.Stop(*this, [id](const RoutineTask& task) { return task.id == id; });
}

void Component::StopRoutine(std::string_view name) {
    World::Current().scheduler.Stop(*this, [name](const RoutineTask& task) { return task.name == name; });
}

void Component::StopAllRoutines() {
    if (!std::exchange(mHasRoutines, false)) return;
    World::Current().scheduler.Stop(*this, [](const RoutineTask&) { return true; });
}

void Component::CallLater(std::string_view name, float seconds, std::function<void()> call) {
    World::Current().scheduler.Call(*this, name, seconds, std::nullopt, std::move(call));
}

void Component::CallRepeating(std::string_view name, float firstSeconds, float intervalSeconds,
                              std::function<void()> call) {
    World::Current().scheduler.Call(*this, name, firstSeconds, intervalSeconds, std::move(call));
}

void Component::CancelCall(std::string_view name) {
    World::Current().scheduler.Cancel(*this, name);
}

void Component::CancelAllCalls() {
    World::Current().scheduler.Cancel(*this, std::nullopt);
}

void Component::Accept(std::string name, std::function<void(const std::any&)> handler) {
    // A name has one handler, so a later one replaces the earlier. This must precede the move of
    // `name` below.
    std::erase_if(mMessages, [&](const Message& each) { return each.name == name; });
    mMessages.push_back({std::move(name), std::move(handler)});
}

void Component::Decline(Hook hook) {
    World::Current().Unlist(*this, hook, kDeclined);
}

void Component::EnsureCreated() {
    if (mCreated || mIsDestroying || !mOwner->IsActive()) return;
    // Set before the hook, so that a call coming back here from OnCreated does not run it again.
    mCreated = true;
    RunProtected([this] { OnCreated(); });
}

void Component::UpdateRunning() {
    const bool shouldRun = mCreated && mEnabled && !mIsDestroying && mOwner->IsActive();
    // The new state is stored before any hook runs. If OnEnabled calls SetEnabled(false), the
    // nested call therefore sees a running component and disables it properly.
    if (std::exchange(mRunning, shouldRun) == shouldRun) return;
    if (shouldRun) {
        World::Current().List(*this);
        RunProtected([this] { OnEnabled(); });
    } else {
        World::Current().Unlist(*this);
        RunProtected([this] { OnDisabled(); });
    }
}

}  // namespace wb
