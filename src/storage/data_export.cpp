#include "storage/data_export.h"

#include <algorithm>
#include <cstdio>
#include <ctime>

#include "storage/csv_cell.h"
#include "storage/day_review_inputs.h"
#include "storage/day_statistics.h"
#include "storage/record_json.h"

namespace gw {

namespace {

using Json = nlohmann::ordered_json;

template <class Record> Json jsonList(const std::vector<Record>& records) {
    // Starting from an array makes an empty list print as [] instead of null.
    Json list = Json::array();
    for (const auto& record : records) {
        list.push_back(toJson(record));
    }
    return list;
}

std::int64_t floorDiv(std::int64_t a, std::int64_t b) {
    // C++ division cuts towards zero, so one is taken off when the signs differ and a remainder is
    // left: -1 / 1000 is 0, and becomes -1.
    return a / b - ((a % b != 0) && ((a < 0) != (b < 0)) ? 1 : 0);
}

void appendCsvLine(std::string& csv, std::initializer_list<CsvValue> cells) {
    bool first = true;
    for (const auto& cell : cells) {
        if (!first) {
            csv += ',';
        }
        csv += csvCell(cell);
        first = false;
    }
    csv += '\n';
}

} // namespace

std::string isoUtc(std::int64_t instant) {
    const std::time_t seconds = static_cast<std::time_t>(floorDiv(instant, 1000));
    const auto millis = static_cast<int>(instant - floorDiv(instant, 1000) * 1000);
    const std::tm utc = utcFields(seconds);
    char text[96];
    std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02d.%03dZ", utc.tm_year + 1900,
                  utc.tm_mon + 1, utc.tm_mday, utc.tm_hour, utc.tm_min, utc.tm_sec, millis);
    return text;
}

Json exportAll(Repositories& repos, std::optional<std::int64_t> at) {
    // An explicit 0 is a real instant and is kept; only an absent value asks the clock.
    const auto exportedAt = at ? *at : repos.now();
    return repos.db.readTransaction([&] {
        const auto projects = repos.projects.list(true);
        const auto tasks = repos.tasks.listAll();
        const auto habits = repos.habits.list(true);
        const auto plans = repos.dayPlans.list(allDayPlans);
        std::vector<std::string> planIds;
        planIds.reserve(plans.size());
        for (const auto& plan : plans) {
            planIds.push_back(plan.id);
        }
        // Blocks are fetched through the plan ids read above, so a block whose plan is not in that
        // list is left out.
        const auto blocks = repos.blocks.listByPlans(planIds);
        // Bounds wide enough to take in every four-digit year.
        const auto habitLogs = repos.habitLogs.listRange("0000-01-01", "9999-12-31");
        const auto parking = repos.parking.list();
        const auto events = repos.events.listAll();
        Json settings = Json::object();
        for (const auto& [key, value] : repos.settings.getAll()) {
            settings[key] = Json(value);
        }

        Json document = Json::object();
        document["app"] = "gladwhirl";
        document["formatVersion"] = 1;
        document["exportedAt"] = isoUtc(exportedAt);
        document["projects"] = jsonList(projects);
        document["tasks"] = jsonList(tasks);
        document["habits"] = jsonList(habits);
        document["habitLogs"] = jsonList(habitLogs);
        document["dayPlans"] = jsonList(plans);
        document["blocks"] = jsonList(blocks);
        document["parkingItems"] = jsonList(parking);
        document["events"] = jsonList(events);
        document["settings"] = std::move(settings);
        return document;
    });
}

std::string exportJsonText(const Json& document) {
    // Text that is not valid UTF-8 (written by an older or foreign build) must not abort the
    // whole export; such bytes become U+FFFD.
    return document.dump(2, ' ', false, Json::error_handler_t::replace);
}

std::string exportHistoryCsv(Repositories& repos) {
    return repos.db.readTransaction([&] {
        auto plans = readableDayPlans(repos.dayPlans.list(allDayPlans));
        std::reverse(plans.begin(), plans.end());
        const auto context = readReviewContext(repos);
        std::string csv = "date,energy,focus_minutes,work_blocks_done,habits_kept,tiny_habits,"
                          "breadcrumbs_saved,thoughts_captured,reflection\n";
        for (const auto& plan : plans) {
            const auto review = dayReview(dayReviewInput(repos, context, plan));
            std::int64_t tiny = 0;
            for (const auto& kept : review.habitsKept) {
                tiny += kept.result == "tiny" ? 1 : 0;
            }
            appendCsvLine(csv,
                          {plan.date, plan.energyLevel, review.focusMinutes, review.workBlocksDone,
                           static_cast<std::int64_t>(review.habitsKept.size()), tiny,
                           review.breadcrumbsSaved, review.thoughtsCaptured, plan.reflection});
        }
        return csv;
    });
}

std::string exportFileName(std::string_view today) {
    // The date goes into the name as given, so the caller must pass a form that suits a file name.
    return "gladwhirl-export-" + std::string(today) + ".json";
}

std::string historyFileName(std::string_view today) {
    return "gladwhirl-history-" + std::string(today) + ".csv";
}

} // namespace gw
