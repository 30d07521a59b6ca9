#pragma once

#include "engine/core/Object.h"

namespace wb::platform {

/// A manager of the engagement client: one for the run, made and set up on first use. `T::kName` names its object.
template <class T>
class OVAutoSingletonManager : public Component {
public:
    static T& Instance() {
        if (!_instance) InitInstance();
        return *_instance;
    }

protected:
    virtual void InitManager() {}

    /// A manager that a scene brings along is not set up; the shared one becomes the first active one found.
    void OnCreated() override {
        if (T* first = Object::FindComponent<T>()) _instance = first;
    }

private:
    static void InitInstance() {
        OVAutoSingletonManager& manager = FindOrCreate(_instance, T::kName);
        manager.Owner().KeepAcrossScenes();
        manager.InitManager();
    }

    static inline Handle<T> _instance;
};

}  // namespace wb::platform
