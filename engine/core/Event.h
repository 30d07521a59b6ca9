#pragma once

#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Handle.h"

namespace wb {

/// A multicast callback whose subscribers are known by (owner, method).
/// A handler is held once however often it is added, and a destroyed owner is never called. While the event is
/// raised, handlers may be added (they wait for the next time) and removed (they are not called any more).
template <class... Args>
class Event {
public:
    Event() = default;
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;
    Event(Event&&) noexcept = default;
    Event& operator=(Event&&) noexcept = default;

    /// Subscribes a method of `owner`, or any callable for as long as `owner` lives.
    /// A handler that is held already moves to the end.
    template <class Owner, class Handler>
    void Add(Owner* owner, Handler handler) {
        if constexpr (std::is_member_function_pointer_v<Handler>) {
            Remove(owner, handler);
            Append(*owner, KeyOf(handler), [owner, handler](Args... args) { (owner->*handler)(args...); });
        } else {
            Append(*owner, Key{}, std::move(handler));
        }
    }

    template <class Method>
    void Remove(const Tracked* owner, Method method) {
        const Key key = KeyOf(method);
        RemoveIf([&](const Subscriber& each) { return each.alive == owner->LifeFlag() && each.key == key; });
    }

    /// Removes every handler of that owner, callables included.
    void RemoveAll(const Tracked* owner) {
        RemoveIf([&](const Subscriber& each) { return each.alive == owner->LifeFlag(); });
    }

    void Clear() {
        RemoveIf([](const Subscriber&) { return true; });
    }

    bool HasSubscribers() const {
        if (!mState) return false;
        for (const auto& each : mState->subscribers) {
            if (each->IsLive()) return true;
        }
        return false;
    }

    void Raise(Args... args) const {
        if (!mState) return;
        const Raising raising(mState);
        const auto& subscribers = raising.state->subscribers;
        for (std::size_t i = 0, count = subscribers.size(); i < count; ++i) {
            if (subscribers[i]->IsLive()) subscribers[i]->call(args...);
        }
    }

private:
    using Key = std::array<std::byte, 2 * sizeof(void*)>;

    struct Subscriber {
        bool IsLive() const { return alive && *alive; }

        std::shared_ptr<bool> alive;
        Key key;
        std::function<void(Args...)> call;
    };

    struct State {
        std::vector<std::unique_ptr<Subscriber>> subscribers;
        int depth = 0;
    };

    // Shares the state, because a handler may destroy the event.
    struct Raising {
        explicit Raising(std::shared_ptr<State> shared) : state(std::move(shared)) { ++state->depth; }
        ~Raising() { --state->depth; }
        std::shared_ptr<State> state;
    };

    template <class Method>
    static Key KeyOf(Method method) {
        static_assert(std::is_member_function_pointer_v<Method> && sizeof(Method) <= sizeof(Key));
        Key key{};
        std::memcpy(key.data(), &method, sizeof(method));
        return key;
    }

    void Append(const Tracked& owner, Key key, std::function<void(Args...)> call) {
        if (!mState) mState = std::make_shared<State>();
        Prune();
        mState->subscribers.emplace_back(new Subscriber{owner.LifeFlag(), key, std::move(call)});
    }

    template <class Predicate>
    void RemoveIf(Predicate matches) {
        if (!mState) return;
        for (auto& each : mState->subscribers) {
            if (matches(*each)) each->alive.reset();
        }
        Prune();
    }

    void Prune() {
        if (mState->depth == 0) std::erase_if(mState->subscribers, [](const auto& each) { return !each->IsLive(); });
    }

    std::shared_ptr<State> mState;
};

}  // namespace wb
