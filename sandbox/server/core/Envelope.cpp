/*
 * Checks and unpacks a request's headers and form into its common block, body and token, and packs
 * reply texts for the way back. The message number decides, through three tables, whether the
 * request is enciphered, whether the reply is, and where the body travels. Open reads both places
 * through Read, whose failures come out as null JSON and so fail Open's checks.
 */
#include "sandbox/server/core/Envelope.h"

#include <algorithm>
#include <array>
#include <span>

#include "engine/codec/Codec.h"
#include "engine/storage/Settings.h"

namespace wb::sandbox {
namespace {

constexpr std::string_view kProtocolVersion = "0.989";
constexpr std::string_view kBearer = "Bearer ";

// The three tables must stay in ascending order, because Lists searches them by halving. Requests
// and replies are listed apart: 103 is enciphered only on the way in, 110 only on the way out.
constexpr std::array kEncipheredRequests{
    100, 101, 103, 105, 106, 107, 108, 109, 111, 112, 115, 116, 118, 119, 122, 123, 124, 125, 126, 127, 128, 129,
    131, 132, 133, 135, 136, 138, 144, 176, 177, 178, 181, 184, 187, 188, 189, 190, 191, 196, 197, 198, 200, 208,
    209, 212, 213, 214, 215, 216, 218, 220, 221, 222, 223, 225, 226, 227, 228, 230, 231, 232, 233, 234, 235};
constexpr std::array kEncipheredReplies{100, 101, 106, 107, 110, 111, 112, 119, 123, 124, 125, 127, 128,
                                        129, 131, 132, 133, 135, 136, 138, 144, 176, 177, 178, 184, 187,
                                        188, 189, 190, 191, 196, 197, 198, 200, 208, 209, 212, 213, 214,
                                        215, 216, 225, 226, 227, 230, 231, 232, 233, 234, 235};
constexpr std::array kBodiesInForm{116, 121, 145, 160, 179, 213, 219, 226};

bool Lists(std::span<const int> messages, int message) {
    return std::ranges::binary_search(messages, message);
}

bool IsCommonBlock(const json::Value& common) {
    return common["ver"].AsString() == kProtocolVersion && common["compression"].AsString() == "gz" &&
           !common["product"].AsString().empty();
}

}  // namespace

Envelope::Envelope()
    : mKey(storage::settings::Text("platform.cipherKey")), mIv(storage::settings::Text("platform.cipherIv")) {}

std::optional<Envelope::Contents> Envelope::Open(int message, const HttpRequest& request) const {
    const std::string authorization = request.Header("Authorization");
    if (request.Header("VERSION") != kProtocolVersion || !authorization.starts_with(kBearer)) return std::nullopt;

    const json::Value header = Read(message, request.Header("DATA"));
    if (!IsCommonBlock(header["common"])) return std::nullopt;

    Contents contents{header["common"], header["message_data"], authorization.substr(kBearer.size())};
    // For these messages the header must carry no body and the form must hold an object. The
    // cipher is a separate matter: the form of 116 is enciphered, that of 121 is plain JSON.
    if (Lists(kBodiesInForm, message)) {
        const json::Value form = Read(message, request.Field("extra_data"));
        if (!contents.body.IsNull() || !form["message_data"].IsObject()) return std::nullopt;
        contents.body = form["message_data"];
    }
    return contents;
}

json::Value Envelope::Read(int message, const std::string& text) const {
    std::optional<std::string> plain = text;
    if (Lists(kEncipheredRequests, message)) {
        // Base64 lies both outside and inside the cipher. Each step runs only if the one before
        // succeeded, and a failure ends as empty text, which does not parse and gives null.
        plain = codec::Base64Decode(text);
        if (plain) plain = codec::AesCbcDecrypt(*plain, mKey, mIv);
        if (plain) plain = codec::Base64Decode(*plain);
    }
    return json::TryParse(plain.value_or("")).value_or(json::Value());
}

std::string Envelope::Pack(int message, std::string_view text) const {
    // Empty text is only compressed, even for a message whose replies are enciphered.
    if (text.empty() || !Lists(kEncipheredReplies, message)) return codec::Gzip(text);
    return codec::Gzip(codec::Base64Encode(codec::AesCbcEncrypt(codec::Base64Encode(text), mKey, mIv).value()));
}

}  // namespace wb::sandbox
