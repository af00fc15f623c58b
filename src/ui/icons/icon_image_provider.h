#pragma once

#include <QQuickImageProvider>

namespace gw {

// Draws the embedded outline icons in one colour at the size asked for:
// `image://icon/<name>/<rrggbb>` (or `aarrggbb`, a leading '#' allowed). The colour is put into
// the drawing itself, so an icon costs one cached image and no effect pass.
class IconImageProvider : public QQuickImageProvider {
public:
    IconImageProvider();

    QImage requestImage(const QString& id, QSize* size, const QSize& requestedSize) override;
};

} // namespace gw
