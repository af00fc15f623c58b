#pragma once

#include <QObject>
#include <QString>
#include <QVariantList>
#include <QVariantMap>

namespace gw {

// The geometry of the drawn elements (timer disc, confetti) for QML, from the rules in core.
class DrawnGeometry : public QObject {
    Q_OBJECT
    Q_PROPERTY(double discCanvas READ discCanvas CONSTANT)
    Q_PROPERTY(double discTrackRadius READ discTrackRadius CONSTANT)
    Q_PROPERTY(double discWrapUpRingRadius READ discWrapUpRingRadius CONSTANT)
    Q_PROPERTY(double discBellRingRadius READ discBellRingRadius CONSTANT)
    Q_PROPERTY(double discHoleRadius READ discHoleRadius CONSTANT)
    Q_PROPERTY(QString discTicksPath MEMBER ticksPath_ CONSTANT)
public:
    explicit DrawnGeometry(QObject* parent = nullptr);

    double discCanvas() const;
    double discTrackRadius() const;
    double discWrapUpRingRadius() const;
    double discBellRingRadius() const;
    double discHoleRadius() const;

    // SVG path of the wedge of time left; empty when none is left.
    Q_INVOKABLE QString discWedgePath(double remaining) const;
    // {wrapUpRing, bellRing, wedgeOpacity} for a timer phase.
    Q_INVOKABLE QVariantMap discPhaseLook(const QString& phase) const;

    // Every piece of a burst of `count` at `elapsedMs` into it:
    // {colour (a Theme token name), size, x, y, scale, opacity}.
    Q_INVOKABLE QVariantList confettiFrames(int count, double elapsedMs) const;
    Q_INVOKABLE double confettiBurstMs(int count) const;

private:
    QString ticksPath_;
};

} // namespace gw
