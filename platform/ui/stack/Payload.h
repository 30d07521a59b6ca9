#pragma once

#include <any>
#include <concepts>
#include <type_traits>
#include <utility>

namespace wb::platform {

/// What a screen is opened with, or closes with: a value of any type, or nothing. The reader checks the type.
class Payload {
public:
    Payload() = default;

    template <class T>
    requires(!std::same_as<T, Payload>) Payload(T inValue) : mValue(std::move(inValue)) {
        static_assert(!std::is_pointer_v<T>, "A payload owns its value: pass a record or a std::string");
    }

    /// Null when it holds anything else.
    template <class T>
    const T* As() const {
        return std::any_cast<T>(&mValue);
    }

    template <class T>
    T Or(T inFallback = {}) const {
        return As<T>() ? *As<T>() : std::move(inFallback);
    }

    bool IsEmpty() const { return !mValue.has_value(); }

private:
    std::any mValue;
};

}  // namespace wb::platform
