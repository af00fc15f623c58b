#include "core/project_colour.h"

#include <gtest/gtest.h>

#include "core/block_display.h"

namespace gw {
namespace {

TEST(ProjectColour, OnlyAHashAndSixHexDigitsIsKeptAnythingElseIsCoral) {
    const struct {
        const char* stored;
        const char* drawn;
    } cases[] = {
        {"#4CAF50", "#4CAF50"}, {"#a1b2c3", "#a1b2c3"},  {"", "#FF6B61"},
        {"red", "#FF6B61"},     {"#FFF", "#FF6B61"},     {"4CAF50", "#FF6B61"},
        {"#GGGGGG", "#FF6B61"}, {"#4CAF500", "#FF6B61"}, {"#4CAF5 ", "#FF6B61"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(projectColour(c.stored), c.drawn) << c.stored;
}

// Today's rows, the pill, Focus and the mini timer all draw a block through its display.
TEST(ProjectColour, ABlockOfAProjectWithAnUnreadableColourIsCoral) {
    Project project;
    project.id = "p";
    project.name = "Thesis";
    project.colour = "black";
    Block block;
    block.kind = "work";
    block.projectId = "p";
    const std::vector<Project> projects{project};
    const BlockDisplayContext context{projects, {}, {}, englishTexts()};
    EXPECT_EQ(blockDisplay(block, context).colour, "#FF6B61");
}

} // namespace
} // namespace gw
