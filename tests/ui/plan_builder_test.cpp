// The session builder over a real store: the draft follows its inputs, hand edits lay it out
// again (with a transition between two work blocks), the budget line and refit, and saving
// stores exactly what the screen showed, nothing before.
#include "core/block_rules.h"
#include "plan_fixture.h"
#include "qt_printers.h"
#include "ui/plan/plan_builder.h"

#include <QCoreApplication>

namespace gw::test {
namespace {

class PlanBuilderTest : public PlanFixture<PlanBuilder> {
protected:
    // A second habit beside the fixture's walk, so that the transition test can use up the habits
    // and reach the break.
    void addRecords() override { stretch = addHabit("Stretch", 5); }

    // Opens the builder and lets the focus suggestion arrive.
    void begin(const QString& minutes = QStringLiteral("90")) {
        model->begin(minutes);
        // The suggestion arrives through the event loop, so without this the draft stays empty and
        // save refuses.
        QCoreApplication::processEvents();
        ASSERT_TRUE(model->focusKnown());
    }
    std::vector<DraftBlock> blocks() const { return draftBlocks(model->currentDraft()); }
    // A quick tasks block is told apart by its label, not by its kind, so the label is looked at
    // first.
    std::vector<std::string> kinds() const {
        std::vector<std::string> out;
        for (const auto& block : blocks())
            out.push_back(block.label == "tasks" ? "tasks" : block.kind);
        return out;
    }
    // Keys are asked for by position just before an edit, because the draft may have been laid out
    // again since the last one.
    QString key(std::size_t index) const { return qs(model->currentDraft().at(index).key); }
    void clearDraft() {
        // Takes the first block each time until none is left, so no index goes stale as the draft
        // shrinks.
        while (!model->currentDraft().empty())
            model->removeBlock(key(0));
    }
    static QString qs(const std::string& text) { return QString::fromStdString(text); }

    Habit stretch;
};

TEST_F(PlanBuilderTest, SavingWaitsForTheFocusSuggestionEvenWhenItIsEmpty) {
    // No active projects: the suggestion is an empty list, which still allows saving.
    for (const Project& project : {thesis, garden})
        store->archiveProject(project.id, true);
    // Calls the model directly, because the begin helper would let the suggestion in at once.
    // Until it arrives there is no draft, and save answers with an empty path and stores no plan.
    model->begin(QStringLiteral("60"));
    EXPECT_FALSE(model->focusKnown());
    EXPECT_EQ(model->draft()->count(), 0);
    EXPECT_TRUE(model->save(false).isEmpty());
    EXPECT_FALSE(state().plan);

    QCoreApplication::processEvents();
    // Known and empty is different from not known yet: the chips stay empty, but a draft is built
    // and may be saved.
    EXPECT_TRUE(model->focusKnown());
    EXPECT_TRUE(model->projectChips().isEmpty());
    EXPECT_GT(model->draft()->count(), 0);
    EXPECT_EQ(model->save(false), QStringLiteral("/"));
    ASSERT_TRUE(state().plan);
    EXPECT_TRUE(state().plan->focusProjectIds.empty());
}

TEST_F(PlanBuilderTest, TheDraftIsTheStoresForTheInputs) {
    begin();
    EXPECT_EQ(model->minutes(), 90);
    EXPECT_EQ(model->energy(), QStringLiteral("medium"));
    const auto focus = store->suggestFocus();
    // Both habits start out selected, so the expected lists hold walk and stretch in that order.
    // Toggling walk leaves stretch, and toggling the first focus project leaves the focus list
    // from its second entry on.
    const std::vector<std::string> habits{walk.id, stretch.id};
    EXPECT_EQ(blocks(), store->draftSession(90, "medium", focus, habits));

    model->setMinutes(120);
    model->toggleHabit(qs(walk.id));
    EXPECT_EQ(blocks(), store->draftSession(120, "medium", focus, {stretch.id}));
    model->toggleFocus(qs(focus.front()));
    EXPECT_EQ(blocks(),
              store->draftSession(120, "medium", {focus.begin() + 1, focus.end()}, {stretch.id}));
}

TEST_F(PlanBuilderTest, ChangingAnInputAfterHandEditsBuildsAfresh) {
    begin();
    const auto focus = store->suggestFocus();
    const std::vector<std::string> habits{walk.id, stretch.id};
    const struct {
        const char* input;
        std::function<void(PlanBuilder&)> change;
        std::vector<DraftBlock> expected;
    } cases[] = {
        {"energy", [](PlanBuilder& m) { m.setEnergy(QStringLiteral("high")); },
         store->draftSession(90, "high", focus, habits)},
        {"length", [](PlanBuilder& m) { m.setMinutes(45); },
         store->draftSession(45, "medium", focus, habits)},
    };
    for (const auto& c : cases) {
        // Starts over so that the high energy of the first case doesn't reach the second, which
        // expects medium.
        begin();
        model->removeBlock(key(0));
        model->addBreak();
        c.change(*model);
        EXPECT_EQ(blocks(), c.expected) << c.input;
    }
}

TEST_F(PlanBuilderTest, OnlyWorkAfterWorkGetsATransitionFirst) {
    begin();
    // Quick tasks count as work on either side, so work then tasks gets a transition as well. A
    // break or a habit next to work needs none.
    const struct {
        const char* first;
        const char* then;
        std::vector<std::string> kinds;
    } cases[] = {
        {"work", "work", {"work", "habit", "work"}}, {"work", "tasks", {"work", "habit", "tasks"}},
        {"work", "break", {"work", "break"}},        {"work", "habit", {"work", "habit"}},
        {"break", "work", {"break", "work"}},        {"tasks", "work", {"tasks", "habit", "work"}},
    };
    const auto add = [this](const std::string& what) {
        if (what == "work")
            model->addWork();
        else if (what == "tasks")
            model->addQuickTasks();
        else if (what == "break")
            model->addBreak();
        else
            model->addHabit(qs(stretch.id));
    };
    for (const auto& c : cases) {
        clearDraft();
        add(c.first);
        add(c.then);
        EXPECT_EQ(kinds(), c.kinds) << c.first << " then " << c.then;
    }
    // The transition is the first habit not already in the draft, then a break.
    clearDraft();
    // The first call adds work alone. The second puts walk before its work block, the third
    // stretch, and the fourth finds both habits used and takes a break, which makes 1 + 2 + 2 + 2
    // = 7 blocks.
    for (int i = 0; i < 4; ++i)
        model->addWork();
    EXPECT_EQ(kinds(), (std::vector<std::string>{"work", "habit", "work", "habit", "work", "break",
                                                 "work"}));
    EXPECT_EQ(blocks()[1].habitId, walk.id);
    EXPECT_EQ(blocks()[3].habitId, stretch.id);
    // Work blocks take turns between the focus projects.
    EXPECT_NE(blocks()[0].projectId, blocks()[2].projectId);
}

TEST_F(PlanBuilderTest, HandEditsLayTheDraftOutAgainFromItsStart) {
    begin();
    const auto before = blocks();
    const std::int64_t start = before.front().plannedStart;
    // Moving the first block up or the last one down would go past the edge and changes nothing.
    model->moveBlock(key(0), -1);
    EXPECT_EQ(blocks(), before);
    model->moveBlock(key(before.size() - 1), 1);
    EXPECT_EQ(blocks(), before);

    model->moveBlock(key(1), -1);
    EXPECT_EQ(blocks()[0].kind, before[1].kind);
    EXPECT_EQ(blocks()[0].plannedStart, start);
    // Blocks stand end to end, so a start is the previous start plus the previous length in
    // milliseconds.
    EXPECT_EQ(blocks()[1].plannedStart, start + blocks()[0].plannedMinutes * MINUTE_MS);

    // The layout starts at the draft's earliest start: removing the first block leaves the
    // others where they were.
    const auto second = blocks()[1];
    model->removeBlock(key(0));
    EXPECT_EQ(blocks().front().plannedStart, second.plannedStart);
    model->addBreak();
    EXPECT_EQ(blocks().back().plannedStart,
              blocks()[blocks().size() - 2].plannedStart +
                  blocks()[blocks().size() - 2].plannedMinutes * MINUTE_MS);
}

TEST_F(PlanBuilderTest, ChangingAProjectKeepsTheTimes) {
    begin();
    const auto before = blocks();
    ASSERT_EQ(before.front().kind, "work");
    // Picks whichever of the two projects the block doesn't have, so the change is a real one.
    const std::string other = before.front().projectId == thesis.id ? garden.id : thesis.id;
    model->setProject(key(0), qs(other));
    EXPECT_EQ(blocks().front().projectId, other);
    EXPECT_EQ(blocks().front().plannedStart, before.front().plannedStart);
    model->setProject(key(0), QString());
    EXPECT_FALSE(blocks().front().projectId);
    // A break has no project to change.
    model->addBreak();
    model->setProject(key(blocks().size() - 1), qs(thesis.id));
    EXPECT_FALSE(blocks().back().projectId);
}

TEST_F(PlanBuilderTest, TheBudgetLineAndRefit) {
    begin();
    EXPECT_EQ(model->budgetText(), QStringLiteral("Fits your 1 h 30 min exactly."));
    EXPECT_TRUE(model->budgetFits());
    // Read before the block goes, since its length is what the budget line must report as missing.
    const auto removed = blocks().front().plannedMinutes;
    model->removeBlock(key(0));
    EXPECT_FALSE(model->budgetFits());
    EXPECT_EQ(model->budgetText(),
              QStringLiteral("%1 min less than your 1 h 30 min. Room to spare.").arg(removed));
    model->addWork();
    // The first addition may do no more than fill the gap; two go past the 90 minutes.
    model->addWork();
    EXPECT_TRUE(model->budgetText().contains(QStringLiteral("more than your 1 h 30 min")));

    // Refit gives the draft the store would make for the current inputs, so the hand edits are
    // lost.
    model->refit();
    EXPECT_TRUE(model->budgetFits());
    EXPECT_EQ(blocks(),
              store->draftSession(90, "medium", store->suggestFocus(), {walk.id, stretch.id}));
}

TEST_F(PlanBuilderTest, SavingStoresWhatTheScreenShowsAndNothingBefore) {
    begin();
    model->setEnergy(QStringLiteral("high"));
    model->moveBlock(key(1), -1);
    model->removeBlock(key(2));
    model->addHabit(qs(walk.id));
    const std::string untouched = dump();
    // Toggling twice leaves the selection as it was but builds the draft anew, so the hand edits
    // made above are gone.
    model->toggleHabit(qs(stretch.id));
    model->toggleHabit(qs(stretch.id));
    model->moveBlock(key(1), -1);
    model->moveBlock(key(0), 1);
    EXPECT_EQ(dump(), untouched);

    const auto shown = blocks();
    EXPECT_EQ(model->save(false), QStringLiteral("/"));
    ASSERT_TRUE(state().plan);
    EXPECT_EQ(state().plan->energyLevel, "high");
    EXPECT_EQ(state().plan->sessionMinutes, 90);
    // Puts the stored blocks into session order, so that index i means the same block on both
    // sides.
    const auto stored = sortBlocks(state().blocks);
    ASSERT_EQ(stored.size(), shown.size());
    for (std::size_t i = 0; i < shown.size(); ++i) {
        EXPECT_EQ(stored[i].kind, shown[i].kind) << i;
        EXPECT_EQ(stored[i].projectId, shown[i].projectId) << i;
        EXPECT_EQ(stored[i].habitId, shown[i].habitId) << i;
        EXPECT_EQ(stored[i].plannedMinutes, shown[i].plannedMinutes) << i;
    }
    EXPECT_FALSE(state().active);
}

TEST_F(PlanBuilderTest, LetsGoStartsTheFirstBlock) {
    begin();
    const auto first = blocks().front();
    // Saving with true also starts the first block, and the path returned leads to the focus
    // screen instead of the root.
    EXPECT_EQ(model->save(true), QStringLiteral("/focus"));
    ASSERT_TRUE(state().active);
    EXPECT_EQ(state().active->block.kind, first.kind);
    EXPECT_EQ(state().active->block.projectId, first.projectId);
}

TEST_F(PlanBuilderTest, AnExistingPlanGivesItsFocusAndEnergyAtOnce) {
    begin();
    model->setEnergy(QStringLiteral("low"));
    // Makes the plan's focus differ from the suggestion, so the check below can tell which one was
    // used.
    model->toggleFocus(qs(store->suggestFocus().front()));
    ASSERT_FALSE(model->save(false).isEmpty());
    const auto focus = state().plan->focusProjectIds;

    // No events are processed after this call: a stored plan gives its focus without waiting for a
    // suggestion.
    model->begin(QStringLiteral("0"));
    EXPECT_TRUE(model->focusKnown());
    EXPECT_TRUE(model->hasPlan());
    EXPECT_EQ(model->energy(), QStringLiteral("low"));
    EXPECT_EQ(model->minutes(), 90); // the stored session length became the setting
    for (const QVariant& chip : model->projectChips()) {
        const auto map = chip.toMap();
        const bool inFocus = std::find(focus.begin(), focus.end(),
                                       map.value("id").toString().toStdString()) != focus.end();
        EXPECT_EQ(map.value("selected").toBool(), inFocus);
    }
}

TEST_F(PlanBuilderTest, AHabitAddedFromTheSuggestionsJoinsTheSession) {
    begin();
    // With both older habits taken out, the new one is the habit left to place.
    model->toggleHabit(qs(walk.id));
    model->toggleHabit(qs(stretch.id));
    const Habit added = store->createHabit(
        HabitFields{"Breathe", "", "", "", "floating", std::nullopt, 2, "mind", "🫁"});
    model->includeHabit(QString::fromStdString(added.id));
    // Checks the laid-out draft as well as the chip, as a selected habit still has to get a block.
    const auto ids = draftHabitIds(model->currentDraft());
    EXPECT_NE(std::find(ids.begin(), ids.end(), added.id), ids.end());
    const auto chips = model->habitChips();
    EXPECT_TRUE(std::any_of(chips.begin(), chips.end(), [&](const QVariant& chip) {
        return chip.toMap().value("id").toString().toStdString() == added.id &&
               chip.toMap().value("selected").toBool();
    }));
}

} // namespace
} // namespace gw::test
