#include "app/launcher/NativeSide.h"

#include "engine/storage/Settings.h"
#include "engine/text/Text.h"
#include "engine/ui/Window.h"
#include "sandbox/phone/Phone.h"

namespace wb::app {
namespace {

class Desktop : public Component, public native::Host {
    bool HasClass(std::string_view) const override { return false; }
    std::optional<json::Value> Call(std::string_view, std::string_view, const json::Array&) override { return {}; }
    void OpenUrl(std::string_view url) override { ui::Window::Current().OpenLink(url); }
};

bool IsPlatformServer(const std::string& sandboxAddress) {
    // The closing slash makes the match end at the port: a sandbox on port 80 does not match a
    // server on port 8080.
    const std::string overTls = text::Replace(sandboxAddress, "http://", "https://") + '/';
    return !sandboxAddress.empty() && storage::settings::Text("platform.serverAddress").starts_with(overTls);
}

}  // namespace

void StartNativeSide() {
    const std::string sandboxAddress = storage::settings::Text("sandbox.address");
    if (IsPlatformServer(sandboxAddress)) {
        sandbox::Phone::Create(sandboxAddress);
    } else {
        // Kept, because later scenes need the host too.
        Object::Create("Desktop").Add<Desktop>().Owner().KeepAcrossScenes();
    }
}

}  // namespace wb::app
