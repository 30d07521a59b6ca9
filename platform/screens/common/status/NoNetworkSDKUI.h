#pragma once

#include "platform/client/core/request/ServerBasicData.h"
#include "platform/ui/stack/SDKUserInterface.h"

namespace wb::platform {

/// Stands between a failed request and the player, who retries everything that waits or leaves the platform.
class NoNetworkSDKUI : public SDKUserInterface {
public:
    NoNetworkSDKUI() : SDKUserInterface(UserinterfaceType::eNoNetworkDialog, Presentation::ePopUp) {}

private:
    void Bind(ui::View& view) override;
    void OnInitialize(UserinterfaceType fromUI, const Payload& inData) override;
    void OnResume() override { OnClickRetry(); }
    void OnBackButtonPressed() override { OnClickCancel(); }
    void OnOverlayUIClosed(UserinterfaceType fromUI, const Payload& inData) override;
    void OnClickRetry();
    void OnRetried(RequestStatus inStatus);
    void OnClickCancel();

    Handle<ui::Label> mHeader;
    Handle<ui::Label> mDescription;
    Handle<ui::Widget> mOfflineEmblem;
    Handle<ui::Widget> mUntrustedEmblem;
    Handle<ui::Widget> mLoadingPanel;
};

}  // namespace wb::platform
