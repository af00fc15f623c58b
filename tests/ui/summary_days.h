#pragma once

// Past days for the look-back screens' tests: a plan with finished work blocks, written straight
// to the repositories as if those days had been lived.

#include "store_fixture.h"

#include <QSignalSpy>
#include <QTest>

namespace gw::test {

inline DayPlan livedDay(Repositories& repos, const std::string& date,
                        const std::vector<std::int64_t>& blockMinutes,
                        const std::optional<std::string>& projectId = std::nullopt) {
    const DayPlan plan = repos.dayPlans.upsert(date, "medium", {});
    std::vector<Block> blocks;
    for (std::size_t i = 0; i < blockMinutes.size(); ++i) {
        Block block;
        block.id = plan.id + "-b" + std::to_string(i);
        block.dayPlanId = plan.id;
        block.kind = "work";
        block.projectId = projectId;
        block.plannedStart =
            atClockTime(date, "09:00") + static_cast<std::int64_t>(i) * 60 * MINUTE_MS;
        block.plannedMinutes = blockMinutes[i];
        block.sortOrder = static_cast<std::int64_t>(i);
        block.status = "done";
        block.actualStart = block.plannedStart;
        block.actualEnd = block.plannedStart + blockMinutes[i] * MINUTE_MS;
        block.actualMinutes = blockMinutes[i];
        blocks.push_back(block);
    }
    repos.blocks.insertMany(blocks);
    return plan;
}

// Waits for the model's read to be shown; false when none came.
template <class Model> bool waitForLoad(Model& model) {
    QSignalSpy spy(&model, &Model::loaded);
    return spy.wait(5000);
}

} // namespace gw::test
