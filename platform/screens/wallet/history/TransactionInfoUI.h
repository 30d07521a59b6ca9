/*
 * Declares the screen that fetches one transaction's details and switches between its loading,
 * record and unavailable panels.
 */
#pragma once

#include "platform/client/features/wallet/TransactionRecords.h"
#include "platform/ui/payloads/WalletPayloads.h"
#include "platform/ui/stack/SDKUserInterface.h"

namespace wb::platform {

/// One transaction in full.
class TransactionInfoUI : public SDKUserInterface {
public:
    TransactionInfoUI() : SDKUserInterface(UserinterfaceType::eTransactionInfoUI) {}

private:
    void Bind(ui::View& view) override;
    void OnInitialize(UserinterfaceType fromUI, const Payload& inData) override;
    void OnDetails(RequestStatus inStatus, const TransactionDetailsServerInfo* inReply);
    void OnClickBack();

    // Kept after opening because the reply handler writes the id label from it, not from the
    // reply.
    TransactionInfoUIFeed mUIFeed;
    Handle<ui::Widget> mRecord, mUnavailable, mLoadingPanel;
};

}  // namespace wb::platform
