#pragma once

#include <optional>
#include <string_view>

#include "platform/ui/payloads/ChallengePayloads.h"
#include "platform/ui/stack/SDKUserInterface.h"

namespace wb::platform {

class EntryPanel;
struct ChallengesPendingServerResponse;

/// Shows a challenge's fee against the wallet, and hands the challenge on when the player agrees. It pays nothing:
/// the server takes the fee when the match is made.
class EntryConfirmationChallengeUI : public SDKUserInterface {
public:
    EntryConfirmationChallengeUI()
        : SDKUserInterface(UserinterfaceType::eEntryConfirmationChallengeUI, Presentation::ePopUp) {}

private:
    void Bind(ui::View& view) override;
    void OnInitialize(UserinterfaceType fromUI, const Payload& inData) override;
    void OnOverlayUIClosed(UserinterfaceType fromUI, const Payload& inData) override;

    /// Asks whether the player may take another challenge of this template, and then shows the fee or an alert.
    void CheckPendingChallenges();
    void OnPendingChallenges(RequestStatus inStatus, const ChallengesPendingServerResponse* inReply);
    void EnableLoadingMain(bool inEnable);
    void ShowAlertPanel(std::string_view inHeaderKey, std::string_view inDescriptionKey);
    void ShowFee();

    void OnClickOK();
    void OnClickClose() { OnBackButtonPressed(); }
    void HandOn(const EntryChallengeUIData& inEntry);

    std::optional<EntryChallengeUIData> mData;
    UserinterfaceType mFromUI{};
    Handle<EntryPanel> mPanel;
    Handle<ui::Widget> mLoadingPanelMain, mAlertPanel, mCloseButton;
};

}  // namespace wb::platform
