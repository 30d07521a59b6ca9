#pragma once

#include <string>
#include <string_view>

#include "engine/core/Object.h"

namespace wb::game {

/// The common home of the game's service components.
class InterfaceUtility {
public:
    /// The object "InterfaceUtility", created when there is none. It survives scene loads.
    static Object& GetInterfaceUtilityParent();

    /// The shared instance of a service: `instance` when set, else a new `T` on an object `name` in the common home.
    /// `instance` is set before the new component's hooks run.
    ///     static Handle<AdsInterface> sInstance;   return InterfaceUtility::Service(sInstance, "AdsInterface");
    template <class T>
    static T& Service(Handle<T>& instance, std::string_view name) {
        if (instance) return *instance;
        Object& object = Object::Create(std::string(name), &GetInterfaceUtilityParent());
        object.SetActive(false);
        T& service = object.Add<T>();
        instance = &service;
        object.SetActive(true);
        return service;
    }
};

}  // namespace wb::game
