#pragma once

#include "platform/ui/stack/SDKUserInterface.h"
#include "platform/ui/widgets/RemotePicture.h"

namespace wb::platform {

/// A player's picture, enlarged.
class ProfileViewer : public SDKUserInterface {
public:
    ProfileViewer() : SDKUserInterface(UserinterfaceType::eProfilePhotoViewer, Presentation::ePopUp) {}

private:
    void Bind(ui::View& view) override;
    void Reset() override;
    void OnInitialize(UserinterfaceType fromUI, const Payload& inData) override;
    void OnDisplay(DisplayComplete inDisplayCompleteCallback) override;
    void OnBackButtonPressed() override { OnClickBackButton(); }
    void OnClickBackButton();

    RemotePicture mProfilePic;
    Handle<ui::Image> mImage;
    bool mIsLoadingImageCompleted = false;  // an opening had nothing to wait for; it stays set
};

}  // namespace wb::platform
