#pragma once

#include "engine/ui/View.h"

namespace wb::platform {

/// The panel over a mega tournament's details that says how many gold tickets are missing.
class TicketShortageUI : public ui::Controller {
public:
    void DisplayUI(double inTicketNeed, double inTicketHave, double inTicketShortage);
    bool IsTicketShortageUIDisplayed() const { return RootWidget().IsVisible(); }
    void OnClickBackOrOKButton() { RootWidget().Hide(); }
};

}  // namespace wb::platform
