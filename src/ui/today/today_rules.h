#pragma once

// What Today chooses to show: the greeting, the one main card with its texts, and the link to
// the other tasks. Pure, so each choice is checked as a table.

#include <cstdint>
#include <optional>
#include <string>

#include "core/task_triage.h"
#include "core/texts.h"

namespace gw {

// greeting.night before 5 and from 23, morning before 12, afternoon before 18, else evening.
std::string greetingKey(int hour);

enum class MainCardKind { InProgress, NextUp, Ready };

struct TodaySituation {
    bool active = false;
    bool sessionLive = false;
    bool hasNextBlock = false;
    bool hasPlan = false;
    // The name of the project picked at last night's close, when it is still active.
    std::optional<std::string> startWith;
    std::int64_t waitingBlocks = 0;
};

struct MainCard {
    MainCardKind kind = MainCardKind::Ready;
    // The ready card's heading, text under it and start button; empty for the other cards.
    std::string heading;
    std::string body;
    std::string startLabel;
    bool showsStartWith = false;

    bool operator==(const MainCard&) const = default;
};

// A running block wins, then a live session's next block, else the ready card in the first of
// its situations that applies: blocks waiting from earlier, a plan done, a project picked last
// night, nothing yet.
MainCard chooseMainCard(const TodaySituation& situation, const TextCatalogue& texts);

// The open tasks Today does not show: the today group beyond its first three, and every task
// for soon and later.
std::int64_t hiddenTaskCount(const TaskGroups& groups);

// "N more" when tasks are hidden, else "All tasks".
std::string tasksLinkText(const TaskGroups& groups, const TextCatalogue& texts);

} // namespace gw
