#include "core/base64.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace gw {
namespace {

constexpr std::string_view kAlphabet =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr int kNotInAlphabet = -1;

constexpr std::array<int, 256> decodingTable() {
    std::array<int, 256> table{};
    table.fill(kNotInAlphabet);
    for (std::size_t i = 0; i < kAlphabet.size(); ++i)
        table[static_cast<unsigned char>(kAlphabet[i])] = static_cast<int>(i);
    return table;
}

constexpr auto kDecoding = decodingTable();

// Up to three bytes as four characters, padded with '=' when fewer than three.
void appendGroup(std::string& text, const unsigned char* bytes, std::size_t count) {
    std::uint32_t group = 0;
    for (std::size_t i = 0; i < 3; ++i)
        group = (group << 8) | (i < count ? bytes[i] : 0u);
    for (std::size_t i = 0; i < 4; ++i)
        text += i <= count ? kAlphabet[(group >> (18 - 6 * i)) & 0x3f] : '=';
}

} // namespace

std::string encodeBase64(const std::vector<unsigned char>& bytes, std::size_t sliceBytes) {
    std::string text;
    text.reserve((bytes.size() + 2) / 3 * 4);
    // Bytes of a slice that did not make a whole group wait for the next slice.
    std::array<unsigned char, 3> carried{};
    std::size_t carriedCount = 0;
    const std::size_t step = std::max<std::size_t>(sliceBytes, 1);
    for (std::size_t start = 0; start < bytes.size(); start += step) {
        const std::size_t end = std::min(bytes.size(), start + step);
        for (std::size_t i = start; i < end; ++i) {
            carried[carriedCount++] = bytes[i];
            if (carriedCount == 3) {
                appendGroup(text, carried.data(), 3);
                carriedCount = 0;
            }
        }
    }
    if (carriedCount > 0)
        appendGroup(text, carried.data(), carriedCount);
    return text;
}

std::optional<std::vector<unsigned char>> decodeBase64(std::string_view text) {
    if (text.size() % 4 != 0)
        return std::nullopt;
    std::vector<unsigned char> bytes;
    bytes.reserve(text.size() / 4 * 3);
    for (std::size_t at = 0; at < text.size(); at += 4) {
        const bool last = at + 4 == text.size();
        const std::string_view group = text.substr(at, 4);
        const std::size_t padding = last ? group.size() - group.find_last_not_of('=') - 1 : 0;
        if (padding > 2)
            return std::nullopt;
        std::uint32_t value = 0;
        for (std::size_t i = 0; i < 4 - padding; ++i) {
            const int digit = kDecoding[static_cast<unsigned char>(group[i])];
            if (digit == kNotInAlphabet)
                return std::nullopt;
            value = (value << 6) | static_cast<std::uint32_t>(digit);
        }
        value <<= 6 * padding;
        // The bits a padded group leaves over must be zero, or two texts would decode alike.
        const std::uint32_t leftover = padding == 0 ? 0 : (padding == 1 ? 0xffu : 0xffffu);
        if ((value & leftover) != 0)
            return std::nullopt;
        for (std::size_t i = 0; i < 3 - padding; ++i)
            bytes.push_back(static_cast<unsigned char>((value >> (16 - 8 * i)) & 0xff));
    }
    return bytes;
}

} // namespace gw
