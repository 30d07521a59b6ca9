#pragma once

#include "platform/ui/stack/SDKUserInterface.h"

namespace wb::platform {

/// Tells a player who has never claimed a coupon that one is waiting.
class FirstCouponCollectionUI : public SDKUserInterface {
public:
    FirstCouponCollectionUI() : SDKUserInterface(UserinterfaceType::eFirstCouponCollection, Presentation::ePopUp) {}

private:
    void Bind(ui::View& view) override;
    void OnInitialize(UserinterfaceType, const Payload&) override {}
    void OnClickGoToHomePanel();
};

}  // namespace wb::platform
