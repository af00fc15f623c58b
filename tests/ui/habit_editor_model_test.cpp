// The habit editor over a real store: new and existing habits, an unknown id, the library row,
// switching the type within one visit and across visits, pausing and removing.
#include "qt_printers.h"
#include "store_fixture.h"
#include "ui/actions/action_failures.h"
#include "ui/habits/habit_editor.h"

namespace gw::test {
namespace {

// These tests run HabitEditor against a store set up by StoreTest, going through it as a user
// would: open() begins a visit, choose() or setField() fills the draft, and save(), togglePause()
// or remove() writes to the store. Edits stay in the draft until a save succeeds, so the tests
// compare what the editor shows with what the store holds. Several open the same habit twice,
// because a new visit reads its values afresh.
class HabitEditorModelTest : public StoreTest {
protected:
    void SetUp() override {
        StoreTest::SetUp();
        store->init();
        editor = std::make_unique<HabitEditor>(failures, [this] { return clock; });
        editor->follow(store.get());
    }
    // The editor follows the store, so it is released before the base fixture tears down.
    void TearDown() override {
        editor.reset();
        StoreTest::TearDown();
    }

    Habit pinned(const std::string& name, const std::string& time) {
        HabitFields fields;
        fields.name = name;
        fields.type = "fixed";
        fields.fixedTime = time;
        return store->createHabit(fields);
    }
    // EXPECT is used because ASSERT can't be used in a function that returns a value. The test
    // goes on after a failed count, so at least one habit has to exist for front() to be valid.
    const Habit& onlyHabit() const {
        EXPECT_EQ(state().habits.size(), 1U);
        return state().habits.front();
    }

    ActionFailures failures;
    std::unique_ptr<HabitEditor> editor;
};

TEST_F(HabitEditorModelTest, AnUnknownIdBehavesAsNew) {
    for (const char* id : {"", "no-such-habit"}) {
        editor->open(QString::fromLatin1(id));
        EXPECT_TRUE(editor->isNew()) << id;
        EXPECT_EQ(editor->title(), QStringLiteral("New habit")) << id;
        EXPECT_FALSE(editor->formShown()) << id;
        EXPECT_EQ(editor->library().size(), 13) << id;
        // Opening isn't enough to save: with no starting point chosen there is no form, and save()
        // reports false.
        EXPECT_FALSE(editor->save()) << "nothing chosen yet";
    }
    // The visit opened last, with the unknown id, is still the current one. Saving from it must
    // create a habit instead of looking for that id.
    editor->choose(QStringLiteral("custom"));
    ASSERT_TRUE(editor->save());
    EXPECT_EQ(onlyHabit().name, "Habit");
}

TEST_F(HabitEditorModelTest, SavingAnAllEmptyCustomHabitStoresTheDefaults) {
    editor->open(QString());
    editor->choose(QStringLiteral("custom"));
    ASSERT_TRUE(editor->save());
    const Habit& saved = onlyHabit();
    // Nothing was typed, so each of these values comes from the defaults, the name included.
    EXPECT_EQ(saved.name, "Habit");
    EXPECT_EQ(saved.type, "floating");
    EXPECT_EQ(saved.fixedTime, std::nullopt);
    EXPECT_EQ(saved.defaultMinutes, 10);
    EXPECT_EQ(saved.category, "other");
    EXPECT_EQ(saved.icon, "🌱");
}

TEST_F(HabitEditorModelTest, ChoosingAStartingPointReplacesEveryValue) {
    editor->open(QString());
    editor->choose(QStringLiteral("spiritual"));
    EXPECT_EQ(editor->choice(), QStringLiteral("spiritual"));
    EXPECT_EQ(editor->type(), QStringLiteral("fixed"));
    EXPECT_EQ(editor->fixedTime(), QStringLiteral("20:00"));
    // Two values are changed by hand so that the next choice has something to overwrite.
    editor->setField(QStringLiteral("fixedTime"), QStringLiteral("21:30"));
    editor->setField(QStringLiteral("name"), QStringLiteral("Evening study"));

    editor->choose(QStringLiteral("walk"));
    EXPECT_EQ(editor->name(), QStringLiteral("Walk"));
    EXPECT_EQ(editor->type(), QStringLiteral("floating"));
    // The walk is floating, yet the draft still carries a time. It is back at 20:00 rather than
    // the typed 21:30, which shows that nothing was left over from the earlier choice.
    EXPECT_EQ(editor->fixedTime(), QStringLiteral("20:00"));
    EXPECT_EQ(editor->draft().category, "movement");

    editor->choose(QStringLiteral("custom"));
    EXPECT_EQ(editor->draft(), HabitDraft{});
    // With an empty draft the preview falls back on sample wording instead of leaving gaps in the
    // sentence.
    EXPECT_EQ(editor->preview(),
              QStringLiteral("After my morning coffee, I will walk around the block."));
}

TEST_F(HabitEditorModelTest, TheTypedTimeSurvivesSwitchingWithinOneVisit) {
    editor->open(QString());
    editor->choose(QStringLiteral("custom"));
    editor->setField(QStringLiteral("type"), QStringLiteral("fixed"));
    editor->setField(QStringLiteral("fixedTime"), QStringLiteral("06:45"));
    // Switching the type only hides the time; the draft keeps 06:45 until the visit ends or
    // another starting point is chosen.
    editor->setField(QStringLiteral("type"), QStringLiteral("floating"));
    editor->setField(QStringLiteral("type"), QStringLiteral("fixed"));
    EXPECT_EQ(editor->fixedTime(), QStringLiteral("06:45"));
    ASSERT_TRUE(editor->save());
    EXPECT_EQ(onlyHabit().fixedTime, "06:45");
}

TEST_F(HabitEditorModelTest, SwitchingToFloatingClearsTheTimeAndTheNextVisitOffersEight) {
    const Habit habit = pinned("Read", "07:15");
    editor->open(QString::fromStdString(habit.id));
    EXPECT_FALSE(editor->isNew());
    EXPECT_EQ(editor->title(), QStringLiteral("Edit habit"));
    EXPECT_EQ(editor->choice(), QStringLiteral("custom"));
    EXPECT_EQ(editor->fixedTime(), QStringLiteral("07:15"));
    editor->setField(QStringLiteral("type"), QStringLiteral("floating"));
    ASSERT_TRUE(editor->save());
    EXPECT_EQ(onlyHabit().type, "floating");
    // The time is dropped when a floating habit is saved, not when the type is switched. That is
    // why the next visit has no 07:15 to return to and offers 20:00.
    EXPECT_EQ(onlyHabit().fixedTime, std::nullopt);

    editor->open(QString::fromStdString(habit.id));
    editor->setField(QStringLiteral("type"), QStringLiteral("fixed"));
    EXPECT_EQ(editor->fixedTime(), QStringLiteral("20:00"));
}

TEST_F(HabitEditorModelTest, AnExistingHabitIsNotRestartedFromTheLibrary) {
    const Habit habit = pinned("Read", "07:15");
    editor->open(QString::fromStdString(habit.id));
    // For an existing habit the choice is ignored altogether: neither the name nor the selected
    // starting point changes.
    editor->choose(QStringLiteral("walk"));
    EXPECT_EQ(editor->name(), QStringLiteral("Read"));
    EXPECT_EQ(editor->choice(), QStringLiteral("custom"));
}

TEST_F(HabitEditorModelTest, AnInvalidFormSavesNothing) {
    const Habit habit = pinned("Read", "07:15");
    editor->open(QString::fromStdString(habit.id));
    editor->setField(QStringLiteral("minutes"), QStringLiteral("0"));
    EXPECT_FALSE(editor->canSave());
    EXPECT_FALSE(editor->save());
    // The minutes are valid again, so the refusal below is due to the time alone: "7" isn't a
    // complete time. The 30 mustn't be stored either, as a form is saved whole or not at all.
    editor->setField(QStringLiteral("minutes"), QStringLiteral("30"));
    editor->setField(QStringLiteral("fixedTime"), QStringLiteral("7"));
    EXPECT_FALSE(editor->save());
    EXPECT_EQ(onlyHabit().defaultMinutes, habit.defaultMinutes);
    EXPECT_EQ(onlyHabit().fixedTime, "07:15");
}

TEST_F(HabitEditorModelTest, PauseResumeAndRemove) {
    const Habit habit = pinned("Read", "07:15");
    const QString id = QString::fromStdString(habit.id);
    editor->open(id);
    EXPECT_EQ(editor->pauseLabel(), QStringLiteral("Pause habit"));
    ASSERT_TRUE(editor->togglePause());
    EXPECT_FALSE(onlyHabit().active);

    // The habit is opened again so that the label and the next toggle work from its stored state.
    editor->open(id);
    EXPECT_EQ(editor->pauseLabel(), QStringLiteral("Resume habit"));
    ASSERT_TRUE(editor->togglePause());
    EXPECT_TRUE(onlyHabit().active);

    editor->open(id);
    ASSERT_TRUE(editor->remove());
    EXPECT_TRUE(state().habits.empty());
    // Removing is a soft delete: the habit leaves the state, but its row stays in the repository
    // with deletedAt set.
    EXPECT_TRUE(repos->habits.get(habit.id)->deletedAt.has_value());

    editor->open(id);
    EXPECT_TRUE(editor->isNew()) << "a removed habit opens as a new one";
}

} // namespace
} // namespace gw::test
