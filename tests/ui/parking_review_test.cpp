// The review list over a real store: which thoughts show (limit, kept, newest first), how a row
// starts, and each way to sort a thought; and the Parking lot's add field.
#include "qt_printers.h"
#include "store_fixture.h"
#include "ui/actions/action_failures.h"
#include "ui/parking/parking_lot.h"
#include "ui/parking/parking_review_list.h"
#include "ui/parking/parking_review_rules.h"

#include <QSignalSpy>

namespace gw::test {
namespace {

// The id also appears in the text; without a project the thought is untagged.
ParkingItem thought(const std::string& id, std::optional<std::string> projectId = std::nullopt) {
    ParkingItem item;
    item.id = id;
    item.text = "thought " + id;
    item.projectId = std::move(projectId);
    return item;
}

// Kept thoughts are dropped before the limit is counted: with 4 kept and a limit of 3, the list 5
// 4 3 2 1 gives 5, 3, 2, where counting first would leave just 5 and 3. The order comes from the
// input, which is newest first here.
TEST(ParkingReviewRules, LimitCountsOnlyThoughtsNotKept) {
    const std::vector<ParkingItem> open = {thought("5"), thought("4"), thought("3"), thought("2"),
                                           thought("1")};
    struct Case {
        const char* name;
        std::set<std::string> kept;
        std::optional<std::size_t> limit;
        std::vector<std::string> shown;
    };
    const std::vector<Case> cases = {
        {"no limit", {}, std::nullopt, {"5", "4", "3", "2", "1"}},
        {"three newest", {}, 3, {"5", "4", "3"}},
        {"keeping one brings the fourth", {"4"}, 3, {"5", "3", "2"}},
        {"all kept", {"1", "2", "3", "4", "5"}, 3, {}},
    };
    for (const Case& c : cases) {
        std::vector<std::string> shown;
        for (const auto& item : reviewThoughts(open, c.kept, c.limit))
            shown.push_back(item.id);
        EXPECT_EQ(shown, c.shown) << c.name;
    }
}

// The chip shows just a project that is still active, while the picker needs a start and falls
// back to the first active one. A thought tagged with an archived project therefore has no chip
// but starts on a. Without active projects both are empty.
TEST(ParkingReviewRules, ThePickerStartsOnTheThoughtsActiveProjectElseTheFirst) {
    Project a, b;
    a.id = "a";
    b.id = "b";
    const std::vector<Project> active = {a, b};
    struct Case {
        const char* name;
        std::optional<std::string> tag;
        std::vector<Project> active;
        std::optional<std::string> chip, start;
    };
    const std::vector<Case> cases = {
        {"untagged", std::nullopt, active, std::nullopt, "a"},
        {"tagged active", "b", active, "b", "b"},
        {"tagged archived", "gone", active, std::nullopt, "a"},
        {"no active projects", "b", {}, std::nullopt, std::nullopt},
    };
    for (const Case& c : cases) {
        const ParkingItem item = thought("1", c.tag);
        const auto chip = thoughtProject(item, c.active);
        EXPECT_EQ(chip ? std::optional(chip->id) : std::nullopt, c.chip) << c.name;
        EXPECT_EQ(pickerStart(item, c.active), c.start) << c.name;
    }
}

class ParkingReviewTest : public StoreTest {
protected:
    // The chain is built from the store outwards: the lot follows the store and the list reads the
    // lot.
    void SetUp() override {
        StoreTest::SetUp();
        store->init();
        lot = std::make_unique<ParkingLot>(failures, [this] { return clock; });
        lot->follow(store.get());
        lot->attach();
        list = std::make_unique<ParkingReviewList>();
        list->setLot(lot.get());
    }
    void TearDown() override {
        // Taken down in the reverse order of SetUp, so that the list goes before the lot it reads
        // and the lot before the store it follows.
        list.reset();
        lot.reset();
        StoreTest::TearDown();
    }

    void park(int count) {
        for (int i = 1; i <= count; ++i) {
            store->capture("thought " + std::to_string(i));
            // Moves the clock on so that no two thoughts share a capture time, which keeps newest
            // first clear.
            advance(1);
        }
    }
    // Reads the rows through the model's roles, as a view would.
    QStringList texts() const {
        QStringList out;
        for (int row = 0; row < list->rowCount(); ++row)
            out << list->data(list->index(row), ParkingReviewList::TextRole).toString();
        return out;
    }
    QString idAt(int row) const {
        return list->data(list->index(row), ParkingReviewList::ItemIdRole).toString();
    }

    ActionFailures failures;
    std::unique_ptr<ParkingLot> lot;
    std::unique_ptr<ParkingReviewList> list;
};

TEST_F(ParkingReviewTest, ALimitOfThreeShowsTheNewestAndKeepingBringsTheNext) {
    park(5);
    list->setLimit(3);
    EXPECT_EQ(texts(), (QStringList{"thought 5", "thought 4", "thought 3"}));
    // Row 1 is thought 4; keeping it lets thought 2 move up into the limit of 3.
    list->keep(idAt(1));
    EXPECT_EQ(texts(), (QStringList{"thought 5", "thought 3", "thought 2"}));
    // Keeping stores nothing.
    EXPECT_EQ(state().parkingOpen, 5);
}

TEST_F(ParkingReviewTest, KeepingEveryThoughtEmptiesTheListWhileTheyStayOpen) {
    park(2);
    QSignalSpy count(list.get(), &ParkingReviewList::countChanged);
    list->keep(idAt(0));
    // Row 0 again, since keeping the first thought moved the other one up.
    list->keep(idAt(0));
    EXPECT_EQ(list->rowCount(), 0);
    EXPECT_EQ(count.count(), 2);
    EXPECT_EQ(lot->parkingOpen(), 2);
    // A new showing of the list starts without the kept set.
    ParkingReviewList again;
    // The kept set belongs to one list object, not to the lot, so both thoughts are back.
    again.setLot(lot.get());
    EXPECT_EQ(again.rowCount(), 2);
}

TEST_F(ParkingReviewTest, MovingToAProjectAddsATaskTitledAsTheThought) {
    const Project thesis = store->createProject({"Thesis", "#2A9D8F", "📚", "", 1});
    store->capture("  read chapter 2 ");
    ASSERT_EQ(list->rowCount(), 1);
    // Thesis is the one project this test adds, so an untagged thought starts on it.
    EXPECT_EQ(list->data(list->index(0), ParkingReviewList::PickerStartRole).toString(),
              QString::fromStdString(thesis.id));

    list->moveToProject(idAt(0), QString::fromStdString(thesis.id));

    const auto tasks = repos->tasks.listByProject(thesis.id);
    ASSERT_EQ(tasks.size(), 1u);
    EXPECT_EQ(tasks[0].title, "read chapter 2");
    EXPECT_EQ(list->rowCount(), 0);
    EXPECT_EQ(lastEvent().type, "parking_moved");
}

TEST_F(ParkingReviewTest, MakeItATaskAndLetItGoEachRemoveOnlyTheirRow) {
    park(3);
    list->makeTask(idAt(0)); // thought 3
    ASSERT_EQ(state().tasks.size(), 1u);
    EXPECT_EQ(state().tasks[0].title, "thought 3");
    EXPECT_EQ(state().tasks[0].urgency, "soon");
    // With thought 3 gone the rows are thoughts 2 and 1, so row 1 is now thought 1.
    list->dismiss(idAt(1)); // thought 1
    EXPECT_EQ(texts(), (QStringList{"thought 2"}));
    EXPECT_EQ(lastEvent().type, "parking_dismissed");
}

TEST_F(ParkingReviewTest, AFailedSortingLeavesTheThoughtInTheList) {
    park(1);
    // Without the events table the dismissal can't record its event, so it fails as a whole: the
    // thought stays open and the failure has text to show.
    db->execute("DROP TABLE events");
    list->dismiss(idAt(0));
    EXPECT_EQ(texts(), (QStringList{"thought 1"}));
    EXPECT_FALSE(failures.text().isEmpty());
}

TEST_F(ParkingReviewTest, RowsOfferProjectsOnlyWhileThereAreActiveOnes) {
    EXPECT_TRUE(lot->projectChoices().isEmpty());
    const Project thesis = store->createProject({"Thesis", "#2A9D8F", "📚", "", 1});
    ASSERT_EQ(lot->projectChoices().size(), 1);
    store->archiveProject(thesis.id, true);
    EXPECT_TRUE(lot->projectChoices().isEmpty());
}

TEST_F(ParkingReviewTest, TheAddFieldStoresTrimmedTextAndNothingForBlanks) {
    // Blank text counts as handled, not as a failure, so add returns true though nothing is
    // stored.
    EXPECT_TRUE(lot->add(QStringLiteral("   ")));
    EXPECT_EQ(state().parkingOpen, 0);
    EXPECT_TRUE(lot->add(QStringLiteral(" water the plants ")));
    EXPECT_EQ(texts(), (QStringList{"water the plants"}));
    EXPECT_EQ(lastEvent().type, "parking_captured");
}

TEST_F(ParkingReviewTest, TheCaptureHintNamesTheHotkey) {
    EXPECT_EQ(lot->captureHint(),
              QStringLiteral("Press Ctrl+Shift+Space from any app to park a thought."));
    // Cleared, there are no keys to press: the hint says where to choose some.
    store->updateSettings({{"hotkeyCapture", ""}});
    EXPECT_EQ(lot->captureHint(),
              QStringLiteral("Want to park thoughts from any app? Choose a "
                             "quick capture shortcut in Settings → Shortcuts."));
}

// In a browser tab the hint names the keys it hears there, not keys pressed in other apps.
TEST_F(ParkingReviewTest, TheCaptureHintSaysWhereTheKeysAreHeard) {
    struct Case {
        const char* kind;
        const char* hotkey;
        const char* hint;
    };
    const Case cases[] = {
        {"desktop", "CommandOrControl+Shift+Space",
         "Press Ctrl+Shift+Space from any app to park a thought."},
        {"web", "CommandOrControl+Shift+Space",
         "Press Ctrl+Shift+Space in this tab to park a thought."},
        {"web", "",
         "Want a key that parks a thought in this tab? Choose a quick capture shortcut "
         "in Settings → Shortcuts."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.kind) + " " + c.hotkey);
        platform.platformKind = c.kind;
        store->updateSettings({{"hotkeyCapture", c.hotkey}});
        store->notifyChanged();
        EXPECT_EQ(lot->captureHint(), QString::fromUtf8(c.hint));
    }
}

} // namespace
} // namespace gw::test
