#pragma once

#include "engine/core/Object.h"

namespace wb::game {

/// Finds the scene's lens flare.
class LenseFlare {
public:
    /// Null in a scene without one.
    static Object* GetLenseFlare() {
        if (!m_lenseflareRef) m_lenseflareRef = Object::FindByName("LenseFlare");
        return m_lenseflareRef;
    }

    static void Remove() { m_lenseflareRef = nullptr; }

private:
    static inline Handle<Object> m_lenseflareRef;
};

}  // namespace wb::game
