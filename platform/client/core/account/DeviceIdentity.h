#pragma once

#include <string>

#include "engine/native/Device.h"

namespace wb::platform {

/// The "uid" by which the servers know this device: the advertising id where the player allows tracking.
inline std::string DeviceUID() {
    native::DeviceInfo device = native::Device();
    return device.adTrackingEnabled && !device.advertisingId.empty() ? device.advertisingId : device.uniqueId;
}

}  // namespace wb::platform
