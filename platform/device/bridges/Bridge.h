#pragma once

#include <functional>
#include <utility>

#include "engine/core/Object.h"

namespace wb::platform {

/// A component to which a native plug-in sends its answers. It is made on first use, on an object named
/// `Self::kObjectName` that lasts for the run.
template <class Self>
class Bridge : public Component {
public:
    static Self& SharedInstance() {
        static Handle<Self> sInstance;
        if (!sInstance) FindOrCreate(sInstance, Self::kObjectName).Owner().KeepAcrossScenes();
        return *sInstance;
    }

protected:
    /// Clears a pending callback before calling it, so that a request made inside it stays pending.
    template <class... Parameters, class... Arguments>
    static void Complete(std::function<void(Parameters...)>& ioPending, Arguments&&... inArguments) {
        if (const auto callback = std::exchange(ioPending, nullptr)) callback(std::forward<Arguments>(inArguments)...);
    }
};

/// The plug-in that asks for permissions, picks pictures and reads the contacts.
inline constexpr char kPickerActivity[] = "com.androidutility.image_picker.AndroidImagePickerActivity";

}  // namespace wb::platform
