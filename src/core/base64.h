#pragma once

// Standard base64 (RFC 4648, with padding), the text form in which the browser keeps the
// database.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace gw {

// How many bytes are turned into text at a time. Any size gives the same text; the page's own
// string functions refuse much longer runs of bytes.
inline constexpr std::size_t BASE64_SLICE_BYTES = 32768;

// The text is the encoding of all of `bytes`, slice after slice, with no padding between them.
std::string encodeBase64(const std::vector<unsigned char>& bytes,
                         std::size_t sliceBytes = BASE64_SLICE_BYTES);

// Nothing when `text` is not base64: a character outside the alphabet, a length that is not a
// multiple of four, padding anywhere but at the end, or leftover bits that are not zero.
std::optional<std::vector<unsigned char>> decodeBase64(std::string_view text);

} // namespace gw
