// How long the look-back screens take to show on five years of daily use, measured through
// their models as a screen uses them: a month of the calendar from the request to its squares,
// and a past day's wins from the request to its lines. Printed, one line per measure.

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <vector>

#include "app/app_store.h"
#include "core/dates.h"
#include "five_year_database.h"
#include "ui/actions/action_failures.h"
#include "ui/calendar/calendar_model.h"
#include "ui/summary/summary_model.h"

namespace {

using namespace gw;

template <class Model> double shownInMs(Model& model, const std::function<void()>& request) {
    QEventLoop loop;
    bool shown = false;
    const auto connection = QObject::connect(&model, &Model::loaded, &loop, [&] {
        shown = true;
        loop.quit();
    });
    QElapsedTimer timer;
    timer.start();
    request();
    if (!shown) {
        QTimer::singleShot(10'000, &loop, &QEventLoop::quit);
        loop.exec();
    }
    const double ms = static_cast<double>(timer.nsecsElapsed()) / 1e6;
    QObject::disconnect(connection);
    return shown ? ms : -1;
}

void report(const char* what, std::vector<double> times) {
    std::sort(times.begin(), times.end());
    std::printf("%-28s p50 %6.2f ms  max %6.2f ms  (%zu runs)\n", what, times[times.size() / 2],
                times.back(), times.size());
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    FiveYearDatabase data{"review-bench", FiveYearDatabase::Today::Empty};
    std::int64_t clock = atClockTime(data.today(), "18:00");
    Repositories repos{data.db(), [&] { return clock; }};
    AppStore store{Services{&repos, nullptr, nullptr}, [&] { return clock; }};
    store.init();
    ActionFailures failures;

    CalendarModel calendar{failures, [&] { return clock; }};
    calendar.follow(&store);
    calendar.setActive(true);
    shownInMs(calendar, [] {});
    std::vector<double> months;
    std::string month = monthKey(data.today());
    for (int i = 0; i < 24; ++i) {
        month = shiftMonth(month, -1);
        months.push_back(
            shownInMs(calendar, [&] { calendar.setQuery(QString::fromStdString(month)); }));
    }
    report("calendar month", months);

    SummaryModel summary{failures, [&] { return clock; }};
    summary.follow(&store);
    summary.setActive(true);
    std::vector<double> days;
    for (int i = 1; i <= 24; ++i) {
        const std::string day = addDays(data.today(), -17 * i);
        days.push_back(shownInMs(summary, [&] { summary.setDate(QString::fromStdString(day)); }));
    }
    report("a past day's wins", days);
    return 0;
}
