#include "core/base64.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace gw {
namespace {

std::vector<unsigned char> bytesOf(std::string_view text) {
    return {text.begin(), text.end()};
}

// Every byte value, in an order that puts each of them at every position of a group.
std::vector<unsigned char> mixedBytes(std::size_t size) {
    std::vector<unsigned char> bytes(size);
    for (std::size_t i = 0; i < size; ++i)
        bytes[i] = static_cast<unsigned char>((i * 7919 + i / 256) & 0xff);
    return bytes;
}

TEST(Base64, EncodesAndDecodesTheStandardVectors) {
    const std::pair<std::vector<unsigned char>, std::string_view> cases[] = {
        {bytesOf(""), ""},
        {bytesOf("f"), "Zg=="},
        {bytesOf("fo"), "Zm8="},
        {bytesOf("foo"), "Zm9v"},
        {bytesOf("foob"), "Zm9vYg=="},
        {bytesOf("fooba"), "Zm9vYmE="},
        {bytesOf("foobar"), "Zm9vYmFy"},
        {{0xff, 0xfe, 0x00}, "//4A"},
    };
    for (const auto& [bytes, text] : cases) {
        EXPECT_EQ(encodeBase64(bytes), text) << text;
        EXPECT_EQ(decodeBase64(text), bytes) << text;
    }
}

// A slice that ends inside a group must not close it with padding: the text of a database
// bigger than one slice is the text of all its bytes at once.
TEST(Base64, SlicesJoinWithoutPaddingBetweenThem) {
    const std::vector<unsigned char> bytes = mixedBytes(3 * BASE64_SLICE_BYTES + 5);
    const std::string whole = encodeBase64(bytes, bytes.size());
    for (const std::size_t slice : {BASE64_SLICE_BYTES, std::size_t{1}, std::size_t{7}}) {
        EXPECT_EQ(encodeBase64(bytes, slice), whole) << slice;
    }
    EXPECT_EQ(whole.find('='), whole.size() - 1);
    EXPECT_EQ(decodeBase64(whole), bytes);
}

TEST(Base64, RefusesTextThatIsNotBase64) {
    const std::string_view cases[] = {
        "Zg=",      // length not a multiple of four
        "Zm9v!A==", // outside the alphabet
        "Zg==Zm9v", // padding before the end
        "Z===",     // more padding than a group can have
        "====",     //
        "Zh==",     // leftover bits set: would decode like "Zg=="
        "Zm9=",     // likewise for one padding character
        "Zm 9v",    // white space is not skipped
        "[object Uint8Array]",
    };
    for (const std::string_view text : cases)
        EXPECT_EQ(decodeBase64(text), std::nullopt) << text;
}

} // namespace
} // namespace gw
