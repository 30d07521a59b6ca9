/*
 * Checks the encodings, digests, cipher, compression and XML reader against published test
 * vectors, round trips and damaged input. Decoders report bad input through an empty result, so
 * the refusals are tested as plain falsehoods.
 */
#include "engine/codec/Codec.h"

#include <gtest/gtest.h>

#include "engine/codec/Xml.h"
#include "engine/text/Text.h"

namespace wb::codec {
namespace {

// Takes two digits a byte, so the text must have an even number of hex digits: "1f8b" gives the
// bytes 0x1f and 0x8b.
std::string FromHex(std::string_view hex) {
    std::string bytes;
    for (std::size_t i = 0; i < hex.size(); i += 2) bytes += static_cast<char>(*text::ParseInt64(hex.substr(i, 2), 16));
    return bytes;
}

TEST(Base64, MatchesRfc4648AndRefusesTheRest) {
    const char* encodings[] = {"", "Zg==", "Zm8=", "Zm9v", "Zm9vYg==", "Zm9vYmE=", "Zm9vYmFy"};
    // The index is also the number of letters taken from "foobar": entry 4 encodes "foob".
    for (std::size_t length = 0; length < std::size(encodings); ++length) {
        const std::string bytes("foobar", length);
        EXPECT_EQ(Base64Encode(bytes), encodings[length]);
        EXPECT_EQ(Base64Decode(encodings[length]), bytes);
    }
    EXPECT_EQ(Base64Decode("Zm9v\r\nYg==\n"), "foob");
    // Missing padding, padding without data, data after padding, and characters outside the
    // standard alphabet.
    for (const char* bad : {"Zg", "Z===", "====", "Zg==Zg==", "Zm9-", "{\"a\"}"})
        EXPECT_FALSE(Base64Decode(bad)) << bad;
}

TEST(Digests, MatchRfc1321AndFips180) {
    EXPECT_EQ(Md5Hex(""), "d41d8cd98f00b204e9800998ecf8427e");
    EXPECT_EQ(Md5Hex("message digest"), "f96b697d7cb7938d525a2f31aaf161d0");
    EXPECT_EQ(Sha256Hex("abc"), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
}

TEST(Aes, MatchesNistSp80038aAndChecksPadding) {
    const std::string key = FromHex("603deb1015ca71be2b73aef0857d77811f352c073b6108d72d9810a30914dff4");
    const std::string iv = FromHex("000102030405060708090a0b0c0d0e0f");
    const std::string plain = FromHex("6bc1bee22e409f96e93d7e117393172aae2d8a571e03ac9c9eb76fac45af8e51");

    const std::string cipher = AesCbcEncrypt(plain, key, iv).value();
    // The plain text fills two blocks of 16 exactly, so padding adds a whole third one. The
    // published vector has no padding, hence the comparison of the first 32 bytes.
    ASSERT_EQ(cipher.size(), 48u);
    EXPECT_EQ(HexEncode(cipher.substr(0, 32)), "f58c4c04d6e5f1ba779eabfb5f7bfbd69cfc4e967edb808d679f777bc6702c7d");
    EXPECT_EQ(AesCbcDecrypt(cipher, key, iv), plain);
    // Nothing at all, whole blocks whose last byte, 0x51, is no possible padding length, and a
    // length that isn't a multiple of 16.
    for (const std::size_t cut : {0, 32, 47}) EXPECT_FALSE(AesCbcDecrypt(cipher.substr(0, cut), key, iv)) << cut;
    EXPECT_FALSE(AesCbcEncrypt(plain, "short", iv));
}

TEST(Gzip, ReadsStandardStreamsAndRefusesDamageAndBombs) {
    const std::string hello = FromHex("1f8b0800000000000003cb48cdc9c9070086a6103605000000");
    EXPECT_EQ(Gunzip(hello), "hello");
    // Each shorter prefix must fail, including the one that lacks a single byte of the trailer.
    for (std::size_t cut = 0; cut < hello.size(); ++cut) EXPECT_FALSE(Gunzip(hello.substr(0, cut))) << cut;
    // Changes a byte of the stored checksum; the compressed data itself stays intact.
    EXPECT_FALSE(Gunzip(text::Replace(hello, "\x86", "\x87")));

    for (const std::string& bytes : {std::string(), RandomBytes(100'000)}) EXPECT_EQ(Gunzip(Gzip(bytes)), bytes);
    const std::string bomb = Gzip(std::string(1 << 20, 'x'));
    // The limit is inclusive: exactly 1 MiB may come out, and one byte less is refused.
    EXPECT_TRUE(Gunzip(bomb, 1 << 20));
    EXPECT_FALSE(Gunzip(bomb, (1 << 20) - 1));
}

TEST(Url, EscapesAllThatCouldEndAField) {
    EXPECT_EQ(UrlEncode("a+b=c&d é~"), "a%2Bb%3Dc%26d%20%C3%A9~");
    // Both cases of hex digits are read, and incomplete escapes such as %zz and %4 stay as they
    // are.
    EXPECT_EQ(UrlDecode("a+%zz%4%C3%a9"), "a %zz%4é");
}

TEST(Xml, FindsElementsAndRefusesBadDocuments) {
    const auto document = ParseXml(R"(<?xml version="1.0"?><a><b code="I&amp;N"><c>text</c><!-- x --><d/></b></a>)");
    ASSERT_TRUE(document);
    EXPECT_EQ(document->Find("/a/b")->Attribute("code"), "I&N");
    // The elements c and d; the comment between them isn't a child.
    EXPECT_EQ(document->Find("/a/b")->children.size(), 2u);
    EXPECT_EQ(document->Find("a/b/c")->text, "text");
    EXPECT_EQ(document->Find("a/x"), nullptr);

    EXPECT_FALSE(ParseXml("<a><b></a>"));
    // The tags match up, so it is the depth of 100,000 that gets refused.
    const std::string many(100'000, '.');
    EXPECT_FALSE(ParseXml(text::Replace(many, ".", "<a>") + text::Replace(many, ".", "</a>")));
}

}  // namespace
}  // namespace wb::codec
