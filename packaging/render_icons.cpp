// Draws the application icon — the bird on its rounded tile, as the screens show it — once as
// SVG and at every PNG size launchers ask for, into an icon theme folder:
//   render_icons <out>   →   <out>/scalable/apps/<id>.svg, <out>/<N>x<N>/apps/<id>.png
#include "core/mascot_art.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

#include <cstdio>
#include <string>

namespace {

const char* const kIconName = "app.gladwhirl.desktop";
constexpr int kSizes[] = {16, 22, 24, 32, 48, 64, 128, 256, 512};
constexpr double kBox = 256;
// The tile's corner and the bird's height as parts of the tile, as in the in-app icon.
constexpr double kCornerShare = 0.28;
constexpr double kBirdShare = 0.8;
// The light theme's tile, bird and detail colours.
const std::string kTile = "#f6ecda";
const std::string kBird = "#ff6b61";
const std::string kDetail = "#fcf5e8";

std::string iconSvg() {
    using namespace gw::mascot;
    const double scale = kBox * kBirdShare / kHeight;
    const double left = (kBox - kWidth * scale) / 2;
    const double top = (kBox - kHeight * scale) / 2;
    const std::string box = std::to_string(static_cast<int>(kBox));
    return "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + box + "\" height=\"" + box +
           "\" viewBox=\"0 0 " + box + " " + box + "\"><rect width=\"" + box + "\" height=\"" +
           box + "\" rx=\"" + std::to_string(kBox * kCornerShare) + "\" fill=\"" + kTile +
           "\"/><g transform=\"translate(" + std::to_string(left) + " " + std::to_string(top) +
           ") scale(" + std::to_string(scale) + ")\">" + idleShapes(kBird, kDetail) +
           "</g></svg>\n";
}

bool write(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    return QDir().mkpath(QFileInfo(path).path()) && file.open(QIODevice::WriteOnly) &&
           file.write(bytes) == bytes.size();
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fputs("usage: render_icons <icon theme folder>\n", stderr);
        return 2;
    }
    const QString out = QString::fromLocal8Bit(argv[1]);
    const QByteArray svg = QByteArray::fromStdString(iconSvg());
    if (!write(out + "/scalable/apps/" + kIconName + ".svg", svg))
        return 1;
    QSvgRenderer renderer(svg);
    for (const int size : kSizes) {
        QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        renderer.render(&painter);
        painter.end();
        const QString folder = QStringLiteral("%1/%2x%2/apps").arg(out).arg(size);
        if (!QDir().mkpath(folder) || !image.save(folder + "/" + kIconName + ".png"))
            return 1;
    }
    return 0;
}
