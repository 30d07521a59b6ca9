#pragma once

#include <string>
#include <string_view>

#include "platform/client/core/account/KYCRecords.h"

namespace wb::platform {

/// What the form asks of one kind of identity document.
struct DocumentRules {
    int mLength = 0;  // of the number; 0 for no rule
    bool mDigitsOnly = false;
    std::string_view mPhotoHintKey;
    std::string_view mErrorKey;

    /// The characters of a typed text that the number can have.
    std::string Filter(std::string_view inText) const;
};

DocumentRules RulesOf(KYCDocument inKind);
bool IsValidDocumentNumber(KYCDocument inKind, std::string_view inNumber);

}  // namespace wb::platform
