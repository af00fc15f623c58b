/*
 * Decides what the home screen says, from plain facts passed in and without a clock or store.
 * chooseMainCard picks the kind of card and leaves the wording of the ready one to readyCard; the
 * task link takes its number from hiddenTaskCount.
 */
#include "ui/today/today_rules.h"

#include <algorithm>

namespace gw {
namespace {

// Has to equal the number of rows that the Today screen lists.
constexpr std::size_t kTasksShown = 3;

// The order matters: with a plan and blocks still waiting, the welcome back must win over all
// done. Waiting blocks get here only when the session is not live, since chooseMainCard takes the
// other case first.
MainCard readyCard(const TodaySituation& s, const TextCatalogue& texts) {
    MainCard card;
    card.startLabel =
        texts.lookup(s.hasPlan && !s.hasNextBlock ? "today.startAnother" : "today.startSession");
    if (s.hasNextBlock) {
        card.heading = texts.lookup("today.welcomeBack");
        card.body = texts.lookup("today.welcomeBackBody", {{"count", s.waitingBlocks}});
    } else if (s.hasPlan) {
        card.heading = texts.lookup("today.allDone");
        card.body = texts.lookup("today.allDoneBody");
    } else if (s.startWith) {
        card.heading = texts.lookup("today.readyTitle");
        card.body = texts.lookup("today.startWith", {{"project", *s.startWith}});
        card.showsStartWith = true;
    } else {
        card.heading = texts.lookup("today.readyTitle");
        card.body = texts.lookup("today.readyBody");
    }
    return card;
}

} // namespace

// Night is tested first because it spans midnight; after that each test needs only its upper
// bound. So 4 is night, 5 morning, 12 afternoon, 18 evening and 23 night again.
std::string greetingKey(int hour) {
    if (hour < 5 || hour >= 23)
        return "greeting.night";
    if (hour < 12)
        return "greeting.morning";
    if (hour < 18)
        return "greeting.afternoon";
    return "greeting.evening";
}

MainCard chooseMainCard(const TodaySituation& situation, const TextCatalogue& texts) {
    MainCard card;
    if (situation.active)
        card.kind = MainCardKind::InProgress;
    else if (situation.sessionLive && situation.hasNextBlock)
        card.kind = MainCardKind::NextUp;
    else
        card = readyCard(situation, texts);
    return card;
}

std::int64_t hiddenTaskCount(const TaskGroups& groups) {
    // Subtracting the smaller count keeps the unsigned result from wrapping: 2 today gives 2 - 2 =
    // 0, and 5 gives 5 - 3 = 2. With 1 for soon and 4 for later, that 2 makes 7.
    const std::size_t beyond = groups.today.size() - std::min(groups.today.size(), kTasksShown);
    return static_cast<std::int64_t>(beyond + groups.soon.size() + groups.later.size());
}

std::string tasksLinkText(const TaskGroups& groups, const TextCatalogue& texts) {
    const std::int64_t hidden = hiddenTaskCount(groups);
    return hidden > 0 ? texts.lookup("today.allTasksMore", {{"count", hidden}})
                      : texts.lookup("today.allTasks");
}

} // namespace gw
