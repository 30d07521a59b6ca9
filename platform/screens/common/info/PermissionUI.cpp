/*
 * Explains a permission in one of two forms, chosen by whether the player has ruled out being
 * asked again. OnInitialize keeps the payload, because the give button later reads the same data
 * to choose between the phone's settings and its permission request.
 */
#include "platform/screens/common/info/PermissionUI.h"

#include "engine/log/Log.h"
#include "engine/ui/RichText.h"
#include "platform/client/core/config/SDKSettings.h"
#include "platform/device/IPlatformUtilities.h"
#include "platform/ui/Screen.h"

namespace wb::platform {

namespace {

// Of the description block, in reference units.
constexpr float kTapDescriptionHeight = 368;
constexpr float kStepsDescriptionHeight = 257;

}  // namespace

WB_REGISTER_COMPONENT(PermissionUI);

void PermissionUI::Bind(ui::View& view) {
    mPermDesc1Rect = view.Item("description");
    mGivePermissionDesc = view.Item("inSettings");
    mTapToAllowPermissionDesc = view.Item("tapToAllow");
    mPermissionStepsContent = view.Label("steps");
    view.Button("give").OnClick(this, &PermissionUI::OnClickGivePermission);
    view.Button("back").OnClick(this, &PermissionUI::OnClickClose);
}

void PermissionUI::OnInitialize(UserinterfaceType, const Payload& inData) {
    mPermissionData = inData.Or<PermissionData>();
    mGivePermissionDesc->SetVisible(mPermissionData.NeverAskSelected());
    mTapToAllowPermissionDesc->SetVisible(!mPermissionData.NeverAskSelected());
    // The block is lower when the steps are shown: 257 units instead of 368.
    mPermDesc1Rect->SetHeight(mPermissionData.NeverAskSelected() ? kStepsDescriptionHeight : kTapDescriptionHeight);

    std::string steps;
    int number = 0;
    // Only a player who said not to be asked again has to go through the phone's settings.
    std::vector<std::string> keys;
    // If the settings have no steps for this permission, `keys` stays empty and so does the label.
    if (mPermissionData.NeverAskSelected())
        keys = SDK().MirvoSDKSettings().GetPermissionSteps(mPermissionData.PermissionType()).value_or(keys);
    for (const std::string& key : keys) {
        // The number is raised before use, so two keys give "1." and "2.". The text is escaped so
        // that markup characters in it are not read as tags.
        steps += text::Format("\n<align=left>{0}. <indent=3.57%> {1} </indent></align>\n", ++number,
                              ui::EscapeRichText(GetLocalizedString(key)));
    }
    mPermissionStepsContent->SetText(steps);
}

void PermissionUI::OnClickGivePermission() {
    IPlatformUtilities& phone = SDK().PlatformUtilities();
    // Only the contacts permission leads to an action; for another type the button just closes the
    // screen.
    if (mPermissionData.PermissionType() == PermissionType::ePhoneContacts) {
        if (mPermissionData.NeverAskSelected()) {
            phone.OpenAppSetting();
        } else {
            // The screen closes without waiting for the answer, so the callback captures nothing
            // of it and only logs.
            phone.RequestPermissionToAccessContactDetails(
                [](PermissionStatus status) { log::Info("Permission Grant Status: {}", static_cast<int>(status)); });
        }
    }
    OnClickClose();
}

}  // namespace wb::platform
