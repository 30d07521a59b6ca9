#pragma once

#include "platform/ui/payloads/DialogPayloads.h"
#include "platform/ui/stack/SDKUserInterface.h"

namespace wb::platform {

/// Says why the contacts are wanted, then asks for them or, when the phone will not ask again, leads to its settings.
class PermissionUI : public SDKUserInterface {
public:
    PermissionUI() : SDKUserInterface(UserinterfaceType::ePermissionUI) {}

private:
    void Bind(ui::View& view) override;
    void OnInitialize(UserinterfaceType fromUI, const Payload& inData) override;
    void OnDisplay(DisplayComplete) override {}
    void OnClickGivePermission();
    void OnClickClose() { OnBackButtonPressed(); }

    PermissionData mPermissionData;
    Handle<ui::Widget> mPermDesc1Rect, mGivePermissionDesc, mTapToAllowPermissionDesc;
    Handle<ui::Label> mPermissionStepsContent;
};

}  // namespace wb::platform
