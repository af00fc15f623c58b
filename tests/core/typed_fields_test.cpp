// Times and dates typed into a field: what is stored, and when the user is told how to type one.
#include "core/typed_fields.h"

#include <gtest/gtest.h>

#include "text_cases.h"

namespace gw {
namespace {

struct TypedCase {
    const char* name;
    TypedForm form;
    const char* text;
    const char* stored; // nullptr: nothing stored
    bool unclear;
};

class TypedFieldTest : public testing::TestWithParam<TypedCase> {};

TEST_P(TypedFieldTest, ReadsOrSaysHowToType) {
    const auto& param = GetParam();
    const auto stored = readTypedField(param.form, param.text);
    if (param.stored)
        EXPECT_EQ(stored, std::optional<std::string>(param.stored));
    else
        EXPECT_EQ(stored, std::nullopt);
    const auto problem = typedFieldProblem(param.form, param.text);
    EXPECT_EQ(problem.has_value(), param.unclear);
    if (problem) {
        EXPECT_EQ(*problem,
                  param.form == TypedForm::time ? "common.timeUnclear" : "common.dateUnclear");
    }
}

INSTANTIATE_TEST_SUITE_P(
    Fields, TypedFieldTest,
    testing::Values(TypedCase{"time", TypedForm::time, "18:15", "18:15", false},
                    TypedCase{"timeOneDigitHour", TypedForm::time, "7:05", "07:05", false},
                    TypedCase{"timeBlanksAround", TypedForm::time, " 09:30 ", "09:30", false},
                    TypedCase{"timeWithoutColon", TypedForm::time, "1815", nullptr, true},
                    TypedCase{"timePastMidnight", TypedForm::time, "24:00", nullptr, true},
                    TypedCase{"timeHalfTyped", TypedForm::time, "18:", nullptr, true},
                    TypedCase{"timeEmpty", TypedForm::time, "", nullptr, false},
                    TypedCase{"timeBlanks", TypedForm::time, "   ", nullptr, false},
                    TypedCase{"date", TypedForm::date, "2027-03-05", "2027-03-05", false},
                    TypedCase{"dateLeapDay", TypedForm::date, "2028-02-29", "2028-02-29", false},
                    TypedCase{"dateNoLeapDay", TypedForm::date, "2027-02-29", nullptr, true},
                    TypedCase{"dateMonth13", TypedForm::date, "2027-13-01", nullptr, true},
                    TypedCase{"dateDayZero", TypedForm::date, "2027-03-00", nullptr, true},
                    TypedCase{"dateDigitsOnly", TypedForm::date, "1815", nullptr, true},
                    TypedCase{"dateShortParts", TypedForm::date, "2027-3-5", nullptr, true},
                    TypedCase{"dateEmpty", TypedForm::date, "", nullptr, false}),
    caseName<TypedCase>);

} // namespace
} // namespace gw
