/*
 * Hands QML one drawing as constant properties: an overall size, outline strings and stroke
 * widths, each tied straight to a private field by MEMBER. There are no getters, setters or notify
 * signals, so QML has nothing to tell it of a later change. The fields must therefore hold their
 * final values when the constructor returns.
 */
#pragma once

#include <QObject>
#include <QString>

namespace gw {

// The wobblebird's outline for the QML `Mascot`, from the one definition the tray also draws.
class MascotArtBridge : public QObject {
    Q_OBJECT
    Q_PROPERTY(double width MEMBER width_ CONSTANT)
    Q_PROPERTY(double height MEMBER height_ CONSTANT)
    Q_PROPERTY(QString standingLeg MEMBER standingLeg_ CONSTANT)
    Q_PROPERTY(QString bentLeg MEMBER bentLeg_ CONSTANT)
    Q_PROPERTY(QString body MEMBER body_ CONSTANT)
    Q_PROPERTY(QString wingLine MEMBER wingLine_ CONSTANT)
    Q_PROPERTY(QString neck MEMBER neck_ CONSTANT)
    Q_PROPERTY(QString head MEMBER head_ CONSTANT)
    Q_PROPERTY(QString beak MEMBER beak_ CONSTANT)
    Q_PROPERTY(QString beakLine MEMBER beakLine_ CONSTANT)
    Q_PROPERTY(QString eyeHappy MEMBER eyeHappy_ CONSTANT)
    Q_PROPERTY(QString eyeFlat MEMBER eyeFlat_ CONSTANT)
    Q_PROPERTY(double standingLegWidth MEMBER standingLegWidth_ CONSTANT)
    Q_PROPERTY(double bentLegWidth MEMBER bentLegWidth_ CONSTANT)
    Q_PROPERTY(double wingLineWidth MEMBER wingLineWidth_ CONSTANT)
    Q_PROPERTY(double neckWidth MEMBER neckWidth_ CONSTANT)
    Q_PROPERTY(double beakLineWidth MEMBER beakLineWidth_ CONSTANT)
    Q_PROPERTY(double eyeWidth MEMBER eyeWidth_ CONSTANT)
public:
    explicit MascotArtBridge(QObject* parent = nullptr);

private:
    // No initializers here, so the constructor has to set each number: a double left out would be
    // indeterminate, where a QString left out would merely be empty.
    double width_, height_;
    QString standingLeg_, bentLeg_, body_, wingLine_, neck_, head_, beak_, beakLine_, eyeHappy_,
        eyeFlat_;
    double standingLegWidth_, bentLegWidth_, wingLineWidth_, neckWidth_, beakLineWidth_, eyeWidth_;
};

} // namespace gw
