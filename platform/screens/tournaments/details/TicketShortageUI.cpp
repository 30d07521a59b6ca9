/*
 * Writes the three ticket counts the caller worked out into their parts of the panel, then shows
 * it.
 */
#include "platform/screens/tournaments/details/TicketShortageUI.h"

#include "platform/screens/tournaments/Prizes.h"

namespace wb::platform {

void TicketShortageUI::DisplayUI(double inTicketNeed, double inTicketHave, double inTicketShortage) {
    const auto show = [this](const char* name, double tickets) {
        // As a float, a whole count stays exact up to 16,777,216.
        GetView().Part(name).Label("count").SetText("<sprite=2> " + text::ToString(static_cast<float>(tickets)));
    };
    show("need", inTicketNeed);
    show("have", inTicketHave);
    show("short", inTicketShortage);
    RootWidget().Show();
}

}  // namespace wb::platform
