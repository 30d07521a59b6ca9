#include "platform/client/features/wallet/CouponRecords.h"

#include "engine/text/Text.h"

namespace wb::platform {

std::string AdvanceCouponDetail::CouponConditions() {
    if (mConditions.empty()) return {};
    mConditions = text::Replace(mConditions, "&nbsp;", " ");
    mConditions = text::Replace(mConditions, "&amp;", "&");
    mConditions = text::Replace(mConditions, "&#39", "'");
    return mConditions;
}

}  // namespace wb::platform
