#pragma once

#include <functional>
#include <memory>

namespace wb {

/// Runs `cleanUp` when the main loop shuts down, after every object is gone; the last one registered runs first.
void AtRunEnd(std::function<void()> cleanUp);

/// A static that lasts for one run of the app: made on first use, destroyed when the main loop shuts down.
///     static RunLocal<ConfigManager> sInstance;   return *sInstance;
template <class T>
class RunLocal {
public:
    T& operator*() {
        if (!mValue) {
            mValue = std::make_unique<T>();
            AtRunEnd([this] { mValue.reset(); });
        }
        return *mValue;
    }

    T* operator->() { return &**this; }

    /// The value if this run has made it.
    T* Peek() const { return mValue.get(); }

private:
    std::unique_ptr<T> mValue;
};

}  // namespace wb
