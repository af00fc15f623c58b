// Close the day: the project tomorrow starts with, its first step, and what closing writes.
#include "qt_printers.h"
#include "store_fixture.h"
#include "ui/actions/action_failures.h"
#include "ui/shutdown/close_day_rules.h"
#include "ui/shutdown/shutdown_model.h"

namespace gw::test {
namespace {

// Checks which project is offered for tomorrow and what closing the day writes. The choice is
// first tested as a plain function over a hand-built AppState, with a callback that records
// whether the suggestion was needed. The other tests drive a ShutdownModel over a real store in
// the order of a showing: setActive(true) seeds the project and first step, choose and
// setFirstStep change them, closeDay writes, and setActive(false) ends it. Written results are
// read from the repository and the event log.
Project project(const std::string& id, const std::string& status = "active") {
    Project p;
    p.id = id;
    p.status = status;
    return p;
}

// A null projectId makes a block that belongs to no project. The kind defaults to work, so just
// the habit case has to name it.
Block workBlock(const std::optional<std::string>& projectId, const std::string& status,
                const std::string& kind = "work") {
    Block b;
    b.kind = kind;
    b.projectId = projectId;
    b.status = status;
    return b;
}

TEST(CloseDayRules, InitialProjectComesFromTodaysLastFinishedWorkElseTheSuggestion) {
    struct Case {
        const char* name;
        std::vector<Project> projects;
        std::vector<Block> blocks;
        std::vector<std::string> suggestion;
        std::optional<std::string> chosen;
        // Whether the rule has to call the suggestion callback. A finished work block with a
        // project settles the matter without it, even when that project is archived.
        bool suggestionAsked;
    };
    const std::vector<Project> ab = {project("a"), project("b")};
    // In "latest done work block" the blocks are a done, b done and a planned: the planned one is
    // passed over, and the last done one gives b. With the archived project, the block of "old"
    // still counts as found, so the suggestion b is not asked for and the first active project, a,
    // is taken.
    const std::vector<Case> cases = {
        {"no projects", {project("x", "archived")}, {}, {"x"}, std::nullopt, false},
        {"latest done work block",
         ab,
         {workBlock("a", "done"), workBlock("b", "done"), workBlock("a", "planned")},
         {"a"},
         "b",
         false},
        {"habit and skipped blocks do not count",
         ab,
         {workBlock("b", "skipped"), workBlock("b", "done", "habit"),
          workBlock(std::nullopt, "done")},
         {"b"},
         "b",
         true},
        {"archived project of the last block",
         {project("old", "archived"), project("a"), project("b")},
         {workBlock("old", "done")},
         {"b"},
         "a",
         false},
        {"suggested project not active", ab, {}, {"gone"}, "a", true},
        {"nothing suggested", ab, {}, {}, "a", true},
    };
    for (const Case& c : cases) {
        AppState state;
        state.projects = c.projects;
        state.blocks = c.blocks;
        bool asked = false;
        // The suggestion is passed as a callback so that the rule can skip it, and the captured
        // flag shows whether it did.
        const auto chosen = initialTomorrowProject(state, [&] {
            asked = true;
            return c.suggestion;
        });
        EXPECT_EQ(chosen, c.chosen) << c.name;
        EXPECT_EQ(asked, c.suggestionAsked) << c.name;
    }
}

class ShutdownModelTest : public StoreTest {
protected:
    void SetUp() override {
        StoreTest::SetUp();
        store->init();
        model = std::make_unique<ShutdownModel>(failures, [this] { return clock; });
        model->follow(store.get());
    }
    void TearDown() override {
        model.reset();
        StoreTest::TearDown();
    }

    // The note is stored as the project's next step, which the model shows as the first step when
    // the project is chosen.
    Project addWithNote(const std::string& name, const std::string& note) {
        return store->createProject({name, "#7C6FE0", "📚", note, 1});
    }

    // Reads the repository, not the model or the state, so it shows what was really stored. The
    // result is dereferenced at once, so the id must exist.
    std::string noteOf(const std::string& id) const { return repos->projects.get(id)->nextStep; }

    ActionFailures failures;
    std::unique_ptr<ShutdownModel> model;
};

TEST_F(ShutdownModelTest, ClosingWritesTheStepOnlyWhenItChanged) {
    struct Case {
        const char* name;
        // Typed into the field after the screen shows; null leaves the seeded note.
        std::optional<QString> typed;
        std::string note;
        std::vector<std::string> events;
    };
    // The typed text is trimmed before it is compared and stored. "  Outline part two \n"
    // therefore equals the seeded note and leaves just day_closed, while "  Draft the intro " is
    // stored without its blanks and puts breadcrumb_saved ahead of day_closed.
    const std::vector<Case> cases = {
        {"unchanged", std::nullopt, "Outline part two", {"day_closed"}},
        {"only blanks added",
         QStringLiteral("  Outline part two \n"),
         "Outline part two",
         {"day_closed"}},
        {"changed",
         QStringLiteral("  Draft the intro "),
         "Draft the intro",
         {"breadcrumb_saved", "day_closed"}},
    };
    for (const Case& c : cases) {
        // Each case gets a project of its own, so a note written by an earlier case cannot affect
        // it. Earlier projects stay in the list, which is why the new one is chosen explicitly.
        const Project thesis = addWithNote(std::string("Thesis ") + c.name, "Outline part two");
        model->setActive(true);
        model->choose(QString::fromStdString(thesis.id));
        EXPECT_EQ(model->firstStep(), QStringLiteral("Outline part two")) << c.name;
        if (c.typed)
            model->setFirstStep(*c.typed);
        // Counted after the project was created, so that the comparison covers just the events of
        // closeDay.
        const auto before = events().size();
        ASSERT_TRUE(model->closeDay()) << c.name;
        EXPECT_EQ(eventTypesFrom(before), c.events) << c.name;
        EXPECT_EQ(noteOf(thesis.id), c.note) << c.name;
        EXPECT_EQ(lastEvent().payload.at("projectId"), thesis.id) << c.name;
        // Ends the showing, so that the next case's setActive(true) begins a new one.
        model->setActive(false);
    }
}

TEST_F(ShutdownModelTest, WithoutProjectsTheDayClosesOnNoProject) {
    model->setActive(true);
    EXPECT_TRUE(model->projects().isEmpty());
    EXPECT_EQ(model->chosenId(), QString());
    ASSERT_TRUE(model->closeDay());
    const EventRecord closed = lastEvent();
    EXPECT_EQ(closed.type, "day_closed");
    // No choice is recorded as a JSON null, although the model shows it as an empty string.
    EXPECT_TRUE(closed.payload.at("projectId").is_null());
    EXPECT_EQ(closed.payload.at("date"), "2024-03-04");
    EXPECT_EQ(closed.payload.at("tomorrow"), "2024-03-05");
    EXPECT_TRUE(state().dayClose.closedToday);
}

TEST_F(ShutdownModelTest, SwitchingProjectThrowsAwayTheTextTypedForThePrevious) {
    const Project thesis = addWithNote("Thesis", "Outline part two");
    const Project garden = addWithNote("Garden", "");
    model->setActive(true);
    model->choose(QString::fromStdString(thesis.id));
    model->setFirstStep("Typed for the thesis");
    // Choosing seeds the field again from the new project's stored note, here an empty one. Coming
    // back to the thesis likewise brings its stored note, not the typed text, so closing leaves
    // that note as it was.
    model->choose(QString::fromStdString(garden.id));
    EXPECT_EQ(model->firstStep(), QString());
    model->choose(QString::fromStdString(thesis.id));
    EXPECT_EQ(model->firstStep(), QStringLiteral("Outline part two"));
    ASSERT_TRUE(model->closeDay());
    EXPECT_EQ(noteOf(thesis.id), "Outline part two");
}

TEST_F(ShutdownModelTest, EachShowingStartsOnTheInitialChoice) {
    const Project thesis = addWithNote("Thesis", "Outline part two");
    const Project garden = addWithNote("Garden", "Weed the beds");
    // With the thesis archived, the garden is the one project left, so the initial choice is
    // certain.
    store->archiveProject(thesis.id, true);
    model->setActive(true);
    ASSERT_EQ(model->projects().size(), 1);
    EXPECT_EQ(model->chosenId(), QString::fromStdString(garden.id));
    EXPECT_EQ(model->firstStep(), QStringLiteral("Weed the beds"));
    model->setFirstStep("Something else");
    // Leaving without closeDay stores nothing, and the next showing seeds the field from the
    // repository's note again.
    model->setActive(false);
    model->setActive(true);
    EXPECT_EQ(model->firstStep(), QStringLiteral("Weed the beds"));
}

} // namespace
} // namespace gw::test
