#pragma once

#include "platform/client/core/account/KYCRecords.h"
#include "platform/ui/stack/SDKUserInterface.h"

namespace wb::platform {

/// Lets the player choose how to prove who they are: by video or by a document.
class KYCSelectionUI : public SDKUserInterface {
public:
    KYCSelectionUI() : SDKUserInterface(UserinterfaceType::eKYCSelectionUI) {}

private:
    void Bind(ui::View& view) override;
    void OnInitialize(UserinterfaceType fromUI, const Payload& inData) override;
    void OnDisplay(DisplayComplete) override {}  // the screens below are left as they are
    void OnOverlayUIClosed(UserinterfaceType fromUI, const Payload& inData) override;
    void Select(KYCSubmissionTypes inRoute);
    void OnClickProceed();

    KYCSubmissionTypes mKYCSubmissionTypeSelected{};
    Handle<ui::Button> mVideoRow, mManualRow;
    Handle<ui::Widget> mLoadingPanel;
};

}  // namespace wb::platform
