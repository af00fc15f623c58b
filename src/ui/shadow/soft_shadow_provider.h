#pragma once

#include <QQuickImageProvider>

namespace gw {

// The soft shadow as an image for a nine-patch, blurred once per shape instead of by an effect
// per item: `image://shadow/<w>x<h>/<corner radius>/<margin>/<y>,<blur>,<aarrggbb>;…` draws the
// shadow of a w × h box with those corners, `margin` px of room on every side: each layer moved
// down by y px and blurred as a CSS blur radius does (σ = blur / 2).
class SoftShadowProvider : public QQuickImageProvider {
public:
    SoftShadowProvider();

    QImage requestImage(const QString& id, QSize* size, const QSize& requestedSize) override;
};

} // namespace gw
