/*
 * Runs routines as chains of coroutines, and delayed calls, on behalf of owning components. Start
 * runs a routine at once up to its first wait, which notes in the task what it waits for; RunDue
 * continues timed waits and Resume the other kinds. Stop and Cancel only mark entries, and Sweep
 * frees them later along with those whose owner is gone. No entry is removed while a loop walks
 * the lists.
 */
#include "engine/core/detail/Scheduler.h"

#include <algorithm>

#include "engine/core/Loop.h"
#include "engine/core/Time.h"

namespace wb {
namespace {

// Sums of frame times fall a rounding error short of a wait that is a whole number of frames.
constexpr double kTimeSlack = 1e-6;

bool HasCome(double dueAt, double now) {
    return now + kTimeSlack >= dueAt;
}

// The destructors of a routine's locals and of a call's captures may start or stop others, so they run only once the
// list is in order again.
template <class Entry>
void RemoveEnded(std::vector<std::unique_ptr<Entry>>& entries) {
    std::vector<std::unique_ptr<Entry>> ended;
    for (auto& entry : entries) {
        if (!entry->IsLive()) ended.push_back(std::move(entry));
    }
    if (!ended.empty()) std::erase(entries, nullptr);
}

}  // namespace

std::coroutine_handle<> Routine::await_suspend(Frame caller) const {
    mFrame.promise().caller = caller;
    // Every awaited routine inherits the task, so a wait at any depth knows which task to suspend.
    // Returning the handle runs the awaited routine straight away.
    mFrame.promise().task = caller.promise().task;
    return mFrame;
}

void Routine::await_resume() const {
    if (mFrame.promise().failure) std::rethrow_exception(mFrame.promise().failure);
}

void Wait::await_suspend(Routine::Frame frame) const {
    RoutineTask& task = *frame.promise().task;
    // The next Resume must continue the routine that waits, not the outermost one.
    task.innermost = frame;
    task.waitsFor = mKind;
    task.dueAt = (mKind == Kind::GameTime ? Time::Now() : Time::Unscaled()) + mSeconds;
    // RunDue skips tasks suspended in the current frame, so even a wait of zero seconds lasts
    // until the next one.
    task.suspendedInFrame = Time::FrameCount();
}

Routine WaitUntil(std::function<bool()> condition) {
    while (!condition()) co_await NextFrame();
}

RoutineTask::RoutineTask(Component& component, RoutineId routineId, std::string_view routineName, Routine routine)
    : owner(component), id(routineId), name(routineName), outermost(std::move(routine)), innermost(outermost.mFrame) {
    // The promise keeps this address, so a task must not move. The scheduler holds each behind a
    // unique_ptr for that reason.
    outermost.mFrame.promise().task = this;
}

void RoutineTask::Resume() {
    // Guards against resuming a coroutine that is already running, should its own code lead back
    // into RunDue or Resume.
    isExecuting = true;
    innermost.resume();
    isExecuting = false;
    if (!outermost.mFrame.done()) return;
    isOver = true;
    // Rethrows a failure that escaped the outermost routine, inside RunProtected.
    RunProtected([this] { outermost.await_resume(); });
}

RoutineId Scheduler::Start(Component& owner, std::string_view name, Routine routine) {
    const RoutineId id{++mLastId};
    // A routine that never waits is over before its id is returned.
    mTasks.emplace_back(std::make_unique<RoutineTask>(owner, id, name, std::move(routine)))->Resume();
    return id;
}

void Scheduler::Stop(const Component& owner, const std::function<bool(const RoutineTask&)>& matches) {
    for (const auto& task : mTasks) {
        // Only marked, because a routine may stop itself and its frame is still in use then.
        if (task->owner == &owner && matches(*task)) task->isOver = true;
    }
}

void Scheduler::Call(Component& owner, std::string_view name, float seconds, std::optional<float> interval,
                     std::function<void()> call) {
    mCalls.emplace_back(new DelayedCall{owner, std::string(name), Time::Now() + seconds, interval, Time::FrameCount(),
                                        std::move(call)});
}

void Scheduler::Cancel(const Component& owner, std::optional<std::string_view> name) {
    for (const auto& call : mCalls) {
        if (call->owner == &owner && (!name || call->name == *name)) call->isOver = true;
    }
}

void Scheduler::RunDue() {
    // The count is fixed first, so routines started meanwhile wait for the next run. They may make
    // the vector grow, but the tasks themselves stay in place.
    for (std::size_t i = 0, count = mTasks.size(); i < count; ++i) {
        RoutineTask& task = *mTasks[i];
        if (!task.IsLive() || task.isExecuting || task.suspendedInFrame == Time::FrameCount()) continue;
        if ((task.waitsFor == Wait::Kind::GameTime && HasCome(task.dueAt, Time::Now())) ||
            (task.waitsFor == Wait::Kind::UnscaledTime && HasCome(task.dueAt, Time::Unscaled()))) {
            task.Resume();
        }
    }
    RunDueCalls();
}

void Scheduler::RunDueCalls() {
    for (std::size_t i = 0, count = mCalls.size(); i < count; ++i) {
        DelayedCall& call = *mCalls[i];
        if (!call.IsLive() || call.madeInFrame == Time::FrameCount() || !HasCome(call.dueAt, Time::Now())) continue;
        if (call.interval) {
            // At most once a frame, and a long frame leaves no backlog.
            call.dueAt = std::max(call.dueAt + *call.interval, Time::Now() + 2 * kTimeSlack);
        } else {
            call.isOver = true;
        }
        RunProtected(call.call);
    }
}

void Scheduler::Resume(Wait::Kind waitingFor) {
    for (std::size_t i = 0, count = mTasks.size(); i < count; ++i) {
        RoutineTask& task = *mTasks[i];
        if (task.IsLive() && !task.isExecuting && task.waitsFor == waitingFor) task.Resume();
    }
}

void Scheduler::Sweep() {
    RemoveEnded(mTasks);
    RemoveEnded(mCalls);
}

}  // namespace wb
