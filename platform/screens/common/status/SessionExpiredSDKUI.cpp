#include "platform/screens/common/status/SessionExpiredSDKUI.h"

#include "platform/client/core/account/SessionClient.h"
#include "platform/ui/Screen.h"
#include "platform/ui/payloads/DialogPayloads.h"

namespace wb::platform {

WB_REGISTER_COMPONENT(SessionExpiredSDKUI);

void SessionExpiredSDKUI::Bind(ui::View& view) {
    view.Button("refresh").OnClick(this, &SessionExpiredSDKUI::OnClickRefresh);
    view.Button("cancel").OnClick(this, &SessionExpiredSDKUI::OnClickCancel);
}

// The dialog stays as it is: the host closes it once the session is valid again while it is on top.
void SessionExpiredSDKUI::OnClickRefresh() {
    PlayTap();
    SDK().Session().RefreshSession();
}

void SessionExpiredSDKUI::OnClickCancel() {
    PlayBack();
    Stack().RemoveAllUI();
    Host().SetActiveTournament(nullptr);
    Stack().OnClose(SessionExpiredResult{.mSessionRefreshed = false});
}

}  // namespace wb::platform
