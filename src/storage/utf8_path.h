#pragma once

// Paths travel through the program as UTF-8 text (Qt hands them over so, and SQLite takes them
// so). The file system library reads plain narrow text in the system's own code page instead,
// which on Windows is not UTF-8: a user folder like "C:/Users/Zoë" would then name a folder that
// does not exist. These two make the conversion explicit.

#include <filesystem>
#include <string>
#include <string_view>

namespace gw {

inline std::filesystem::path utf8Path(std::string_view text) {
    return std::filesystem::path(std::u8string(text.begin(), text.end()));
}

inline std::string utf8Text(const std::filesystem::path& path) {
    const std::u8string text = path.u8string();
    return std::string(text.begin(), text.end());
}

} // namespace gw
