/*
 * Renders SVG bytes into a premultiplied ARGB image, with a transparent one of the same size when
 * reading fails.
 */
#include "desktop/svg_image.h"

#include <QBuffer>
#include <QImageReader>
#include <QLoggingCategory>

namespace gw {

Q_LOGGING_CATEGORY(lcSvg, "gladwhirl.svg")

QImage svgImage(const QByteArray& svg, QSize size) {
    QByteArray data = svg;
    QBuffer buffer(&data);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, "svg");
    // Must come before read(), so the drawing is rendered at this size.
    reader.setScaledSize(size);
    QImage image = reader.read();
    if (image.isNull()) {
        qCWarning(lcSvg) << "a picture was left blank:" << reader.errorString();
        image = QImage(size, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
    }
    return image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

} // namespace gw
