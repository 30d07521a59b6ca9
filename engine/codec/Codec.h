#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

/// Byte codecs. Bytes travel as std::string; a decoder gives nothing for bad input. Safe to call from any thread.
namespace wb::codec {

std::string Base64Encode(std::string_view bytes);
/// Standard alphabet with padding; white space is skipped.
std::optional<std::string> Base64Decode(std::string_view text);

/// Lower case.
std::string HexEncode(std::string_view bytes);

/// Percent-encodes all but letters, digits and "-._~".
std::string UrlEncode(std::string_view text);
/// Also reads '+' as a blank; a broken escape stays as it is.
std::string UrlDecode(std::string_view text);

inline constexpr std::size_t kMaxInflatedBytes = 64 << 20;

std::string Gzip(std::string_view bytes);
std::optional<std::string> Gunzip(std::string_view bytes, std::size_t maxBytes = kMaxInflatedBytes);

/// AES in CBC mode with PKCS7 padding. The key has 16, 24 or 32 bytes and the vector 16.
std::optional<std::string> AesCbcEncrypt(std::string_view bytes, std::string_view key, std::string_view iv);
std::optional<std::string> AesCbcDecrypt(std::string_view bytes, std::string_view key, std::string_view iv);

/// Digests as lower-case hexadecimal digits.
std::string Md5Hex(std::string_view bytes);
std::string Sha256Hex(std::string_view bytes);

/// From the system's secure generator; for keys and ids, not for play.
std::string RandomBytes(std::size_t count);

/// The public key of a DER certificate as upper-case hexadecimal digits (540 of them for RSA-2048).
std::optional<std::string> CertificatePublicKeyHex(std::string_view certificate);

}  // namespace wb::codec
