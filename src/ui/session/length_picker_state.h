#pragma once

#include <QObject>
#include <QQmlParserStatus>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <cstdint>

namespace gw {

// The length picker's own state: a preset, a typed length or an end time. The caller gives the
// current minutes and the start time, and hears `picked` with clamped whole minutes; in
// "until" mode the length follows the start, so the end time stays put as the start moves.
class LengthPickerState : public QObject, public QQmlParserStatus {
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ELEMENT
    Q_PROPERTY(int minutes READ minutes WRITE setMinutes NOTIFY minutesChanged)
    // Milliseconds since the epoch; read rounded up to a whole minute.
    Q_PROPERTY(double start READ start WRITE setStart NOTIFY startChanged)
    // "preset", "custom" or "until".
    Q_PROPERTY(QString mode READ mode NOTIFY stateChanged)
    Q_PROPERTY(QString customText READ customText NOTIFY stateChanged)
    Q_PROPERTY(QString untilTime READ untilTime NOTIFY stateChanged)
    // Set when Custom or Until… is picked, so that the field that appears takes the focus.
    Q_PROPERTY(bool focusOnShow READ focusOnShow NOTIFY stateChanged)
    Q_PROPERTY(bool customInvalid READ customInvalid NOTIFY stateChanged)
    // {minutes, label} per preset, in order.
    Q_PROPERTY(QVariantList presets READ presets CONSTANT)
    // "1 h 30 min · ends around 11:30", or how to type a length.
    Q_PROPERTY(QString statusLine READ statusLine NOTIFY statusLineChanged)

public:
    explicit LengthPickerState(QObject* parent = nullptr);

    int minutes() const { return minutes_; }
    void setMinutes(int minutes);
    double start() const { return static_cast<double>(start_); }
    void setStart(double start);
    QString mode() const { return mode_; }
    QString customText() const { return customText_; }
    QString untilTime() const { return untilTime_; }
    bool focusOnShow() const { return focusOnShow_; }
    bool customInvalid() const;
    QVariantList presets() const;
    QString statusLine() const { return statusLine_; }

    Q_INVOKABLE void choosePreset(int minutes);
    Q_INVOKABLE void chooseCustom();
    Q_INVOKABLE void chooseUntil();
    Q_INVOKABLE void setCustomText(const QString& text);
    // Anything but a clock time (HH:MM) leaves the until time as it was.
    Q_INVOKABLE void setUntilTime(const QString& time);

    void classBegin() override {}
    // The mode follows the minutes the picker was given.
    void componentComplete() override;

Q_SIGNALS:
    void minutesChanged();
    void startChanged();
    void stateChanged();
    void statusLineChanged();
    void picked(int minutes);

private:
    void apply(double minutes);
    void followGiven();
    void followUntil();
    void updateStatusLine();

    int minutes_ = 0;
    std::int64_t start_ = 0;
    QString mode_ = QStringLiteral("preset");
    QString customText_;
    QString untilTime_;
    bool focusOnShow_ = false;
    QString statusLine_;
};

} // namespace gw
