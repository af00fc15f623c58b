#include "ui/onboarding/tour_rules.h"

#include <gtest/gtest.h>

namespace gw {
namespace {

const TourHours kHours{"09:00", "17:30", true};

// Names are trimmed, and a blank one uses up no palette place. The place starts at the number of
// existing projects and wraps: with 7 existing, B takes place 8, where the colours start again but
// the icons don't; with 12 existing, the icons start again.
TEST(TourRules, BlankNamesAreLeftOutAndTheRestContinueThePalette) {
    struct Case {
        std::vector<std::string> names;
        std::size_t existing;
        std::vector<std::string> expected; // name|colour|icon
    };
    const std::vector<Case> cases = {
        {{"  Thesis ", "   "}, 0, {"Thesis|#FF6B61|🚀"}},
        {{"", "Garden"}, 0, {"Garden|#FF6B61|🚀"}},
        {{"A", "B"}, 7, {"A|#B08257|🏡", "B|#FF6B61|💼"}},
        {{"A"}, 12, {"A|#4A90D9|🚀"}},
        {{"", " "}, 0, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.existing);
        std::vector<std::string> made;
        for (const auto& p : tourAnswers(c.names, c.existing, {}, kHours).projects)
            made.push_back(p.name + "|" + p.colour + "|" + p.icon);
        EXPECT_EQ(made, c.expected);
    }
}

// A blank field shows the icon the next name would take: with 2 existing, A takes the third icon,
// and the blank and B share the fourth.
TEST(TourRules, EachNameShowsTheIconItsProjectWillGet) {
    struct Case {
        std::vector<std::string> names;
        std::size_t existing;
        std::vector<std::string> icons;
    };
    const std::vector<Case> cases = {
        {{""}, 0, {"🚀"}},
        {{"Thesis", "Garden", ""}, 0, {"🚀", "📚", "💻"}},
        {{" ", "Garden"}, 0, {"🚀", "🚀"}},
        {{"A", "", "B"}, 2, {"💻", "🎨", "🎨"}},
        {{"A"}, 12, {"🚀"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.existing);
        EXPECT_EQ(tourNameIcons(c.names, c.existing), c.icons);
        // Whatever the field showed is what the project got.
        const auto made = tourAnswers(c.names, c.existing, {}, kHours).projects;
        // Here i counts the fields and p the made projects; p stands still on a blank name, which
        // made no project.
        for (std::size_t i = 0, p = 0; i < c.names.size(); ++i) {
            if (c.names[i].find_first_not_of(' ') != std::string::npos) {
                EXPECT_EQ(made.at(p++).icon, c.icons[i]) << c.names[i];
            }
        }
    }
}

TEST(TourRules, HabitsFollowTheOrderChosen) {
    const auto answers = tourAnswers({}, 0, {"stretch", "walk"}, kHours);
    ASSERT_EQ(answers.habits.size(), 2u);
    EXPECT_EQ(answers.habits[0].name, "Stretch");
    EXPECT_EQ(answers.habits[1].name, "Walk");
}

TEST(TourRules, WorkTimesAreSavedAsTheyReadAndBlanksKeepTheStoredOnes) {
    struct Case {
        TourHours hours;
        SettingsValues expected;
    };
    const std::vector<Case> cases = {
        {{"08:30", "16:00", false},
         {{"lunchEnabled", false},
          {"onboardingDone", true},
          {"workStart", "08:30"},
          {"workEnd", "16:00"}}},
        {{"", "16:00", true},
         {{"lunchEnabled", true}, {"onboardingDone", true}, {"workEnd", "16:00"}}},
        {{"8:30", " 17:00 ", true},
         {{"lunchEnabled", true},
          {"onboardingDone", true},
          {"workStart", "08:30"},
          {"workEnd", "17:00"}}},
        {{"8:3", "25:00", true}, {{"lunchEnabled", true}, {"onboardingDone", true}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.hours.workStart + " " + c.hours.workEnd);
        EXPECT_EQ(tourAnswers({}, 0, {}, c.hours).settings, c.expected);
    }
}

TEST(TourRules, FinishesOnlyOverTimesItCanRead) {
    EXPECT_TRUE(tourHoursReadable({"08:30", "16:00", true}));
    EXPECT_TRUE(tourHoursReadable({"", "  ", true}));
    EXPECT_FALSE(tourHoursReadable({"1815", "16:00", true}));
    EXPECT_FALSE(tourHoursReadable({"08:30", "25:00", true}));
}

TEST(TourRules, AtMostThreeHabitsAndTheOthersDisabled) {
    std::vector<std::string> chosen = {"walk", "stretch"};
    chosen = toggleTourHabit(chosen, "eyes");
    EXPECT_EQ(chosen, (std::vector<std::string>{"walk", "stretch", "eyes"}));
    EXPECT_FALSE(tourHabitEnabled(chosen, "tidy"));
    EXPECT_TRUE(tourHabitEnabled(chosen, "eyes"));
    // With three chosen, toggling a fourth returns the list unchanged, while a chosen habit stays
    // enabled so that it can be taken out again.
    EXPECT_EQ(toggleTourHabit(chosen, "tidy"), chosen);

    chosen = toggleTourHabit(chosen, "walk");
    EXPECT_EQ(chosen, (std::vector<std::string>{"stretch", "eyes"}));
    EXPECT_TRUE(tourHabitEnabled(chosen, "tidy"));
    EXPECT_TRUE(toggleTourHabit(toggleTourHabit(chosen, "stretch"), "eyes").empty());
}

TEST(TourRules, SampleDataInTheCataloguesWords) {
    const SeedBundle bundle = sampleBundle();
    // Stops here on a wrong count, since the lines below index into the list.
    ASSERT_EQ(bundle.projects.size(), 2u);
    EXPECT_EQ(bundle.projects[0].project.name, "Write my book");
    EXPECT_EQ(bundle.projects[0].project.icon, "📚");
    EXPECT_EQ(bundle.projects[1].project.colour, "#2A9D8F");
    EXPECT_EQ(bundle.projects[0].tasks.size(), 2u);
    ASSERT_EQ(bundle.habits.size(), 4u);
    EXPECT_EQ(bundle.habits[3].type, "fixed");
    ASSERT_EQ(bundle.tasks.size(), 2u);
    EXPECT_EQ(bundle.tasks[1].urgency, "later");
    EXPECT_EQ(bundle.tasks[1].size, "block");
    EXPECT_EQ(bundle.parking.size(), 2u);
}

} // namespace
} // namespace gw
