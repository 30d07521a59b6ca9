#include "engine/native/Device.h"

#include <sys/sysinfo.h>
#include <sys/utsname.h>

#include "engine/codec/Codec.h"
#include "engine/log/Log.h"
#include "engine/native/Bridge.h"
#include "engine/storage/Storage.h"

namespace wb::native {
namespace {

constexpr std::size_t kDigits = 32;

bool IsId(std::string_view text) {
    return text.size() == kDigits && text.find_first_not_of("0123456789abcdef") == std::string_view::npos;
}

// The id picks the key of every enciphered file of the platform, so one damaged file must not change it. A second
// copy carries a check of itself: it settles which of the two is right when they differ, and replaces a lost id.
constexpr std::string_view kFileName = "device-id";
constexpr std::string_view kCopyName = "device-id.copy";

std::string CopyText(std::string_view id) {
    return fmt::format("{} {}", id, codec::Sha256Hex(id));
}

/// The id in the copy, when the copy is whole. One that cannot be read is kept aside too, or it would stand in the way
/// of a new copy for ever.
std::optional<std::string> CheckedCopy() {
    if (!storage::Exists(kCopyName)) return std::nullopt;
    if (const auto copy = storage::Read(kCopyName)) {
        const std::string id = copy->substr(0, kDigits);
        if (IsId(id) && *copy == CopyText(id)) return id;
    }
    storage::KeepAside(kCopyName);
    return std::nullopt;
}

std::string UniqueId() {
    // An id that cannot be kept must at least stay the same from call to call.
    const std::string unknown(kDigits, '0');
    if (storage::DataPath().empty()) return unknown;
    const bool isStored = storage::Exists(kFileName);
    const auto stored = isStored ? storage::Read(kFileName) : std::nullopt;
    const auto copy = CheckedCopy();
    if (stored && IsId(*stored) && (!copy || *copy == *stored)) {
        if (!copy) storage::Write(kCopyName, CopyText(*stored));
        return *stored;
    }
    if (isStored && !storage::KeepAside(kFileName)) return copy.value_or(unknown);
    if (copy) {
        storage::Write(kFileName, *copy);
        return *copy;
    }
    const std::string id = codec::HexEncode(codec::RandomBytes(kDigits / 2));
    if (!storage::Write(kCopyName, CopyText(id))) return unknown;
    storage::Write(kFileName, id);
    return id;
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
