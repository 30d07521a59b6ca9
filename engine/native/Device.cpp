#include "engine/native/Device.h"

#include <sys/sysinfo.h>
#include <sys/utsname.h>

#include "engine/codec/Codec.h"
#include "engine/log/Log.h"
#include "engine/native/Bridge.h"
#include "engine/storage/Storage.h"

namespace wb::native {
namespace {

std::string UniqueId() {
    constexpr std::string_view kFileName = "device-id";
    constexpr std::size_t kDigits = 32;
    // An id that cannot be kept must at least stay the same from call to call.
    const std::string unknown(kDigits, '0');
    if (storage::DataPath().empty()) return unknown;
    if (storage::Exists(kFileName)) {
        const auto stored = storage::Read(kFileName);
        if (stored && stored->size() == kDigits) return *stored;
        if (!stored || !storage::KeepAside(kFileName)) return unknown;
    }
    const std::string id = codec::HexEncode(codec::RandomBytes(kDigits / 2));
    return storage::Write(kFileName, id) ? id : unknown;
}

}  // namespace

DeviceInfo Device() {
    DeviceInfo device;
    device.uniqueId = UniqueId();
    if (utsname system{}; uname(&system) == 0) {
        device.model = fmt::format("Desktop {}", system.machine);
        device.name = device.model;
        device.operatingSystem = fmt::format("{} {}", system.sysname, system.release);
    }
    if (struct sysinfo memory{}; sysinfo(&memory) == 0) {
        device.memoryMegabytes = static_cast<int>(memory.totalram * memory.mem_unit >> 20);
    }
    if (const Host* host = Host::Current()) host->Describe(device);
    return device;
}

std::string_view Name(Reachability reachability) {
    switch (reachability) {
        case Reachability::ViaCarrierData: return "ViaCarrierData";
        case Reachability::ViaLocalNetwork: return "ViaLocalNetwork";
        case Reachability::NotReachable: break;
    }
    return "NotReachable";
}

void OpenUrl(std::string_view url) {
    if (Host* host = Host::Current()) return host->OpenUrl(url);
    log::Warning("There is no native side to open an address");
}

}  // namespace wb::native
