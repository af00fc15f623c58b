/*
 * Plans a session around fixed points. buildSession first places lunch and fixed habits at their
 * clock times, then hands the free spans between them to one SessionBuild. For a span, that object
 * scores layouts with a growing number of work blocks, takes the lowest score and emits the
 * blocks, with habits or breaks as the gaps. The queues of tasks and habits and the project
 * rotation run on from span to span, so the spans must be filled in time order, once each.
 */
#include "core/session_builder.h"

#include <algorithm>
#include <cstddef>
#include <unordered_set>

#include "core/dates.h"

namespace gw {
namespace {

constexpr std::int64_t kMaxBlocksPerSpan = 24;
constexpr std::int64_t kStretchStep = 5;
// Taken off a layout's average deviation per block when it ends on a habit, so that ending can win
// although its work blocks lie a little further from the wished length.
constexpr std::int64_t kClosingBonus = 6;
constexpr std::int64_t kMinLunchMinutes = 10;

// A layout score is deviation ÷ k for k stretchable blocks. Kept as a fraction so that exact ties
// stay ties; in floating point 110 ÷ 3 and similar would pick the wrong layout.
struct Score {
    std::int64_t numerator = 0;
    std::int64_t denominator = 1;

    // Cross-multiplying gives the right order only while both denominators are positive; scoreOf
    // sees to that with a k of at least 1.
    bool operator<(const Score& other) const {
        return numerator * other.denominator < other.numerator * denominator;
    }
};

// A candidate for one span. flex is what the stretchable blocks share after fixed work and gaps
// are taken off; closing means that a habit follows the last work block.
struct Layout {
    std::int64_t blocks = 0;
    bool closing = false;
    std::int64_t flex = 0;
    std::int64_t stretchable = 0;
    bool quickTasksStretch = false;
};

struct Span {
    std::int64_t start = 0;
    std::int64_t end = 0;
};

DraftBlock habitBlock(const Habit& habit, std::int64_t start) {
    DraftBlock block;
    block.kind = "habit";
    block.habitId = habit.id;
    block.plannedStart = start;
    block.plannedMinutes = habit.defaultMinutes;
    return block;
}

// Holds the queues that one build shares across all its free spans.
class SessionBuild {
public:
    // Keeps a reference to input, and floating points into input.habits, so input must outlive
    // this object. For a work length of 1 or more, shortest_ ≤ nominal_ ≤ longest_ holds: 25
    // minutes stretch to 38, a cap of 30 then makes longest_ 30, and a cap of 20 leaves it at 25.
    SessionBuild(const SessionInput& input, std::vector<const Habit*> floating)
        : input_(input), rotation_(makeRotation(input.focusProjects)),
          floating_(std::move(floating)) {
        const auto& settings = input.settings;
        nominal_ = input.workMinutes;
        // A zero minimum from a hand-edited row must not divide by zero below.
        shortest_ = std::max<std::int64_t>(
            1, std::min<std::int64_t>(settings.minWorkMinutes, input.workMinutes));
        const std::int64_t stretched = (input.workMinutes * 3 + 1) / 2; // × 1.5, halves up
        longest_ = std::max<std::int64_t>(
            input.workMinutes, std::min<std::int64_t>(settings.blockCapMinutes, stretched));
    }

    void fillSpan(const Span& span, std::vector<DraftBlock>& out) {
        const std::int64_t minutes = (span.end - span.start) / MINUTE_MS;
        if (minutes <= 0) {
            return;
        }
        // Quick tasks keep their own length in the first search; they are stretched only when
        // nothing fits otherwise.
        auto layout = searchLayout(minutes, false);
        if (!layout) {
            layout = searchLayout(minutes, true);
        }
        if (layout) {
            emit(*layout, span.start, out);
        } else {
            fallback(minutes, span.start, out);
        }
    }

private:
    std::size_t habitsLeft() const { return floating_.size() - nextHabit_; }

    // The work item j places ahead in the queue; null means project work.
    const WorkItem* workItemAt(std::size_t j) const {
        const std::size_t index = nextWork_ + j;
        return index < input_.tasksFirst.size() ? &input_.tasksFirst[index] : nullptr;
    }

    static bool stretches(const WorkItem* item, bool quickTasksStretch) {
        return item == nullptr || item->kind != WorkItemKind::quickTasks || quickTasksStretch;
    }

    // Looks ahead without taking anything. It must name the same gap that takeGap will take, or
    // the emitted blocks no longer add up to the span.
    std::int64_t gapMinutes(std::size_t j) const {
        const std::size_t index = nextHabit_ + j;
        return index < floating_.size() ? floating_[index]->defaultMinutes
                                        : input_.settings.breakMinutes;
    }

    // With a nominal length of 25 and two blocks, a flex of 60 deviates by 10 and one of 40 by 20.
    // A closing habit takes 12 off either, which is 6 per block.
    Score scoreOf(std::int64_t flex, std::int64_t stretchable, bool closing) const {
        const std::int64_t k = std::max<std::int64_t>(1, stretchable);
        // With k = 0 the average is the nominal length itself: no deviation.
        const std::int64_t nominalTotal = nominal_ * k;
        const std::int64_t total = stretchable == 0 ? nominalTotal : flex;
        // Shrinking costs twice as much as stretching.
        const std::int64_t deviation =
            total < nominalTotal ? 2 * (nominalTotal - total) : total - nominalTotal;
        return {deviation - (closing ? kClosingBonus * k : 0), k};
    }

    // Tries 1, 2, 3 and more work blocks, carrying fixed work and inner gaps over from round to
    // round. Take 55 minutes with a nominal 25, limits of 15 and 38, breaks of 5 and no habits or
    // tasks: one block would need 55 and fails, two share 50 and score 0, three share 45 and score
    // 60 ÷ 3, so two win.
    std::optional<Layout> searchLayout(std::int64_t minutes, bool quickTasksStretch) const {
        const std::int64_t maxBlocks = std::min(kMaxBlocksPerSpan, minutes / shortest_);
        std::optional<Layout> best;
        Score bestScore;
        std::int64_t fixed = 0;
        std::int64_t stretchable = 0;
        std::int64_t innerGaps = 0;
        for (std::int64_t r = 1; r <= maxBlocks; ++r) {
            const auto last = static_cast<std::size_t>(r - 1);
            const WorkItem* item = workItemAt(last);
            if (stretches(item, quickTasksStretch)) {
                ++stretchable;
            } else {
                fixed += item->minutes;
            }
            if (r > 1) {
                innerGaps += gapMinutes(last - 1);
            }
            for (const bool closing : {false, true}) {
                // Every gap of a closing layout must be a habit, the closing one included.
                if (closing && habitsLeft() < static_cast<std::size_t>(r)) {
                    continue;
                }
                const std::int64_t gaps = innerGaps + (closing ? gapMinutes(last) : 0);
                const std::int64_t flex = minutes - fixed - gaps;
                // With nothing to stretch, fixed work and gaps must fill the span to the minute.
                // Otherwise the limits apply to the average length, flex ÷ stretchable.
                const bool valid = stretchable == 0 ? flex == 0
                                                    : flex >= shortest_ * stretchable &&
                                                          flex <= longest_ * stretchable;
                if (!valid) {
                    continue;
                }
                const Score score = scoreOf(flex, stretchable, closing);
                // Only a strictly lower score replaces: fewer blocks and no closing gap win ties.
                if (!best || score < bestScore) {
                    best = Layout{r, closing, flex, stretchable, quickTasksStretch};
                    bestScore = score;
                }
            }
        }
        return best;
    }

    // Uses up the habits in queue order; breaks stand in once none is left.
    DraftBlock takeGap(std::int64_t start) {
        if (nextHabit_ < floating_.size()) {
            return habitBlock(*floating_[nextHabit_++], start);
        }
        DraftBlock block;
        block.kind = "break";
        block.label = "break";
        block.plannedStart = start;
        block.plannedMinutes = input_.settings.breakMinutes;
        return block;
    }

    // The rotation advances only once tasksFirst is used up, so a task does not cost a project its
    // turn. projectId stays empty when no focus project has a weight above 0.
    DraftBlock takeWork(std::int64_t start, std::int64_t minutes) {
        DraftBlock block;
        block.kind = "work";
        block.plannedStart = start;
        block.plannedMinutes = minutes;
        if (nextWork_ < input_.tasksFirst.size()) {
            const WorkItem& item = input_.tasksFirst[nextWork_++];
            if (item.kind == WorkItemKind::quickTasks) {
                block.label = "tasks";
            } else {
                block.taskId = item.taskId;
            }
        } else {
            block.projectId = rotation_.next();
        }
        return block;
    }

    static void place(DraftBlock block, std::int64_t& cursor, std::vector<DraftBlock>& out) {
        cursor = block.plannedStart + block.plannedMinutes * MINUTE_MS;
        out.push_back(std::move(block));
    }

    // A flex of 67 over three blocks gives 67 ÷ 3 = 22, rounded down to a base of 20, with 7 left
    // over, so the blocks get 25, 22 and 20. The remainder is less than 5 per stretchable block,
    // so it is used up by the end.
    void emit(const Layout& layout, std::int64_t start, std::vector<DraftBlock>& out) {
        // The remainder goes to the first stretchable blocks, one stretch step at most each.
        const std::int64_t base = layout.stretchable == 0 ? 0
                                                          : layout.flex / layout.stretchable /
                                                                kStretchStep * kStretchStep;
        std::int64_t remainder = layout.flex - base * layout.stretchable;
        std::int64_t cursor = start;
        for (std::int64_t i = 0; i < layout.blocks; ++i) {
            if (i > 0) {
                place(takeGap(cursor), cursor, out);
            }
            // takeWork moves the queue on, so the item has to be looked at first, and index 0 is
            // the next one in each round.
            const WorkItem* item = workItemAt(0);
            std::int64_t minutes = 0;
            if (stretches(item, layout.quickTasksStretch)) {
                const std::int64_t extra = std::min(remainder, kStretchStep);
                remainder -= extra;
                minutes = base + extra;
            } else {
                minutes = item->minutes;
            }
            place(takeWork(cursor, minutes), cursor, out);
        }
        if (layout.closing) {
            place(takeGap(cursor), cursor, out);
        }
    }

    // Reached when no layout fits. With limits of 25 and 38, breaks of 5 and no habits or tasks, a
    // span of 45 minutes becomes one work block of 45, past the upper limit. A span too short for
    // work takes the next habit if that fits, and otherwise stays empty.
    void fallback(std::int64_t minutes, std::int64_t start, std::vector<DraftBlock>& out) {
        if (minutes >= shortest_) {
            out.push_back(takeWork(start, minutes));
        } else if (habitsLeft() > 0 && minutes >= floating_[nextHabit_]->defaultMinutes) {
            out.push_back(habitBlock(*floating_[nextHabit_++], start));
        }
    }

    const SessionInput& input_;
    Rotation rotation_;
    std::vector<const Habit*> floating_;
    // Both positions only move forward, so a habit or task in the queues is placed at most once
    // per build.
    std::size_t nextHabit_ = 0;
    std::size_t nextWork_ = 0;
    std::int64_t nominal_ = 0;
    std::int64_t shortest_ = 1;
    std::int64_t longest_ = 0;
};

// A session that starts during lunch gets what is left of it: lunch at 12:00 for 45 minutes and a
// start at 12:20 give 25 minutes from 12:20, with anchorAt still 12:00. A start at 12:40 leaves 5,
// below the minimum, so there is no lunch block. The length is not cut at the session's end.
std::optional<DraftBlock> lunchBlock(const Settings& settings, const std::string& day,
                                     std::int64_t sessionStart, std::int64_t sessionEnd) {
    if (!settings.lunchEnabled || settings.lunchMinutes <= 0) {
        return std::nullopt;
    }
    const std::int64_t lunchStart = atClockTime(day, settings.lunchStart);
    const std::int64_t lunchEnd = lunchStart + settings.lunchMinutes * MINUTE_MS;
    const std::int64_t begin = std::max(lunchStart, sessionStart);
    const std::int64_t remaining = (lunchEnd - begin) / MINUTE_MS;
    if (begin >= sessionEnd || remaining < kMinLunchMinutes) {
        return std::nullopt;
    }
    DraftBlock block;
    block.kind = "break";
    block.label = "lunch";
    block.anchored = true;
    block.anchorAt = lunchStart;
    block.plannedStart = begin;
    block.plannedMinutes = remaining;
    return block;
}

// Anchored blocks keep their clock time; one that would start inside the previous one waits for
// it to end.
void resolveOverlaps(std::vector<DraftBlock>& anchored) {
    std::stable_sort(anchored.begin(), anchored.end(),
                     [](const auto& a, const auto& b) { return a.plannedStart < b.plannedStart; });
    // Compares with the already shifted predecessor, so a delay passes down the chain: after lunch
    // from 12:00 to 12:45, a 15-minute habit at 12:30 moves to 12:45 and one at 12:50 moves to
    // 13:00. anchorAt keeps the original time.
    for (std::size_t i = 1; i < anchored.size(); ++i) {
        const auto& previous = anchored[i - 1];
        const std::int64_t previousEnd =
            previous.plannedStart + previous.plannedMinutes * MINUTE_MS;
        anchored[i].plannedStart = std::max(anchored[i].plannedStart, previousEnd);
    }
}

} // namespace

std::vector<DraftBlock> buildSession(const SessionInput& input) {
    const std::int64_t sessionStart = ceilToMinute(input.start);
    const std::int64_t sessionEnd = sessionStart + input.minutes * MINUTE_MS;
    // Lunch and fixed habits are placed on the day the session starts, even when it runs past
    // midnight.
    const std::string day = dateKey(sessionStart);

    const std::unordered_set<std::string> done(input.doneHabitIds.begin(),
                                               input.doneHabitIds.end());
    std::vector<DraftBlock> anchored;
    if (auto lunch = lunchBlock(input.settings, day, sessionStart, sessionEnd)) {
        anchored.push_back(std::move(*lunch));
    }
    std::vector<const Habit*> floating;
    for (const auto& habit : input.habits) {
        if (!habit.active || habit.deletedAt || done.contains(habit.id)) {
            continue;
        }
        if (habit.type == "fixed" && habit.fixedTime) {
            const std::int64_t at = atClockTime(day, *habit.fixedTime);
            // Left out altogether rather than floated, since its time comes after this session.
            if (at >= sessionEnd) {
                continue;
            }
            if (at >= sessionStart) {
                DraftBlock block = habitBlock(habit, at);
                block.anchored = true;
                block.anchorAt = at;
                anchored.push_back(std::move(block));
                continue;
            }
            // Its time has passed today: it floats for this session.
        }
        floating.push_back(&habit);
    }
    // Has to come before the spans are cut, because a shifted block changes the free time around
    // it.
    resolveOverlaps(anchored);

    SessionBuild build(input, std::move(floating));
    std::vector<DraftBlock> result;
    std::int64_t cursor = sessionStart;
    for (const auto& block : anchored) {
        // A shift can push an anchored block past sessionEnd. It is still kept, but the free span
        // before it stops at the session's end.
        if (block.plannedStart > cursor && cursor < sessionEnd) {
            build.fillSpan({cursor, std::min(block.plannedStart, sessionEnd)}, result);
        }
        cursor = std::max(cursor, block.plannedStart + block.plannedMinutes * MINUTE_MS);
        result.push_back(block);
    }
    if (cursor < sessionEnd) {
        build.fillSpan({cursor, sessionEnd}, result);
    }
    // A block of 0 minutes shares its start with the one after it; the stable sort keeps them in
    // the order they were placed.
    std::stable_sort(result.begin(), result.end(),
                     [](const auto& a, const auto& b) { return a.plannedStart < b.plannedStart; });
    return result;
}

} // namespace gw
