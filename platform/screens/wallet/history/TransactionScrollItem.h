#pragma once

#include <optional>

#include "engine/ui/View.h"
#include "platform/client/features/wallet/TransactionRecords.h"

namespace wb::platform {

/// One row of the history.
class TransactionScrollItem : public ui::Controller {
public:
    /// Without an entry it looks busy. The list's currency is `eNone` for the withdrawals.
    void Initialize(const TransactionBasicInfo* inEntry, VirtualCurrency inList);

private:
    void Bind(ui::View& view) override;
    void OnTapTransactionItem();

    std::optional<std::string> mTransactionId;  // of a row that opens its details
    Handle<ui::Label> mTransactionSourceText, mGameNameText, mTimeStampText, mAmountText, mPlusOrMinus;
    Handle<ui::Image> mCurrencyIcon;
    Handle<ui::Widget> mIcon, mDetailsArrow, mDetailPanel, mLoadingImage;
};

}  // namespace wb::platform
