/*
 * Paints a stack of blurred rounded rectangles into one transparent image whose size, corners and
 * layers all come from the request id. requestImage splits the id, layersOf reads the layer list,
 * and layerImage makes a tinted picture of each layer: coverage draws the shape as numbers, two
 * blurPass runs soften it with a gaussianKernel, and the result becomes alpha. Layers are
 * composited in text order, so a later one lies over an earlier one. Nothing is kept between
 * requests.
 */
#include "ui/shadow/soft_shadow_provider.h"

#include <QColor>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <vector>

namespace gw {

namespace {

struct Layer {
    int y = 0;
    double blur = 0;
    QColor colour;
};

// A part without exactly three fields, or with a colour that does not parse, is dropped while the
// others still draw. An unreadable offset or blur becomes 0.
std::vector<Layer> layersOf(const QString& text) {
    std::vector<Layer> layers;
    for (const QString& part : text.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        const QStringList fields = part.split(QLatin1Char(','));
        if (fields.size() != 3)
            continue;
        // The id carries bare hex digits. Eight of them read alpha first, so "80000000" is black
        // at alpha 128.
        const QColor colour = QColor::fromString(QLatin1Char('#') + fields[2]);
        if (colour.isValid())
            layers.push_back({fields[0].toInt(), fields[1].toDouble(), colour});
    }
    return layers;
}

std::vector<float> gaussianKernel(double sigma) {
    // A blur of 8 arrives as sigma 4, giving reach 12 and 25 weights. Sigma must be above zero
    // because the weights divide by it.
    const int reach = static_cast<int>(std::ceil(3 * sigma));
    std::vector<double> weights(static_cast<std::size_t>(2 * reach + 1));
    double sum = 0;
    for (int i = -reach; i <= reach; ++i) {
        const double weight = std::exp(-(i * i) / (2 * sigma * sigma));
        weights[static_cast<std::size_t>(i + reach)] = weight;
        sum += weight;
    }
    std::vector<float> kernel;
    kernel.reserve(weights.size());
    // Dividing by the sum makes the weights total 1, so the inside of a large shape keeps full
    // coverage although the tails are cut.
    for (const double weight : weights)
        kernel.push_back(static_cast<float>(weight / sum));
    return kernel;
}

// One pass of a separable blur over a coverage grid, along x or along y. Shadows are drawn as
// windows open, so the inner loop stays free of bounds tests: each pixel's reach is cut to the
// grid once.
std::vector<float> blurPass(const std::vector<float>& in, QSize size,
                            const std::vector<float>& kernel, bool alongX) {
    const int reach = static_cast<int>(kernel.size() / 2);
    const int length = alongX ? size.width() : size.height();
    const int lines = alongX ? size.height() : size.width();
    const std::ptrdiff_t step = alongX ? 1 : size.width();
    const std::ptrdiff_t lineStep = alongX ? size.width() : 1;
    // The kernel length is odd, so this points at its middle weight and may be indexed from -reach
    // to reach.
    const float* weights = kernel.data() + reach;
    std::vector<float> out(in.size(), 0.0F);
    for (int line = 0; line < lines; ++line) {
        const float* source = in.data() + line * lineStep;
        float* target = out.data() + line * lineStep;
        for (int i = 0; i < length; ++i) {
            // With reach 12, pixel 3 starts at -3. Neighbours beyond the grid count as no
            // coverage, since the remaining weights are not scaled up.
            const int from = std::max(-reach, -i);
            const int to = std::min(reach, length - 1 - i);
            float sum = 0;
            for (int k = from; k <= to; ++k)
                sum += weights[k] * source[(i + k) * step];
            target[i * step] = sum;
        }
    }
    return out;
}

// The shape's coverage (0…1 per pixel), drawn with antialiasing.
std::vector<float> coverage(QSize canvas, const QRectF& box, double radius) {
    QImage mask(canvas, QImage::Format_Alpha8);
    mask.fill(0);
    QPainter painter(&mask);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath path;
    path.addRoundedRect(box, radius, radius);
    painter.fillPath(path, Qt::black);
    painter.end();
    std::vector<float> values(static_cast<std::size_t>(canvas.width() * canvas.height()));
    for (int y = 0; y < canvas.height(); ++y) {
        // Image rows may be padded, so each is fetched by its own pointer, while the float grid is
        // packed with no gaps.
        const uchar* line = mask.constScanLine(y);
        for (int x = 0; x < canvas.width(); ++x)
            values[static_cast<std::size_t>(y * canvas.width() + x)] = line[x] / 255.0F;
    }
    return values;
}

QImage layerImage(QSize canvas, const QRectF& box, double radius, const Layer& layer) {
    // Only the shape moves, not the canvas, so an offset or blur that reaches past the margin is
    // cut off.
    std::vector<float> values = coverage(canvas, box.translated(0, layer.y), radius);
    if (layer.blur > 0) {
        const auto kernel = gaussianKernel(layer.blur / 2);
        // Two passes in line equal one square Gaussian blur: at reach 12 that is 2 × 25 weights
        // per pixel instead of 625.
        values = blurPass(values, canvas, kernel, true);
        values = blurPass(values, canvas, kernel, false);
    }
    QImage image(canvas, QImage::Format_ARGB32);
    for (int y = 0; y < canvas.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < canvas.width(); ++x) {
            const float cover = values[static_cast<std::size_t>(y * canvas.width() + x)];
            // Half coverage of a colour with alpha 128 gives 64. The colour channels stay
            // unmultiplied, as this image format expects.
            const int alpha =
                std::clamp(static_cast<int>(std::lround(cover * layer.colour.alpha())), 0, 255);
            line[x] = qRgba(layer.colour.red(), layer.colour.green(), layer.colour.blue(), alpha);
        }
    }
    return image;
}

} // namespace

SoftShadowProvider::SoftShadowProvider() : QQuickImageProvider(QQuickImageProvider::Image) {}

QImage SoftShadowProvider::requestImage(const QString& id, QSize* size, const QSize&) {
    const QStringList parts = id.split(QLatin1Char('/'));
    const QStringList box = parts.value(0).split(QLatin1Char('x'));
    // A missing or unreadable size becomes 0 and is raised to 1, so the box is never empty. The
    // requested size is ignored: "20x10/4/6/…" gives a 32 × 22 canvas.
    const int boxWidth = std::max(1, box.value(0).toInt());
    const int boxHeight = std::max(1, box.value(1).toInt());
    const int radius = parts.value(1).toInt();
    const int margin = parts.value(2).toInt();
    const QSize canvas(boxWidth + 2 * margin, boxHeight + 2 * margin);
    QImage image(canvas, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    const QRectF shape(margin, margin, boxWidth, boxHeight);
    for (const Layer& layer : layersOf(parts.value(3)))
        painter.drawImage(0, 0, layerImage(canvas, shape, radius, layer));
    painter.end();
    if (size)
        *size = image.size();
    return image;
}

} // namespace gw
