#include "engine/codec/Codec.h"
#include "engine/codec/Xml.h"
#include "tests/fuzz/entries/Entries.h"

namespace wb::fuzz {
namespace {

constexpr std::string_view kKey = "0123456789abcdef0123456789abcdef";
constexpr std::string_view kVector = "fedcba9876543210";

// Small enough that a bomb ends quickly, large enough for what the servers send.
constexpr std::size_t kMostInflated = 1 << 20;

}  // namespace

// The envelopes around outside bytes: Base64, gzip, the cipher, percent escapes, XML, certificates.
void Codec(std::string_view bytes) {
    if (const auto decoded = codec::Base64Decode(bytes)) {
        if (codec::Base64Decode(codec::Base64Encode(*decoded)) != decoded) Broken("Base64 does not read back");
        (void)codec::AesCbcDecrypt(*decoded, kKey, kVector);
    }
    if (const auto inflated = codec::Gunzip(bytes, kMostInflated)) {
        if (inflated->size() > kMostInflated) Broken("gzip inflated past its bound");
        if (codec::Gunzip(codec::Gzip(*inflated), kMostInflated) != inflated) Broken("gzip does not read back");
    }
    (void)codec::AesCbcDecrypt(bytes, kKey, kVector);
    (void)codec::AesCbcDecrypt(bytes, kKey.substr(0, 16), kVector);
    (void)codec::UrlDecode(bytes);
    (void)codec::ParseXml(bytes);
    (void)codec::CertificatePublicKeyHex(bytes);
}

}  // namespace wb::fuzz
