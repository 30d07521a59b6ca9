#pragma once

#include "engine/tween/Tween.h"
#include "platform/ui/payloads/ProfilePayloads.h"
#include "platform/ui/stack/SDKUserInterface.h"

namespace wb::platform {

/// Asks before an unfriending, a block or an unblock. The opener sends the request.
class RemoveFriendUI : public SDKUserInterface {
public:
    RemoveFriendUI() : SDKUserInterface(UserinterfaceType::eRemoveFriend, Presentation::ePopUp) {}

private:
    void Bind(ui::View& view) override;
    void OnInitialize(UserinterfaceType fromUI, const Payload& inData) override;
    void OnDisplay(DisplayComplete inDisplayCompleteCallback) override;
    Routine Enter(DisplayComplete inDisplayCompleteCallback);
    void OnBackButtonPressed() override { CloseDialogue(); }
    void OnClickUnFriendButton();
    void CloseDialogue();

    RemoveFriendUIData mData;
    tween::Tween mEntry;
    Vec2 mPlace;  // the panel's, as the entry found it
};

}  // namespace wb::platform
