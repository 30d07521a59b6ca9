#pragma once

#include <string>
#include <string_view>

/// Strings as the C libraries want them.
namespace wb::codec {

inline const unsigned char* Bytes(std::string_view text) {
    return reinterpret_cast<const unsigned char*>(text.data());
}
inline unsigned char* WritableBytes(std::string& text) {
    return reinterpret_cast<unsigned char*>(text.data());
}

}  // namespace wb::codec
