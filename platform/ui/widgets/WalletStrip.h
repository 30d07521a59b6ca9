#pragma once

#include <functional>
#include <string>

#include "engine/ui/View.h"
#include "platform/ui/host/Texts.h"

namespace wb::platform {

struct WalletBalanceInfo;

/// The cash and token balances for a page's header. It follows the wallet for as long as it is shown.
///     actions: HBox { objectName: "wallet" }          view.Item("wallet").Add<WalletStrip>();
class WalletStrip : public ui::Controller {
public:
    using Format = std::function<std::string(double)>;

    explicit WalletStrip(Format inFormat = FormatBalance) : mFormat(std::move(inFormat)) {}

private:
    void Bind(ui::View& view) override;
    void OnEnabled() override;
    void OnDisabled() override;
    void BalanceUpdate(const WalletBalanceInfo& inWallet);

    Format mFormat;
    Handle<ui::Label> mCashCount, mTokenCount;
};

}  // namespace wb::platform
