#include "platform/screens/common/status/NoNetworkSDKUI.h"

#include "engine/log/Log.h"
#include "platform/client/core/request/Transport.h"
#include "platform/client/features/engagement/OrvistanEvents.h"
#include "platform/ui/Screen.h"

namespace wb::platform {

WB_REGISTER_COMPONENT(NoNetworkSDKUI);

void NoNetworkSDKUI::Bind(ui::View& view) {
    mHeader = view.Label("header");
    mDescription = view.Label("description");
    mUntrustedEmblem = view.Item("untrusted");
    mOfflineEmblem = view.Item("offline");
    view.Button("retry").OnClick(this, &NoNetworkSDKUI::OnClickRetry);
    view.Button("cancel").OnClick(this, &NoNetworkSDKUI::OnClickCancel);
    mLoadingPanel = view.Item("loading");
}

void NoNetworkSDKUI::OnInitialize(UserinterfaceType, const Payload&) {
    const Transport& network = SDK().Network();
    log::Info("No Network Error: Code: {} Desc: {}", network.HttpErrorCode(), network.HttpErrorMessage());
    // A server that holds another key is no trouble with the connection, and saying so would send the player astray.
    const bool isUntrusted = network.RefusedTheServer();
    mUntrustedEmblem->SetVisible(isUntrusted);
    mOfflineEmblem->SetVisible(!isUntrusted);
    mHeader->SetText(GetLocalizedString(isUntrusted ? "untrusted_server_header" : "no_netwrk_header"));
    const std::string specific = fmt::format("network_error_{}", network.HttpErrorCode());
    mDescription->SetText(GetLocalizedString(isUntrusted                    ? "untrusted_server_desc"
                                             : HasLocalizedString(specific) ? specific
                                                                            : "no_netwrk_desc"));
    mLoadingPanel->Hide();
    if (network.FailedAPINo() == 0) return;
    Events().OnAPIRequestFailed(SDK().AccountId(), network.FailedAPINo(), network.HttpErrorCode(),
                                network.HttpErrorMessage());
}

/// A reply can open its screen over this dialog, and the retry then happens in a second one above that.
void NoNetworkSDKUI::OnOverlayUIClosed(UserinterfaceType, const Payload&) {
    if (SDK().Queue().Count(RequestStatus::eFailed) == 0) CloseWith();
}

// A retry while one is on its way retries again: each answer closes the dialog or leaves it to be retried.
void NoNetworkSDKUI::OnClickRetry() {
    PlayTap();
    mLoadingPanel->Show();
    Host().OnClickNoNetworkRetry(WhileShown(&NoNetworkSDKUI::OnRetried));
}

void NoNetworkSDKUI::OnRetried(RequestStatus inStatus) {
    mLoadingPanel->Hide();
    if (inStatus == RequestStatus::eFailed) return;
    Host().OrvistanEvents().SendNetworkErrorWarningCount();
    CloseWith();
}

void NoNetworkSDKUI::OnClickCancel() {
    PlayBack();
    Host().OnNetworkConnectionCancelled();
    Stack().LeavePlatform();
}

}  // namespace wb::platform
