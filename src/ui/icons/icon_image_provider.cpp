#include "ui/icons/icon_image_provider.h"

#include <QColor>
#include <QDir>
#include <QLoggingCategory>
#include <QPainter>

#include <algorithm>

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

// The drawing to use for a `side` px icon: the one of that size, or else the next larger one
// (shrinking keeps lines sharp, enlarging blurs them), or else the largest there is.
QString drawingFor(const QString& name, int side) {
    const QDir folder(QStringLiteral(":/icons/") + name);
    QList<int> sizes;
    for (const QString& file : folder.entryList(QDir::Files))
        sizes.append(file.section(QLatin1Char('.'), 0, 0).toInt());
    if (sizes.isEmpty())
        return {};
    std::sort(sizes.begin(), sizes.end());
    const auto fit = std::lower_bound(sizes.cbegin(), sizes.cend(), side);
    const int chosen = fit == sizes.cend() ? sizes.back() : *fit;
    return folder.filePath(QString::number(chosen) + QStringLiteral(".png"));
}

} // namespace

IconImageProvider::IconImageProvider() : QQuickImageProvider(QQuickImageProvider::Image) {}

QImage IconImageProvider::requestImage(const QString& id, QSize* size, const QSize& requestedSize) {
    const qsizetype slash = id.lastIndexOf(QLatin1Char('/'));
    const QString name = slash < 0 ? id : id.left(slash);
    const QColor colour = colourOf(slash < 0 ? QString() : id.mid(slash + 1));

    const int width = requestedSize.width() > 0 ? requestedSize.width() : kNaturalSize;
    const int height = requestedSize.height() > 0 ? requestedSize.height() : width;
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    if (size)
        *size = image.size();

    const int side = std::min(width, height);
    const QString drawing = drawingFor(name, side);
    QImage mask = drawing.isEmpty() ? QImage() : QImage(drawing);
    if (mask.isNull()) {
        qCWarning(lcIcons) << "no icon named" << name;
        return image;
    }
    if (mask.width() != side)
        mask = mask.scaled(side, side, Qt::KeepAspectRatio, Qt::SmoothTransformation);

    // The drawing only gives the shape; the colour fills what it covers.
    QPainter painter(&image);
    painter.drawImage((width - side) / 2, (height - side) / 2, mask);
    painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
    painter.fillRect(image.rect(), colour);
    return image;
}

} // namespace gw
