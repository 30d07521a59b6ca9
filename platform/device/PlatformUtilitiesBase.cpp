/*
 * Carries keyboard news from the native side to the interface's events and copies text to the
 * window's clipboard. A native message reaches the shared NativeKeyboard, which raises its own
 * event; the relay methods then raise the matching event of each device layer that subscribed.
 */
#include "platform/device/PlatformUtilitiesBase.h"

#include "engine/codec/Json.h"
#include "engine/ui/Window.h"
#include "platform/device/bridges/Bridge.h"

namespace wb::platform {
namespace {

/// Hears from the native text field when its keyboard comes and goes: {"show": true, "height": 800}.
class NativeKeyboard : public Bridge<NativeKeyboard> {
public:
    static constexpr char kObjectName[] = "NativeKeyboard";

    Event<bool, int> Shown;
    Event<> Prepared;

private:
    void OnCreated() override {
        Accept("OnPrepareKeyboard", &NativeKeyboard::OnPrepareKeyboard);
        Accept("OnShowKeyboard", &NativeKeyboard::OnShowKeyboard);
    }

    void OnPrepareKeyboard() { Prepared.Raise(); }

    void OnShowKeyboard(const std::string& inText) {
        // Text that does not parse is replaced by a JSON null, and both lookups below then work on
        // that null.
        const json::Value state = json::TryParse(inText).value_or(nullptr);
        Shown.Raise(state["show"].AsBool(), static_cast<int>(state["height"].AsInt()));
    }
};

}  // namespace

void PlatformUtilitiesBase::CopyToClipBoard(const std::string& inText) {
    ui::Window::Current().SetClipboard(inText);
}

void PlatformUtilitiesBase::SetUpNativeKeyboardCallbacks() {
    // Until this has run, keyboard messages are not relayed to this object's events.
    NativeKeyboard& keyboard = NativeKeyboard::SharedInstance();
    keyboard.Shown.Add(this, &PlatformUtilitiesBase::RelayShow);
    keyboard.Prepared.Add(this, &PlatformUtilitiesBase::RelayPrepare);
}

}  // namespace wb::platform
