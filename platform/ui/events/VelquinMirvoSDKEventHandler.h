#pragma once

#include <memory>
#include <vector>

#include "platform/ui/events/SDKEvents.h"

namespace wb::platform {

class IVelquinMirvoSDKEventRegistration {
public:
    virtual ~IVelquinMirvoSDKEventRegistration() = default;

    /// An observer is held once, however often it registers.
    virtual void RegisterForMirvoSDKEvents(std::shared_ptr<IMirvoSDKEventObserver> inObserver) = 0;
    virtual void UnRegisterFromMirvoSDKEvents(const IMirvoSDKEventObserver& inObserver) = 0;
};

/// The UI event bus: hands every event, unchanged, to each observer in the order of their registration.
class VelquinMirvoSDKEventHandler : public IVelquinMirvoSDKEventHandler, public IVelquinMirvoSDKEventRegistration {
public:
    void RegisterForMirvoSDKEvents(std::shared_ptr<IMirvoSDKEventObserver> inObserver) override;
    void UnRegisterFromMirvoSDKEvents(const IMirvoSDKEventObserver& inObserver) override;

#define WB_RENAMED_EVENT(name, observerName, parameters, arguments) void name parameters override;
#include "platform/ui/events/SDKEvents.inl"

private:
    std::vector<std::shared_ptr<IMirvoSDKEventObserver>> mSDKEventObservers;
};

}  // namespace wb::platform
