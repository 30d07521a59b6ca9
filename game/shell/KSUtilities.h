#pragma once

#include <string_view>

namespace wb::game {

struct KSUtilities {
    static void Log(std::string_view inMessage);

    /// For a link that came from a server: any other kind of address is refused with a warning.
    static void OpenWebOrStoreLink(std::string_view inLink);
};

}  // namespace wb::game
