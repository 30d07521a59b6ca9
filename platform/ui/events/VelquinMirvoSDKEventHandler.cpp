/*
 * Keeps the list of observers and passes each event on to them. The forwarding functions are
 * generated from the event list, so an event added there gets its loop here without further code.
 */
#include "platform/ui/events/VelquinMirvoSDKEventHandler.h"

#include <algorithm>

namespace wb::platform {

void VelquinMirvoSDKEventHandler::RegisterForMirvoSDKEvents(std::shared_ptr<IMirvoSDKEventObserver> inObserver) {
    // Compares pointers, not contents: two separate observers of the same class are both kept.
    if (std::ranges::count(mSDKEventObservers, inObserver) == 0) mSDKEventObservers.push_back(std::move(inObserver));
}

void VelquinMirvoSDKEventHandler::UnRegisterFromMirvoSDKEvents(const IMirvoSDKEventObserver& inObserver) {
    // Matches by address, so an observer can leave with a plain reference to itself. One that is
    // not registered changes nothing.
    std::erase_if(mSDKEventObservers, [&](const auto& each) { return each.get() == &inObserver; });
}

// By index and holding the observer, because one may register or leave while it is called.
#define WB_RENAMED_EVENT(name, observerName, parameters, arguments)   \
    void VelquinMirvoSDKEventHandler::name parameters {               \
        for (std::size_t i = 0; i < mSDKEventObservers.size(); ++i) { \
            const auto observer = mSDKEventObservers[i];              \
            observer->observerName arguments;                         \
        }                                                             \
    }
#include "platform/ui/events/SDKEvents.inl"

}  // namespace wb::platform
