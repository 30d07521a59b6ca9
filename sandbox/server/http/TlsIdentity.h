#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include <openssl/types.h>

namespace wb::sandbox {

/// The server's RSA key with a self-signed certificate for loopback.
class TlsIdentity {
public:
    /// Reads the key from `keyFile`, or makes one and keeps it there. With an empty path the key is not kept.
    explicit TlsIdentity(const std::filesystem::path& keyFile);

    SSL_CTX* Context() const { return mContext.get(); }

    /// The public key's DER encoding in upper-case hexadecimal.
    const std::string& PublicKeyHex() const { return mPublicKeyHex; }

private:
    std::shared_ptr<SSL_CTX> mContext;
    std::string mPublicKeyHex;
};

}  // namespace wb::sandbox
