#pragma once

#include <QString>
#include <QStringList>
#include <QVariantList>

#include <string>

#include "core/month_stats.h"
#include "ui/actions/screen_model.h"
#include "ui/summary/background_reads.h"

namespace gw {

// The month calendar. The screen hands over the address's `month` query; the month's figures are
// read off the window's thread when the month changes and when blocks, habit logs or tasks do.
// A read finishing after the month moved on is dropped.
class CalendarModel : public ScreenModel {
    Q_OBJECT
    Q_PROPERTY(QString query READ query WRITE setQuery NOTIFY monthChanged)
    Q_PROPERTY(QString month READ month NOTIFY monthChanged)
    Q_PROPERTY(QString title READ title NOTIFY monthChanged)
    Q_PROPERTY(bool isCurrentMonth READ isCurrentMonth NOTIFY monthChanged)
    Q_PROPERTY(QStringList weekdays READ weekdays CONSTANT)
    Q_PROPERTY(bool ready READ ready NOTIFY figuresChanged)
    Q_PROPERTY(QStringList totals READ totals NOTIFY figuresChanged)
    // {blank, date, day, level, habits, tasks, today, future, name}, rows of seven.
    Q_PROPERTY(QVariantList cells READ cells NOTIFY figuresChanged)
public:
    explicit CalendarModel(ActionFailures& failures, Clock now = wallClockMs,
                           QObject* parent = nullptr);

    QString query() const { return query_; }
    void setQuery(const QString& query);
    QString month() const;
    QString title() const;
    bool isCurrentMonth() const;
    QStringList weekdays() const { return weekdays_; }
    bool ready() const { return ready_; }
    QStringList totals() const { return totals_; }
    QVariantList cells() const { return cells_; }

    // Where "Previous month" (-1), "Next month" (+1) and "This month" (0) go.
    Q_INVOKABLE QString location(int step) const;

Q_SIGNALS:
    void monthChanged();
    void figuresChanged();
    void loaded();

private:
    void refresh(const AppState& state, const AppState* previous) override;
    void load();
    void show(const std::string& month, const MonthStats& stats);
    void setCells(const MonthStats& stats);

    QString query_;
    std::string today_;
    std::string month_;
    QStringList weekdays_;
    bool ready_ = false;
    QStringList totals_;
    QVariantList cells_;
    BackgroundReads reads_;
};

} // namespace gw
