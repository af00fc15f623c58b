#include "ui/summary/summary_rules.h"

#include "core/dates.h"
#include "core/project_colour.h"
#include "core/texts.h"
#include "ui/lists/row_values.h"

#include <QDate>
#include <QLocale>

#include <algorithm>

namespace gw {
namespace {

// The locale is fixed, so day and month names stay English whatever the system's language.
QString formatDate(const std::string& key, const QString& format) {
    const DateParts parts = parseDateKey(key);
    return QLocale(QLocale::English, QLocale::UnitedStates)
        .toString(QDate(parts.y, parts.m, parts.d), format);
}

} // namespace

double barFraction(std::int64_t value, std::int64_t largest) {
    // A negative value counts as 0, and 45 against a largest of 60 gives 0.75. The result stays
    // within 1 as long as the caller passes the true maximum of its list.
    return static_cast<double>(std::max<std::int64_t>(value, 0)) /
           static_cast<double>(std::max<std::int64_t>(largest, 1));
}

std::vector<std::string> winLines(const DaySummary& summary) {
    std::vector<std::string> lines;
    for (const Win& win : summary.wins) {
        TextParams params;
        for (const auto& [name, value] : win.params)
            params.emplace(name, value);
        // The win's key completes the name of the text, so each kind of win needs a text under
        // "summary.wins.".
        lines.push_back(t("summary.wins." + win.key, params));
    }
    return lines;
}

QVariantList focusRows(const DaySummary& summary) {
    std::int64_t largest = 0;
    for (const auto& project : summary.projects)
        largest = std::max(largest, project.minutes);
    QVariantList rows;
    for (const auto& project : summary.projects) {
        const bool open = !project.projectId;
        rows.append(QVariantMap{
            {QStringLiteral("label"), qs(open ? t("blocks.openFocus") : project.name)},
            {QStringLiteral("icon"), qs(open || project.icon.empty() ? "🎯" : project.icon)},
            {QStringLiteral("colour"), qs(open ? std::string() : projectColour(project.colour))},
            {QStringLiteral("minutes"), qs(t("common.minutes", {{"count", project.minutes}}))},
            {QStringLiteral("fraction"), barFraction(project.minutes, largest)}});
    }
    return rows;
}

QVariantList habitChips(const DaySummary& summary) {
    QVariantList chips;
    // Results other than "tiny" are not told apart; they just give false.
    for (const auto& habit : summary.habitsKept)
        chips.append(QVariantMap{{QStringLiteral("name"), qs(habit.name)},
                                 {QStringLiteral("icon"), qs(habit.icon)},
                                 {QStringLiteral("tiny"), habit.result == "tiny"}});
    return chips;
}

QString longDate(const std::string& dateKey) {
    // A single d writes the day without a leading zero, as in "March 5".
    return formatDate(dateKey, QStringLiteral("dddd, MMMM d"));
}

QString shortDate(const std::string& dateKey) {
    return formatDate(dateKey, QStringLiteral("ddd, MMM d"));
}

} // namespace gw
