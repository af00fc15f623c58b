/*
 * Pins down the Unicode text helpers: trimming, case folding, capitalising the first character and
 * lowering ASCII. The first three run as parameterised suites over TextCase, where GetParam gives
 * an input and the exact text expected back. Across these suites ill-formed bytes have to pass
 * through unchanged, because text that cannot be decoded must not be lost or repaired on the way.
 */
#include <gtest/gtest.h>

#include "core/plain_text.h"
#include "text_cases.h"

namespace gw {
namespace {

class TrimmedTest : public testing::TestWithParam<TextCase> {};

TEST_P(TrimmedTest, StripsUnicodeWhiteSpaceAtBothEndsOnly) {
    EXPECT_EQ(trimmed(GetParam().input), GetParam().expected);
}

// The names produced by caseName become part of the gtest test names, so they must be unique
// within a suite and hold only letters, digits and underscores. Literals such as "\xff" "a" are
// split on purpose: a hex escape takes in every hex digit that follows, so the letter would
// otherwise become part of the byte.
INSTANTIATE_TEST_SUITE_P(
    Text, TrimmedTest,
    testing::Values(TextCase{"asciiBlanks", " \t\r\n Walk \f\v", "Walk"},
                    TextCase{"noBreakSpaces", "\u00A0Walk\u202F", "Walk"},
                    TextCase{"ideographicAndEmSpaces", "\u3000\u2003散歩\u2003\u3000", "散歩"},
                    TextCase{"lineAndParagraphSeparators", "\u2028note\u2029\u0085", "note"},
                    TextCase{"innerSpacesKept", " a \u00A0 b\tc ", "a \u00A0 b\tc"},
                    TextCase{"onlySpaces", "\u00A0 \u3000\n", ""}, TextCase{"empty", "", ""},
                    // Not white space: a zero-width space and a byte-order mark are kept.
                    TextCase{"invisibleFormatCharactersKept", "\u200Bx\uFEFF", "\u200Bx\uFEFF"},
                    TextCase{"accentsAndEmojiAtTheEdges", " école 🙂 ", "école 🙂"},
                    // Ill-formed bytes are no white space: they stay, with the text around them.
                    TextCase{"invalidBytesKept",
                             " \xff"
                             "a\xc3 ",
                             "\xff"
                             "a\xc3"},
                    TextCase{"truncatedSpaceAtTheEnd", "a \xe3\x80", "a \xe3\x80"}),
    caseName<TextCase>);

class FoldCaseTest : public testing::TestWithParam<TextCase> {};

// Folding serves comparison, not display: capital, medial and final sigma all become σ, and ß
// becomes ss so that Straße equals STRASSE. The result can be longer than the input, as U+0130
// turns into an i and a combining dot, so offsets into the original text do not carry over.
TEST_P(FoldCaseTest, FoldsEveryScript) {
    EXPECT_EQ(foldCase(GetParam().input), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Text, FoldCaseTest,
    testing::Values(TextCase{"ascii", "Walk OUTSIDE", "walk outside"},
                    TextCase{"accented", "ÉCOLE Ünïcödé", "école ünïcödé"},
                    TextCase{"cyrillic", "ПРИВЕТ", "привет"},
                    TextCase{"greekSigmasAllAlike", "ΣΊΣΥΦΟΣ σίσυφος", "σίσυφοσ σίσυφοσ"},
                    TextCase{"sharpSBecomesSs", "Straße STRASSE", "strasse strasse"},
                    TextCase{"capitalSharpS", "\u1E9E", "ss"},
                    TextCase{"dottedCapitalIGrows", "\u0130", "i\u0307"},
                    TextCase{"uncasedScriptsStay", "東京 ٣ 🙂", "東京 ٣ 🙂"},
                    TextCase{"empty", "", ""},
                    TextCase{"invalidBytesKept",
                             "A\xff"
                             "B",
                             "a\xff"
                             "b"}),
    caseName<TextCase>);

class UpperFirstTest : public testing::TestWithParam<TextCase> {};

// Only the first character changes, but it may turn into two: ßtraße gives Sstraße, with the inner
// ß left alone. If the first character has no capital form, nothing later in the text is
// capitalised in its place.
TEST_P(UpperFirstTest, CapitalisesOnlyTheFirstCharacter) {
    EXPECT_EQ(upperFirst(GetParam().input), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Text, UpperFirstTest,
    testing::Values(TextCase{"ascii", "go for a walk", "Go for a walk"},
                    TextCase{"accented", "écrire une page", "Écrire une page"},
                    TextCase{"cyrillic", "читать", "Читать"},
                    TextCase{"greekWithTonos", "ύπνος", "Ύπνος"},
                    TextCase{"restKeptAsTyped", "iPhone SE", "IPhone SE"},
                    TextCase{"alreadyCapital", "Écrire", "Écrire"},
                    // Title case, not upper case: one capital where a character spells two.
                    TextCase{"sharpSTakesOneCapital", "ßtraße", "Sstraße"},
                    TextCase{"ligatureTakesOneCapital", "\uFB01nish", "Finish"},
                    TextCase{"digraphTakesItsTitleForm", "\u01C6em", "\u01C5em"},
                    TextCase{"georgianStaysUnicameral", "წერა", "წერა"},
                    // Only the very first character: a leading emoji or quote keeps the rest.
                    TextCase{"leadingEmoji", "🙂 smile", "🙂 smile"},
                    TextCase{"leadingQuote", "«lire»", "«lire»"},
                    TextCase{"uncasedScript", "散歩", "散歩"}, TextCase{"empty", "", ""},
                    TextCase{"invalidFirstByteKept",
                             "\xff"
                             "abc",
                             "\xff"
                             "abc"},
                    TextCase{"invalidBytesAfterKept", "a\xc3", "A\xc3"}),
    caseName<TextCase>);

// É and Σ stay as they are, unlike in foldCase.
TEST(LowerAscii, LowersOnlyAsciiLetters) {
    EXPECT_EQ(lowerAscii("CommandOrControl+Shift+P"), "commandorcontrol+shift+p");
    EXPECT_EQ(lowerAscii("Ctrl+É+Σ"), "ctrl+É+Σ");
}

} // namespace
} // namespace gw
