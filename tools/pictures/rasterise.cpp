// Draws one SVG picture as square PNGs, one per pixel size, so the program never reads SVG:
//   rasterise <picture.svg> <out folder> <px>...   →   <out folder>/<px>.png
// The picture keeps its proportions and is centred. A single-colour icon comes out as its
// shape's coverage (the program tints it); a many-coloured picture keeps its colours.
#include <QDir>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

#include <cstdio>

namespace {

QImage draw(QSvgRenderer& renderer, int px) {
    QImage image(px, px, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    renderer.render(&painter, QRectF(0, 0, px, px));
    return image;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 4) {
        std::fputs("usage: rasterise <picture.svg> <out folder> <px>...\n", stderr);
        return 2;
    }
    QSvgRenderer renderer(QString::fromLocal8Bit(argv[1]));
    if (!renderer.isValid()) {
        std::fprintf(stderr, "rasterise: %s is not a drawing it can read\n", argv[1]);
        return 1;
    }
    renderer.setAspectRatioMode(Qt::KeepAspectRatio);
    const QString out = QString::fromLocal8Bit(argv[2]);
    if (!QDir().mkpath(out)) {
        std::fprintf(stderr, "rasterise: cannot make %s\n", argv[2]);
        return 1;
    }
    for (int i = 3; i < argc; ++i) {
        bool ok = false;
        const int px = QString::fromLatin1(argv[i]).toInt(&ok);
        if (!ok || px <= 0) {
            std::fprintf(stderr, "rasterise: %s is not a pixel size\n", argv[i]);
            return 2;
        }
        if (!draw(renderer, px).save(QStringLiteral("%1/%2.png").arg(out).arg(px))) {
            std::fprintf(stderr, "rasterise: cannot write %s/%d.png\n", argv[2], px);
            return 1;
        }
    }
    return 0;
}
