#pragma once

#include <concepts>
#include <cstddef>
#include <functional>
#include <memory>
#include <typeinfo>
#include <utility>

namespace wb {

/// Base of everything that may be held weakly, subscribe to an event or guard a callback.
/// Objects and components have it already; a plain class derives from it. Main loop only.
class Tracked {
public:
    Tracked() = default;
    // A copy is another individual: handles keep pointing at the original.
    Tracked(const Tracked&) {}
    Tracked& operator=(const Tracked&) { return *this; }

    /// Reads true until this is destroyed.
    const std::shared_ptr<bool>& LifeFlag() const {
        if (!mAlive) mAlive = std::make_shared<bool>(true);
        return mAlive;
    }

    bool IsDestroyed() const { return mAlive && !*mAlive; }

protected:
    ~Tracked() {
        if (mAlive) *mAlive = false;
    }

    /// Counts as destroyed from now on, though the memory may stay a little longer.
    void Expire() { *LifeFlag() = false; }

private:
    mutable std::shared_ptr<bool> mAlive;
};

[[noreturn]] void ThrowEmptyHandle(const std::type_info& handleType);

/// A weak reference that reads as empty once its target is destroyed. `T` may be incomplete, or an interface of a
/// tracked class. Dereferencing an empty handle throws; the main loop logs that and carries on.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}

    template <class U>
    requires std::convertible_to<U*, T*> Handle(U* target)
        : mTarget(target), mAlive(target ? target->LifeFlag() : nullptr) {}

    template <class U>
    requires std::derived_from<U, Tracked> && std::convertible_to<U*, T*> Handle(U& target) : Handle(&target) {}

    template <class U>
    requires std::convertible_to<U*, T*> Handle(const Handle<U>& other) : mTarget(other.Get()), mAlive(other.mAlive) {}

    T* Get() const { return mAlive && *mAlive ? mTarget : nullptr; }
    operator T*() const { return Get(); }
    T& operator*() const { return *operator->(); }

    T* operator->() const {
        T* target = Get();
        if (!target) ThrowEmptyHandle(typeid(Handle));
        return target;
    }

private:
    template <class>
    friend class Handle;

    T* mTarget = nullptr;
    std::shared_ptr<bool> mAlive;
};

/// Binds a callback to its owner's lifetime: once the owner is destroyed, calling it does nothing.
///     Guard(this, &Screen::OnReply)        Guard(this, [this](int score) { ... })
template <class Owner, class Function>
auto Guard(Owner* owner, Function function) {
    auto alive = owner->LifeFlag();
    if constexpr (std::is_member_function_pointer_v<Function>) {
        return [ owner, alive,
                 function ]<class... Args>(Args && ... args) requires std::invocable<Function, Owner*, Args...> {
            if (*alive) std::invoke(function, owner, std::forward<Args>(args)...);
        };
    } else {
        return [ alive, function = std::move(function) ]<class... Args>(
            Args && ... args) mutable requires std::invocable<Function&, Args...> {
            if (*alive) function(std::forward<Args>(args)...);
        };
    }
}

}  // namespace wb
