#pragma once

#include <coroutine>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"

namespace wb {

/// One started routine, with the routines that it awaits.
struct RoutineTask {
    RoutineTask(Component& component, RoutineId routineId, std::string_view routineName, Routine routine);

    bool IsLive() const { return !isOver && owner; }
    void Resume();

    Handle<Component> owner;
    RoutineId id;
    std::string name;
    Routine outermost;
    std::coroutine_handle<> innermost;
    Wait::Kind waitsFor = Wait::Kind::UnscaledTime;
    double dueAt = 0;
    std::int64_t suspendedInFrame = 0;
    bool isOver = false;
    bool isExecuting = false;
};

/// Runs routines and delayed calls, each kind in the order in which they were started.
class Scheduler {
public:
    RoutineId Start(Component& owner, std::string_view name, Routine routine);
    void Stop(const Component& owner, const std::function<bool(const RoutineTask&)>& matches);

    void Call(Component& owner, std::string_view name, float seconds, std::optional<float> interval,
              std::function<void()> call);

    /// Without a name, all of the owner's.
    void Cancel(const Component& owner, std::optional<std::string_view> name);

    void RunDue();
    void Resume(Wait::Kind waitingFor);

    /// Frees what has ended. Not while any of the above is running.
    void Sweep();

private:
    struct DelayedCall {
        bool IsLive() const { return !isOver && owner; }

        Handle<Component> owner;
        std::string name;
        double dueAt;
        std::optional<float> interval;
        std::int64_t madeInFrame;
        std::function<void()> call;
        bool isOver = false;
    };

    void RunDueCalls();

    std::vector<std::unique_ptr<RoutineTask>> mTasks;
    std::vector<std::unique_ptr<DelayedCall>> mCalls;
    std::uint64_t mLastId = 0;
};

}  // namespace wb
