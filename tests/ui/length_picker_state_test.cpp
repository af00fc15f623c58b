// The length picker: typed lengths and their clamps, an end time that stays put while the start
// moves, and the line that tells the length and when it ends.
#include "core/dates.h"
#include "qt_printers.h"
#include "time_zone.h"
#include "ui/session/length_picker_state.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>

namespace gw {
namespace {

class LengthPicker : public ::testing::Test {
protected:
    void SetUp() override { gw::testing::setTimeZone("UTC"); }

    // A picker as the prompt makes it: given the minutes and the start, then completed.
    void make(int minutes, const char* start) {
        picker.setMinutes(minutes);
        picker.setStart(static_cast<double>(instant(start)));
        // Comes last because the mode is chosen from the minutes already set.
        picker.componentComplete();
    }
    // Takes "HH:MM" or "HH:MM:SS". The first five characters give the minute and anything after
    // the second colon is added as seconds, so "14:07:30" is 14:07 plus 30 times SECOND_MS.
    static std::int64_t instant(const char* time) {
        const std::string text(time);
        const std::int64_t base = atClockTime("2026-12-15", text.substr(0, 5));
        return base + (text.size() > 5 ? std::stoi(text.substr(6)) * SECOND_MS : 0);
    }

    LengthPickerState picker;
};

struct Typed {
    const char* text;
    int minutes; // 0: not understood
};

class TypedLength : public LengthPicker, public ::testing::WithParamInterface<Typed> {};

TEST_P(TypedLength, AppliesWhatItUnderstandsClampedAndNothingElse) {
    // 45 is not the result of any text in the table, so unchanged minutes can be told from applied
    // ones.
    make(45, "10:00");
    picker.chooseCustom();
    // Created after the switch to custom, so just the signals from typing are counted.
    QSignalSpy picked(&picker, &LengthPickerState::picked);
    picker.setCustomText(QString::fromUtf8(GetParam().text));
    if (GetParam().minutes == 0) {
        EXPECT_EQ(picker.minutes(), 45);
        EXPECT_EQ(picked.count(), 0);
        EXPECT_TRUE(picker.customInvalid());
        EXPECT_EQ(picker.statusLine(),
                  QStringLiteral("Type minutes (50), hours and minutes (1:15) or 1h 30m."));
    } else {
        EXPECT_EQ(picker.minutes(), GetParam().minutes);
        ASSERT_EQ(picked.count(), 1);
        EXPECT_EQ(picked.at(0).at(0).toInt(), GetParam().minutes);
        EXPECT_FALSE(picker.customInvalid());
    }
}

// Lengths are clamped to 10 to 720 minutes: "5" becomes 10 and "800" becomes 720. "2hrs30min" is
// 120 + 30 = 150, and a comma works as a decimal point. "1:75" has too many minutes for the hour,
// and "1h30" lacks the unit on its second number, so both are refused.
INSTANTIATE_TEST_SUITE_P(Texts, TypedLength,
                         ::testing::Values(Typed{"90", 90}, Typed{"1:30", 90}, Typed{"1h 30m", 90},
                                           Typed{"1.5h", 90}, Typed{"1,5 hours", 90},
                                           Typed{"90 min", 90}, Typed{"2hrs30min", 150},
                                           Typed{"5", 10}, Typed{"800", 720}, Typed{"1:75", 0},
                                           Typed{"1h30", 0}, Typed{"half an hour", 0}));

TEST_F(LengthPicker, ModeFollowsTheMinutesItWasGiven) {
    make(90, "10:00");
    EXPECT_EQ(picker.mode(), QStringLiteral("preset"));
    EXPECT_EQ(picker.customText(), QString());

    // 90 is one of the presets and 50 is not, so this picker opens in custom mode with its minutes
    // already typed in.
    LengthPickerState typed;
    typed.setMinutes(50);
    typed.componentComplete();
    EXPECT_EQ(typed.mode(), QStringLiteral("custom"));
    EXPECT_EQ(typed.customText(), QStringLiteral("50"));
}

// The Plan screen reads its length from the address after the picker is made: the chips follow
// each length the caller gives, not just the first.
TEST_F(LengthPicker, ModeFollowsALengthGivenLater) {
    struct Given {
        int minutes;
        const char* mode;
        const char* customText;
    };
    make(0, "10:00");
    for (const Given& given : {Given{120, "preset", ""}, Given{75, "custom", "75"},
                               Given{45, "preset", ""}, Given{50, "custom", "50"}}) {
        SCOPED_TRACE(given.minutes);
        picker.setMinutes(given.minutes);
        EXPECT_EQ(picker.mode(), QString::fromUtf8(given.mode));
        EXPECT_EQ(picker.customText(), QString::fromUtf8(given.customText));
    }
}

TEST_F(LengthPicker, ItsOwnChoicesKeepTheirMode) {
    make(60, "10:00");
    picker.chooseCustom();
    // Typing a preset's length is still a typed length.
    picker.setCustomText(QStringLiteral("45"));
    picker.setMinutes(45);
    EXPECT_EQ(picker.mode(), QStringLiteral("custom"));
    EXPECT_EQ(picker.customText(), QStringLiteral("45"));
    // An end time stays the choice while the caller takes the length it gives.
    picker.chooseUntil();
    picker.setMinutes(picker.minutes());
    EXPECT_EQ(picker.mode(), QStringLiteral("until"));
}

TEST_F(LengthPicker, CustomStartsFromTheCurrentMinutesAndZeroIsNotApplied) {
    make(60, "10:00");
    picker.chooseCustom();
    EXPECT_TRUE(picker.focusOnShow());
    EXPECT_EQ(picker.customText(), QStringLiteral("60"));
    // Zero and blank text are a state in between while typing: not marked invalid, but not applied
    // either. The status line goes on describing the 60 minutes still in force.
    picker.setCustomText(QStringLiteral("0"));
    EXPECT_EQ(picker.minutes(), 60);
    EXPECT_FALSE(picker.customInvalid());
    EXPECT_EQ(picker.statusLine(), QStringLiteral("1 h · ends around 11:00"));
    picker.setCustomText(QStringLiteral("   "));
    EXPECT_FALSE(picker.customInvalid());
}

TEST_F(LengthPicker, UntilCountsFromTheStartRoundedUpAndKeepsTheEndAsTheStartMoves) {
    make(120, "14:07:30");
    picker.chooseUntil();
    EXPECT_EQ(picker.untilTime(), QStringLiteral("15:15"));
    // The start is rounded up to the full minute: 14:07:30 counts as 14:08, and from there to
    // 15:15 is 67 minutes. At 14:08:00 it is still 67; at 14:08:30 the start counts as 14:09,
    // which leaves 66.
    EXPECT_EQ(picker.minutes(), 67);
    EXPECT_EQ(picker.statusLine(), QStringLiteral("1 h 7 min · ends around 15:15"));

    // The 30-second clock moves the start on: the length shrinks, the end stays.
    picker.setStart(static_cast<double>(instant("14:08:00")));
    EXPECT_EQ(picker.minutes(), 67);
    picker.setStart(static_cast<double>(instant("14:08:30")));
    EXPECT_EQ(picker.minutes(), 66);
    EXPECT_EQ(picker.statusLine(), QStringLiteral("1 h 6 min · ends around 15:15"));
}

TEST_F(LengthPicker, UntilAnEarlierTimeMeansTomorrowClampedTo12Hours) {
    make(60, "14:07:30");
    picker.chooseUntil();
    QSignalSpy picked(&picker, &LengthPickerState::picked);
    // 09:00 lies before the start, so it is taken as the next day's: from 14:08 that is 18 h 52
    // min, or 1132 minutes, which the clamp cuts to 720.
    picker.setUntilTime(QStringLiteral("09:00"));
    EXPECT_EQ(picker.minutes(), 720);
    // One change of the time gives one signal; the spy was made after the switch to until mode, so
    // that switch is not counted.
    ASSERT_EQ(picked.count(), 1);
    // Not a time: nothing changes.
    picker.setUntilTime(QStringLiteral("9:7x"));
    EXPECT_EQ(picker.untilTime(), QStringLiteral("09:00"));
    EXPECT_EQ(picked.count(), 1);
}

TEST_F(LengthPicker, PresetLeavesUntilAndAppliesItsLength) {
    make(60, "10:00");
    picker.chooseUntil();
    picker.choosePreset(45);
    EXPECT_EQ(picker.mode(), QStringLiteral("preset"));
    EXPECT_EQ(picker.minutes(), 45);
    // Outside until mode a moving start no longer changes the length.
    picker.setStart(static_cast<double>(instant("10:30")));
    EXPECT_EQ(picker.minutes(), 45);
    // With a fixed length it is the end that moves: 10:30 plus 45 minutes is 11:15.
    EXPECT_EQ(picker.statusLine(), QStringLiteral("45 min · ends around 11:15"));
}

} // namespace
} // namespace gw
