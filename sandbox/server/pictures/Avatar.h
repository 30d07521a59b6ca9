#pragma once

#include <string>

namespace wb::sandbox {

/// A portrait as SVG text. Even numbers give men and odd numbers women; the number also picks colours, hair and gear.
std::string DrawAvatar(unsigned number);

}  // namespace wb::sandbox
