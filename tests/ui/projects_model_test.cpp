// The Projects list and one project's page over a real store: the look of new projects, the
// archived list, saving the breadcrumb and the name only on real changes, starting a block, and
// the project's own tasks.
#include "core/settings.h"
#include "qt_printers.h"
#include "store_fixture.h"
#include "ui/actions/action_failures.h"
#include "ui/projects/project_page_model.h"
#include "ui/projects/projects_model.h"

#include <QSignalSpy>

#include <algorithm>

namespace gw::test {
namespace {

// The two lists differ in length, 8 and 12, and each entry carries its index, so an expected
// colour or icon shows directly which position was picked.
const QStringList kColours = {"#c0", "#c1", "#c2", "#c3", "#c4", "#c5", "#c6", "#c7"};
const QStringList kIcons = {"i0", "i1", "i2", "i3", "i4",  "i5",
                            "i6", "i7", "i8", "i9", "i10", "i11"};

// The list is active from the start, while the page stays inactive until a test calls open. Both
// follow the same store, so an edit made through one can be checked through the other.
class ProjectsModelTest : public StoreTest {
protected:
    void SetUp() override {
        StoreTest::SetUp();
        store->init();
        list = std::make_unique<ProjectsModel>(failures, [this] { return clock; });
        list->follow(store.get());
        list->setActive(true);
        page = std::make_unique<ProjectPageModel>(failures, [this] { return clock; });
        page->follow(store.get());
    }
    void TearDown() override {
        // The models go first, before the base class tears down the store they follow.
        page.reset();
        list.reset();
        StoreTest::TearDown();
    }

    QString create(const QString& name) { return list->create(name, kColours, kIcons); }
    void open(const QString& id) {
        // The id is set before the page becomes active, so it never turns active without a project
        // chosen.
        page->setProjectId(id);
        page->setActive(true);
    }
    const Project& stored(const QString& id) const {
        // The id must belong to a stored project, as the search result is dereferenced without a
        // check for the end. The reference points into the store's state, so read it at once and
        // do not keep it across an edit.
        return *std::find_if(state().projects.begin(), state().projects.end(),
                             [&id](const Project& p) { return p.id == id.toStdString(); });
    }
    long breadcrumbEvents() const {
        const auto types = eventTypes();
        return std::count(types.begin(), types.end(), "breadcrumb_saved");
    }
    QStringList taskTitles() const {
        QStringList titles;
        for (const auto& row : page->tasks()->rows())
            titles << row.value("title").toString();
        return titles;
    }

    ActionFailures failures;
    std::unique_ptr<ProjectsModel> list;
    std::unique_ptr<ProjectPageModel> page;
};

TEST_F(ProjectsModelTest, NewProjectsCountArchivedOnesForTheirLook) {
    for (const char* name : {"One", "Two", "Three"})
        create(name);
    // Three projects exist already, so the fourth takes index 3 in both lists. The spaces around
    // the name are trimmed before it is stored.
    const QString fourth = create("  Four ");
    EXPECT_EQ(stored(fourth).name, "Four");
    EXPECT_EQ(stored(fourth).colour, "#c3");
    EXPECT_EQ(stored(fourth).icon, "i3");
    EXPECT_EQ(stored(fourth).status, "active");

    store->archiveProject(fourth.toStdString(), true);
    // Three active projects and one archived make four, hence index 4. Counting only the active
    // ones would give "#c3" again, the colour the archived project still has.
    const QString fifth = create("Five");
    EXPECT_EQ(stored(fifth).colour, "#c4") << "the archived one still counts";
    EXPECT_EQ(stored(fifth).icon, "i4");

    ASSERT_EQ(list->projects()->count(), 4);
    EXPECT_EQ(list->projects()->rows().back().value("name"), "Five");
    ASSERT_EQ(list->archived()->count(), 1);
    EXPECT_EQ(list->archived()->rows().front().value("name"), "Four");
    EXPECT_TRUE(list->archived()->rows().front().value("archived").toBool());
    // A project without a next step shows a dash in its row instead of an empty text.
    EXPECT_EQ(list->projects()->rows().front().value("nextStep"), QStringLiteral("—"));
}

TEST_F(ProjectsModelTest, BlankNamesCreateNothing) {
    // The empty id that comes back tells the caller that nothing was created.
    for (const char* name : {"", "   ", "\t\n"})
        EXPECT_TRUE(create(name).isEmpty()) << '"' << name << '"';
    EXPECT_TRUE(state().projects.empty());
    EXPECT_EQ(list->projects()->count(), 0);
}

TEST_F(ProjectsModelTest, BreadcrumbIsSavedOnlyOnARealChangeAndClearingLogsNothing) {
    const QString id = create("Thesis");
    open(id);
    // The steps run in order on one project, each starting from the text the one before left, and
    // events is the running total. Clearing the text in the last step is a real change and returns
    // true, but the total stays at 2.
    const struct {
        const char* typed;
        bool saved;
        const char* stored;
        long events;
    } steps[] = {{"", false, "", 0},
                 {"  Next: outline ", true, "Next: outline", 1},
                 {"Next: outline", false, "Next: outline", 1},
                 {"\nNext: outline  ", false, "Next: outline", 1},
                 {"Next: draft", true, "Next: draft", 2},
                 {"   ", true, "", 2}};
    for (const auto& step : steps) {
        EXPECT_EQ(page->saveNextStep(step.typed), step.saved) << '"' << step.typed << '"';
        EXPECT_EQ(stored(id).nextStep, step.stored) << '"' << step.typed << '"';
        EXPECT_EQ(breadcrumbEvents(), step.events) << '"' << step.typed << '"';
        // The record is read back from the repository too, so a change that only reached the state
        // in memory would fail here.
        EXPECT_EQ(repos->projects.get(id.toStdString())->nextStep, step.stored);
    }
}

TEST_F(ProjectsModelTest, RenameKeepsTheOldNameForBlanks) {
    const QString id = create("Thesis");
    open(id);
    // The spy is attached after the page is open, so that signals from opening it are not counted.
    QSignalSpy changed(page.get(), &ProjectPageModel::projectChanged);
    page->rename("   ");
    EXPECT_EQ(stored(id).name, "Thesis");
    EXPECT_EQ(changed.count(), 0);
    page->rename(" Thesis, part two ");
    EXPECT_EQ(repos->projects.get(id.toStdString())->name, "Thesis, part two");
    EXPECT_EQ(page->name(), "Thesis, part two");
}

TEST_F(ProjectsModelTest, LookShareAndArchivingAreSavedOnThePage) {
    const QString id = create("Thesis");
    open(id);
    EXPECT_EQ(page->share(), "normal");
    page->setShare("more");
    EXPECT_EQ(stored(id).rotationWeight, 2.0);
    EXPECT_EQ(page->share(), "more");
    page->setColour("#c5");
    page->setIcon("i7");
    EXPECT_EQ(stored(id).colour, "#c5");
    EXPECT_EQ(stored(id).icon, "i7");

    // Archiving moves the project to the other list, but the page looks it up by id and still
    // finds it, so it can be undone from there.
    page->setArchived(true);
    EXPECT_TRUE(page->archived());
    EXPECT_TRUE(page->found()) << "the page stays open";
    EXPECT_EQ(list->archived()->count(), 1);
    page->setArchived(false);
    EXPECT_EQ(stored(id).status, "active");
}

TEST_F(ProjectsModelTest, AnUnknownProjectIsNotFound) {
    // Opening the page on an unknown id is allowed; the edits and the start then return false.
    open("no-such-project");
    EXPECT_FALSE(page->found());
    EXPECT_FALSE(page->saveNextStep("Next"));
    EXPECT_FALSE(page->startBlock());
    EXPECT_FALSE(page->addTask("Something"));
}

TEST_F(ProjectsModelTest, StartingABlockWithoutAPlanMakesTodaysPlanAndRunsAMediumBlock) {
    const QString id = create("Thesis");
    open(id);
    // The test only means something if no plan exists yet, so this is asserted before the block
    // starts.
    ASSERT_FALSE(state().plan);
    ASSERT_TRUE(page->startBlock());
    ASSERT_TRUE(state().plan);
    EXPECT_EQ(state().plan->energyLevel, "medium");
    ASSERT_TRUE(state().active);
    EXPECT_EQ(state().active->block.projectId, id.toStdString());
    // The expected length comes from the same rule and settings the app uses, so a changed default
    // does not break the test.
    EXPECT_EQ(state().active->block.plannedMinutes, blockMinutesFor("medium", state().settings));
}

TEST_F(ProjectsModelTest, TheProjectsOwnTasksChangeWithoutEvents) {
    const QString id = create("Thesis");
    open(id);
    // Creating the project comes before this count, so only events from the task edits would show
    // as a difference at the end.
    const auto eventsBefore = events().size();
    EXPECT_FALSE(page->addTask("   "));
    for (const char* title : {" Outline ", "Draft", "Edit"})
        EXPECT_TRUE(page->addTask(title));
    EXPECT_EQ(taskTitles(), QStringList({"Outline", "Draft", "Edit"}));

    // The id is looked up by row at the moment of the call. After a move the same row number may
    // mean another task: row 2 is "Edit" before the move up and "Draft" after it.
    const auto idOf = [this](int row) {
        return page->tasks()->rows().at(static_cast<std::size_t>(row)).value("id").toString();
    };
    page->moveTask(idOf(0), -1);
    page->moveTask(idOf(2), 1);
    EXPECT_EQ(taskTitles(), QStringList({"Outline", "Draft", "Edit"})) << "the ends stay put";
    page->moveTask(idOf(2), -1);
    EXPECT_EQ(taskTitles(), QStringList({"Outline", "Edit", "Draft"}));

    // A model reset makes a view rebuild all its rows, while dataChanged refreshes only the ones
    // named. The spies tell the two apart for a tick.
    QSignalSpy reset(page->tasks(), &QAbstractItemModel::modelReset);
    QSignalSpy rowChanged(page->tasks(), &QAbstractItemModel::dataChanged);
    page->setTaskDone(idOf(1), true);
    EXPECT_EQ(reset.count(), 0) << "ticking updates its row only";
    EXPECT_EQ(rowChanged.count(), 1);
    EXPECT_TRUE(page->tasks()->rows().at(1).value("done").toBool());
    EXPECT_EQ(page->tasks()->rows().at(1).value("doneName"), "Mark not done");
    EXPECT_TRUE(repos->tasks.find(idOf(1).toStdString())->doneAt);

    page->removeTask(idOf(0));
    EXPECT_EQ(taskTitles(), QStringList({"Edit", "Draft"}));
    EXPECT_EQ(events().size(), eventsBefore);
    EXPECT_TRUE(state().tasks.empty()) << "project tasks are not one-off tasks";
}

} // namespace
} // namespace gw::test
