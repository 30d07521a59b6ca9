#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/RunLocal.h"

namespace wb::render {

/// A component that is on the list of its kind `T` for as long as it runs; the lists are what gets drawn.
template <class T>
class Listed : public Component {
public:
    /// Oldest first.
    static const std::vector<T*>& AllRunning() { return *sRunning; }

    /// The one that was enabled last, or null.
    static T* Current() { return AllRunning().empty() ? nullptr : AllRunning().back(); }

protected:
    void OnEnabled() override { sRunning->push_back(static_cast<T*>(this)); }
    void OnDisabled() override { std::erase(*sRunning, static_cast<T*>(this)); }

private:
    static inline RunLocal<std::vector<T*>> sRunning;
};

}  // namespace wb::render
