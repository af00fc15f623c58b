#include "ui/app_fonts.h"

#include <QFont>
#include <QGlyphRun>
#include <QRawFont>
#include <QTextLayout>

#include <gtest/gtest.h>

namespace {

// The families that draw `text` in `family`, as Qt lays it out (fallbacks included).
QStringList drawnBy(const QString& family, const QString& text) {
    QFont font(family);
    font.setPixelSize(14);
    font.setWeight(QFont::DemiBold);
    QTextLayout layout(text, font);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    QStringList families;
    for (const QGlyphRun& run : layout.glyphRuns())
        families.append(run.rawFont().familyName());
    return families;
}

// The pill's pause sign is drawn by the app's own type, not by the colour emoji font it used to
// fall back to (a coloured box in the middle of a line of text).
TEST(AppFonts, ThePauseSignIsDrawnInTheAppsOwnType) {
    gw::loadAppFonts();
    for (const char* family : {"Nunito", "Fredoka"}) {
        const QString name = QString::fromLatin1(family);
        EXPECT_EQ(drawnBy(name, QStringLiteral("⏸")), QStringList{name}) << family;
    }
}

} // namespace
