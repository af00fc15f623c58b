// The base of every screen's model: it listens only while its screen is shown, and a model that
// cannot read the state puts the error screen up instead of breaking the store's action.
#include "qt_printers.h"
#include "store_fixture.h"
#include "ui/actions/action_failures.h"
#include "ui/actions/screen_model.h"

#include <QSignalSpy>

#include <functional>
#include <stdexcept>
#include <vector>

#include "core/texts.h"
#include "core/timer.h"

namespace gw::test {
namespace {

// Counts the refreshes the base class asks for and keeps the last parking count. With throws set,
// a refresh is counted and then fails before parked is updated.
class CountingModel : public ScreenModel {
public:
    using ScreenModel::ScreenModel;
    int refreshes = 0;
    bool throws = false;
    // Starts at a value no count can have, so reading 0 later proves that a refresh ran.
    std::int64_t parked = -1;

protected:
    void refresh(const AppState& state, const AppState*) override {
        ++refreshes;
        if (throws)
            throw std::runtime_error("bad stored colour");
        parked = state.parkingOpen;
    }
};

class ScreenModelTest : public StoreTest {
protected:
    void SetUp() override {
        StoreTest::SetUp();
        store->init();
        model.follow(store.get());
    }
    void TearDown() override {
        model.follow(nullptr);
        StoreTest::TearDown();
    }

    ActionFailures failures;
    // Declared after failures, which its constructor takes, because members are built in
    // declaration order.
    CountingModel model{failures, [] { return std::int64_t{0}; }};
};

TEST_F(ScreenModelTest, ListensOnlyWhileItsScreenIsShown) {
    store->capture("one");
    EXPECT_EQ(model.refreshes, 0);

    model.setActive(true);
    // Activation refreshes at once, which is how the model learns of the item captured while it
    // was hidden.
    EXPECT_EQ(model.refreshes, 1);
    EXPECT_EQ(model.parked, 1);
    store->capture("two");
    EXPECT_EQ(model.parked, 2);

    model.setActive(false);
    const int before = model.refreshes;
    store->capture("three");
    EXPECT_EQ(model.refreshes, before);
}

TEST_F(ScreenModelTest, LosingTheStoreClearsWhatWasShown) {
    store->capture("one");
    model.setActive(true);
    model.follow(nullptr);
    // Only refresh writes parked, so dropping the store must have refreshed once more with an
    // empty state.
    EXPECT_EQ(model.parked, 0);
}

TEST_F(ScreenModelTest, ModelThatThrowsShowsTheErrorScreenAndTheActionStillLands) {
    QSignalSpy broken(&failures, &ActionFailures::screenFailed);
    model.setActive(true);
    // Set after activation, so the failure happens during the capture and not in the first
    // refresh.
    model.throws = true;
    store->capture("call the bank");
    ASSERT_EQ(broken.count(), 1);
    EXPECT_EQ(broken.first().first().toString(), QStringLiteral("bad stored colour"));
    EXPECT_EQ(state().parkingOpen, 1);
}

// The notice names who refused: the database in its own words, or the app's own check; and it
// goes away once a later action goes through.
TEST(ActionFailuresTest, NameWhoRefusedAndGoAwayOnTheNextSuccess) {
    struct Case {
        const char* what;
        std::function<void()> fail;
        const char* heading;
    };
    const std::vector<Case> cases = {
        {"database", [] { throw DatabaseError("database is locked", 5); }, "app.actionFailed"},
        {"own check", [] { throw TimerError("plannedMinutes must be positive"); },
         "app.actionRefused"},
        {"bad setting", [] { throw std::invalid_argument("Invalid value"); }, "app.actionRefused"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ActionFailures failures;
        EXPECT_FALSE(failures.attempt("act", c.fail));
        EXPECT_EQ(failures.heading(), QString::fromStdString(t(c.heading)));
        EXPECT_FALSE(failures.text().isEmpty());

        EXPECT_TRUE(failures.attempt("act", [] {}));
        EXPECT_TRUE(failures.text().isEmpty());
    }
    EXPECT_NE(t("app.actionFailed"), t("app.actionRefused"));
}

} // namespace
} // namespace gw::test
