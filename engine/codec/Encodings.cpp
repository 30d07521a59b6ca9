#include <algorithm>
#include <array>
#include <cctype>
#include <climits>
#include <stdexcept>

#include <fmt/format.h>
#include <openssl/evp.h>
#define ZLIB_CONST
#include <zlib.h>

#include "engine/codec/Codec.h"
#include "engine/codec/detail/Bytes.h"
#include "engine/text/Text.h"

namespace wb::codec {
namespace {

constexpr int kGzipWindow = MAX_WBITS + 16;  // the 16 selects the gzip wrapper
constexpr int kDefaultMemoryLevel = 8;

bool IsAsciiAlphanumeric(char c) {
    return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}
bool IsHexDigit(char c) {
    return std::isxdigit(static_cast<unsigned char>(c)) != 0;
}

/// Runs `step` (deflate or inflate) over the input; nothing when the stream is broken, cut short or too long.
std::optional<std::string> Pump(z_stream& stream, int (*step)(z_streamp, int), std::string_view input,
                                std::size_t maxBytes) {
    if (input.size() > UINT_MAX) return std::nullopt;
    stream.next_in = Bytes(input);
    stream.avail_in = static_cast<uInt>(input.size());
    std::string output;
    std::array<unsigned char, 16384> chunk;
    while (true) {
        stream.next_out = chunk.data();
        stream.avail_out = chunk.size();
        const int status = step(&stream, Z_FINISH);
        output.append(chunk.data(), stream.next_out);
        if (output.size() > maxBytes) return std::nullopt;
        if (status == Z_STREAM_END) return output;
        const bool wantsMoreRoom = (status == Z_OK || status == Z_BUF_ERROR) && stream.avail_out == 0;
        if (!wantsMoreRoom) return std::nullopt;
    }
}

}  // namespace

std::string Base64Encode(std::string_view bytes) {
    std::string text((bytes.size() + 2) / 3 * 4 + 1, '\0');
    text.resize(EVP_EncodeBlock(WritableBytes(text), Bytes(bytes), static_cast<int>(bytes.size())));
    return text;
}

std::optional<std::string> Base64Decode(std::string_view text) {
    std::string compact(text);
    std::erase_if(compact, [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; });
    const std::size_t digits = compact.find_last_not_of('=') + 1;
    const std::size_t padding = compact.size() - digits;
    const auto isDigit = [](char c) { return IsAsciiAlphanumeric(c) || c == '+' || c == '/'; };
    if (compact.size() % 4 != 0 || compact.size() > INT_MAX || padding > 2 ||
        !std::all_of(compact.begin(), compact.begin() + digits, isDigit)) {
        return std::nullopt;
    }
    std::string bytes(compact.size() / 4 * 3, '\0');
    EVP_DecodeBlock(WritableBytes(bytes), Bytes(compact), static_cast<int>(compact.size()));
    bytes.resize(bytes.size() - padding);
    return bytes;
}

std::string HexEncode(std::string_view bytes) {
    std::string text;
    for (const unsigned char byte : bytes) text += fmt::format("{:02x}", byte);
    return text;
}

std::string UrlEncode(std::string_view text) {
    std::string encoded;
    for (const char c : text) {
        if (IsAsciiAlphanumeric(c) || c == '-' || c == '.' || c == '_' || c == '~') {
            encoded += c;
        } else {
            encoded += fmt::format("%{:02X}", static_cast<unsigned char>(c));
        }
    }
    return encoded;
}

std::string UrlDecode(std::string_view text) {
    std::string decoded;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '%' && i + 2 < text.size() && IsHexDigit(text[i + 1]) && IsHexDigit(text[i + 2])) {
            decoded += static_cast<char>(*text::ParseInt64(text.substr(i + 1, 2), 16));
            i += 2;
        } else {
            decoded += text[i] == '+' ? ' ' : text[i];
        }
    }
    return decoded;
}

std::string Gzip(std::string_view bytes) {
    z_stream stream{};
    deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, kGzipWindow, kDefaultMemoryLevel, Z_DEFAULT_STRATEGY);
    auto packed = Pump(stream, deflate, bytes, SIZE_MAX);
    deflateEnd(&stream);
    if (!packed) throw std::bad_alloc();
    return std::move(*packed);
}

std::optional<std::string> Gunzip(std::string_view bytes, std::size_t maxBytes) {
    z_stream stream{};
    inflateInit2(&stream, kGzipWindow);
    auto unpacked = Pump(stream, inflate, bytes, maxBytes);
    inflateEnd(&stream);
    return unpacked;
}

}  // namespace wb::codec
