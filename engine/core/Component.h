#pragma once

#include <any>
#include <array>
#include <concepts>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Routine.h"

namespace wb {

class Component;
class Fields;
class Object;

using ComponentFactory = std::unique_ptr<Component> (*)();

/// Behaviour on an object. Override the hooks you need, with any access; a hook that is not overridden costs nothing.
/// An exception that leaves a hook, routine or delayed call is logged as an error and ends only that call.
class Component : public Tracked {
public:
    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;
    virtual ~Component() = default;

    /// The object this is on. Not available in the constructor.
    Object& Owner() const { return *mOwner; }

    /// The component's own switch. It stops the per-frame hooks, but not routines or delayed calls.
    bool IsEnabled() const { return mEnabled; }
    void SetEnabled(bool enabled);

    /// Enabled on an active object: between `OnEnabled` and `OnDisabled`.
    bool IsRunning() const { return mRunning; }

    /// Removes this component, not its object, at the end of the frame.
    void Destroy();

    /// The same at once. Its memory stays until the end of the frame, so it may be the caller.
    void DestroyNow();

    /// Lists the fields that a template may set and a clone copies (see Fields.h). Nothing else belongs in here.
    virtual void Configure(Fields&) {}

    /// Runs the routine to its first wait. It dies when the object is deactivated or destroyed, and does not start on
    /// an inactive one.
    RoutineId StartRoutine(Routine routine) { return StartRoutine({}, std::move(routine)); }
    RoutineId StartRoutine(std::string_view name, Routine routine);

    /// The same for a coroutine lambda, which is kept alive with its captures. Pass the lambda, not its result.
    template <std::invocable Lambda>
    RoutineId StartRoutine(Lambda lambda) {
        return StartRoutine(Hold(std::move(lambda)));
    }

    /// A routine that stops itself runs on to its next wait.
    void StopRoutine(RoutineId id);
    void StopRoutine(std::string_view name);
    void StopAllRoutines();

    /// Calls after `seconds` of game time, in a later frame; survives deactivation but not destruction.
    ///     CallLater("ShowLogo", 0.1f, [this] { ShowLogo(); });
    void CallLater(std::string_view name, float seconds, std::function<void()> call);
    void CallRepeating(std::string_view name, float firstSeconds, float intervalSeconds, std::function<void()> call);
    void CancelCall(std::string_view name);
    void CancelAllCalls();

    /// Answers the message `name` (`Object::Send`) with a method that takes nothing or the message's one argument.
    template <class Self>
    void Accept(std::string name, void (Self::*method)()) {
        Accept(std::move(name), [this, method](const std::any&) { (static_cast<Self*>(this)->*method)(); });
    }

    template <class Self, class Argument>
    void Accept(std::string name, void (Self::*method)(Argument)) {
        Accept(std::move(name), [this, method](const std::any& argument) {
            (static_cast<Self*>(this)->*method)(std::any_cast<const std::remove_cvref_t<Argument>&>(argument));
        });
    }

    void Accept(std::string name, std::function<void(const std::any&)> handler);

protected:
    /// Its plain fields are set, its references are not, and the object may be inactive. The place to generate
    /// children and sibling components, which templates can then refer to. A clone generates its own again.
    virtual void OnBuild() {}

    /// Once, when its object is first active, whether or not it is enabled. In a template or scene, every component
    /// is created before any is enabled.
    virtual void OnCreated() {}
    virtual void OnEnabled() {}

    /// Once, before its first step or frame.
    virtual void OnStart() {}
    virtual void OnDisabled() {}

    /// Only if it was created. Handles to it, its object and its children still read as set.
    virtual void OnDestroyed() {}

    /// These three reach every created component of an active object, enabled or not.
    virtual void OnBackground() {}
    virtual void OnForeground() {}
    virtual void OnQuit() {}

    /// Its object got another parent or another place among its siblings; active or not.
    virtual void OnReparented() {}

private:
    // The default of each of these signs the component off from the hook, so an override must not call it.
    virtual void OnStep() { Decline(Hook::Step); }
    virtual void OnFrame() { Decline(Hook::Frame); }
    virtual void OnAfterFrame() { Decline(Hook::AfterFrame); }

    /// While it runs: its object or an ancestor moved, turned or was scaled. Only mark something as stale in here.
    virtual void OnMoved() { mWatchesMoves = false; }

    friend class Assembler;
    friend class Loop;
    friend class Object;
    friend class Scheduler;
    friend class World;

    enum class Hook { Step, Frame, AfterFrame };
    static constexpr int kUnlisted = -1;
    static constexpr int kDeclined = -2;

    struct Message {
        std::string name;
        std::function<void(const std::any&)> handler;
    };

    template <class Lambda>
    static Routine Hold(Lambda lambda) {
        co_await lambda();
    }

    void Decline(Hook hook);
    void EnsureCreated();
    void UpdateRunning();

    Object* mOwner = nullptr;
    ComponentFactory mFactory = nullptr;  // for clones
    Handle<Component> mGenerator;         // whose `OnBuild` added it
    std::array<int, 3> mHookSlots{kUnlisted, kUnlisted, kUnlisted};
    std::vector<Message> mMessages;
    bool mEnabled = true;
    bool mCreated = false;
    bool mRunning = false;
    bool mStarted = false;
    bool mDoomed = false;
    bool mWatchesMoves = true;
    bool mHasRoutines = false;
    bool mIsDestroying = false;
};

template <class T>
std::unique_ptr<Component> MakeComponent() {
    return std::make_unique<T>();
}

bool RegisterComponent(std::string_view typeName, ComponentFactory factory);

/// Lets templates name the class. Goes in its source file, inside its namespace.
#define WB_REGISTER_COMPONENT(Type) \
    [[maybe_unused]] static const bool k##Type##IsRegistered = ::wb::RegisterComponent(#Type, ::wb::MakeComponent<Type>)

}  // namespace wb
