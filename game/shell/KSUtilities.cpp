/*
 * Logs plain messages and opens links by their scheme.
 */
#include "game/shell/KSUtilities.h"

#include "engine/log/Log.h"
#include "engine/native/Device.h"

namespace wb::game {

void KSUtilities::Log(std::string_view inMessage) {
    log::Info("{}", inMessage);
}

void KSUtilities::OpenWebOrStoreLink(std::string_view inLink) {
    for (const char* scheme : {"https://", "http://", "market://"}) {
        if (inLink.starts_with(scheme)) return native::OpenUrl(inLink);
    }
    log::Warning("A link that is neither a web nor a store address was not opened");
}

}  // namespace wb::game
