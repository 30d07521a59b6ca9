#include "platform/screens/common/status/SessionExpiredSDKUI.h"

#include "platform/client/core/account/SessionClient.h"
#include "platform/client/core/request/RequestQueue.h"
#include "platform/ui/Screen.h"
#include "platform/ui/payloads/DialogPayloads.h"

namespace wb::platform {

WB_REGISTER_COMPONENT(SessionExpiredSDKUI);

void SessionExpiredSDKUI::Bind(ui::View& view) {
    view.Button("refresh").OnClick(this, &SessionExpiredSDKUI::OnClickRefresh);
    view.Button("cancel").OnClick(this, &SessionExpiredSDKUI::OnClickCancel);
}

void SessionExpiredSDKUI::OnInitialize(UserinterfaceType, const Payload&) {
    Follow(SDK().Queue().OnSesionStatusUpdate, &SessionExpiredSDKUI::OnSessionStatus);
}

// The host closes this dialog when the session is valid again only while nothing lies above it, as the no-network
// dialog does while a refresh is retried; then it closes as soon as it is uncovered.
void SessionExpiredSDKUI::OnSessionStatus(bool isExpired) {
    if (!isExpired) CloseWith(SessionExpiredResult{.mSessionRefreshed = true});
}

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
