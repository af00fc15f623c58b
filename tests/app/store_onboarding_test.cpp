/*
 * Checks that finishing the tour writes its projects, habits and settings as one unit. The fixture
 * fills in answers for all three; one test expects them in the state, and the other makes a write
 * fail and expects neither rows nor state to have changed.
 */
#include "store_fixture.h"

namespace gw::test {
namespace {

class StoreTour : public StoreTest {
protected:
    void SetUp() override {
        StoreTest::SetUp();
        store->init();
        answers.projects = {NewProject{"Thesis", "#FF6B61", "🚀", "", 1},
                            NewProject{"Garden", "#2A9D8F", "📚", "", 1}};
        HabitFields walk;
        walk.name = "Walk";
        answers.habits = {walk};
        answers.settings = {{"workStart", "08:30"}, {"onboardingDone", true}};
    }

    TourAnswers answers;
};

TEST_F(StoreTour, WritesProjectsHabitsAndSettingsTogether) {
    store->finishTour(answers);

    ASSERT_EQ(state().projects.size(), 2u);
    EXPECT_EQ(state().projects[0].name, "Thesis");
    EXPECT_EQ(state().projects[1].icon, "📚");
    ASSERT_EQ(state().habits.size(), 1u);
    EXPECT_EQ(state().habits[0].name, "Walk");
    EXPECT_EQ(state().settings.workStart, "08:30");
    EXPECT_TRUE(state().settings.onboardingDone);
    EXPECT_EQ(repos->projects.list().size(), 2u);
}

TEST_F(StoreTour, FailureAtAnyStepLeavesNothing) {
    // Each trigger refuses one table's first write, as a full disk would half-way through.
    for (const char* table : {"habits", "settings"}) {
        SCOPED_TRACE(table);
        const std::string rows = dump();
        // A full copy, since the state must not keep records whose rows were rolled back.
        const AppState before = state();
        db->execute(std::string("CREATE TRIGGER refuse BEFORE INSERT ON ") + table +
                    " BEGIN SELECT RAISE(ABORT, 'disk full'); END");
        EXPECT_THROW(store->finishTour(answers), std::exception);
        // Dropped so that the next round can create a trigger of the same name.
        db->execute("DROP TRIGGER refuse");
        EXPECT_EQ(dump(), rows);
        EXPECT_TRUE(state() == before);
    }
}

} // namespace
} // namespace gw::test
