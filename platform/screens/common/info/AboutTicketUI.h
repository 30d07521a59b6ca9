/*
 * A pop-up that ignores its payload; its ok button goes through the back button's handler, so both
 * ways out behave alike.
 */
#pragma once

#include "platform/ui/stack/SDKUserInterface.h"

namespace wb::platform {

/// Explains gold tickets.
class AboutTicketUI : public SDKUserInterface {
public:
    AboutTicketUI() : SDKUserInterface(UserinterfaceType::eAboutTickets, Presentation::ePopUp) {}

private:
    void Bind(ui::View& view) override;
    void OnInitialize(UserinterfaceType, const Payload&) override {}
    void OnClose() { OnBackButtonPressed(); }
};

}  // namespace wb::platform
