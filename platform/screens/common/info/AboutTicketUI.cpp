/*
 * Wires the ok button to OnClose; the code sets no text and keeps no state.
 */
#include "platform/screens/common/info/AboutTicketUI.h"

#include "platform/ui/Screen.h"

namespace wb::platform {

WB_REGISTER_COMPONENT(AboutTicketUI);

void AboutTicketUI::Bind(ui::View& view) {
    view.Button("ok").OnClick(this, &AboutTicketUI::OnClose);
}

}  // namespace wb::platform
