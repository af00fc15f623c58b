/*
 * Hands the core drawing rules to QML by turning their standard strings and structs into Qt
 * strings, maps and lists. The tick path is built once, at construction, while the wedge, the
 * phase look and the confetti are computed afresh on each call. No animation state is kept here,
 * so the caller passes the remaining value or the elapsed time every time.
 */
#include "ui/drawn/drawn_geometry.h"

#include "core/confetti.h"
#include "core/timer_disc.h"

namespace gw {

DrawnGeometry::DrawnGeometry(QObject* parent)
    : QObject(parent), ticksPath_(QString::fromStdString(disc::ticksPath())) {}

double DrawnGeometry::discCanvas() const {
    return disc::kCanvas;
}

double DrawnGeometry::discTrackRadius() const {
    return disc::kTrackRadius;
}

double DrawnGeometry::discWrapUpRingRadius() const {
    return disc::kWrapUpRingRadius;
}

double DrawnGeometry::discBellRingRadius() const {
    return disc::kBellRingRadius;
}

double DrawnGeometry::discHoleRadius() const {
    return disc::kHoleRadius;
}

QString DrawnGeometry::discWedgePath(double remaining) const {
    return QString::fromStdString(disc::wedgePath(remaining));
}

QVariantMap DrawnGeometry::discPhaseLook(const QString& phase) const {
    const disc::PhaseLook look = disc::phaseLook(phase.toStdString());
    return {{QStringLiteral("wrapUpRing"), look.wrapUpRing},
            {QStringLiteral("bellRing"), look.bellRing},
            {QStringLiteral("wedgeOpacity"), look.wedgeOpacity}};
}

QVariantList DrawnGeometry::confettiFrames(int count, double elapsedMs) const {
    QVariantList frames;
    // The pieces are rebuilt from `count` on each call and only then placed at `elapsedMs`, so one
    // burst needs the same `count` for every frame.
    for (const confetti::Piece& piece : confetti::pieces(count)) {
        const confetti::Frame frame = confetti::frameAt(piece, elapsedMs);
        frames.append(QVariantMap{{QStringLiteral("colour"), QString::fromStdString(piece.colour)},
                                  {QStringLiteral("size"), piece.size},
                                  {QStringLiteral("x"), frame.x},
                                  {QStringLiteral("y"), frame.y},
                                  {QStringLiteral("scale"), frame.scale},
                                  {QStringLiteral("opacity"), frame.opacity}});
    }
    return frames;
}

double DrawnGeometry::confettiBurstMs(int count) const {
    return confetti::burstMs(count);
}

} // namespace gw
