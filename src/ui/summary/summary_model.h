#pragma once

#include <QString>
#include <QStringList>
#include <QVariantList>

#include <optional>
#include <string>

#include "core/day_review.h"
#include "ui/actions/screen_model.h"
#include "ui/summary/background_reads.h"

namespace gw {

// The wins of one day (today when `date` is empty): read off the window's thread whenever the
// day, its blocks, its habit logs or the open thoughts change. Nothing shows until the first
// read is in (`ready`).
class SummaryModel : public ScreenModel {
    Q_OBJECT
    Q_PROPERTY(QString date READ date WRITE setDate NOTIFY changed)
    Q_PROPERTY(bool ready READ ready NOTIFY changed)
    Q_PROPERTY(bool isToday READ isToday NOTIFY changed)
    Q_PROPERTY(QString title READ title NOTIFY changed)
    Q_PROPERTY(bool showCloseDay READ showCloseDay NOTIFY changed)
    Q_PROPERTY(bool hasPlan READ hasPlan NOTIFY changed)
    Q_PROPERTY(bool quiet READ quiet NOTIFY changed)
    Q_PROPERTY(QStringList wins READ wins NOTIFY changed)
    Q_PROPERTY(QVariantList focusRows READ focusRows NOTIFY changed)
    Q_PROPERTY(QVariantList habits READ habits NOTIFY changed)
    // For today with thoughts waiting: "2 parked thoughts to sort"; else empty.
    Q_PROPERTY(QString toReview READ toReview NOTIFY changed)
    Q_PROPERTY(QString reflection READ reflection NOTIFY changed)
public:
    explicit SummaryModel(ActionFailures& failures, Clock now = wallClockMs,
                          QObject* parent = nullptr);

    QString date() const { return date_; }
    void setDate(const QString& date);
    bool ready() const { return ready_; }
    bool isToday() const { return shownDay_ == today_; }
    QString title() const;
    bool showCloseDay() const { return isToday() && !closedToday_; }
    bool hasPlan() const { return plan_.has_value(); }
    bool quiet() const { return !plan_ || summary_.quietDay; }
    QStringList wins() const { return wins_; }
    QVariantList focusRows() const { return focusRows_; }
    QVariantList habits() const { return habits_; }
    QString toReview() const;
    QString reflection() const { return reflection_; }

    // Stores the trimmed line (an empty one too); false when the save failed.
    Q_INVOKABLE bool saveReflection(const QString& text);

Q_SIGNALS:
    void changed();
    // A read was shown.
    void loaded();

private:
    struct Day {
        std::optional<DayPlan> plan;
        DaySummary summary;
    };

    void refresh(const AppState& state, const AppState* previous) override;
    void load();
    void show(const std::string& day, const Day& read);

    QString date_;
    std::string today_;
    std::string shownDay_;
    bool closedToday_ = false;
    bool ready_ = false;
    std::optional<DayPlan> plan_;
    DaySummary summary_;
    QStringList wins_;
    QVariantList focusRows_;
    QVariantList habits_;
    QString reflection_;
    BackgroundReads reads_;
};

} // namespace gw
