// The habit editor's values: where they start, what a save stores (or refuses), and the preview.
#include "core/texts.h"
#include "ui/habits/habit_draft.h"

#include <gtest/gtest.h>

namespace gw {
namespace {

// Runs the change on a default-built draft, so a case spells out just the fields that differ from
// a new habit's starting values.
HabitDraft with(const std::function<void(HabitDraft&)>& change) {
    HabitDraft draft;
    change(draft);
    return draft;
}

TEST(HabitEditorRulesTest, StartingValues) {
    // These defaults also carry the tests below: with() starts from them, and a case that leaves a
    // field alone is relying on the value checked here.
    const HabitDraft fresh;
    EXPECT_EQ(fresh.type, "floating");
    EXPECT_EQ(fresh.fixedTime, "20:00");
    EXPECT_EQ(fresh.minutes, "10");
    EXPECT_EQ(fresh.category, "other");
    EXPECT_EQ(fresh.icon, "🌱");

    // The library entry first becomes a habit with English texts and then goes through draftFrom,
    // the same path a stored habit takes. The lookup result is dereferenced unchecked, so the
    // entry id has to exist in the library.
    const auto spiritual =
        draftFrom(habitFromLibrary(*findLibraryEntry("spiritual"), englishTexts()));
    EXPECT_EQ(spiritual.type, "fixed");
    EXPECT_EQ(spiritual.fixedTime, "20:00");
    EXPECT_EQ(spiritual.minutes, "15");
    EXPECT_EQ(spiritual.category, "spirit");

    // A floating habit has no time of its own; the editor offers 20:00 for a switch to fixed.
    Habit walk;
    walk.name = "Walk";
    walk.defaultMinutes = 12;
    walk.category = "movement";
    const auto draft = draftFrom(walk);
    EXPECT_EQ(draft.fixedTime, "20:00");
    // The draft holds minutes as typed text, so the number 12 arrives as "12"; habitToSave turns
    // the text back into a number.
    EXPECT_EQ(draft.minutes, "12");
    EXPECT_EQ(draft.category, "movement");
    // Once the habit is fixed and has a time of its own, that time wins over the offered 20:00.
    walk.type = "fixed";
    walk.fixedTime = "07:15";
    EXPECT_EQ(draftFrom(walk).fixedTime, "07:15");
}

// Each draft goes through habitToSave and the whole result is compared, so a case also fails when
// a field it does not mention changes. An empty optional stands for a refused save.
TEST(HabitEditorRulesTest, WhatASaveStores) {
    struct Case {
        const char* name;
        HabitDraft draft;
        std::optional<HabitFields> saved;
    };
    // Builds the expected fields from HabitFields' own defaults plus the name and icon that a save
    // fills in for an untouched draft; the change then adds what the case is about.
    const auto fields = [](const std::function<void(HabitFields&)>& change) {
        HabitFields saved;
        saved.name = "Habit";
        saved.icon = "🌱";
        change(saved);
        return std::optional(saved);
    };
    // The minute cases sit on both edges of the accepted range, 1 and 240, and one step outside
    // it, 0 and 241. Empty text is not an error: it counts as 1.
    const Case cases[] = {
        {"all empty gives the saved defaults", HabitDraft{}, fields([](HabitFields&) {})},
        {"a blank name takes the trimmed full version, stored untrimmed", with([](HabitDraft& d) {
             d.name = "  ";
             d.fullVersion = " read a page ";
         }),
         fields([](HabitFields& f) {
             f.name = "read a page";
             f.fullVersion = " read a page ";
         })},
        {"the name is trimmed, the other texts are not", with([](HabitDraft& d) {
             d.name = " Walk ";
             d.anchor = " lunch ";
             d.tinyVersion = "step out ";
         }),
         fields([](HabitFields& f) {
             f.name = "Walk";
             f.anchor = " lunch ";
             f.tinyVersion = "step out ";
         })},
        {"floating drops the time, even one that does not read",
         with([](HabitDraft& d) { d.fixedTime = "later"; }), fields([](HabitFields&) {})},
        {"fixed keeps its time", with([](HabitDraft& d) {
             // The type has to be set along with the time: a draft starts as floating, and a
             // floating habit's time is dropped on saving.
             d.type = "fixed";
             d.fixedTime = "07:30";
         }),
         fields([](HabitFields& f) {
             f.type = "fixed";
             f.fixedTime = "07:30";
         })},
        {"fixed without a time is refused", with([](HabitDraft& d) {
             d.type = "fixed";
             d.fixedTime = "";
         }),
         std::nullopt},
        {"fixed at 24:00 is refused", with([](HabitDraft& d) {
             d.type = "fixed";
             // One minute past 23:59, the last time of the day, so this pins the upper end of what
             // counts as a time.
             d.fixedTime = "24:00";
         }),
         std::nullopt},
        {"empty minutes give 1", with([](HabitDraft& d) { d.minutes = ""; }),
         fields([](HabitFields& f) { f.defaultMinutes = 1; })},
        {"1 minute", with([](HabitDraft& d) { d.minutes = "1"; }),
         fields([](HabitFields& f) { f.defaultMinutes = 1; })},
        {"240 minutes", with([](HabitDraft& d) { d.minutes = "240"; }),
         fields([](HabitFields& f) { f.defaultMinutes = 240; })},
        {"0 minutes are refused", with([](HabitDraft& d) { d.minutes = "0"; }), std::nullopt},
        {"241 minutes are refused", with([](HabitDraft& d) { d.minutes = "241"; }), std::nullopt},
        {"part minutes are refused", with([](HabitDraft& d) { d.minutes = "1.5"; }), std::nullopt},
        {"words are refused", with([](HabitDraft& d) { d.minutes = "ten"; }), std::nullopt},
        {"a minus is refused", with([](HabitDraft& d) { d.minutes = "-5"; }), std::nullopt},
    };
    // EXPECT_EQ lets the loop go on after a failure, so the case name is printed to tell which
    // rows failed.
    for (const auto& c : cases)
        EXPECT_EQ(habitToSave(c.draft, englishTexts()), c.saved) << c.name;
}

TEST(HabitEditorRulesTest, PreviewStandsInForEmptyParts) {
    const std::tuple<const char*, const char*, const char*> cases[] = {
        {"", "", "After my morning coffee, I will walk around the block."},
        {"lunch", "", "After lunch, I will walk around the block."},
        {"", "stretch", "After my morning coffee, I will stretch."},
        {"lunch", "stretch", "After lunch, I will stretch."},
    };
    for (const auto& [anchor, action, preview] : cases) {
        // with() calls the lambda before it returns, so capturing the loop's bindings by reference
        // is enough.
        const auto draft = with([&](HabitDraft& d) {
            d.anchor = anchor;
            d.fullVersion = action;
        });
        EXPECT_EQ(draftPreview(draft, englishTexts()), preview) << anchor << "|" << action;
    }
}

} // namespace
} // namespace gw
