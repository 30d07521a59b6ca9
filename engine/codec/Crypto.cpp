#include <climits>
#include <memory>
#include <stdexcept>

#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/rand.h>
#include <openssl/x509.h>

#include "engine/codec/Codec.h"
#include "engine/codec/detail/Bytes.h"
#include "engine/text/Text.h"

namespace wb::codec {
namespace {

constexpr std::size_t kBlockBytes = 16;

enum Direction { kDecrypt = 0, kEncrypt = 1 };

/// OpenSSL queues its errors per thread, and TLS connections would take a stale one for their own.
std::nullopt_t Failure() {
    ERR_clear_error();
    return std::nullopt;
}

const EVP_CIPHER* CipherFor(std::string_view key) {
    switch (key.size()) {
        case 16: return EVP_aes_128_cbc();
        case 24: return EVP_aes_192_cbc();
        case 32: return EVP_aes_256_cbc();
        default: return nullptr;
    }
}

std::optional<std::string> AesCbc(Direction direction, std::string_view input, std::string_view key,
                                  std::string_view iv) {
    const EVP_CIPHER* cipher = CipherFor(key);
    if (!cipher || iv.size() != kBlockBytes || input.size() > INT_MAX - kBlockBytes) return std::nullopt;

    const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(EVP_CIPHER_CTX_new(),
                                                                                  EVP_CIPHER_CTX_free);
    std::string output(input.size() + kBlockBytes, '\0');
    int body = 0;
    int tail = 0;
    if (!context || !EVP_CipherInit_ex(context.get(), cipher, nullptr, Bytes(key), Bytes(iv), direction) ||
        !EVP_CipherUpdate(context.get(), WritableBytes(output), &body, Bytes(input), static_cast<int>(input.size())) ||
        !EVP_CipherFinal_ex(context.get(), WritableBytes(output) + body, &tail)) {
        return Failure();
    }
    output.resize(body + tail);
    return output;
}

std::string DigestHex(const EVP_MD* algorithm, std::string_view bytes) {
    std::string digest(EVP_MD_get_size(algorithm), '\0');
    if (!EVP_Digest(bytes.data(), bytes.size(), WritableBytes(digest), nullptr, algorithm, nullptr)) {
        throw std::runtime_error("The system's OpenSSL refuses a digest");
    }
    return HexEncode(digest);
}

}  // namespace

std::optional<std::string> AesCbcEncrypt(std::string_view bytes, std::string_view key, std::string_view iv) {
    return AesCbc(kEncrypt, bytes, key, iv);
}

std::optional<std::string> AesCbcDecrypt(std::string_view bytes, std::string_view key, std::string_view iv) {
    return AesCbc(kDecrypt, bytes, key, iv);
}

std::string Md5Hex(std::string_view bytes) {
    return DigestHex(EVP_md5(), bytes);
}
std::string Sha256Hex(std::string_view bytes) {
    return DigestHex(EVP_sha256(), bytes);
}

std::string RandomBytes(std::size_t count) {
    std::string bytes(count, '\0');
    if (RAND_bytes(WritableBytes(bytes), static_cast<int>(count)) != 1) {
        throw std::runtime_error("The system has no random source");
    }
    return bytes;
}

std::optional<std::string> CertificatePublicKeyHex(std::string_view certificate) {
    const unsigned char* cursor = Bytes(certificate);
    const std::unique_ptr<X509, decltype(&X509_free)> parsed(
        d2i_X509(nullptr, &cursor, static_cast<long>(certificate.size())), X509_free);
    const ASN1_BIT_STRING* key = parsed ? X509_get0_pubkey_bitstr(parsed.get()) : nullptr;
    if (!key) return Failure();
    return text::ToUpper(HexEncode(std::string(key->data, key->data + key->length)));
}

}  // namespace wb::codec
