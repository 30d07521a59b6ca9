#include "engine/codec/Codec.h"
#include "engine/storage/Settings.h"
#include "sandbox/server/core/Envelope.h"
#include "sandbox/server/core/Protocol.h"
#include "tests/fuzz/entries/Entries.h"

namespace wb::fuzz {
namespace {

using storage::settings::Text;

constexpr int kFirstMessage = 100;
constexpr int kMessages = 140;

std::string Encipher(std::string_view text) {
    return codec::Base64Encode(
        codec::AesCbcEncrypt(codec::Base64Encode(text), Text("platform.cipherKey"), Text("platform.cipherIv")).value());
}

/// What a client reads of a reply: the gzip data around the JSON text, enciphered or not.
std::optional<std::string> Unpack(const std::string& packed) {
    const auto text = codec::Gunzip(packed);
    if (!text || text->empty() || text->starts_with('{')) return text;
    auto plain = codec::Base64Decode(*text);
    if (plain) plain = codec::AesCbcDecrypt(*plain, Text("platform.cipherKey"), Text("platform.cipherIv"));
    return plain ? codec::Base64Decode(*plain) : std::nullopt;
}

}  // namespace

// A request to the sandbox's API as it comes off the wire. The first byte picks the message; of the second, bit 0
// enciphers the header's text as a client would, bit 1 says that a NUL byte divides it from the form's "extra_data",
// and bit 2 enciphers that too. Whatever opens must answer in a reply that reads back.
void Sandbox(std::string_view bytes) {
    if (bytes.size() < 2) return;
    const int message = kFirstMessage + static_cast<unsigned char>(bytes[0]) % kMessages;
    const int flags = static_cast<unsigned char>(bytes[1]);
    bytes.remove_prefix(2);

    std::string_view header = bytes, form;
    if (flags & 2) {
        const std::size_t end = std::min(bytes.find('\0'), bytes.size());
        header = bytes.substr(0, end);
        form = bytes.substr(std::min(end + 1, bytes.size()));
    }
    sandbox::HttpRequest request{.method = "POST", .path = "/", .secure = true};
    request.headers = {{"data", flags & 1 ? Encipher(header) : std::string(header)},
                       {"version", "0.989"},
                       {"authorization", "Bearer fuzz"},
                       {"msgtype", std::to_string(message)}};
    if (flags & 2) request.fields["extra_data"] = flags & 4 ? Encipher(form) : std::string(form);

    static const sandbox::Envelope envelope;
    const auto contents = envelope.Open(message, request);
    if (!contents) return;
    if (contents->token != "fuzz") Broken("The envelope lost the bearer's token");
    if (contents->common["ver"].AsString() != "0.989") Broken("The envelope let another version through");
    const sandbox::Page page(contents->body);
    if (page.limit < 1 || page.offset < 0) Broken("A page runs backwards");

    const std::string reply =
        json::Write(json::Value::Object({{"message_type", message}, {"message_data", contents->body}}));
    if (Unpack(envelope.Pack(message, reply)) != reply) Broken("A reply does not read back: " + reply);
}

}  // namespace wb::fuzz
