/*
 * Renders an embedded SVG icon into an image of the requested size and colour. The id is split
 * into name and colour, the colour is written into the SVG text, and the result is painted onto a
 * transparent image. An icon that cannot be opened logs a warning and yields that blank image.
 */
#include "ui/icons/icon_image_provider.h"

#include "desktop/svg_image.h"

#include <QColor>
#include <QFile>
#include <QLoggingCategory>
#include <QPainter>

namespace gw {

Q_LOGGING_CATEGORY(lcIcons, "gladwhirl.ui.icons")

namespace {

// The icons are drawn on a 24-unit grid.
constexpr int kNaturalSize = 24;

// Text that is not a valid hex colour ends up black, including the empty string and names: "red"
// becomes "#red", which does not parse.
QColor colourOf(QString text) {
    if (!text.startsWith(QLatin1Char('#')))
        text.prepend(QLatin1Char('#'));
    const QColor colour = QColor::fromString(text);
    return colour.isValid() ? colour : QColor(Qt::black);
}

} // namespace

IconImageProvider::IconImageProvider() : QQuickImageProvider(QQuickImageProvider::Image) {}

QImage IconImageProvider::requestImage(const QString& id, QSize* size, const QSize& requestedSize) {
    const qsizetype slash = id.lastIndexOf(QLatin1Char('/'));
    const QString name = slash < 0 ? id : id.left(slash);
    const QColor colour = colourOf(slash < 0 ? QString() : id.mid(slash + 1));

    const int width = requestedSize.width() > 0 ? requestedSize.width() : kNaturalSize;
    // A missing height follows the width, so a request for width 48 alone gives 48 by 48.
    const int height = requestedSize.height() > 0 ? requestedSize.height() : width;
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    // A new QImage has uninitialised pixels, so it must be cleared before painting or returning.
    image.fill(Qt::transparent);
    if (size)
        *size = image.size();

    QFile file(QStringLiteral(":/icons/") + name + QStringLiteral(".svg"));
    if (!file.open(QIODevice::ReadOnly)) {
        qCWarning(lcIcons) << "no icon named" << name;
        return image;
    }
    QByteArray svg = file.readAll();
    // HexRgb drops the alpha, which is applied as painter opacity instead: "80ff0000" draws with
    // #ff0000 at about half opacity.
    svg.replace("currentColor", colour.name(QColor::HexRgb).toLatin1());
    QPainter painter(&image);
    painter.setOpacity(colour.alphaF());
    painter.drawImage(0, 0, svgImage(svg, image.size()));
    return image;
}

} // namespace gw
