#pragma once

// The tray icon's live badge: a rounded tile in the block's colour with the minutes left, a pause
// sign or a tick, drawn pixel by pixel so the image is the same on every desktop.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace gw {

inline constexpr int BADGE_SIZE = 32;

enum class BadgeKind { None, Minutes, Paused, Done };

struct TrayBadge {
    BadgeKind kind = BadgeKind::None;
    std::int64_t minutes = 0; // only for BadgeKind::Minutes

    bool operator==(const TrayBadge&) const = default;
};

struct Rgb {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;

    bool operator==(const Rgb&) const = default;
};

inline constexpr Rgb BADGE_DEFAULT_COLOUR{0xFF, 0x6B, 0x61};

// "#" and six hexadecimal digits, else the coral default.
Rgb badgeColour(const std::optional<std::string>& colour);
// Dark ink on light tiles, white on the rest.
Rgb badgeInk(Rgb tile);
// The characters drawn for a minutes badge: "25", "1" for zero, "2h" from 100 minutes on.
std::string badgeText(std::int64_t minutes);

// BADGE_SIZE × BADGE_SIZE pixels, 4 bytes each (red, green, blue, alpha), row by row. A badge of
// kind None draws the bare tile; callers show the base image instead.
std::vector<std::uint8_t> drawBadge(const TrayBadge& badge,
                                    const std::optional<std::string>& colour);

} // namespace gw
