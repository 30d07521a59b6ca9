#pragma once

#include "platform/ui/payloads/TournamentPayloads.h"
#include "platform/ui/stack/SDKUserInterface.h"

namespace wb::platform {

class EntryPanel;

/// Shows a tournament's fee against the wallet and, once confirmed, registers the player.
/// Opened by the details screen with a `ConfirmationData`; closes with a `ConfirmationResultData`.
class EntryConfirmationUI : public SDKUserInterface {
public:
    EntryConfirmationUI() : SDKUserInterface(UserinterfaceType::eEntryConfirmationUI, Presentation::ePopUp) {}

private:
    void Bind(ui::View& view) override;
    void OnInitialize(UserinterfaceType fromUI, const Payload& inData) override;
    void OnOverlayUIClosed(UserinterfaceType fromUI, const Payload& inData) override;
    void OnBackButtonPressed() override;

    void ShowPanel();
    void OnClickOK();
    void OnAnswer(RequestStatus inStatus, const ServerBasicData* inReply);

    ConfirmationData mData;
    bool mCanEnter = false;
    Handle<EntryPanel> mPanel;
};

}  // namespace wb::platform
