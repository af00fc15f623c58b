#pragma once

// The Plan screen's models over a real store that holds two projects and a habit, following it
// and active from the start.

#include <memory>

#include "store_fixture.h"
#include "ui/actions/action_failures.h"

namespace gw::test {

template <typename Model> class PlanFixture : public StoreTest {
protected:
    void SetUp() override {
        StoreTest::SetUp();
        thesis = addProject("Thesis");
        garden = addProject("Garden");
        walk = addHabit("Walk", 10);
        addRecords();
        store->init();
        model = std::make_unique<Model>(failures, [this] { return clock; });
        model->follow(store.get());
        model->setActive(true);
    }
    void TearDown() override {
        model.reset();
        StoreTest::TearDown();
    }

    // What a suite needs in the store besides, added before the store loads.
    virtual void addRecords() {}

    Project thesis, garden;
    Habit walk;
    ActionFailures failures;
    std::unique_ptr<Model> model;
};

} // namespace gw::test
