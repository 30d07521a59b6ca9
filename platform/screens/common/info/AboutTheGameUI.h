/*
 * Declares a pop-up whose content comes from the host, not from its payload. The details are
 * passed by reference down to the icon's loading, and no copy of them is kept here.
 */
#pragma once

#include "platform/ui/stack/SDKUserInterface.h"
#include "platform/ui/widgets/RemotePicture.h"

namespace wb::platform {

// Declared only by name, which is enough for the references below.
struct BasicGameDetails;

/// This game's name, description and icon, as the platform lists it.
class AboutTheGameUI : public SDKUserInterface {
public:
    AboutTheGameUI() : SDKUserInterface(UserinterfaceType::eAboutGameUI, Presentation::ePopUp) {}

private:
    void Bind(ui::View& view) override;
    void OnInitialize(UserinterfaceType fromUI, const Payload& inData) override;
    void OnBackButtonPressed() override;
    void GameDetailUpdate(const BasicGameDetails& inDetails);
    void DownloadGameIcon(const BasicGameDetails& inDetails);
    void OnClickClose();

    RemotePicture mIcon;
    Handle<ui::Label> mTitle, mDescription;
};

}  // namespace wb::platform
