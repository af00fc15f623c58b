#include "ui/app_fonts.h"

#include <QDirIterator>
#include <QFont>
#include <QFontDatabase>
#include <QGuiApplication>

namespace gw {

void loadAppFonts() {
    QDirIterator fonts(QStringLiteral(":/fonts"));
    while (fonts.hasNext())
        QFontDatabase::addApplicationFont(fonts.next());
    // Text-style emoji such as ☕ otherwise fall back to a black-and-white glyph.
    for (const char* family : {"Nunito", "Fredoka"})
        QFont::insertSubstitution(QString::fromLatin1(family), QStringLiteral("Noto Color Emoji"));
    QFont body(QStringLiteral("Nunito"));
    body.setPixelSize(15);
    QGuiApplication::setFont(body);
}

} // namespace gw
