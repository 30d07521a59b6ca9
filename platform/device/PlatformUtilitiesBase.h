#pragma once

#include "engine/core/Component.h"
#include "platform/device/IPlatformUtilities.h"

namespace wb::platform {

/// What works alike with and without the native plug-ins: the clipboard and the keyboard's events.
class PlatformUtilitiesBase : public Component, public IPlatformUtilities {
public:
    void CopyToClipBoard(const std::string& inText) override;
    void SetUpNativeKeyboardCallbacks() override;

private:
    void RelayShow(bool inIsShow, int inHeight) { OnNativeShowKeyboard.Raise(inIsShow, inHeight); }
    void RelayPrepare() { OnNativePrepareKeyboard.Raise(); }
};

}  // namespace wb::platform
