#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/codec/Json.h"
#include "sandbox/server/http/Http.h"

namespace wb::sandbox {

/// Opens requests and packs replies, with the cipher of the settings.
class Envelope {
public:
    struct Contents {
        json::Value common;
        json::Value body;
        std::string token;
    };

    Envelope();

    /// Nothing when a header, the cipher or the place of the body is not what this message must have.
    std::optional<Contents> Open(int message, const HttpRequest& request) const;

    /// Enciphers the text where the message asks for that, and compresses it.
    std::string Pack(int message, std::string_view text) const;

private:
    json::Value Read(int message, const std::string& text) const;

    std::string mKey;
    std::string mIv;
};

}  // namespace wb::sandbox
