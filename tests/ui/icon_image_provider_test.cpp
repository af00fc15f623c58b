/*
 * Draws icons through the image provider and checks their size and colour, then does the same for
 * drawings that cannot be read. An icon is asked for by an id made of a name, a slash and a hex
 * colour. The colour is read back from the picture by inkOf, whose alpha of 0 means that nothing
 * was drawn.
 */
#include <QColor>
#include <QImage>

#include <gtest/gtest.h>

#include "desktop/svg_image.h"
#include "ui/icons/icon_image_provider.h"

namespace gw {
namespace {

// The most opaque pixel: where the drawing is solid, so its colour is the ink's.
QColor inkOf(const QImage& image) {
    // Starting from alpha 0 with a strict comparison, an empty picture comes back as transparent.
    QColor ink(Qt::transparent);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixelColor(x, y).alpha() > ink.alpha())
                ink = image.pixelColor(x, y);
    return ink;
}

struct IconCase {
    const char* id;
    QSize requested;
    QSize drawn;
    QColor ink; // transparent: nothing drawn
};

class IconImageProviderTest : public testing::TestWithParam<IconCase> {};

TEST_P(IconImageProviderTest, DrawsTheIconInItsColourAtTheSizeAskedFor) {
    const IconCase& c = GetParam();
    IconImageProvider provider;
    QSize reported;
    const QImage image = provider.requestImage(QString::fromLatin1(c.id), &reported, c.requested);
    EXPECT_EQ(image.size(), c.drawn);
    EXPECT_EQ(reported, c.drawn);
    const QColor ink = inkOf(image);
    // A transparent pixel has no meaningful colour, so the channels are not compared.
    if (c.ink.alpha() == 0) {
        EXPECT_EQ(ink.alpha(), 0);
        return;
    }
    // The margin of 2 allows for rounding in drawing and blending.
    EXPECT_NEAR(ink.alpha(), c.ink.alpha(), 2);
    EXPECT_NEAR(ink.red(), c.ink.red(), 2);
    EXPECT_NEAR(ink.green(), c.ink.green(), 2);
    EXPECT_NEAR(ink.blue(), c.ink.blue(), 2);
}

// Eight hex digits begin with the alpha, so "802a9d8f" is 2a9d8f at 0x80. Without a requested size
// the icon is 24 by 24.
INSTANTIATE_TEST_SUITE_P(
    Icons, IconImageProviderTest,
    testing::Values(IconCase{"play/2a9d8f", {20, 20}, {20, 20}, QColor(0x2a, 0x9d, 0x8f)},
                    IconCase{"check/#ff6b61", {48, 48}, {48, 48}, QColor(0xff, 0x6b, 0x61)},
                    IconCase{"plus/802a9d8f", {24, 24}, {24, 24}, QColor(0x2a, 0x9d, 0x8f, 0x80)},
                    IconCase{"x/2a9d8f", {}, {24, 24}, QColor(0x2a, 0x9d, 0x8f)},
                    IconCase{"no-such-icon/2a9d8f", {20, 20}, {20, 20}, QColor(Qt::transparent)}));

TEST(SvgImage, LeavesABlankPictureOfTheSizeAskedForWhenTheDrawingCannotBeRead) {
    for (const QByteArray& svg : {QByteArray(), QByteArray("<svg"), QByteArray("not a drawing")}) {
        const QImage image = svgImage(svg, QSize(16, 12));
        EXPECT_EQ(image.size(), QSize(16, 12)) << svg.constData();
        EXPECT_EQ(inkOf(image).alpha(), 0) << svg.constData();
    }
}

} // namespace
} // namespace gw
