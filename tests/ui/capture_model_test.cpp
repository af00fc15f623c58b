// The capture window's model over a real store: which project chips it offers, what a save
// writes, a failed save reported and kept, and the window's open, blur and done.
#include "qt_printers.h"
#include "store_fixture.h"
#include "ui/actions/action_failures.h"
#include "ui/capture/capture_chips.h"
#include "ui/capture/capture_model.h"

#include <QSignalSpy>
#include <QVariantMap>

namespace gw::test {
namespace {

// A deleted project keeps the status it was given, so status and deletion can be tested apart.
Project project(const std::string& id, const std::string& status = "active", bool deleted = false) {
    Project p;
    p.id = id;
    p.status = status;
    if (deleted)
        p.deletedAt = 1;
    return p;
}

std::vector<std::string> ids(const std::vector<Project>& projects) {
    std::vector<std::string> out;
    for (const auto& p : projects)
        out.push_back(p.id);
    return out;
}

TEST(CaptureChips, AtMostTheFirstSixActiveLiveProjectsInOrder) {
    struct Case {
        const char* name;
        std::vector<Project> projects;
        std::vector<std::string> chips;
    };
    // In the last case nine projects go in. The archived a and the deleted d drop out, which
    // leaves seven, and the limit of six cuts off 7. Cutting to six first would have left just
    // four chips.
    const std::vector<Case> cases = {
        {"none", {}, {}},
        {"eight",
         {project("1"), project("2"), project("3"), project("4"), project("5"), project("6"),
          project("7"), project("8")},
         {"1", "2", "3", "4", "5", "6"}},
        {"archived and deleted skipped before counting",
         {project("a", "archived"), project("1"), project("d", "active", true), project("2"),
          project("3"), project("4"), project("5"), project("6"), project("7")},
         {"1", "2", "3", "4", "5", "6"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ids(captureChips(c.projects)), c.chips) << c.name;
}

class CaptureModelTest : public StoreTest {
protected:
    void SetUp() override {
        StoreTest::SetUp();
        store->init();
        model = std::make_unique<CaptureModel>(failures, [this] { return clock; });
        model->follow(store.get());
    }
    void TearDown() override {
        // Destroys the model while the store it follows still exists.
        model.reset();
        StoreTest::TearDown();
    }

    ActionFailures failures;
    std::unique_ptr<CaptureModel> model;
};

TEST_F(CaptureModelTest, AThoughtIsParkedWithItsProjectAndATaskIsForToday) {
    const Project thesis = store->createProject({"Thesis", "#2A9D8F", "📚", "", 1});
    ASSERT_EQ(model->projects().size(), 1);
    EXPECT_EQ(model->projects()[0].toMap()[QStringLiteral("name")], QStringLiteral("Thesis"));

    // The last argument chooses what is saved: false parks a thought, true creates a task for
    // today.
    ASSERT_TRUE(
        model->save(QStringLiteral("call the dentist"), QString::fromStdString(thesis.id), false));
    const auto parked = repos->parking.list("open");
    ASSERT_EQ(parked.size(), 1u);
    EXPECT_EQ(parked[0].text, "call the dentist");
    EXPECT_EQ(parked[0].projectId, thesis.id);
    EXPECT_EQ(lastEvent().type, "parking_captured");
    // The event records that a project was attached, as an id was passed to save.
    EXPECT_EQ(lastEvent().payload["tagged"], true);
    EXPECT_EQ(state().parkingOpen, 1);

    // An empty project id means no project, and the task is stored without one.
    ASSERT_TRUE(model->save(QStringLiteral("buy stamps"), QString(), true));
    ASSERT_EQ(state().tasks.size(), 1u);
    EXPECT_EQ(state().tasks[0].title, "buy stamps");
    EXPECT_EQ(state().tasks[0].urgency, "today");
    EXPECT_FALSE(state().tasks[0].projectId.has_value());
    EXPECT_EQ(lastEvent().type, "task_created");
    EXPECT_EQ(lastEvent().payload["captured"], true);
    // Being for today is the task's urgency. No due date is set, so the event reports none.
    EXPECT_EQ(lastEvent().payload["due"], false);
    // Still the one thought from before, since saving a task parks nothing.
    EXPECT_EQ(state().parkingOpen, 1);
}

TEST_F(CaptureModelTest, AFailedSaveSaysWhyAndTheNextOpeningClearsIt) {
    // Saving also writes an event, so dropping this table makes the save fail partway. The reason
    // shown to the user names the missing table.
    db->execute("DROP TABLE events");
    EXPECT_FALSE(model->save(QStringLiteral("call the dentist"), QString(), false));
    EXPECT_TRUE(model->errorText().contains(QStringLiteral("events")));
    // The failed save must not be counted as an open thought.
    EXPECT_EQ(state().parkingOpen, 0);

    QSignalSpy reset(model.get(), &CaptureModel::resetKeyChanged);
    // Opening the window raises the reset key from 0 to 1, with one signal, and clears the old
    // error, so the user does not meet it again.
    platform.broadcast("capture-open", nullptr);
    EXPECT_EQ(reset.count(), 1);
    EXPECT_EQ(model->resetKey(), 1);
    EXPECT_TRUE(model->errorText().isEmpty());
}

TEST_F(CaptureModelTest, BlurHidesTheWindowAndDoneGivesTheFocusBack) {
    platform.broadcast("capture-blur", nullptr);
    model->done();
    const auto& calls = platform.calls;
    // Searches the whole list because other calls may stand before and after this one. Only the
    // call made by done is expected at the very end.
    EXPECT_NE(std::find(calls.begin(), calls.end(), "hideSelf"), calls.end());
    EXPECT_EQ(calls.back(), "hideCapture");
}

TEST_F(CaptureModelTest, WithoutAStoreTheWindowEventsAreNoLongerHeard) {
    // Following no store also ends the listening for window events, so the reset key stays at 0
    // when the window opens, and there are no projects left to offer.
    model->follow(nullptr);
    platform.broadcast("capture-open", nullptr);
    EXPECT_EQ(model->resetKey(), 0);
    EXPECT_TRUE(model->projects().isEmpty());
}

} // namespace
} // namespace gw::test
