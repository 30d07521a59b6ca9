#pragma once

#include <any>

#include "game/shell/InterfaceUtility.h"

namespace wb::game {

/// A service of the older online layer: one for the run, made on first use on an object named `Self::kObjectName`.
/// One that comes up in any other way takes over as the shared instance.
template <class Self>
class SharedService : public Component {
public:
    static Self& SharedInstance() { return InterfaceUtility::Service(GlobalRef, Self::kObjectName); }

    /// Empty until there is one.
    static inline Handle<Self> GlobalRef;

protected:
    void OnCreated() override { GlobalRef = static_cast<Self*>(this); }
};

/// Whether a social network answered a login with true.
inline bool IsYes(const std::any& answer) {
    const bool* flag = std::any_cast<bool>(&answer);
    return flag && *flag;
}

}  // namespace wb::game
