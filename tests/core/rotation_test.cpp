/*
 * Checks the two ways of choosing a focus project by weight: a rotation that hands out turns, and
 * leastServedProject, which decides from a history of ids. The rotation keeps state between calls,
 * so its cases compare whole sequences, while the other function gets everything it needs in its
 * arguments. In both, a project whose weight is zero or negative is never chosen, and without a
 * positive weight there is no result.
 */
#include "core/rotation.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace gw {
namespace {

// Draws from one fresh rotation, so turns build on each other; "-" marks a turn without a project.
std::vector<std::string> take(const std::vector<FocusProject>& projects, int count) {
    auto rotation = makeRotation(projects);
    std::vector<std::string> ids;
    for (int i = 0; i < count; ++i) {
        ids.push_back(rotation.next().value_or("-"));
    }
    return ids;
}

// Weights 2 and 1 give A, B, A and then repeat: A gets two turns in three, spread out rather than
// in a row. Weights 0.5 and 1 give the same order as 1 and 2, since only the ratio counts.
TEST(RotationTest, TakesTurnsByWeight) {
    struct Case {
        const char* name;
        std::vector<FocusProject> projects;
        std::vector<std::string> expected;
    };
    const std::vector<Case> cases = {
        {"equal weights alternate", {{"A", 1}, {"B", 1}}, {"A", "B", "A", "B"}},
        {"weights 2 and 1", {{"A", 2}, {"B", 1}}, {"A", "B", "A", "A", "B", "A"}},
        {"weights 1 and 2", {{"A", 1}, {"B", 2}}, {"B", "A", "B", "B", "A", "B"}},
        {"less and normal", {{"A", 0.5}, {"B", 1}}, {"B", "A", "B", "B", "A", "B"}},
        {"three projects", {{"A", 1}, {"B", 1}, {"C", 1}}, {"A", "B", "C", "A", "B", "C"}},
        {"zero and negative weights leave", {{"A", 0}, {"B", 1}, {"C", -1}}, {"B", "B", "B"}},
        {"no project", {}, {"-", "-"}},
        {"no positive weight", {{"A", 0}}, {"-"}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(take(c.projects, static_cast<int>(c.expected.size())), c.expected) << c.name;
    }
}

// The used list runs from oldest to newest, and a share is uses divided by weight. With weights 2
// and 1, the history A, B, A gives both a share of 1; B was last used earlier, so B wins.
TEST(RotationTest, LeastServedProject) {
    struct Case {
        const char* name;
        std::vector<FocusProject> projects;
        std::vector<std::string> used;
        std::optional<std::string> expected;
    };
    const std::vector<Case> cases = {
        {"never used wins", {{"A", 1}, {"B", 1}}, {"A"}, "B"},
        {"full tie goes to the first", {{"A", 1}, {"B", 1}}, {}, "A"},
        {"equal shares: earlier last use wins", {{"A", 2}, {"B", 1}}, {"A", "B", "A"}, "B"},
        {"equal shares: earlier last use wins (other order)",
         {{"A", 2}, {"B", 1}},
         {"B", "A", "A"},
         "B"},
        {"equal shares, A used last long ago", {{"A", 2}, {"B", 1}}, {"A", "A", "B"}, "A"},
        {"lower share wins", {{"A", 2}, {"B", 1}}, {"A", "B"}, "A"},
        {"ids outside the focus list are ignored", {{"A", 1}, {"B", 1}}, {"X", "B"}, "A"},
        {"zero weight never chosen", {{"A", 0}, {"B", 1}}, {"B", "B"}, "B"},
        {"no positive weight", {{"A", 0}}, {}, std::nullopt},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(leastServedProject(c.projects, c.used), c.expected) << c.name;
    }
}

} // namespace
} // namespace gw
