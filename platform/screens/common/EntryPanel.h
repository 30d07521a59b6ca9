#pragma once

#include <string>

#include "engine/ui/View.h"
#include "platform/client/core/account/WalletBalanceInfo.h"

namespace wb::platform {

struct EntryFee {
    VirtualCurrency mCurrency{};
    double mAmount = 0;
    double mBonusCashLimit = 0;  // the most bonus cash that may pay it

    bool IsFree() const { return mAmount == 0 || mCurrency == VirtualCurrency::eNone; }
    bool IsCash() const { return !IsFree() && mCurrency == VirtualCurrency::eCash; }
};

/// How a wallet pays a fee: bonus cash first, up to the fee's limit.
struct EntryPayment {
    EntryPayment(const EntryFee& inFee, const WalletBalanceInfo& inWallet);

    double mBalance = 0;  // with all of the bonus, whether or not it may pay
    double mFromBonus = 0;
    double mFromDeposits = 0;  // and winnings
    double mPayable = 0;
    double mMissing = 0;

    bool IsShort() const { return mMissing > 0; }
};

/// The body of both entry confirmations, a tournament's and a challenge's: what the entry costs, how the wallet pays
/// it, and the one button that fits. It opens the add-cash and tasks screens by itself; call `Show` again after them.
///     Popup { VBox { objectName: "entry" } }          mPanel = view.Item("entry").Add<EntryPanel>();
class EntryPanel : public ui::Controller {
public:
    /// "1,234.5" or "1234.5".
    enum class Figures { eGrouped, ePlain };

    explicit EntryPanel(Figures inFigures = Figures::eGrouped) : mFigures(inFigures) {}

    /// Against the wallet as it is now.
    void Show(const EntryFee& inFee);
    void Hide() { RootWidget().Hide(); }

    /// Rich text under the header, with the sprites cash, coupon, ticket and token; empty for none.
    void SetPrizeLine(const std::string& inText);

    /// While it is on, the panel takes no taps.
    void EnableLoading(bool inEnable);
    bool IsLoading() const { return mLoadingPanel->IsVisible(); }

    /// The pay or free button, and the cancel button. The subscriber plays the sound.
    Event<> Confirmed;
    Event<> Cancelled;

private:
    void Bind(ui::View& view) override;
    void ShowButton(const EntryFee& inFee, const EntryPayment& inPayment);
    void ShowLine(const char* inName, bool inShown, std::string_view inCaptionKey, const std::string& inValue);
    enum class Form { eGrouped, ePlain, eGeneral };
    /// The panel's own form; what a cash panel without bonus pays, which a challenge writes unrounded.
    Form UsualForm() const { return mFigures == Figures::eGrouped ? Form::eGrouped : Form::ePlain; }
    Form PayingForm(const EntryFee& inFee) const;
    static std::string Figure(double inValue, Form inForm);
    void OnClickAddMoreCash();
    void OnClickEarnMoreTokens();

    Figures mFigures;
    VirtualCurrency mCurrency{};
    double mExtraAmount = -1;  // the cash that is missing
    Handle<ui::Widget> mLoadingPanel;
};

/// Claims the reward for the player's referral or special code, unless the settings credited it at sign-up.
void ClaimReferralOnEntry(const std::string& inCategory, const std::string& inContestId, bool inIsChallenge);

}  // namespace wb::platform
