// The Plan screen's face and its session view over a real store: which face shows, the rows of
// the current session with their flags, and edits stored at once.
#include "core/block_rules.h"
#include "core/session_length.h"
#include "plan_fixture.h"
#include "qt_printers.h"
#include "ui/plan/plan_model.h"

namespace gw::test {
namespace {

// The fixture's models run over a real store, so the helpers here read two sides: rows and field
// ask the model what the screen shows, while kinds asks the store what is waiting. A test can then
// tell an edit that was stored from one that only reached the list.
class PlanModelTest : public PlanFixture<PlanModel> {
protected:
    const std::vector<QVariantMap>& rows() const { return model->blocks()->rows(); }
    // A row past the end throws from at(). A name the row lacks gives an invalid QVariant instead,
    // which reads as false or as an empty string.
    QVariant field(std::size_t row, const char* name) const { return rows().at(row).value(name); }
    std::vector<std::string> kinds() const {
        std::vector<std::string> out;
        // A quick-tasks block is told by its label and every other block by its kind, so the lists
        // compared below can name both.
        for (const Block& block : pendingBlocks(state().blocks))
            out.push_back(block.label == "tasks" ? "tasks" : block.kind);
        return out;
    }
};

TEST_F(PlanModelTest, WhichFaceShows) {
    EXPECT_TRUE(model->builder());
    model->showAddress(QStringLiteral("1"));
    model->closeBuilder();
    EXPECT_TRUE(model->builder()); // no plan: nothing else to show

    // The address "1" was shown earlier, yet once a plan exists the session view appears, so that
    // first request no longer holds here.
    store->startSession(60, false);
    EXPECT_FALSE(model->builder());
    const struct {
        const char* query;
        bool builder;
    } cases[] = {{"1", true}, {"", false}, {"0", false}};
    // The cases run in order on one model. The last one leaves the builder closed, so that
    // openBuilder below has something to change.
    for (const auto& c : cases) {
        model->showAddress(QString::fromLatin1(c.query));
        EXPECT_EQ(model->builder(), c.builder) << c.query;
    }
    model->openBuilder();
    EXPECT_TRUE(model->builder());
    model->closeBuilder();
    EXPECT_FALSE(model->builder());
}

TEST_F(PlanModelTest, TheViewShowsTheCurrentSessionWithItsFlags) {
    // An earlier session today: its finished block is left out of the view.
    store->startSession(30, false);
    advance(25);
    store->finishActive("completed");
    advance(120);
    store->startSession(60, false);
    // The id is kept now because the running block must turn out to be the first row.
    const std::string running = state().active->block.id;
    NewBlock extra;
    extra.kind = "break";
    extra.label = "break";
    extra.minutes = 5;
    store->addBlock(extra);

    // The running block is counted too, since only "done" ones are skipped. This makes the
    // finished block of the earlier session the one that must be missing from the rows.
    const auto sessionBlocks = [&] {
        std::size_t count = 0;
        for (const Block& block : state().blocks)
            count += block.status != "done" ? 1 : 0;
        return count;
    }();
    ASSERT_EQ(rows().size(), sessionBlocks);
    EXPECT_EQ(field(0, "id").toString().toStdString(), running);
    EXPECT_FALSE(field(0, "isNext").toBool()); // a block runs: none is next
    EXPECT_TRUE(field(rows().size() - 1, "isExtra").toBool());
    // Adding one to i, instead of subtracting one from the unsigned size, keeps the bound right
    // even for an empty list. The last row is left out because it is the extra break.
    for (std::size_t i = 0; i + 1 < rows().size(); ++i)
        EXPECT_FALSE(field(i, "isExtra").toBool()) << i;
    // Only waiting project work offers the project drop-down.
    EXPECT_FALSE(field(0, "projectWork").toBool());
    EXPECT_EQ(model->strip().size(), static_cast<qsizetype>(rows().size()));

    // The waiting blocks do not include the running one, so its minutes are added separately. The
    // hand-added break counts as well, while the session length in the subtitle stays the 60
    // minutes asked for.
    const std::int64_t planned = [&] {
        std::int64_t total = 0;
        for (const Block& block : pendingBlocks(state().blocks))
            total += block.plannedMinutes;
        return total + state().active->block.plannedMinutes;
    }();
    EXPECT_EQ(model->subtitle(), QStringLiteral("%1 planned for a 1 h session")
                                     .arg(QString::fromStdString(formatSessionLength(
                                         static_cast<double>(planned), englishTexts()))));
}

TEST_F(PlanModelTest, AddButtonsStoreTheirBlocks) {
    // The plan is saved without blocks, so the kinds start from an empty list and each press can
    // be seen on its own.
    store->savePlan("high", {}, {}, 60);
    const Settings& settings = state().settings;
    // The cases build on each other: each kinds list holds all blocks so far, so their order
    // matters. One press for quick tasks stores two blocks, a habit and then the tasks.
    const struct {
        const char* button;
        std::function<void(PlanModel&)> press;
        std::vector<std::string> kinds;
        std::int64_t minutes;
    } cases[] = {
        {"work", [](PlanModel& m) { m.addWork(); }, {"work"}, 50},
        {"quick tasks",
         [](PlanModel& m) { m.addQuickTasks(); },
         {"work", "habit", "tasks"},
         settings.quickTasksMinutes},
        {"habit",
         [&](PlanModel& m) { m.addHabit(QString::fromStdString(walk.id)); },
         {"work", "habit", "tasks", "habit"},
         10},
        {"break",
         [](PlanModel& m) { m.addBreak(); },
         {"work", "habit", "tasks", "habit", "break"},
         settings.breakMinutes},
    };
    for (const auto& c : cases) {
        c.press(*model);
        EXPECT_EQ(kinds(), c.kinds) << c.button;
        // Only the last waiting block is measured, which also proves that a new block joins the
        // end.
        EXPECT_EQ(pendingBlocks(state().blocks).back().plannedMinutes, c.minutes) << c.button;
    }
    EXPECT_EQ(rows().size(), pendingBlocks(state().blocks).size());
}

TEST_F(PlanModelTest, EditsAreStoredAndTheListFollows) {
    store->savePlan("medium", {thesis.id, garden.id},
                    store->draftSession(120, "medium", {thesis.id, garden.id}, {walk.id}), 120);
    // Ids are kept instead of row numbers, because the move below changes which row each block is
    // in.
    const auto first = field(0, "id").toString();
    const auto second = field(1, "id").toString();
    EXPECT_TRUE(field(0, "isNext").toBool());
    ASSERT_TRUE(field(0, "projectWork").toBool());

    model->moveBlock(second, -1);
    EXPECT_EQ(field(0, "id").toString(), second);
    EXPECT_EQ(field(1, "id").toString(), first);

    model->setBlockProject(first, QString::fromStdString(garden.id));
    // The block now sits in the second row, but the edit finds it by id and reaches the store at
    // once.
    EXPECT_EQ(storedBlock(first.toStdString()).projectId, garden.id);
    model->removeBlock(first);
    for (const auto& row : rows())
        EXPECT_NE(row.value("id").toString(), first);

    EXPECT_TRUE(model->startBlock(field(0, "id").toString()));
    EXPECT_EQ(state().active->block.id, second.toStdString());
    EXPECT_EQ(failures.text(), QString());
}

} // namespace
} // namespace gw::test
