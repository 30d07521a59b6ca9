#pragma once

#include "platform/screens/common/SlidingPopup.h"

namespace wb::platform {

struct QuestsDetailServerInfo;

/// Advertises the platform's own app in the opener's words, with the bonus for a first sign-in there.
class PromoUI : public SlidingPopup {
public:
    PromoUI() : SlidingPopup(UserinterfaceType::ePromoUI) {}

private:
    void Bind(ui::View& view) override;
    void OnInitialize(UserinterfaceType fromUI, const Payload& inData) override;
    void OnDisplay(DisplayComplete inDisplayCompleteCallback) override;
    void OnHide() override;
    void OnBackButtonPressed() override { OnClickClose(); }
    void OnQuestDetailsUpdate(const QuestsDetailServerInfo& inDetails);
    void OnClickDownload();
    void OnClickClose();

    UserinterfaceType mFromUI{};
};

}  // namespace wb::platform
