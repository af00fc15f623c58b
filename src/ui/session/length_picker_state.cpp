#include "ui/session/length_picker_state.h"

#include "core/dates.h"
#include "core/session_length.h"
#include "core/texts.h"

#include <algorithm>

namespace gw {
namespace {

bool isPreset(int minutes) {
    return std::find(SESSION_LENGTH_PRESETS.begin(), SESSION_LENGTH_PRESETS.end(), minutes) !=
           SESSION_LENGTH_PRESETS.end();
}

QString lengthText(std::int64_t minutes) {
    return QString::fromStdString(
        formatSessionLength(static_cast<double>(minutes), englishTexts()));
}

} // namespace

LengthPickerState::LengthPickerState(QObject* parent) : QObject(parent) {}

void LengthPickerState::componentComplete() {
    followGiven();
    updateStatusLine();
}

void LengthPickerState::setMinutes(int minutes) {
    if (minutes == minutes_)
        return;
    minutes_ = minutes;
    Q_EMIT minutesChanged();
    // The caller may give its length only after the picker is made (the Plan screen reads it
    // from the address), so the chips follow every length that did not come from the picker.
    followGiven();
    followUntil();
    updateStatusLine();
}

void LengthPickerState::setStart(double start) {
    const std::int64_t rounded = ceilToMinute(static_cast<std::int64_t>(start));
    // Starts that round to the same minute stop here, so a clock that updates more often causes no
    // extra signals.
    if (rounded == start_)
        return;
    start_ = rounded;
    // The default end time is filled in only once, so a time the user chose survives later changes
    // of the start.
    if (untilTime_.isEmpty()) {
        untilTime_ = QString::fromStdString(defaultUntilTime(start_));
        Q_EMIT stateChanged();
    }
    Q_EMIT startChanged();
    followUntil();
    updateStatusLine();
}

bool LengthPickerState::customInvalid() const {
    // A blank field is not an error: the user may be about to type, and the status line goes on
    // showing the current length.
    return mode_ == u"custom" && !customText_.trimmed().isEmpty() &&
           !parseSessionLength(customText_.toStdString());
}

QVariantList LengthPickerState::presets() const {
    QVariantList list;
    for (const std::int64_t minutes : SESSION_LENGTH_PRESETS) {
        list.append(QVariantMap{{QStringLiteral("minutes"), static_cast<int>(minutes)},
                                {QStringLiteral("label"), lengthText(minutes)}});
    }
    return list;
}

void LengthPickerState::choosePreset(int minutes) {
    mode_ = QStringLiteral("preset");
    // Sent before apply, which emits nothing when the preset equals the current length, although
    // the mode may have changed.
    Q_EMIT stateChanged();
    apply(minutes);
    updateStatusLine();
}

void LengthPickerState::chooseCustom() {
    mode_ = QStringLiteral("custom");
    focusOnShow_ = true;
    if (customText_.isEmpty())
        customText_ = QString::number(minutes_);
    Q_EMIT stateChanged();
    updateStatusLine();
}

void LengthPickerState::chooseUntil() {
    mode_ = QStringLiteral("until");
    focusOnShow_ = true;
    Q_EMIT stateChanged();
    followUntil();
    updateStatusLine();
}

void LengthPickerState::setCustomText(const QString& text) {
    if (text == customText_)
        return;
    customText_ = text;
    Q_EMIT stateChanged();
    // A length of 0 is understood but not applied.
    const auto parsed = parseSessionLength(text.toStdString());
    // Text that cannot be read leaves the last length in force.
    if (parsed && *parsed > 0)
        apply(static_cast<double>(*parsed));
    updateStatusLine();
}

void LengthPickerState::setUntilTime(const QString& time) {
    try {
        // Called only for its exception. A time that does not parse is dropped here and never
        // reaches untilTime_, which followUntil passes on without a check of its own.
        parseClockTime(time.toStdString());
    } catch (const InvalidClockTime&) {
        return;
    }
    if (time == untilTime_)
        return;
    untilTime_ = time;
    Q_EMIT stateChanged();
    followUntil();
    updateStatusLine();
}

void LengthPickerState::apply(double minutes) {
    // Clamping comes before the comparison, so a request beyond the bounds emits nothing when the
    // length is already at that bound.
    const auto clamped = static_cast<int>(clampSessionMinutes(minutes));
    if (clamped == minutes_)
        return;
    minutes_ = clamped;
    Q_EMIT minutesChanged();
    Q_EMIT picked(clamped);
}

void LengthPickerState::followGiven() {
    if (mode_ == u"until")
        return;
    const QString mode = isPreset(minutes_) ? QStringLiteral("preset") : QStringLiteral("custom");
    const QString text = mode == u"custom" ? QString::number(minutes_) : QString();
    if (mode == mode_ && text == customText_)
        return;
    mode_ = mode;
    customText_ = text;
    Q_EMIT stateChanged();
}

void LengthPickerState::followUntil() {
    // A start of 0 counts as not given yet; there is nothing to measure the end time from.
    if (mode_ != u"until" || untilTime_.isEmpty() || start_ == 0)
        return;
    apply(static_cast<double>(minutesUntil(start_, untilTime_.toStdString())));
}

void LengthPickerState::updateStatusLine() {
    QString line;
    if (customInvalid()) {
        line = QString::fromStdString(t("session.customUnclear"));
    } else {
        // The end is the rounded start plus the length, so 09:00 and 90 minutes show 10:30.
        const std::string end = clockTimeOf(start_ + std::int64_t{minutes_} * MINUTE_MS);
        line = QString::fromStdString(
            t("session.lengthAndEnd",
              {{"length", lengthText(minutes_).toStdString()}, {"time", end}}));
    }
    if (line == statusLine_)
        return;
    statusLine_ = line;
    Q_EMIT statusLineChanged();
}

} // namespace gw
