#pragma once

#include <string>
#include <string_view>

namespace wb::native {

enum class Reachability { NotReachable, ViaCarrierData, ViaLocalNetwork };

struct DeviceInfo {
    /// 32 hexadecimal digits, made at first use and kept in the data folder, so that the files enciphered with it
    /// stay readable when the folder moves to another computer.
    std::string uniqueId;
    std::string model;
    std::string name;
    std::string operatingSystem;
    std::string platform = "Android";  ///< The servers know phones only.
    std::string language = "English";
    std::string advertisingId;
    bool adTrackingEnabled = false;
    int memoryMegabytes = 0;
    Reachability reachability = Reachability::ViaLocalNetwork;
};

DeviceInfo Device();
std::string_view Name(Reachability reachability);

/// Hands a web, store or mail address to the native side.
void OpenUrl(std::string_view url);

}  // namespace wb::native
