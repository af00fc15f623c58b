#pragma once

// A model that follows the seconds, over a real initialised store on the test's clock, with the
// failures it reports and the one second tick it follows. `Shown`: the screen it serves is open.

#include "store_fixture.h"
#include "ui/actions/action_failures.h"
#include "ui/clock/second_tick.h"

#include <memory>

namespace gw::test {

template <class Model, bool Shown = false> class TickedModelTest : public StoreTest {
protected:
    void SetUp() override {
        StoreTest::SetUp();
        store->init();
        model = std::make_unique<Model>(failures, ticks, [this] { return clock; });
        model->follow(store.get());
        if (Shown)
            model->setActive(true);
    }
    void TearDown() override {
        model.reset();
        StoreTest::TearDown();
    }

    ActionFailures failures;
    SecondTick ticks{[this] { return clock; }};
    std::unique_ptr<Model> model;
};

} // namespace gw::test
