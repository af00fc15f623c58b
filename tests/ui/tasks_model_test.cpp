// The Tasks screen over a real store: groups by effective urgency and due date, due texts,
// neighbours for moving, "Do it next" with a live session, the stale-task nudge, and what was
// ticked today.
#include "qt_printers.h"
#include "store_fixture.h"
#include "ui/actions/action_failures.h"
#include "ui/tasks/task_actions.h"
#include "ui/tasks/tasks_model.h"

#include <QSignalSpy>

namespace gw::test {
namespace {

// Runs the task lists and the task actions side by side over one real store. Tests create tasks
// through the store, change them through TaskActions and read the result from TasksModel; the two
// are joined just by the store they both follow. The model is active from SetUp on, and its rows
// are read straight after a call, without waiting. Rows are maps found by title, so titles within
// a test have to differ.
class TasksModelTest : public StoreTest {
protected:
    void SetUp() override {
        StoreTest::SetUp();
        store->init();
        model = std::make_unique<TasksModel>(failures, [this] { return clock; });
        model->follow(store.get());
        model->setActive(true);
        actions = std::make_unique<TaskActions>(failures, [this] { return clock; });
        actions->follow(store.get());
    }
    void TearDown() override {
        actions.reset();
        model.reset();
        StoreTest::TearDown();
    }

    // The urgency given here is the stored one. The list a task lands in can differ from it,
    // because the due date counts too.
    Task add(const std::string& title, const std::string& urgency,
             std::optional<std::string> due = std::nullopt, const std::string& size = "quick") {
        NewTask input = task(title, urgency, size);
        input.dueDate = std::move(due);
        return store->createTask(input);
    }
    // Any name other than "today" and "soon" gives the later list.
    RecordListModel* group(const std::string& name) {
        return name == "today" ? model->today() : name == "soon" ? model->soon() : model->later();
    }
    // The row of the task with `title` in any list, or an empty map.
    QVariantMap row(const QString& title) {
        for (RecordListModel* list : {model->today(), model->soon(), model->later(), model->done()})
            for (const auto& r : list->rows())
                if (r.value("title") == title)
                    return r;
        // Values of an empty map read as false or as empty text, so a check for those is also met
        // when no row has the title.
        return {};
    }

    ActionFailures failures;
    std::unique_ptr<TasksModel> model;
    std::unique_ptr<TaskActions> actions;
};

// Today is Monday 2024-03-04.
TEST_F(TasksModelTest, GroupsFollowEffectiveUrgencyAndDueDates) {
    // The cases sit on both sides of the limits: a date three days away (March 7) lifts a later
    // task to soon, and four days (March 8) does not. A past date is shown as "due today". A date
    // can raise the urgency but does not lower it: the soon task due in a week stays under soon.
    const struct {
        const char* title;
        const char* urgency;
        std::optional<std::string> due;
        const char* group;
        const char* detail;
    } cases[] = {
        {"later, due today", "later", "2024-03-04", "today", "due today"},
        {"soon, due yesterday", "soon", "2024-03-03", "today", "due today"},
        {"later, due tomorrow", "later", "2024-03-05", "soon", "due tomorrow"},
        {"later, due in three days", "later", "2024-03-07", "soon", "due Thu, Mar 7"},
        {"later, due in four days", "later", "2024-03-08", "later", "due Fri, Mar 8"},
        {"soon, due in a week", "soon", "2024-03-11", "soon", "due Mon, Mar 11"},
        {"today, no date", "today", std::nullopt, "today", ""},
        {"later, no date", "later", std::nullopt, "later", ""},
    };
    for (const auto& c : cases)
        add(c.title, c.urgency, c.due);
    for (const auto& c : cases) {
        const QString title = QString::fromUtf8(c.title);
        bool inGroup = false;
        for (const auto& r : group(c.group)->rows())
            inGroup |= r.value("title") == title;
        EXPECT_TRUE(inGroup) << c.title;
        // The row carries the effective urgency, so it is compared with the group and not with the
        // urgency the task was created with.
        EXPECT_EQ(row(title).value("urgency"), QString::fromUtf8(c.group)) << c.title;
        EXPECT_EQ(row(title).value("detail"), QString::fromUtf8(c.detail)) << c.title;
    }
}

TEST_F(TasksModelTest, ABlockSizedTaskSaysSoAfterItsDueText) {
    // The separator appears just when there are two parts to join; without a due date the size
    // text stands alone.
    add("Taxes", "soon", "2024-03-05", "block");
    add("Garage", "soon", std::nullopt, "block");
    EXPECT_EQ(row("Taxes").value("detail"), QStringLiteral("due tomorrow · Needs a block"));
    EXPECT_EQ(row("Garage").value("detail"), QStringLiteral("Needs a block"));
}

TEST_F(TasksModelTest, MovingIsOfferedOnlyTowardsANeighbourInTheSameGroup) {
    for (const char* title : {"A", "B", "C"})
        add(title, "soon");
    add("Alone", "later");
    const struct {
        const char* title;
        bool up;
        bool down;
    } cases[] = {
        {"A", false, true}, {"B", true, true}, {"C", true, false}, {"Alone", false, false}};
    for (const auto& c : cases) {
        EXPECT_EQ(!row(c.title).value("aboveId").toString().isEmpty(), c.up) << c.title;
        EXPECT_EQ(!row(c.title).value("belowId").toString().isEmpty(), c.down) << c.title;
    }
    // Moves C to the place of the task above it, B, which turns A, B, C into A, C, B. Both ids are
    // read before the move changes the neighbours.
    actions->move(row("C").value("id").toString(), row("C").value("aboveId").toString());
    EXPECT_EQ(model->soon()->rows().at(1).value("title"), "C");
    EXPECT_EQ(model->soon()->rows().at(2).value("title"), "B");
}

TEST_F(TasksModelTest, DoItNextNeedsALiveSession) {
    add("Reply to Sam", "today");
    EXPECT_FALSE(model->sessionLive());
    // Created after the task was added, so the count covers just the start of the session.
    QSignalSpy live(model.get(), &TasksModel::sessionLiveChanged);
    store->startSession(90, false);
    EXPECT_TRUE(model->sessionLive());
    EXPECT_EQ(live.count(), 1);
}

TEST_F(TasksModelTest, OnlyWaitingTasksThatCountForTodayOrSoonAreNudged) {
    const struct {
        const char* title;
        const char* urgency;
        std::optional<std::string> due;
        // The last case is stored as later, but on March 6 its date is two days away, so it counts
        // as soon and is nudged. The plain later task has waited just as long and is left alone.
        bool nudged;
    } cases[] = {{"today", "today", std::nullopt, true},
                 {"soon", "soon", std::nullopt, true},
                 {"later", "later", std::nullopt, false},
                 {"later but due soon", "later", "2024-03-08", true}};
    // The tasks are created ten days before the day they are looked at, so that they have waited
    // long enough.
    clock = at("2024-02-25", "09:00");
    for (const auto& c : cases)
        add(c.title, c.urgency, c.due);
    clock = at("2024-03-06", "09:00");
    // Assigning the clock notifies nobody; loadDay makes the store take up the new day, and the
    // model follows it.
    store->loadDay();
    add("fresh", "today");
    for (const auto& c : cases)
        EXPECT_EQ(row(c.title).value("nudge").toBool(), c.nudged) << c.title;
    EXPECT_FALSE(row("fresh").value("nudge").toBool()) << "created today";

    actions->setUrgency(row("soon").value("id").toString(), "later");
    EXPECT_FALSE(row("soon").value("nudge").toBool()) << "answered Later";
    // Today is the urgency this task already has. Choosing it again still counts as an answer and
    // ends the nudge, so an unchanged value must not be skipped.
    actions->setUrgency(row("today").value("id").toString(), "today");
    EXPECT_FALSE(row("today").value("nudge").toBool()) << "answering restarts the wait";
}

TEST_F(TasksModelTest, TickedTasksListUnderDoneTodayAndComeBackWhenUnticked) {
    add("Reply to Sam", "today");
    add("Pay rent", "today");
    EXPECT_EQ(model->done()->count(), 0);
    const QString id = row("Pay rent").value("id").toString();
    // Ticking moves the row from one list to the other: today drops from 2 to 1 and done rises
    // from 0 to 1. Unticking below reverses both counts.
    actions->setDone(id, true);
    EXPECT_EQ(model->today()->count(), 1);
    ASSERT_EQ(model->done()->count(), 1);
    EXPECT_EQ(model->doneTitle(), QStringLiteral("Done today (1)"));
    // A ticked row is named after the action that takes the tick back. It has no neighbour id, so
    // it cannot be moved.
    EXPECT_EQ(row("Pay rent").value("doneName"), QStringLiteral("Not done yet: Pay rent"));
    EXPECT_TRUE(row("Pay rent").value("aboveId").toString().isEmpty());
    actions->setDone(id, false);
    EXPECT_EQ(model->today()->count(), 2);
    EXPECT_EQ(model->done()->count(), 0);
}

TEST_F(TasksModelTest, ChangingOneTaskUpdatesItsRowOnly) {
    add("Reply to Sam", "soon");
    add("Pay rent", "soon");
    // A reset would make a view rebuild the whole list, so none may occur. A single dataChanged is
    // expected although the save alters both the title and the size.
    QSignalSpy reset(model->soon(), &QAbstractItemModel::modelReset);
    QSignalSpy changed(model->soon(), &QAbstractItemModel::dataChanged);
    actions->save(row("Pay rent").value("id").toString(), "Pay the rent", "block", "");
    EXPECT_EQ(reset.count(), 0);
    ASSERT_EQ(changed.count(), 1);
    // The first argument of dataChanged is the top left index of the change. Row 1 is the second
    // task added, "Pay rent".
    EXPECT_EQ(changed.at(0).at(0).value<QModelIndex>().row(), 1);
}

TEST_F(TasksModelTest, BlankTitlesAddNothing) {
    // A title of blanks alone counts as empty: create returns false, and the store's task list is
    // checked as well, so that no nameless task remains.
    EXPECT_FALSE(actions->create("   ", "today", "quick", ""));
    EXPECT_TRUE(state().tasks.empty());
}

} // namespace
} // namespace gw::test
