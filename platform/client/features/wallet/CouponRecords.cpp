#include "platform/client/features/wallet/CouponRecords.h"

#include "engine/text/Text.h"

namespace wb::platform {

std::string AdvanceCouponDetail::CouponConditions() const {
    std::string plain = text::Replace(mConditions, "&nbsp;", " ");
    plain = text::Replace(plain, "&amp;", "&");
    plain = text::Replace(plain, "&#39;", "'");
    return text::Replace(plain, "&#39", "'");  // as some merchants write it
}

}  // namespace wb::platform
