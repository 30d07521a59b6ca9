#pragma once

#include <string>
#include <string_view>

namespace wb::game::StringHelpers {

/// "leftUpperArm" becomes "Left Upper Arm".
std::string CamelCaseToWords(std::string_view camelCase);

/// Minutes within the hour, and seconds: "2:05.50".
std::string FloatToTimeString(float time);
std::string MetersToFeetInches(float meters);

/// Every line ends in a line break, and a wrapped one in a blank before that.
std::string Wrap(std::string_view inString, int atColumn);

}  // namespace wb::game::StringHelpers
