/*
 * Shows the name of an official account, passed through ShownName.
 */
#include "platform/screens/common/info/OfficialUI.h"

#include "platform/ui/Screen.h"
#include "platform/ui/payloads/DialogPayloads.h"

namespace wb::platform {

WB_REGISTER_COMPONENT(OfficialUI);

void OfficialUI::Bind(ui::View& view) {
    mName = view.Label("name");
    view.Button("ok").OnClick(this, &OfficialUI::OnClickOK);
}

void OfficialUI::OnInitialize(UserinterfaceType, const Payload& inData) {
    // A payload of another type leaves the label as it was; the screen still opens.
    if (const auto* official = inData.As<OfficialUIData>()) mName->SetText(ShownName(official->Name()));
}

}  // namespace wb::platform
