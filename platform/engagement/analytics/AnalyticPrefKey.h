#pragma once

#include <string_view>

#include "engine/storage/Preferences.h"

namespace wb::platform {

/// The preferences that become custom dimensions.
struct AnalyticPrefKey {
    static constexpr std::string_view kPrefAnalyticCustDimRegistrationSource = "anlytc_reg_source";
    static constexpr std::string_view kPrefAnalyticCustDimTournamnetId = "anlytc_trnmt_id";
};

/// True only the first time in an installation that it is asked with this preference.
inline bool IsFirstTime(std::string_view inPreference) {
    if (storage::prefs::GetInt(inPreference) == 1) return false;
    storage::prefs::SetInt(inPreference, 1);
    return true;
}

}  // namespace wb::platform
