#pragma once

#include <QQuickImageProvider>

namespace gw {

// The embedded outline icons in one colour at the size asked for:
// `image://icon/<name>/<rrggbb>` (or `aarrggbb`, a leading '#' allowed). The icons are drawn at
// build time at the sizes the screens use, 1x and 2x; the asked size (which Qt Quick has already
// multiplied by the screen's pixel ratio) picks the drawing, and the colour tints it, so an icon
// costs one cached image and no effect pass.
class IconImageProvider : public QQuickImageProvider {
public:
    IconImageProvider();

    QImage requestImage(const QString& id, QSize* size, const QSize& requestedSize) override;
};

} // namespace gw
