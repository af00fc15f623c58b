// The project rules: the look a new project gets, rotation shares, and which edits are saved.
#include "ui/projects/project_rules.h"

#include <gtest/gtest.h>

namespace gw {
namespace {

TEST(ProjectRules, NewProjectsTakeTheNextColourAndIconInTurn) {
    // Each index is the count of existing projects modulo the number of choices, separately for 8
    // colours and 12 icons. With 11 projects this gives 11 % 8 = 3 and icon 11; with 12 it gives 4
    // and 0.
    const struct {
        std::size_t existing;
        ProjectLook look;
    } cases[] = {{0, {0, 0}}, {3, {3, 3}}, {7, {7, 7}}, {8, {0, 8}}, {11, {3, 11}}, {12, {4, 0}}};
    for (const auto& c : cases)
        EXPECT_EQ(newProjectLook(c.existing, 8, 12), c.look) << c.existing;
    // With no choices the modulo would divide by zero, so both indexes must come back as 0.
    EXPECT_EQ(newProjectLook(5, 0, 0), (ProjectLook{0, 0})) << "no choices offered";
}

TEST(ProjectRules, RotationShareOfAStoredWeightAndBack) {
    // The pairs sit at the borders: 0.6 is still "less" and 1.5 is already "more", with "normal"
    // between them.
    const std::pair<double, const char*> shares[] = {
        {0.5, "less"},    {0.6, "less"}, {0.61, "normal"}, {0.8, "normal"},
        {1.49, "normal"}, {1.5, "more"}, {2, "more"}};
    for (const auto& [weight, share] : shares)
        EXPECT_EQ(rotationShare(weight), share) << weight;
    EXPECT_EQ(rotationWeightFor("less"), 0.5);
    EXPECT_EQ(rotationWeightFor("normal"), 1.0);
    EXPECT_EQ(rotationWeightFor("more"), 2.0);
    // An unknown share gives no weight at all, so a caller can tell it from "normal".
    EXPECT_EQ(rotationWeightFor("most"), std::nullopt);
}

TEST(ProjectRules, RenameSavesOnlyAChangedNameThatIsNotBlank) {
    // An empty optional means there is nothing to save. The typed name is trimmed before it is
    // compared, so added spaces alone are no change.
    const struct {
        const char* typed;
        std::optional<std::string> saved;
    } cases[] = {{"Thesis", std::nullopt},
                 {"  Thesis ", std::nullopt},
                 {"   ", std::nullopt},
                 {"", std::nullopt},
                 {" Thesis 2 ", "Thesis 2"}};
    for (const auto& c : cases)
        EXPECT_EQ(renamedTo(c.typed, "Thesis"), c.saved) << '"' << c.typed << '"';
}

TEST(ProjectRules, BreadcrumbIsSavedOnlyOnARealChange) {
    // Unlike a name, a breadcrumb may be cleared. Blank text over a stored one gives an empty
    // string to save, which differs from the empty optional for no change.
    const struct {
        const char* typed;
        const char* stored;
        std::optional<std::string> saved;
    } cases[] = {{"Next: outline", "Next: outline", std::nullopt},
                 {"  Next: outline\n", "Next: outline", std::nullopt},
                 {"Next: draft ", "Next: outline", "Next: draft"},
                 {"  ", "Next: outline", ""},
                 {"", "", std::nullopt},
                 {" \n", "", std::nullopt}};
    for (const auto& c : cases)
        EXPECT_EQ(breadcrumbToSave(c.typed, c.stored), c.saved) << '"' << c.typed << '"';
}

TEST(ProjectRules, MovingSwapsWithTheNeighbourAndStopsAtTheEnds) {
    const std::vector<std::string> ids = {"a", "b", "c"};
    using Order = std::optional<std::vector<std::string>>;
    // A successful move returns the whole new order. Index 3 is refused although its neighbour at
    // 2 exists, because the index itself lies past the end, and a step of 0 moves nothing.
    const struct {
        std::size_t index;
        int step;
        Order order;
    } cases[] = {{0, -1, std::nullopt},          {2, 1, std::nullopt},
                 {0, 1, Order({"b", "a", "c"})}, {2, -1, Order({"a", "c", "b"})},
                 {1, 0, std::nullopt},           {3, -1, std::nullopt}};
    for (const auto& c : cases)
        EXPECT_EQ(swappedWithNeighbour(ids, c.index, c.step), c.order)
            << c.index << " by " << c.step;
}

} // namespace
} // namespace gw
