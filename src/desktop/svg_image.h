#pragma once

#include <QByteArray>
#include <QImage>
#include <QSize>

namespace gw {

// `svg` drawn to fill `size`, transparent where it draws nothing (a blank image if it cannot be
// read). Through Qt's image reader, so the SVG library loads at the first picture rather than
// with the program: every library the program links is resolved before its first frame.
QImage svgImage(const QByteArray& svg, QSize size);

} // namespace gw
