/*
 * Gives the server its TLS identity: an RSA key, a certificate signed with that same key, and the
 * public key as hexadecimal text. The constructor reads the key from its file or makes one, then
 * loads key and certificate into the SSL context that connections share. Only the key is kept on
 * disk; the certificate is made anew each time, so the public key stays the same for as long as
 * the file remains readable.
 */
#include "sandbox/server/http/TlsIdentity.h"

#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <vector>

#include <fmt/format.h>
#include <openssl/err.h>
#include <openssl/pem.h>
#include <openssl/rsa.h>
#include <openssl/ssl.h>
#include <openssl/x509.h>

#include "engine/log/Log.h"
#include "sandbox/server/core/PrivateFiles.h"

namespace wb::sandbox {
namespace {

constexpr unsigned kKeyBits = 2048;
constexpr long kDaySeconds = 24 * 3600;

using Key = std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)>;
using Certificate = std::unique_ptr<X509, decltype(&X509_free)>;
using File = std::unique_ptr<std::FILE, int (*)(std::FILE*)>;

/// Null when the file holds no private key.
Key ReadKey(const std::filesystem::path& path) {
    const File file(std::fopen(path.c_str(), "r"), std::fclose);
    if (!file) throw std::runtime_error(fmt::format("The sandbox's key {} cannot be opened", path.string()));
    return {PEM_read_PrivateKey(file.get(), nullptr, nullptr, nullptr), EVP_PKEY_free};
}

/// mkstemp makes the file private, and the rename lets several first starts race.
void WriteKey(const std::filesystem::path& path, const EVP_PKEY& key) {
    // The path is made absolute first because a bare file name has an empty parent path.
    if (const auto folder = std::filesystem::absolute(path).parent_path(); !std::filesystem::exists(folder)) {
        files::MakePrivateFolder(folder);
    }
    std::string temporary = path.string() + ".XXXXXX";
    // When mkstemp fails, fdopen gets -1 and returns null, so the check below covers both calls.
    const File file(fdopen(mkstemp(temporary.data()), "w"), std::fclose);
    // The flush comes before the rename, so buffered bytes that cannot be written raise an error
    // instead of leaving a cut-off key under the final name.
    if (!file || !PEM_write_PrivateKey(file.get(), &key, nullptr, nullptr, 0, nullptr, nullptr) ||
        std::fflush(file.get()) != 0) {
        throw std::runtime_error(fmt::format("The sandbox's key cannot be written to {}", path.string()));
    }
    std::filesystem::rename(temporary, path);
}

/// A damaged key is kept beside the new one, as a damaged world is. Games pin the key that they are handed at every
/// start, so a new one costs nothing but the pin of a running game.
Key ReadOrMakeKey(const std::filesystem::path& path) {
    // An empty path does not exist, so it goes straight to making a key.
    if (std::filesystem::exists(path)) {
        // Anything else in its place, such as a folder, is damage too.
        if (std::filesystem::is_regular_file(path)) {
            files::MakePrivateFile(path);
            if (Key key = ReadKey(path)) return key;
            // The failed read leaves entries in OpenSSL's error queue, which later TLS calls on
            // this thread could take for their own.
            ERR_clear_error();
        }
        const std::filesystem::path aside = files::KeepAside(path);
        log::Warning("Sandbox: the TLS key {} is damaged; making a new one and keeping the old one as {}",
                     path.string(), aside.string());
    }
    Key key(EVP_RSA_gen(kKeyBits), EVP_PKEY_free);
    if (!key) throw std::runtime_error("No TLS key could be made for the sandbox");
    if (!path.empty()) WriteKey(path, *key);
    return key;
}

Certificate SelfSign(EVP_PKEY& key) {
    Certificate certificate(X509_new(), X509_free);
    X509_set_version(certificate.get(), X509_VERSION_3);
    ASN1_INTEGER_set(X509_get_serialNumber(certificate.get()), 1);
    // Valid from a day ago until 365 days ahead, so a client whose clock runs a few hours behind
    // still accepts it.
    X509_gmtime_adj(X509_getm_notBefore(certificate.get()), -kDaySeconds);
    X509_gmtime_adj(X509_getm_notAfter(certificate.get()), 365 * kDaySeconds);
    X509_NAME* name = X509_get_subject_name(certificate.get());
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"), -1, -1,
                               0);
    // Issuer and subject are the same name, as self-signing requires. The signature covers all the
    // fields, so it must come after the last of them is set.
    X509_set_issuer_name(certificate.get(), name);
    X509_set_pubkey(certificate.get(), &key);
    X509_sign(certificate.get(), &key, EVP_sha256());
    return certificate;
}

std::string EncodePublicKey(const EVP_PKEY& key) {
    // The first call only measures the encoding. The second writes it and moves its pointer past
    // the end, hence the separate variable. Bytes 0x30 0x0A become "300A".
    std::vector<unsigned char> bytes(i2d_PublicKey(&key, nullptr));
    unsigned char* end = bytes.data();
    i2d_PublicKey(&key, &end);
    return fmt::format("{:02X}", fmt::join(bytes, ""));
}

}  // namespace

TlsIdentity::TlsIdentity(const std::filesystem::path& keyFile)
    : mContext(SSL_CTX_new(TLS_server_method()), SSL_CTX_free) {
    const Key key = ReadOrMakeKey(keyFile);
    // The context takes its own references, so the temporary certificate and the local key may be
    // freed afterwards. The certificate goes in first, and the private key is then checked against
    // it.
    if (!mContext || SSL_CTX_use_certificate(mContext.get(), SelfSign(*key).get()) != 1 ||
        SSL_CTX_use_PrivateKey(mContext.get(), key.get()) != 1) {
        throw std::runtime_error("The sandbox's TLS key is unusable");
    }
    SSL_CTX_set_min_proto_version(mContext.get(), TLS1_2_VERSION);
    mPublicKeyHex = EncodePublicKey(*key);
}

}  // namespace wb::sandbox
