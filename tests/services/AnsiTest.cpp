#include <gtest/gtest.h>

#include <set>
#include <string>

#include "vcl/base/Ansi.h"

namespace {

std::string Byte(int b) {
  return std::string(1, static_cast<char>(b));
}

TEST(Ansi, EveryByteRoundTrips) {
  for (int b = 0; b < 256; ++b) EXPECT_EQ(Utf8ToAnsi(AnsiToUtf8(Byte(b))), Byte(b)) << "byte " << b;
}

struct CodePointCase {
  int byte;
  const char* utf8;
};

class AnsiCodePoint : public testing::TestWithParam<CodePointCase> {};

TEST_P(AnsiCodePoint, DecodesAsWindowsDoes) {
  EXPECT_EQ(AnsiToUtf8(Byte(GetParam().byte)), GetParam().utf8);
}

INSTANTIATE_TEST_SUITE_P(
    Table, AnsiCodePoint,
    testing::Values(CodePointCase{0x41, "A"}, CodePointCase{0x80, "\u20AC"},
                    CodePointCase{0x81, "\u0081"}, CodePointCase{0x8A, "\u0160"},
                    CodePointCase{0x8C, "\u0152"}, CodePointCase{0x8D, "\u008D"},
                    CodePointCase{0x8E, "\u017D"}, CodePointCase{0x8F, "\u008F"},
                    CodePointCase{0x90, "\u0090"}, CodePointCase{0x92, "\u2019"},
                    CodePointCase{0x9D, "\u009D"}, CodePointCase{0x9F, "\u0178"},
                    CodePointCase{0xA0, "\u00A0"}, CodePointCase{0xB5, "\u00B5"},
                    CodePointCase{0xE9, "\u00E9"}, CodePointCase{0xFF, "\u00FF"}));

TEST(Ansi, CharactersOutsideTheCodePageBecomeQuestionMarks) {
  EXPECT_EQ(Utf8ToAnsi("a\u65E5b"), "a?b");
  EXPECT_EQ(Utf8ToAnsi("\U0001F600"), "?");
  EXPECT_EQ(Utf8ToAnsi("\xC3"), "?");            // cut short
  EXPECT_EQ(Utf8ToAnsi("\xC3(x"), "?(x");        // bad continuation
  EXPECT_EQ(Utf8ToAnsi("\xC0\xAF"), "??");       // overlong "/"
  EXPECT_EQ(Utf8ToAnsi("\xED\xA0\x80"), "???");  // surrogate
  EXPECT_EQ(Utf8ToAnsi("\u00E9\u20AC"), "\xE9\x80");
}

struct UpperCase {
  const char* in;
  const char* out;
};

class AnsiUpper : public testing::TestWithParam<UpperCase> {};

TEST_P(AnsiUpper, FollowsTheCodePage) {
  EXPECT_EQ(AnsiUpperCase(GetParam().in), GetParam().out);
}

INSTANTIATE_TEST_SUITE_P(Table, AnsiUpper,
                         testing::Values(UpperCase{"abc xyz", "ABC XYZ"},
                                         UpperCase{"générateur", "GÉNÉRATEUR"},
                                         UpperCase{"à la", "À LA"}, UpperCase{"ÿ", "Ÿ"},
                                         UpperCase{"š", "Š"}, UpperCase{"œuvre", "ŒUVRE"},
                                         UpperCase{"ž", "Ž"}, UpperCase{"þ", "Þ"},
                                         UpperCase{"µ", "µ"}, UpperCase{"ß", "ß"},
                                         UpperCase{"÷", "÷"}, UpperCase{"ÉCOLE", "ÉCOLE"},
                                         UpperCase{"дом", "дом"}, UpperCase{"a\xC3z", "A\xC3Z"}));

// The whole code page: exactly its small letters change, each to a different byte.
TEST(Ansi, UpperCaseChangesExactlyTheSmallLetters) {
  std::set<int> small = {0x9A, 0x9C, 0x9E, 0xFF};
  for (int b = 'a'; b <= 'z'; ++b) small.insert(b);
  for (int b = 0xE0; b <= 0xFE; ++b)
    if (b != 0xF7) small.insert(b);
  std::set<std::string> capitals;
  for (int b = 0; b < 256; ++b) {
    const std::string upper = Utf8ToAnsi(AnsiUpperCase(AnsiToUtf8(Byte(b))));
    EXPECT_EQ(upper != Byte(b), small.count(b) == 1) << "byte " << b;
    EXPECT_EQ(AnsiUpperChar(static_cast<char>(b)), upper[0]) << "byte " << b;
    if (small.count(b)) capitals.insert(upper);
  }
  EXPECT_EQ(capitals.size(), small.size());
}

TEST(Ansi, SameTextIgnoresCase) {
  EXPECT_TRUE(AnsiSameText("Générateur", "GÉNÉRATEUR"));
  EXPECT_FALSE(AnsiSameText("Générateur", "GENERATEUR"));
}

// Windows' conversion to the code page: a look-alike where it has one, '?' otherwise; what the
// code page holds stays itself.
struct BestFitCase {
  const char* utf8;
  const char* ansi;
};

class AnsiBestFitTable : public testing::TestWithParam<BestFitCase> {};

TEST_P(AnsiBestFitTable, ConvertsAsWindowsDoes) {
  EXPECT_EQ(Utf8ToAnsiBestFit(GetParam().utf8), GetParam().ansi);
}

INSTANTIATE_TEST_SUITE_P(
    Table, AnsiBestFitTable,
    testing::Values(BestFitCase{"\u03A9mega", "Omega"}, BestFitCase{"\u0101\u0142\u0151", "alo"},
                    BestFitCase{"\u0100\u017E\u0152", "A\x9E\x8C"},  // ž and Œ are the code page's
                    BestFitCase{"\u0110\u0111",
                                "\xD0"
                                "d"},
                    BestFitCase{"\u0138\u017F", "??"}, BestFitCase{"\u2264\u2265\u2212", "==-"},
                    BestFitCase{"\uFF21\uFF41\uFF5E", "Aa~"}, BestFitCase{"\u65E5\u672C", "??"},
                    BestFitCase{"\U0001F600", "?"}, BestFitCase{"\u00E9\u20AC", "\xE9\x80"},
                    BestFitCase{"\xC3(", "?("}));

// The plain conversion keeps '?' for all of them.
TEST(Ansi, ThePlainConversionHasNoLookAlikes) {
  EXPECT_EQ(Utf8ToAnsi("\u03A9\u0101\uFF21"), "???");
}

}  // namespace
