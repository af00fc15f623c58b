#include <QColor>
#include <QImage>
#include <QtGlobal>

#include <gtest/gtest.h>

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

// The warnings logged while a scope lasts.
class WarningLog {
public:
    WarningLog() : previous_(qInstallMessageHandler(remember)) { warnings().clear(); }
    ~WarningLog() { qInstallMessageHandler(previous_); }
    static QStringList& warnings() {
        static QStringList seen;
        return seen;
    }

private:
    static void remember(QtMsgType type, const QMessageLogContext&, const QString& message) {
        if (type == QtWarningMsg)
            warnings().append(message);
    }
    QtMessageHandler previous_;
};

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
    const WarningLog log;
    const QImage image = provider.requestImage(QString::fromLatin1(c.id), &reported, c.requested);
    EXPECT_EQ(image.size(), c.drawn);
    EXPECT_EQ(reported, c.drawn);
    const QColor ink = inkOf(image);
    if (c.ink.alpha() == 0) {
        EXPECT_EQ(ink.alpha(), 0);
        ASSERT_EQ(log.warnings().size(), 1);
        EXPECT_TRUE(log.warnings().front().contains(QStringLiteral("no icon named")));
        return;
    }
    EXPECT_TRUE(log.warnings().isEmpty()) << log.warnings().join(QLatin1Char('\n')).toStdString();
    EXPECT_NEAR(ink.alpha(), c.ink.alpha(), 2);
    EXPECT_NEAR(ink.red(), c.ink.red(), 2);
    EXPECT_NEAR(ink.green(), c.ink.green(), 2);
    EXPECT_NEAR(ink.blue(), c.ink.blue(), 2);
}

INSTANTIATE_TEST_SUITE_P(
    Icons, IconImageProviderTest,
    testing::Values(IconCase{"play/2a9d8f", {20, 20}, {20, 20}, QColor(0x2a, 0x9d, 0x8f)},
                    IconCase{"check/#ff6b61", {48, 48}, {48, 48}, QColor(0xff, 0x6b, 0x61)},
                    IconCase{"plus/802a9d8f", {24, 24}, {24, 24}, QColor(0x2a, 0x9d, 0x8f, 0x80)},
                    IconCase{"x/2a9d8f", {}, {24, 24}, QColor(0x2a, 0x9d, 0x8f)},
                    // Between the drawn sizes, and wider than tall: shrunk from a larger drawing.
                    IconCase{"x/2a9d8f", {30, 30}, {30, 30}, QColor(0x2a, 0x9d, 0x8f)},
                    IconCase{"pin/2a9d8f", {40, 22}, {40, 22}, QColor(0x2a, 0x9d, 0x8f)},
                    IconCase{"no-such-icon/2a9d8f", {20, 20}, {20, 20}, QColor(Qt::transparent)},
                    IconCase{"", {20, 20}, {20, 20}, QColor(Qt::transparent)}));

// Qt Quick asks for the icon's size times the screen's pixel ratio. At every size the screens
// draw icons, on plain and doubled screens, the picture must be the one drawn for exactly that
// many pixels: any scaling blurs the thin strokes.
TEST(IconImageProviderSizes, UsesTheDrawingMadeForThePixelsAskedForAt1xAnd2x) {
    IconImageProvider provider;
    for (const int size : {12, 14, 16, 18, 20, 24}) {
        for (const int ratio : {1, 2}) {
            const int pixels = size * ratio;
            const QImage drawing(QStringLiteral(":/icons/check/%1.png").arg(pixels));
            ASSERT_FALSE(drawing.isNull()) << "no " << pixels << " px drawing";
            const QImage icon = provider.requestImage(QStringLiteral("check/000000"), nullptr,
                                                      QSize(pixels, pixels));
            ASSERT_EQ(icon.size(), drawing.size());
            int differing = 0;
            for (int y = 0; y < pixels; ++y)
                for (int x = 0; x < pixels; ++x)
                    differing +=
                        qAbs(icon.pixelColor(x, y).alpha() - drawing.pixelColor(x, y).alpha()) > 1;
            EXPECT_EQ(differing, 0) << size << " px at " << ratio << "x";
        }
    }
}

} // namespace
} // namespace gw
