/*
 * Turns one day's blocks, habit logs and events into a summary with a list of wins. dayReview
 * fills the totals first, then winsOf reads them, and the day counts as quiet when no win came
 * out. Focus minutes come from done and skipped work blocks alike, while block counts take done
 * ones alone. The helpers work on the lists as given: the date is copied into the result but
 * filters nothing, so the caller must pass records of that day.
 */
#include "core/day_review.h"

#include <algorithm>

#include "core/habits.h"

namespace gw {
namespace {

// Work that counts towards focus: done or skipped, never negative.
bool countsAsFocus(const Block& block) {
    // Skipped blocks count because time may have been spent before the skip; blocks with any other
    // status add nothing yet.
    return !block.deletedAt && block.kind == "work" &&
           (block.status == "done" || block.status == "skipped");
}

// Missing minutes read as 0 and negative ones are raised to 0, so one odd record cannot lower a
// total.
std::int64_t focusMinutesOf(const Block& block) {
    return std::max<std::int64_t>(0, block.actualMinutes.value_or(0));
}

// Groups are created in the order their first block appears, and blocks without a project share
// one group because two empty ids compare equal.
std::vector<ProjectFocus> focusByProject(const std::vector<Block>& blocks,
                                         const std::vector<Project>& projects) {
    std::vector<ProjectFocus> groups;
    for (const auto& block : blocks) {
        if (!countsAsFocus(block)) {
            continue;
        }
        auto group = std::find_if(groups.begin(), groups.end(), [&](const ProjectFocus& g) {
            return g.projectId == block.projectId;
        });
        if (group == groups.end()) {
            ProjectFocus entry;
            entry.projectId = block.projectId;
            // An empty id equals no project id, and an id missing from the list finds nothing; in
            // both cases the group keeps its minutes but has an empty name, colour and icon.
            const auto project =
                std::find_if(projects.begin(), projects.end(),
                             [&](const Project& p) { return p.id == block.projectId; });
            if (project != projects.end()) {
                entry.name = project->name;
                entry.colour = project->colour;
                entry.icon = project->icon;
            }
            // The insert may move the vector's storage, so the iterator it returns replaces the
            // old one before the lines below use it.
            group = groups.insert(groups.end(), std::move(entry));
        }
        group->minutes += focusMinutesOf(block);
        group->blocks += block.status == "done" ? 1 : 0;
    }
    // A skipped block with 0 minutes leaves nothing to show, but a done block with 0 minutes still
    // keeps its group.
    std::erase_if(groups, [](const ProjectFocus& g) { return g.minutes == 0 && g.blocks == 0; });
    // The stable sort leaves groups with equal minutes in order of first appearance.
    std::stable_sort(groups.begin(), groups.end(),
                     [](const auto& a, const auto& b) { return a.minutes > b.minutes; });
    return groups;
}

std::vector<HabitKept> habitsKeptOf(const std::vector<HabitLog>& logs,
                                    const std::vector<Habit>& habits) {
    // The last log of a habit wins; habits keep the order of their first log.
    std::vector<const HabitLog*> lastPerHabit;
    // "Last" means position in the list, since no time is compared. The pointers refer to the
    // caller's logs, which stay in place during the call.
    for (const auto& log : logs) {
        if (log.deletedAt) {
            continue;
        }
        auto seen = std::find_if(lastPerHabit.begin(), lastPerHabit.end(),
                                 [&](const HabitLog* l) { return l->habitId == log.habitId; });
        if (seen == lastPerHabit.end()) {
            lastPerHabit.push_back(&log);
        } else {
            *seen = &log;
        }
    }
    std::vector<HabitKept> kept;
    for (const auto* log : lastPerHabit) {
        const auto habit = std::find_if(habits.begin(), habits.end(),
                                        [&](const Habit& h) { return h.id == log->habitId; });
        // Testing the result after picking the last log lets a later skip cancel an earlier "full"
        // for the same habit.
        if (habit != habits.end() && isKeptResult(log->result)) {
            kept.push_back({habit->id, habit->name, habit->icon, log->result});
        }
    }
    return kept;
}

std::int64_t countEvents(const std::vector<EventRecord>& events, std::string_view type) {
    return std::count_if(events.begin(), events.end(),
                         [&](const EventRecord& e) { return e.type == type; });
}

std::vector<Win> winsOf(const DaySummary& day) {
    std::vector<Win> wins;
    // One focus win at most: 25 minutes from a skipped block with none done gives "minutes", while
    // one done block gives "blocks" with both numbers.
    if (day.workBlocksDone > 0) {
        wins.push_back({"blocks", {{"count", day.workBlocksDone}, {"minutes", day.focusMinutes}}});
    } else if (day.focusMinutes > 0) {
        wins.push_back({"minutes", {{"minutes", day.focusMinutes}}});
    }
    if (!day.habitsKept.empty()) {
        // Three kept habits, one of them tiny, give the key "habitsWithTiny" with count 3 and tiny
        // 1.
        const auto tiny = std::count_if(day.habitsKept.begin(), day.habitsKept.end(),
                                        [](const HabitKept& h) { return h.result == "tiny"; });
        wins.push_back(
            {tiny > 0 ? "habitsWithTiny" : "habits",
             {{"count", static_cast<std::int64_t>(day.habitsKept.size())}, {"tiny", tiny}}});
    }
    // The order of this table is the order of the wins that follow focus and habits.
    const std::pair<const char*, std::int64_t> counted[] = {{"tasks", day.tasksDone},
                                                            {"breadcrumbs", day.breadcrumbsSaved},
                                                            {"captured", day.thoughtsCaptured},
                                                            {"flow", day.extensions}};
    for (const auto& [key, count] : counted) {
        if (count > 0) {
            wins.push_back({key, {{"count", count}}});
        }
    }
    return wins;
}

} // namespace

DaySummary dayReview(const DayReviewInput& input) {
    DaySummary day;
    day.date = input.date;
    for (const auto& block : input.blocks) {
        if (countsAsFocus(block)) {
            day.focusMinutes += focusMinutesOf(block);
            day.workBlocksDone += block.status == "done" ? 1 : 0;
        }
    }
    day.projects = focusByProject(input.blocks, input.projects);
    day.habitsKept = habitsKeptOf(input.habitLogs, input.habits);
    day.breadcrumbsSaved = countEvents(input.events, "breadcrumb_saved");
    day.thoughtsCaptured = countEvents(input.events, "parking_captured");
    day.extensions = countEvents(input.events, "block_extended");
    // Two tasks done and three reopened would give -1, so the result stops at 0.
    day.tasksDone = std::max<std::int64_t>(0, countEvents(input.events, "task_done") -
                                                  countEvents(input.events, "task_reopened"));
    day.parkingToReview = input.openParkingCount;
    // This has to come after the counts above. The open parking count is not a win, so a day with
    // nothing else stays quiet.
    day.wins = winsOf(day);
    day.quietDay = day.wins.empty();
    return day;
}

} // namespace gw
