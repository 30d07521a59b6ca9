#pragma once

#include <string>

#include "platform/client/features/wallet/CouponRecords.h"
#include "tests/support/platform/PhoneTest.h"

namespace wb::test {

/// A test of the wallet's screens, for a player whose id is `player`.
class WalletTest : public PhoneTest {
protected:
    /// Lays keys over the settings on both sides.
    void ChangeSettings(std::string_view changes);
    /// Sets columns of the player's account, as in "kyc_status = 2", and lets the client know.
    void ChangeAccount(std::string_view assignments);
    /// A prize of that many coupons, still to be claimed.
    platform::CouponRewardDetails WinCoupons(int count);

    /// Opens the add-cash screen, and answers the phone's question about reading SMS.
    void ShowAddCash(const platform::Payload& data = 0);
    void TapAndRest(std::string_view path);
    /// Two clicks within one frame, before anything can cover the button.
    void DoubleClick(std::string_view path);

    sandbox::Wallet Ledger() const { return server.WalletOf(player); }

    std::string player;
};

}  // namespace wb::test
