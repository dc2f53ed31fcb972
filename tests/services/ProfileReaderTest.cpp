// The rules of the Windows profile functions, on a file's bytes (Windows-1252).
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "tests/services/Utf16File.h"
#include "vcl/formats/ProfileReader.h"

namespace {

using namespace std::string_literals;

// One row of the lookup table: the raw bytes of a profile, what is asked of it, and the answer
// expected. The bytes are in the file's own encoding, while the section, the key and the value are
// UTF-8, so a row with \xE9 in the file is asked for with "é" or "É".
struct LookupCase {
  // Also becomes the end of the test's name, so two rows of one instantiation must still differ
  // once their punctuation is replaced by underscores.
  const char* name;
  // May hold NUL bytes. Such rows need the s suffix on their literal, because a plain literal
  // would stop at the first NUL when converted to a string.
  std::string file;
  std::string section, key;
  // No value means the section or key was not found; an empty string means the key was found with
  // nothing after it. The bare line "a" gives "", a missing key gives nullopt.
  std::optional<std::string> value;
};

// GoogleTest finds this overload by argument lookup and uses it to show the parameter, so it must
// stay in the namespace of LookupCase.
void PrintTo(const LookupCase& c, std::ostream* os) {
  *os << c.name;
}

class ProfileLookup : public testing::TestWithParam<LookupCase> {};

// Runs for the rows of both Values and Utf16Values, with a new reader for each row, so no row
// depends on another.
TEST_P(ProfileLookup, FindsWhatWindowsFinds) {
  const LookupCase& c = GetParam();
  // Both sides are compared as optionals, so an empty value where none is expected fails, and the
  // reverse too.
  EXPECT_EQ(formats::ProfileReader(c.file).Value(c.section, c.key), c.value);
}

// Longer than the 2047 bytes a value keeps, so the rows built from it lose their last 953 bytes.
const std::string kLong(3000, 'x');

// Neighbouring rows often share the same bytes and differ in the question, to pin both sides of a
// rule: "[S]x]" is found as "S" and not as "S]x". The literals with \xDF are split before the "e"
// because a hex escape takes in every hex digit that follows. The substr(2) drops the two-byte
// mark, which leaves UTF-16 text to be read as single bytes.
INSTANTIATE_TEST_SUITE_P(
    Values, ProfileLookup,
    testing::Values(
        LookupCase{"plain", "[S]\nk=v\n", "S", "k", "v"},
        LookupCase{"blanks around", "[S]\nk = \t v w \t\n", "S", "k", "v w"},
        LookupCase{"blanks inside quotes", "[S]\nk=\"  v \"", "S", "k", "  v "},
        LookupCase{"single quotes", "[S]\nk='v'", "S", "k", "v"},
        LookupCase{"quotes after blanks", "[S]\nk=  \"v\" \t", "S", "k", "v"},
        LookupCase{"one pair of quotes", "[S]\nk=\"\"v\"\"", "S", "k", "\"v\""},
        LookupCase{"quotes that differ", "[S]\nk=\"v'", "S", "k", "\"v'"},
        LookupCase{"a lone quote", "[S]\nk=\"", "S", "k", "\""},
        LookupCase{"empty quotes", "[S]\nk=\"\"", "S", "k", ""},
        LookupCase{"first = splits", "[S]\nk=a=b", "S", "k", "a=b"},
        LookupCase{"key blanks", "[S]\n \t k \t=v", "S", "k", "v"},
        LookupCase{"blanks before [", " \t[S]\nk=v", "S", "k", "v"},
        LookupCase{"section name trimmed", "[ \tS  ]\nk=v", "S", "k", "v"},
        LookupCase{"name ends at first ]", "[S]x]\nk=v", "S", "k", "v"},
        LookupCase{"text after ] ignored", "[S]x]\nk=v", "S]x", "k", std::nullopt},
        LookupCase{"[ without ]", "[S x \nk=v", "S x", "k", "v"},
        LookupCase{"section case", "[G\xE9n\xE9rateur]\nk=v", "GÉNÉRATEUR", "k", "v"},
        LookupCase{"key case", "[S]\nCl\xE9=v", "s", "CLÉ", "v"},
        LookupCase{"oe ligature", "[\x8CUVRE]\nk=v", "œuvre", "K", "v"},
        LookupCase{"y diaeresis", "[\xFF]\nk=v", "Ÿ", "k", "v"},
        LookupCase{"sharp s has no capital",
                   "[Stra\xDF"
                   "e]\nk=v",
                   "STRASSE", "k", std::nullopt},
        LookupCase{"sharp s as is",
                   "[Stra\xDF"
                   "e]\nk=v",
                   "STRAßE", "k", "v"},
        LookupCase{"value decoded", "[S]\nk=\xE9t\xE9 \x80", "S", "k", "été €"},
        LookupCase{"name outside the code page", "[S]\n?=v", "S", "\u65E5", std::nullopt},
        LookupCase{"question mark", "[S]\n?=v", "S", "?", "v"},
        LookupCase{"first of two sections", "[S]\na=1\n[s]\nb=2", "S", "a", "1"},
        LookupCase{"second section unseen", "[S]\na=1\n[s]\nb=2", "S", "b", std::nullopt},
        LookupCase{"first key wins", "[S]\na=1\nA=2", "S", "a", "1"},
        LookupCase{"empty first key wins", "[S]\na=\na=2", "S", "a", ""},
        LookupCase{"bare first key wins", "[S]\na\na=2", "S", "a", ""},
        LookupCase{"semicolon line is a key", "[S]\n;c=x", "S", ";c", "x"},
        LookupCase{"text after value kept", "[S]\nk=v ; note", "S", "k", "v ; note"},
        LookupCase{"lone CR ends the line", "[S]\nk=ab\rcd=x", "S", "k", "ab"},
        LookupCase{"line after lone CR", "[S]\nk=ab\rcd=x", "S", "cd", "x"},
        LookupCase{"CRLF", "[S]\r\nk=v\r\nj=w\r\n", "S", "j", "w"},
        LookupCase{"NUL ends a value", "[S]\nk=ab\0cd"s, "S", "k", "ab"},
        LookupCase{"NUL ends a key", "[S]\nk\0x=v"s, "S", "k", "v"},
        LookupCase{"NUL ends a section name", "[S\0T]\nk=v"s, "S", "k", "v"},
        LookupCase{"NUL then blanks", "[S]\nk=\"ab\" \0x\""s, "S", "k", "ab"},
        LookupCase{"BOM is part of the line", "\xEF\xBB\xBF[S]\nk=v", "S", "k", std::nullopt},
        LookupCase{"after the BOM line", "\xEF\xBB\xBF[S]\nk=v\n[T]\nk=w", "T", "k", "w"},
        LookupCase{"vertical tabs trimmed", "\v[\vS\v]\n\v k\v=\v v w\v\n", "S", "k", "v w"},
        LookupCase{"vertical tab inside kept", "[S]\nk=a\vb", "S", "k", "a\vb"},
        LookupCase{"UTF-16LE with its mark",
                   Utf16File(u"[G\u00E9n\u00E9rateur]\r\nTitre=\u00C9t\u00E9 \u20AC\r\n"),
                   "générateur", "TITRE", "Été €"},
        LookupCase{"UTF-16LE outside the code page", Utf16File(u"[S]\nk=\u65E5\n"), "S", "k", "?"},
        LookupCase{"UTF-16LE without its mark is bytes", Utf16File(u"[S]\nk=v").substr(2), "S", "k",
                   std::nullopt},
        LookupCase{"keys before any section", "k=v\n[S]\n", "S", "k", std::nullopt},
        LookupCase{"keys end at next section", "[S]\n[T]\nk=v", "S", "k", std::nullopt},
        LookupCase{"missing section", "[S]\nk=v", "T", "k", std::nullopt},
        LookupCase{"missing key", "[S]\nk=v", "S", "j", std::nullopt},
        LookupCase{"empty file", "", "S", "k", std::nullopt},
        LookupCase{"value cut", "[S]\nk=" + kLong, "S", "k", kLong.substr(0, 2047)},
        LookupCase{"value not cut", "[S]\nk=" + kLong.substr(0, 2047), "S", "k",
                   kLong.substr(0, 2047)},
        // The quotes go first, then the cut: the program gets the first 2047 bytes inside.
        LookupCase{"quoted value cut", "[S]\nk=\"" + kLong + "\"", "S", "k", kLong.substr(0, 2047)},
        // 2047 bytes of the file, which are 4094 bytes of UTF-8.
        LookupCase{"value cut in file bytes", "[S]\nk=" + std::string(2100, '\xE9'), "S", "k",
                   [] {
                     // The expected text is built in a loop because "é" is two bytes in UTF-8 and
                     // cannot be a fill character. Of the 2100 bytes \xE9 in the file, 2047
                     // remain, each decoded to one "é".
                     std::string s;
                     for (int i = 0; i < 2047; ++i) s += "é";
                     return s;
                   }()}),
    [](const testing::TestParamInfo<LookupCase>& info) {
      // GoogleTest accepts only letters, digits and underscores in a parameter's name, so "first =
      // splits" becomes "first___splits".
      std::string name = info.param.name;
      // The cast matters: isalnum is undefined for a negative char.
      for (char& c : name)
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
      return name;
    });

// A UTF-16 file reads as the ANSI functions convert it: a look-alike of the code page where it
// has one, '?' otherwise; a name is compared with the file's own, which its converted form is not.
INSTANTIATE_TEST_SUITE_P(
    Utf16Values, ProfileLookup,
    testing::Values(
        LookupCase{"best fit", Utf16File(u"[S]\nk=\u03A9mega \u0101\u0142\u0151 \u65E5\n"), "S",
                   "k", "Omega alo ?"},
        LookupCase{"section under its look-alike", Utf16File(u"[\u03A9mega]\nk=v\n"), "Omega", "k",
                   std::nullopt},
        LookupCase{"section under ?", Utf16File(u"[\u65E5]\nk=v\n"), "?", "k", std::nullopt},
        LookupCase{"key under its look-alike", Utf16File(u"[S]\nN\u014Dm=v\n"), "S", "Nom",
                   std::nullopt},
        LookupCase{"key beside a look-alike", Utf16File(u"[S]\nN\u014Dm=v\nNom=w\n"), "S", "nom",
                   "w"}),
    [](const testing::TestParamInfo<LookupCase>& info) {
      // These names need to be unique only within Utf16Values, since the instantiation's prefix
      // sets them apart from those of Values.
      std::string name = info.param.name;
      for (char& c : name)
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
      return name;
    });

struct SectionsCase {
  const char* name;
  std::string file;
  // In file order, with repeated names kept.
  std::vector<std::string> names;
};

void PrintTo(const SectionsCase& c, std::ostream* os) {
  *os << c.name;
}

class ProfileSections : public testing::TestWithParam<SectionsCase> {};

TEST_P(ProfileSections, ListsWhatWindowsLists) {
  // The whole vector is compared, so an extra, missing, reordered or merged name fails.
  EXPECT_EQ(formats::ProfileReader(GetParam().file).SectionNames(), GetParam().names);
}

// Listing and lookup differ on purpose: a repeated section is listed twice although a lookup reads
// the first, and "Ωmega" is listed as "Omega" although a lookup under "Omega" finds nothing. A NUL
// ends a name before the empty ones are dropped, so "[\0C]" is left out.
INSTANTIATE_TEST_SUITE_P(
    Lists, ProfileSections,
    testing::Values(
        SectionsCase{"order and duplicates", "[B]\n[a]\n[B]\n", {"B", "a", "B"}},
        SectionsCase{"empty names left out", "[]\n[   ]\n[\t]x\n[S]\n", {"S"}},
        SectionsCase{"trimmed and decoded", "  [ G\xE9n\xE9rateur ]\n[\x80]", {"Générateur", "€"}},
        SectionsCase{"without ]", "[Open end \n", {"Open end"}},
        SectionsCase{"BOM line is no section", "\xEF\xBB\xBF[S]\n[T]\n", {"T"}},
        SectionsCase{"vertical tabs trimmed", "\v[\v A \v]\n[\v]\n", {"A"}},
        SectionsCase{"UTF-16LE", Utf16File(u"[A]\r\n[\u0152uvre]\r\n"), {"A", "Œuvre"}},
        SectionsCase{"UTF-16LE converted",
                     Utf16File(u"[\u03A9mega]\r\n[\u0141\u00F3d\u017A]\r\n[\u65E5\u672C]\r\n"),
                     {"Omega", "Lódz", "??"}},
        SectionsCase{"lone CR", "[A]\r[B]\r\n[C]\n", {"A", "B", "C"}},
        SectionsCase{"key lines are not sections", "x=[A]\n[B]", {"B"}},
        SectionsCase{"NUL in a name", "[A\0B]\n[\0C]\n"s, {"A"}}),
    [](const testing::TestParamInfo<SectionsCase>& info) {
      std::string name = info.param.name;
      for (char& c : name)
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
      return name;
    });

// The list buffer is 16384 bytes: each name takes its length plus its zero, and the list's final
// zero must fit too. So the names fit while their bytes with their zeros add up to 16383 at most.
TEST(ProfileSectionList, NamesFitWhileTheirBytesWithZerosStayWithin16383) {
  std::string file;
  std::vector<std::string> names;
  for (int i = 0; i < 163; ++i) {  // 163 names of 99 bytes: 16300 with their zeros
    // Starting at 100 keeps the number at three digits, 100 to 262, so the names differ and each
    // is exactly 96 + 3 = 99 bytes.
    names.push_back(std::string(96, 'a' + i % 26) + std::to_string(100 + i));
    // Brackets and line ends are not part of the name and take no room in the list.
    file += "[" + names.back() + "]\r\n";
  }
  const std::string last(82, 'L');  // 83 with its zero: 16383
  // The 163 names of the loop plus the last one, which fills the limit exactly.
  EXPECT_EQ(formats::ProfileReader(file + "[" + last + "]\n").SectionNames().size(), 164u);

  // One byte more and the last name does not fit whole: it is not listed, nor any after it.
  const auto cut = formats::ProfileReader(file + "[" + last + "L]\n[Z]\n").SectionNames();
  // "Z" would need just 2 bytes and 83 are left after the first 163 names, so its absence shows
  // that the list stops at the first name that does not fit instead of skipping it.
  EXPECT_EQ(cut, names);
}

// The buffer counts bytes of the file's code page, not of UTF-8.
TEST(ProfileSectionList, CountsBytesOfTheCodePage) {
  std::string file;
  // Each name is 80 + 3 = 83 bytes in the file but 163 in UTF-8. Counted in UTF-8 with the zero,
  // only 99 names would fit (99 × 164 = 16236), so the expected 195 tells the two ways of counting
  // apart.
  for (int i = 0; i < 200; ++i)
    file += "[" + std::string(80, '\xE9') + std::to_string(100 + i) + "]\n";
  // 84 bytes each with the zero: 195 × 84 = 16380 fit, 196 would need 16464.
  EXPECT_EQ(formats::ProfileReader(file).SectionNames().size(), 195u);
}

}  // namespace
