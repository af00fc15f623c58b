/*
 * Renders a badge into a byte buffer. drawBadge resolves the tile colour, picks an ink to contrast
 * with it, paints the rounded tile and then stamps the sign for the badge's kind on top. Painting
 * overwrites without blending, so the tile has to come before the sign. The shape helpers draw
 * through Canvas, which drops pixels outside the image.
 */
#include "core/tray_badge.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace gw {
namespace {

constexpr Rgb DARK_INK{0x24, 0x1F, 0x20};
constexpr Rgb WHITE_INK{0xFF, 0xFF, 0xFF};

// The buffer starts as zeros, fully transparent, so whatever is not painted, such as the tile's
// outer corners, stays see-through.
class Canvas {
public:
    Canvas() : pixels_(BADGE_SIZE * BADGE_SIZE * 4, 0) {}

    void paint(int x, int y, Rgb colour) {
        if (x < 0 || y < 0 || x >= BADGE_SIZE || y >= BADGE_SIZE) {
            return;
        }
        // Four bytes per pixel, row by row: x = 3, y = 2 starts at byte (2 * 32 + 3) * 4 = 268.
        auto* pixel = &pixels_[static_cast<std::size_t>((y * BADGE_SIZE + x) * 4)];
        pixel[0] = colour.r;
        pixel[1] = colour.g;
        pixel[2] = colour.b;
        pixel[3] = 0xFF;
    }
    void fill(int x0, int y0, int width, int height, Rgb colour) {
        for (int y = y0; y < y0 + height; ++y) {
            for (int x = x0; x < x0 + width; ++x) {
                paint(x, y, colour);
            }
        }
    }
    // Moves the buffer out and leaves the canvas without pixels, so nothing may be painted
    // afterwards.
    std::vector<std::uint8_t> take() { return std::move(pixels_); }

private:
    std::vector<std::uint8_t> pixels_;
};

int hexDigit(char c) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    // The cast to unsigned char matters: tolower is undefined for negative values, which a plain
    // char can hold.
    const char lower = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (lower >= 'a' && lower <= 'f') {
        return lower - 'a' + 10;
    }
    return -1;
}

// Distance outside the straight middle of the tile: the corners are quarter circles about (6, 6)
// and (25, 25).
int cornerDistance(int v) {
    if (v < 7) {
        return 6 - v;
    }
    if (v <= 24) {
        return -1;
    }
    return v - 25;
}

void drawTile(Canvas& canvas, Rgb colour) {
    for (int y = 0; y < BADGE_SIZE; ++y) {
        for (int x = 0; x < BADGE_SIZE; ++x) {
            const int dx = cornerDistance(x);
            const int dy = cornerDistance(y);
            // A negative distance on either axis means the straight part, which is always filled.
            // In the corner, row 0 skips x = 2 (16 + 36 = 52) and starts at x = 3 (9 + 36 = 45).
            if (dx < 0 || dy < 0 || dx * dx + dy * dy < 50) {
                canvas.paint(x, y, colour);
            }
        }
    }
}

// The bars cover columns 9 to 13 and 18 to 22, rows 7 to 24, which leaves equal margins on
// opposite sides.
void drawPause(Canvas& canvas, Rgb ink) {
    canvas.fill(9, 7, 5, 18, ink);
    canvas.fill(18, 7, 5, 18, ink);
}

// Two diagonal strokes of 4 × 4 squares: down from (7, 15) to (12, 20), then up from that same
// square to (23, 9).
void drawTick(Canvas& canvas, Rgb ink) {
    for (int i = 7; i <= 12; ++i) {
        canvas.fill(i, i + 8, 4, 4, ink);
    }
    for (int k = 0; k <= 11; ++k) {
        canvas.fill(12 + k, 20 - k, 4, 4, ink);
    }
}

// Rows top to bottom; bits 4, 2, 1 are the left, middle and right dot.
std::array<int, 5> glyph(char c) {
    switch (c) {
    case '0':
        return {7, 5, 5, 5, 7};
    case '1':
        return {2, 6, 2, 2, 7};
    case '2':
        return {7, 1, 7, 4, 7};
    case '3':
        return {7, 1, 7, 1, 7};
    case '4':
        return {5, 5, 7, 1, 1};
    case '5':
        return {7, 4, 7, 1, 7};
    case '6':
        return {7, 4, 7, 5, 7};
    case '7':
        return {7, 1, 1, 1, 1};
    case '8':
        return {7, 5, 7, 5, 7};
    case '9':
        return {7, 5, 7, 1, 7};
    case 'h':
        return {4, 4, 7, 5, 5};
    default:
        // A character without a shape still takes up its width but draws nothing.
        return {0, 0, 0, 0, 0};
    }
}

void drawText(Canvas& canvas, const std::string& text, Rgb ink) {
    const int count = static_cast<int>(text.size());
    const int dot = count == 1 ? 5 : 4;
    const int advance = 3 * dot + 2;
    // Each character is three dots wide plus a gap of 2, and the last gap is not visible, hence 34
    // and not 32. Two characters: dot 4, advance 14, x0 = (34 - 28) / 2 = 3, so the ink spans
    // columns 3 to 28.
    const int x0 = (34 - count * advance) / 2;
    const int y0 = (32 - 5 * dot) / 2;
    for (int i = 0; i < count; ++i) {
        const auto rows = glyph(text[static_cast<std::size_t>(i)]);
        for (int r = 0; r < 5; ++r) {
            for (int column = 0; column < 3; ++column) {
                // Column 0 tests bit 4, column 1 bit 2 and column 2 bit 1.
                if (rows[static_cast<std::size_t>(r)] & (4 >> column)) {
                    canvas.fill(x0 + i * advance + column * dot, y0 + r * dot, dot, dot, ink);
                }
            }
        }
    }
}

} // namespace

Rgb badgeColour(const std::optional<std::string>& colour) {
    if (!colour) {
        return BADGE_DEFAULT_COLOUR;
    }
    std::string_view hex = *colour;
    if (!hex.starts_with('#')) {
        return BADGE_DEFAULT_COLOUR;
    }
    hex.remove_prefix(1);
    if (hex.size() != 6) {
        return BADGE_DEFAULT_COLOUR;
    }
    std::array<std::uint8_t, 3> bytes{};
    for (std::size_t i = 0; i < 3; ++i) {
        const int high = hexDigit(hex[2 * i]);
        const int low = hexDigit(hex[2 * i + 1]);
        if (high < 0 || low < 0) {
            return BADGE_DEFAULT_COLOUR;
        }
        // Two digits make one byte: "6B" gives 6 * 16 + 11 = 107.
        bytes[i] = static_cast<std::uint8_t>(high * 16 + low);
    }
    return {bytes[0], bytes[1], bytes[2]};
}

Rgb badgeInk(Rgb tile) {
    // The weights add up to 1, so the result stays within 0 to 255. The default coral gives about
    // 150 and so gets white ink.
    const double luminance = 0.299 * tile.r + 0.587 * tile.g + 0.114 * tile.b;
    return luminance > 170 ? DARK_INK : WHITE_INK;
}

std::string badgeText(std::int64_t minutes) {
    // Zero and negative minutes both show as 1.
    const std::int64_t n = std::max<std::int64_t>(1, minutes);
    if (n < 100) {
        return std::to_string(n);
    }
    // Adding 30 rounds to the nearest hour, halves upwards: 149 gives "2h", 150 gives "3h".
    return std::to_string((n + 30) / 60) + "h";
}

std::vector<std::uint8_t> drawBadge(const TrayBadge& badge,
                                    const std::optional<std::string>& colour) {
    Canvas canvas;
    const Rgb tile = badgeColour(colour);
    const Rgb ink = badgeInk(tile);
    drawTile(canvas, tile);
    switch (badge.kind) {
    case BadgeKind::Paused:
        drawPause(canvas, ink);
        break;
    case BadgeKind::Done:
        drawTick(canvas, ink);
        break;
    case BadgeKind::Minutes:
        drawText(canvas, badgeText(badge.minutes), ink);
        break;
    case BadgeKind::None:
        break;
    }
    return canvas.take();
}

} // namespace gw
