// Our profile reader (the one Linux uses) against the system's profile functions, on the same
// files. Every difference is a fault of ours, except where wine itself is known to answer
// otherwise than Windows: those cases say why, and our reader keeps the Windows rule.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "tests/services/Utf16File.h"
#include "tests/windows/WindowsTestSupport.h"
#include "vcl/base/Ansi.h"
#include "vcl/formats/ProfileReader.h"
#include "vcl/platform/Profile.h"
#include "vcl/platform/win32/WinApi.h"
#include "vcl/platform/win32/WinText.h"

namespace {

using namespace std::string_literals;
using backend::win32::Utf8;
using backend::win32::Wide;

// Wine's known departures from Windows.
constexpr const char* kAsciiCase =
    "wine compares names without regard to case for the ASCII letters only";
// These texts serve as the wineDiffers mark of a case and appear in the message when the mark no
// longer holds.
constexpr const char* kLastBracket = "wine ends a section name at the last \"]\" of its line";
constexpr const char* kNoBracket = "wine drops a \"[\" line that has no \"]\"";
constexpr const char* kByteOrderMark = "wine reads a file with a UTF-8 byte-order mark as UTF-8";
constexpr const char* kCutFragment =
    "wine lists the start of the name that does not fit in the 16384-byte list";

struct Lookup {
  std::string section, key;
};

// The file is given as raw bytes, in the code page or in UTF-16, while the lookups are UTF-8 text.
// Both sides of the comparison have to bridge that difference.
struct DiffCase {
  const char* name;
  std::string file;
  std::vector<Lookup> lookups;
  // Null means that the same answers are expected under wine as on Windows.
  const char* wineDiffers = nullptr;
};

// googletest finds this by argument-dependent lookup and prints the case name with a failure,
// instead of a dump of the object's bytes.
void PrintTo(const DiffCase& c, std::ostream* os) {
  *os << c.name;
}

// Equality covers the number, order and text of the names and values. A missing key is nullopt,
// which differs from a key whose value is empty.
struct Answers {
  std::vector<std::string> sections;
  std::vector<std::optional<std::string>> values;
  bool operator==(const Answers&) const = default;
};

// Shortened for failure messages, because some cases list hundreds of names: the first eight and
// the last are shown, and 40 bytes of each value.
std::ostream& operator<<(std::ostream& os, const Answers& a) {
  os << a.sections.size() << " sections:";
  for (std::size_t i = 0; i < a.sections.size() && i < 8; ++i) os << " [" << a.sections[i] << "]";
  if (!a.sections.empty()) os << " ... [" << a.sections.back() << "]";
  os << "; values:";
  for (const auto& v : a.values) os << " " << (v ? "\"" + v->substr(0, 40) + "\"" : "(none)");
  return os;
}

// The section names as the system's function lists them in one 16384-byte list, as they are.
std::vector<std::string> SystemSections(const std::string& path) {
  // The size given to the wide function counts characters, not bytes, so the list has
  // kSectionListBytes characters of room.
  std::vector<wchar_t> list(formats::ProfileReader::kSectionListBytes, L'\0');
  const DWORD length = GetPrivateProfileSectionNamesW(list.data(), static_cast<DWORD>(list.size()),
                                                      Wide(path).c_str());
  std::vector<std::string> names;
  // The names stand one after the other, each with its zero, and an empty name closes the list.
  // For "S" and "T" the function returns 4 and pos goes 0, 2, 4. The test for an empty name also
  // ends the loop, so a stray zero cannot add blank names.
  for (DWORD pos = 0; pos < length && list[pos];) {
    const std::wstring name(&list[pos]);
    names.push_back(Utf8(name));
    pos += static_cast<DWORD>(name.size()) + 1;
  }
  return names;
}

// Asks with a default that stands for "no such key", since the function itself answers a missing
// key and an empty value alike when the default is empty.
std::optional<std::string> SystemValue(const std::string& path, const Lookup& lookup) {
  // U+FFFF is a noncharacter, so it does not come up as the text of a value.
  const wchar_t absent[] = L"\xFFFF";
  // One more than the longest value, for the closing zero that the function writes but leaves out
  // of its returned length.
  std::vector<wchar_t> value(formats::ProfileReader::kMaxValueBytes + 1, L'\0');
  const DWORD length =
      GetPrivateProfileStringW(Wide(lookup.section).c_str(), Wide(lookup.key).c_str(), absent,
                               value.data(), static_cast<DWORD>(value.size()), Wide(path).c_str());
  const std::wstring found(value.data(), length);
  if (found == absent) return std::nullopt;
  return Utf8(found);
}

class ProfileDifferential : public testing::TestWithParam<DiffCase> {};

// The same bytes go to our reader from memory and to the system through a file in a temporary
// folder. Both sets of answers are gathered in full and compared once, so a failure shows names
// and values together.
TEST_P(ProfileDifferential, OurReaderAnswersAsTheSystem) {
  const DiffCase& c = GetParam();
  wintest::Folder folder;
  const std::string path = folder.Write("profile.ini", c.file);
  const formats::ProfileReader reader(c.file);
  Answers ours{reader.SectionNames(), {}}, system{SystemSections(path), {}};
  // Both lists grow in step, so values at the same index answer the same lookup.
  for (const Lookup& lookup : c.lookups) {
    ours.values.push_back(reader.Value(lookup.section, lookup.key));
    system.values.push_back(SystemValue(path, lookup));
  }
  // A marked case must still differ under wine. When wine comes to agree, the test fails and tells
  // that the mark can go. On Windows the mark has no effect and the answers must be equal.
  if (c.wineDiffers && wintest::UnderWine())
    EXPECT_NE(ours, system) << "wine has come to agree with Windows: " << c.wineDiffers;
  else
    EXPECT_EQ(ours, system);
}

// n names of 80 "é" and a number: 84 bytes of the code page each with its zero, 168 of UTF-8.
std::string AccentedSections(int n) {
  // With 200 names the list would need 200 × 84 + 1 = 16801 bytes. The most that stays within
  // 16384 is 195 names, 16381 bytes with the final zero. Numbering from 100 keeps three digits,
  // and so one length, for up to 900 names.
  std::string file;
  for (int i = 0; i < n; ++i)
    file += "[" + std::string(80, '\xE9') + std::to_string(100 + i) + "]\n";
  return file;
}

// n sections "[Logiciel de démonstration numéro 0001]" (37 bytes of the code page each).
std::string NumberedSections(int n) {
  // Each name takes 38 bytes with its zero, so 431 names and the final zero make 16379 bytes and a
  // 432nd would pass 16384. The padding to four digits keeps that length the same up to 9999.
  std::string file;
  for (int i = 1; i <= n; ++i) {
    // A section and its key take at most 49 characters at four digits, so nothing is cut.
    char line[64];
    std::snprintf(line, sizeof line, "[Logiciel de d\xE9monstration num\xE9ro %04d]\r\nk=%d\r\n", i,
                  i);
    file += line;
  }
  return file;
}

// Names whose list, with their zeros and the final one, takes exactly `bytes` bytes.
std::string SectionsFilling(int bytes) {
  // Names of 100 bytes with their zero fill most of the list, then one name of L takes up the
  // rest, and Z comes after it. For 16384 the loop writes 162 names and leaves used at 16201; 182
  // letters L and their zero add 183, which gives 16384 exactly.
  std::string file;
  // Starts at 1 for the zero that closes the list.
  int used = 1;
  // Stops early enough to leave 100 to 199 bytes for the last name and its zero, so that name is
  // never empty.
  for (int i = 0; used + 100 <= bytes - 100; ++i, used += 100)
    file +=
        "[" + std::string(96, static_cast<char>('a' + i % 26)) + std::to_string(100 + i) + "]\n";
  return file + "[" + std::string(static_cast<std::size_t>(bytes - used - 1), 'L') + "]\n[Z]\n";
}

const std::string kLong(3000, 'x');

// Bytes above 7F in plain files are Windows-1252: E9 is é, 80 is €, 8C is Œ. The sharp s literal
// is split because the e after it would otherwise be read as part of the hex escape. Dropping two
// bytes of a UTF-16 file removes its mark, and the case with zeros needs the s suffix to keep what
// follows the first one.
INSTANTIATE_TEST_SUITE_P(
    Files, ProfileDifferential,
    testing::Values(
        DiffCase{"plain", "[S]\nk=v\n", {{"S", "k"}, {"s", "K"}, {"S", "x"}, {"T", "k"}}},
        DiffCase{"blanks around", "[S]\nk = \t v w \t\n", {{"S", "k"}}},
        DiffCase{
            "quotes",
            "[S]\na=\"  v \"\nb='v'\nc=  \"v\" \t\nd=\"\"v\"\"\ne=\"v'\nf=\"\ng=\"\"\n",
            {{"S", "a"}, {"S", "b"}, {"S", "c"}, {"S", "d"}, {"S", "e"}, {"S", "f"}, {"S", "g"}}},
        DiffCase{"first = splits", "[S]\nk=a=b", {{"S", "k"}}},
        DiffCase{"blanks around names", " \t[ \tS  ]\n \t k \t=v", {{"S", "k"}}},
        DiffCase{
            "name ends at the first ]", "[S]x]\nk=v", {{"S", "k"}, {"S]x", "k"}}, kLastBracket},
        DiffCase{"[ without ]", "[S x \nk=v\n[T]\nj=w", {{"S x", "k"}, {"T", "j"}}, kNoBracket},
        DiffCase{"accented section case",
                 "[G\xE9n\xE9rateur]\nk=v",
                 {{"GÉNÉRATEUR", "k"}, {"Générateur", "k"}},
                 kAsciiCase},
        DiffCase{"accented key case", "[S]\nCl\xE9=v", {{"s", "CLÉ"}, {"S", "Clé"}}, kAsciiCase},
        DiffCase{"oe ligature", "[\x8CUVRE]\nk=v", {{"œuvre", "K"}}, kAsciiCase},
        DiffCase{"y diaeresis", "[\xFF]\nk=v", {{"Ÿ", "k"}}, kAsciiCase},
        DiffCase{"sharp s",
                 "[Stra\xDF"
                 "e]\nk=v",
                 {{"STRASSE", "k"}, {"STRAßE", "k"}}},
        DiffCase{"values decoded", "[S]\nk=\xE9t\xE9 \x80\n[\x80]\nj=w", {{"S", "k"}, {"€", "j"}}},
        DiffCase{"name outside the code page", "[S]\n?=v", {{"S", "\u65E5"}, {"S", "?"}}},
        DiffCase{"two sections of one name", "[S]\na=1\n[s]\nb=2", {{"S", "a"}, {"S", "b"}}},
        DiffCase{"first key wins", "[S]\na=1\nA=2\nb=\nb=2\n", {{"S", "a"}, {"S", "b"}}},
        DiffCase{"semicolon line", "[S]\n;c=x\nk=v ; note", {{"S", ";c"}, {"S", "k"}}},
        DiffCase{"line ends", "[A]\r\nk=v\r\nj=w\r\n[B]\r[C]\n", {{"A", "j"}, {"C", "k"}}},
        DiffCase{"byte-order mark",
                 "\xEF\xBB\xBF[S]\nk=v\n[T]\nk=w",
                 {{"S", "k"}, {"T", "k"}},
                 kByteOrderMark},
        DiffCase{"vertical tabs", "\v[\vS\v]\n\vk\v=\v v\vw \v\n[\v]\n", {{"S", "k"}, {"S", "K"}}},
        DiffCase{"UTF-16LE with its mark",
                 Utf16File(u"[G\u00E9n\u00E9rateur]\r\nTitre=\u00C9t\u00E9 \u20AC\r\n"
                           u"[\u0152uvre]\r\nk=\"v\"\r\n"),
                 {{"GÉNÉRATEUR", "titre"}, {"Œuvre", "k"}, {"Œuvre", "x"}},
                 kAsciiCase},
        DiffCase{"UTF-16LE, ASCII names",
                 Utf16File(u"[S]\r\nk=\u00E9t\u00E9\r\n[T]\r\nj = w \r\n"),
                 {{"s", "K"}, {"T", "j"}}},
        DiffCase{"UTF-16LE without its mark", Utf16File(u"[S]\nk=v\n").substr(2), {{"S", "k"}}},
        DiffCase{"keys before any section", "k=v\n[S]\n[T]\nj=w", {{"S", "k"}, {"T", "j"}}},
        DiffCase{"empty names", "[]\n[   ]\n[S]\n", {}},
        DiffCase{
            "value cut", "[S]\nk=" + kLong + "\nq=\"" + kLong + "\"", {{"S", "k"}, {"S", "q"}}},
        DiffCase{"value cut in file bytes", "[S]\nk=" + std::string(2100, '\xE9'), {{"S", "k"}}},
        DiffCase{"names fill the list exactly", SectionsFilling(16384), {{"Z", "k"}}},
        DiffCase{"names that fit, then one that does not",
                 NumberedSections(1200),
                 {{"Logiciel de démonstration numéro 1200", "k"}},
                 kCutFragment},
        DiffCase{"accented names counted in bytes", AccentedSections(200), {}, kCutFragment},
        DiffCase{"NUL characters",
                 "[S]\nk=ab\0cd\nj\0x=v\n[T\0U]\nm=n\n[\0V]\n"s,
                 {{"S", "k"}, {"S", "j"}, {"T", "m"}}}),
    [](const testing::TestParamInfo<DiffCase>& info) {
      // googletest takes only ASCII letters, digits and underscores in these names, so "[ without
      // ]" becomes "__without__". Case names must stay distinct after the change, as duplicates
      // are refused.
      std::string name = info.param.name;
      for (char& c : name)
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
      return name;
    });

// The programs read their catalogue through the ANSI functions, which give a UTF-16 file's text
// converted to the code page: a character it lacks as its best-fit look-alike, or '?'. A name is
// compared with the file's own, so a section renamed by the conversion is not found under its new
// name. Our reader and the library's profile (wide functions passed through the code page) must
// both answer as the ANSI functions.
std::vector<std::string> AnsiSections(const std::string& path) {
  // The same walk as in SystemSections, but here the size and pos count bytes of the code page.
  std::vector<char> list(formats::ProfileReader::kSectionListBytes, '\0');
  const DWORD length = GetPrivateProfileSectionNamesA(list.data(), static_cast<DWORD>(list.size()),
                                                      Utf8ToAnsi(path).c_str());
  std::vector<std::string> names;
  for (DWORD pos = 0; pos < length && list[pos];) {
    const std::string name(&list[pos]);
    // Converted back to UTF-8, the form in which our reader and the library give their names.
    names.push_back(AnsiToUtf8(name));
    pos += static_cast<DWORD>(name.size()) + 1;
  }
  return names;
}

// The default is compared as raw bytes, before the conversion to UTF-8 can touch it.
std::optional<std::string> AnsiValue(const std::string& path, const Lookup& lookup) {
  const char absent[] = "\x01\x02";  // no file here holds it
  std::vector<char> value(formats::ProfileReader::kMaxValueBytes + 1, '\0');
  const DWORD length = GetPrivateProfileStringA(
      Utf8ToAnsi(lookup.section).c_str(), Utf8ToAnsi(lookup.key).c_str(), absent, value.data(),
      static_cast<DWORD>(value.size()), Utf8ToAnsi(path).c_str());
  const std::string found(value.data(), length);
  if (found == absent) return std::nullopt;
  return AnsiToUtf8(found);
}

// The text is written out as a UTF-16 file, so it may hold characters that the code page lacks.
struct AnsiCase {
  const char* name;
  std::u16string text;
  std::vector<Lookup> lookups;  // names of the code page: the ANSI functions take no others
};

void PrintTo(const AnsiCase& c, std::ostream* os) {
  *os << c.name;
}

class ProfileThroughAnsi : public testing::TestWithParam<AnsiCase> {};

TEST_P(ProfileThroughAnsi, OurReaderAndTheLibraryAnswerAsTheAnsiFunctions) {
  // The ANSI functions convert to the code page of the process. Under another one the look-alikes
  // would be different, so the test stops here.
  ASSERT_EQ(GetACP(), 1252u) << "these cases are written for the ANSI code page Windows-1252";
  const AnsiCase& c = GetParam();
  const std::string file = Utf16File(c.text);
  wintest::Folder folder;
  const std::string path = folder.Write("profile.ini", file);
  const formats::ProfileReader reader(file);
  // Three sources answer for one file: our reader from the bytes, the library and the system's
  // ANSI functions from the path.
  Answers ours{reader.SectionNames(), {}}, library{backend::ProfileSectionNames(path), {}},
      system{AnsiSections(path), {}};
  for (const Lookup& lookup : c.lookups) {
    ours.values.push_back(reader.Value(lookup.section, lookup.key));
    // The library returns a plain string, so a default found in none of these texts marks a
    // missing key, and the next line turns it into nullopt.
    const std::string value = backend::ProfileString(path, lookup.section, lookup.key, "\x01");
    library.values.push_back(value == "\x01" ? std::nullopt : std::optional(value));
    system.values.push_back(AnsiValue(path, lookup));
  }
  // Two comparisons against the system, so a failure tells which of the two departs from it.
  EXPECT_EQ(ours, system);
  EXPECT_EQ(library, system);
}

INSTANTIATE_TEST_SUITE_P(
    Utf16Files, ProfileThroughAnsi,
    testing::Values(
        // Ω has a look-alike (O), the CJK characters none ('?').
        AnsiCase{"names outside the code page",
                 u"[\u03A9mega]\r\nk=1\r\n[\u65E5\u672C]\r\nk=2\r\n[Omega]\r\nk=3\r\n",
                 {{"Omega", "k"}, {"??", "k"}, {"OMEGA", "k"}}},
        AnsiCase{"values outside the code page",
                 u"[S]\r\na=\u03A9mega\r\nb=\u0101\u0142\u0151 \u00E9\u20AC\r\nc=\u65E5\u672C\r\n",
                 {{"S", "a"}, {"S", "b"}, {"S", "c"}}},
        AnsiCase{"keys outside the code page",
                 u"[S]\r\nN\u014Dm=1\r\nNom=2\r\n\u65E5=3\r\n",
                 {{"S", "Nom"}, {"S", "?"}}},
        AnsiCase{"a catalogue entry",
                 u"[\u0141\u00F3d\u017A]\r\nNom=\u0141\u00F3d\u017A\r\nSetup=x.exe\r\n"
                 u"[Produit]\r\nNom=\u0393\u03B1\u03BC\u03BC\u03B1\r\n",
                 {{"Lódz", "Nom"}, {"Produit", "Nom"}}}),
    [](const auto& info) {
      // The case names hold spaces, which googletest does not accept in a test name.
      std::string name = info.param.name;
      for (char& c : name)
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
      return name;
    });

// On Windows the library lists only the names that fit whole, whichever way the system's
// function ends a full list: as our reader does.
struct LimitCase {
  const char* name;
  std::string file;
};

class ProfileSectionLimit : public testing::TestWithParam<LimitCase> {};

// The expected list comes from our reader and not from the system's function, whose handling of a
// full list is the very thing that may vary.
TEST_P(ProfileSectionLimit, TheLibraryListsWhatOurReaderLists) {
  wintest::Folder folder;
  const std::string path = folder.Write("profile.ini", GetParam().file);
  const std::vector<std::string> expected = formats::ProfileReader(GetParam().file).SectionNames();
  // Two empty lists would compare equal and prove nothing.
  ASSERT_FALSE(expected.empty());
  EXPECT_EQ(backend::ProfileSectionNames(path), expected);
}

// The sizes stand on both sides of the limit: 16384 bytes, one more, 1200 × 38 + 1 = 45601 for the
// many names, and 100 × 38 + 1 = 3801 where nothing is left out.
INSTANTIATE_TEST_SUITE_P(Lists, ProfileSectionLimit,
                         testing::Values(LimitCase{"FitsExactly", SectionsFilling(16384)},
                                         LimitCase{"OneByteOver", SectionsFilling(16385)},
                                         LimitCase{"ManyNames", NumberedSections(1200)},
                                         LimitCase{"AllFit", NumberedSections(100)}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
