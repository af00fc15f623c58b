// The Habits screen over a real store: the cards' order, texts, nudges and dots, logging one
// habit redrawing that card only, and the suggestions following the habits' names.
#include "qt_printers.h"
#include "store_fixture.h"
#include "ui/actions/action_failures.h"
#include "ui/habits/habit_actions.h"
#include "ui/habits/habit_suggestions.h"
#include "ui/habits/habits_model.h"

#include <QSignalSpy>

namespace gw::test {
namespace {

// Builds a partial update: the pointer to member picks one optional field, and the others keep
// their defaults. Value is deduced from both arguments, which must agree, so a text field needs a
// std::string; a bare literal would deduce const char* and not compile.
template <typename Value>
HabitChanges changed(std::optional<Value> HabitChanges::*field, Value value) {
    HabitChanges changes;
    changes.*field = std::move(value);
    return changes;
}

// Runs the screen's model, the suggestions and the logging actions against one store. Tests change
// data through the store or the actions and then read the rows of the two lists, so what they
// check is the models' reaction to the store.
class HabitsModelTest : public StoreTest {
protected:
    void SetUp() override {
        StoreTest::SetUp();
        store->init();
        // The list type is spelled out because the three pointers have different types and share
        // just the ScreenModel base; a plain braced list could not be deduced.
        for (ScreenModel* model :
             std::initializer_list<ScreenModel*>{&habits, &suggestions, &actions})
            model->follow(store.get());
        // Both calls come after follow, so the models already have a store when they start.
        habits.setActive(true);
        suggestions.attach();
    }
    void TearDown() override {
        // The models are fixture members and are destroyed after TearDown, so they let go of the
        // store here, before the base's part runs.
        for (ScreenModel* model :
             std::initializer_list<ScreenModel*>{&habits, &suggestions, &actions})
            model->follow(nullptr);
        StoreTest::TearDown();
    }

    // A paused habit is made in two steps, created and then updated. The returned copy dates from
    // before the pause, so callers should use its id and not its active flag.
    Habit habit(const std::string& name, bool active = true) {
        HabitFields fields;
        fields.name = name;
        const Habit created = store->createHabit(fields);
        if (!active)
            store->updateHabit(created.id, changed(&HabitChanges::active, false));
        return created;
    }
    // Logs of earlier days go straight to the database; the day's reload reads them.
    void logOn(const Habit& of, const std::string& date, const std::string& result) {
        repos->habitLogs.set(of.id, date, result);
        store->loadDay();
    }
    // Looks the row up in the model on each call, so a check made after an action sees the card as
    // it stands then.
    QVariant card(int row, const char* field) {
        return habits.habits()->rows().at(static_cast<std::size_t>(row)).value(field);
    }
    // Keeps the list's own order, which lets a test ask for the first suggestion as well as
    // whether a name is offered.
    QStringList suggested() {
        QStringList names;
        for (const auto& row : suggestions.entries()->rows())
            names << row.value("name").toString();
        return names;
    }

    // Declared ahead of the three objects below because they are built with it, and members are
    // initialised in the order of their declaration.
    ActionFailures failures;
    // The clock is read through a lambda at the time of each call, so a test that changes clock
    // changes what "now" is for these objects without rebuilding them.
    HabitsModel habits{failures, [this] { return clock; }};
    HabitSuggestions suggestions{failures, [this] { return clock; }};
    HabitActions actions{failures, [this] { return clock; }};
};

TEST_F(HabitsModelTest, ActiveHabitsFirstThenPausedOnes) {
    // Paused and active habits are created alternately. The expected order therefore shows both
    // rules: active ones come first, and each group keeps its order of creation (Walk before
    // Water, Stretch before Read).
    habit("Stretch", false);
    habit("Walk");
    habit("Read", false);
    habit("Water");
    QStringList order;
    for (int row = 0; row < habits.habits()->count(); ++row)
        order << card(row, "name").toString();
    EXPECT_EQ(order, (QStringList{"Walk", "Water", "Stretch", "Read"}));
    EXPECT_EQ(card(2, "paused").toBool(), true);
    EXPECT_EQ(card(0, "paused").toBool(), false);
}

TEST_F(HabitsModelTest, CardTexts) {
    // The first habit has all its texts set. The second has just a name and shows the fallbacks:
    // the name in place of the sentence, no tiny line, and the default 10 minutes between blocks.
    HabitFields fields;
    fields.name = "Water";
    fields.anchor = "lunch";
    fields.fullVersion = "drink a glass";
    fields.tinyVersion = "a sip";
    fields.type = "fixed";
    fields.fixedTime = "15:00";
    fields.defaultMinutes = 2;
    store->createHabit(fields);
    habit("Walk");
    EXPECT_EQ(card(0, "sentence").toString(), QStringLiteral("After lunch, I will drink a glass."));
    EXPECT_EQ(card(0, "tinyLine").toString(), QStringLiteral("Tiny: a sip"));
    EXPECT_EQ(card(0, "timingLine").toString(), QStringLiteral("Pinned at 15:00 · 2 min"));
    EXPECT_EQ(card(0, "editName").toString(), QStringLiteral("Edit: Water"));
    EXPECT_EQ(card(1, "sentence").toString(), QStringLiteral("Walk"));
    EXPECT_EQ(card(1, "tinyLine").toString(), QString());
    EXPECT_EQ(card(1, "timingLine").toString(), QStringLiteral("Between blocks · 10 min"));
    EXPECT_EQ(card(1, "icon").toString(), QStringLiteral("🌱"));
}

TEST_F(HabitsModelTest, TodaysResultOnTheCardAndItsDots) {
    const Habit walk = habit("Walk");
    // The fixture's day is 4 March 2024, so this puts one kept day into the month before today's
    // result is logged.
    logOn(walk, "2024-03-01", "full");
    struct Case {
        const char* result;
        const char* loggedText;
        int daysKept;
        const char* daysKeptText;
    };
    // Logging again on the same day replaces its result. With 1 March already kept, "tiny" and
    // "full" make two days, while "skipped" is shown on the card but not counted, which leaves one
    // and brings in the singular text.
    const Case cases[] = {
        {"tiny", "Tiny counts. Done today.", 2, "2 days kept this month"},
        {"full", "Done today", 2, "2 days kept this month"},
        {"skipped", "Resting today", 1, "1 day kept this month"},
    };
    for (const auto& c : cases) {
        actions.log(QString::fromStdString(walk.id), QString::fromLatin1(c.result));
        EXPECT_EQ(card(0, "result").toString(), QString::fromLatin1(c.result));
        EXPECT_EQ(card(0, "loggedText").toString(), QString::fromUtf8(c.loggedText)) << c.result;
        EXPECT_EQ(card(0, "monthLabel").toString(),
                  QStringLiteral("Days kept this month: %1").arg(c.daysKept))
            << c.result;
        EXPECT_EQ(card(0, "daysKeptText").toString(), QString::fromLatin1(c.daysKeptText))
            << c.result;
        // The map is keyed by the day of the month as text, so "4" is today and "1" is the log
        // made at the start.
        EXPECT_EQ(card(0, "dayResults").toMap().value("4").toString(),
                  QString::fromLatin1(c.result));
    }
    EXPECT_EQ(card(0, "daysInMonth").toInt(), 31);
    EXPECT_EQ(card(0, "dayOfMonth").toInt(), 4);
    EXPECT_EQ(card(0, "dayResults").toMap().value("1").toString(), QStringLiteral("full"));

    // Clearing takes the day's entry out of the map instead of leaving an empty result there, and
    // the count falls back to 1 March alone.
    actions.clear(QString::fromStdString(walk.id));
    EXPECT_EQ(card(0, "result").toString(), QString());
    EXPECT_FALSE(card(0, "dayResults").toMap().contains("4"));
    EXPECT_EQ(card(0, "daysKeptText").toString(), QStringLiteral("1 day kept this month"));
}

TEST_F(HabitsModelTest, NoDaysKeptShowsNoCountLine) {
    habit("Walk");
    // With nothing kept the label still states its 0, while the count text is empty.
    EXPECT_EQ(card(0, "monthLabel").toString(), QStringLiteral("Days kept this month: 0"));
    EXPECT_EQ(card(0, "daysKeptText").toString(), QString());
}

TEST_F(HabitsModelTest, NudgeForOneOrMoreMissedDays) {
    struct Case {
        const char* name;
        const char* createdOn;
        std::vector<std::pair<const char*, const char*>> logs;
        bool active;
        const char* nudge;
        const char* text;
        const char* pose;
    };
    // Today is 4 March, so yesterday is the 3rd. A habit kept on the 2nd with nothing on the 3rd
    // has missed one day; a skip on the 3rd counts the same way here. Without logs since 1 March
    // more than one day is missed, and the fresh start takes over. A result today clears the nudge
    // whatever came before, and a habit created today has no earlier day to miss.
    const Case cases[] = {
        {"created today", "2024-03-04", {}, true, "", "", ""},
        {"kept yesterday", "2024-03-01", {{"2024-03-03", "tiny"}}, true, "", "", ""},
        {"kept today", "2024-03-01", {{"2024-03-04", "full"}}, true, "", "", ""},
        {"missed yesterday only",
         "2024-03-01",
         {{"2024-03-02", "full"}},
         true,
         "missedOnce",
         "Never miss twice. Back at it?",
         "shrug"},
        {"skipped yesterday",
         "2024-03-01",
         {{"2024-03-02", "full"}, {"2024-03-03", "skipped"}},
         true,
         "missedOnce",
         "Never miss twice. Back at it?",
         "shrug"},
        {"missed two days",
         "2024-03-01",
         {},
         true,
         "freshStart",
         "Fresh start any time. Tiny counts.",
         "idle"},
        {"paused shows none", "2024-03-01", {}, false, "", "", ""},
    };
    // The habits of the case before are removed first, so that row 0 is the card of the habit this
    // case creates.
    for (const auto& c : cases) {
        for (const Habit& old : state().habits)
            store->removeHabit(old.id);
        const std::int64_t now = clock;
        // The clock goes back while the habit is created, which gives it the case's creation date,
        // and is then restored. Without this every habit would be created today and no missed day
        // could show up.
        clock = at(c.createdOn, "08:00");
        const Habit created = habit(c.name, c.active);
        clock = now;
        for (const auto& [date, result] : c.logs)
            repos->habitLogs.set(created.id, date, result);
        // Comes after the clock is restored and the logs are written: the reload has to be for 4
        // March and has to find those logs in the database.
        store->loadDay();
        EXPECT_EQ(card(0, "nudge").toString(), QString::fromLatin1(c.nudge)) << c.name;
        EXPECT_EQ(card(0, "nudgeText").toString(), QString::fromUtf8(c.text)) << c.name;
        // The pose is compared just where a nudge is expected; the cases without one leave it
        // open.
        if (*c.pose) {
            EXPECT_EQ(card(0, "nudgePose").toString(), QString::fromLatin1(c.pose)) << c.name;
        }
    }
}

TEST_F(HabitsModelTest, LoggingOneHabitUpdatesThatCardOnly) {
    habit("Walk");
    const Habit water = habit("Water");
    habit("Read");
    // Both spies start after the three habits exist, so the changes made by creating them are not
    // counted.
    QSignalSpy changed(habits.habits(), &QAbstractItemModel::dataChanged);
    QSignalSpy reset(habits.habits(), &QAbstractItemModel::modelReset);
    actions.log(QString::fromStdString(water.id), QStringLiteral("tiny"));
    // An ASSERT because the next lines index into the first signal. Its first and last changed
    // rows are both 1, the place of Water between Walk and Read.
    ASSERT_EQ(changed.count(), 1);
    EXPECT_EQ(changed.at(0).at(0).toModelIndex().row(), 1);
    EXPECT_EQ(changed.at(0).at(1).toModelIndex().row(), 1);
    EXPECT_EQ(reset.count(), 0);
}

TEST_F(HabitsModelTest, WalkIsSuggestedUnlessALiveHabitIsNamedSo) {
    struct Case {
        const char* name;
        bool active;
        bool removed;
        bool suggested;
    };
    // A name blocks the suggestion when it equals "Walk" once case and outer blanks are ignored;
    // merely containing the word is not enough. A paused habit still blocks it, a removed one does
    // not.
    const Case cases[] = {
        {"Walk", true, false, false},         {"  walk  ", true, false, false},
        {"WALK", true, false, false},         {"Walk", false, false, false},
        {"Walk", true, true, true},           {"Walking", true, false, true},
        {"Go for a walk", true, false, true},
    };
    for (const auto& c : cases) {
        for (const Habit& old : state().habits)
            store->removeHabit(old.id);
        const Habit created = habit(c.name, c.active);
        if (c.removed)
            store->removeHabit(created.id);
        EXPECT_EQ(suggested().contains("Walk"), c.suggested) << c.name << " " << c.active;
        // The list has 13 entries with Walk and 12 without, so the size shows that no other
        // suggestion comes or goes with it.
        EXPECT_EQ(suggested().size(), c.suggested ? 13 : 12) << c.name;
    }
}

TEST_F(HabitsModelTest, AddingASuggestionAndRenamingIt) {
    EXPECT_EQ(suggested().first(), QStringLiteral("Meditate"));
    // Walk follows Meditate at row 1. This is a reference to a row, so it is read before the add
    // below changes the list.
    const auto& walkRow = suggestions.entries()->rows().at(1);
    EXPECT_EQ(walkRow.value("icon").toString(), QStringLiteral("🚶"));
    EXPECT_EQ(walkRow.value("minutes").toString(), QStringLiteral("10 min"));
    EXPECT_EQ(walkRow.value("accessibleName").toString(), QStringLiteral("Add Walk"));

    // add takes the entry's id in the library, not its shown name, and returns the new habit's id,
    // or an empty string for an unknown entry.
    const QString id = suggestions.add(QStringLiteral("walk"));
    ASSERT_FALSE(id.isEmpty());
    EXPECT_FALSE(suggested().contains("Walk"));
    EXPECT_EQ(card(0, "name").toString(), QStringLiteral("Walk"));
    EXPECT_EQ(card(0, "tinyLine").toString(), QStringLiteral("Tiny: step outside for two minutes"));

    // Suggestions go by the habits' present names, not by where a habit came from: renaming the
    // added Walk frees the entry, and renaming an unrelated habit to " walk " takes it again.
    store->updateHabit(id.toStdString(), changed(&HabitChanges::name, std::string("Stroll")));
    EXPECT_TRUE(suggested().contains("Walk"));
    const Habit other = habit("Read");
    store->updateHabit(other.id, changed(&HabitChanges::name, std::string(" walk ")));
    EXPECT_FALSE(suggested().contains("Walk"));
    EXPECT_TRUE(suggested().contains("Read")) << "its old name is free again";

    EXPECT_TRUE(suggestions.add(QStringLiteral("no-such-entry")).isEmpty());
}

} // namespace
} // namespace gw::test
