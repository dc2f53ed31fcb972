#include "vcl/formats/ProfileReader.h"

#include "vcl/base/Ansi.h"
#include "vcl/base/Utf16.h"

namespace formats {
namespace {

// Space, tab and vertical tab: what the profile functions trim.
bool IsBlank(char c) {
  return c == ' ' || c == '\t' || c == '\v';
}

// A file saved as "Unicode" (UTF-16LE with its byte order mark). A UTF-8 mark is not one the
// functions know.
bool IsUtf16(const std::string& bytes) {
  return bytes.size() >= 2 && bytes[0] == '\xFF' && bytes[1] == '\xFE';
}

std::string_view Trim(std::string_view s) {
  while (!s.empty() && IsBlank(s.front())) s.remove_prefix(1);
  while (!s.empty() && IsBlank(s.back())) s.remove_suffix(1);
  return s;
}

// The profile functions keep their strings as C strings: a NUL ends the one it is in.
std::string_view UpToNul(std::string_view s) {
  return s.substr(0, s.find('\0'));
}

std::string_view Unquote(std::string_view s) {
  if (s.size() >= 2 && s.front() == s.back() && (s.front() == '"' || s.front() == '\''))
    return s.substr(1, s.size() - 2);
  return s;
}

bool SameAnsi(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (AnsiUpperChar(a[i]) != AnsiUpperChar(b[i])) return false;
  return true;
}

// A name asked for in UTF-8, in the file's code page; nullopt when it has a character the code
// page lacks, since no name in the file can then be equal to it.
std::optional<std::string> ToAnsi(std::string_view utf8) {
  std::string ansi = Utf8ToAnsi(utf8);
  if (AnsiToUtf8(ansi) != utf8) return std::nullopt;
  return ansi;
}

struct Line {
  enum Kind { Blank, Section, Key } kind = Blank;
  std::string_view name;
  std::string_view value;  // keys only; empty for a bare name without "="
};

Line Parse(std::string_view text) {
  while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
  if (text.empty()) return {};
  if (text.front() == '[') {
    const std::string_view inside = text.substr(1, text.find(']', 1) - 1);
    return {Line::Section, Trim(UpToNul(inside)), {}};
  }
  const std::size_t eq = text.find('=');
  Line line{Line::Key, Trim(UpToNul(text.substr(0, eq))), {}};
  if (eq != std::string_view::npos) line.value = Unquote(Trim(UpToNul(text.substr(eq + 1))));
  return line;
}

// Calls f on every line from pos on, with where the next line starts, until it returns false.
// CR, LF and CRLF each end a line.
template <typename F>
void ForEachLine(std::string_view text, std::size_t pos, F f) {
  while (pos < text.size()) {
    const std::size_t end = text.find_first_of("\r\n", pos);
    const std::size_t next =
        end == std::string_view::npos
            ? text.size()
            : end + ((text[end] == '\r' && end + 1 < text.size() && text[end + 1] == '\n') ? 2 : 1);
    if (!f(Parse(text.substr(pos, end - pos)), next)) return;
    pos = next;
  }
}

std::string UpperAnsi(std::string_view ansi) {
  std::string upper(ansi);
  for (char& c : upper) c = AnsiUpperChar(c);
  return upper;
}

}  // namespace

ProfileReader::ProfileReader(std::string bytes) : unicode_(IsUtf16(bytes)) {
  bytes_ = unicode_ ? Utf16LeToUtf8(std::string_view(bytes).substr(2)) : std::move(bytes);
  ForEachLine(bytes_, 0, [&](const Line& line, std::size_t next) {
    if (line.kind == Line::Section) firstSection_.emplace(Folded(line.name), next);
    return true;
  });
}

std::string ProfileReader::InCodePage(std::string_view text) const {
  return unicode_ ? Utf8ToAnsiBestFit(text) : std::string(text);
}

std::string ProfileReader::Folded(std::string_view name) const {
  return unicode_ ? AnsiUpperCase(name) : UpperAnsi(name);
}

bool ProfileReader::Matches(std::string_view name, const std::string& folded) const {
  return unicode_ ? AnsiUpperCase(name) == folded : SameAnsi(name, folded);
}

std::optional<std::string> ProfileReader::Wanted(std::string_view utf8) const {
  const auto ansi = ToAnsi(utf8);
  if (!ansi) return std::nullopt;
  return Folded(unicode_ ? std::string_view(utf8) : std::string_view(*ansi));
}

std::vector<std::string> ProfileReader::SectionNames() const {
  std::vector<std::string> names;
  std::size_t used = 1;  // the list's final zero
  ForEachLine(bytes_, 0, [&](const Line& line, std::size_t) {
    if (line.kind != Line::Section || line.name.empty()) return true;
    const std::string name = InCodePage(line.name);
    used += name.size() + 1;
    if (used > kSectionListBytes) return false;
    names.push_back(AnsiToUtf8(name));
    return true;
  });
  return names;
}

std::optional<std::string> ProfileReader::Value(std::string_view section,
                                                std::string_view key) const {
  const auto raw = RawValue(section, key);
  if (!raw) return std::nullopt;
  return AnsiToUtf8(InCodePage(*raw).substr(0, kMaxValueBytes));
}

std::optional<std::size_t> ProfileReader::ValueBytes(std::string_view section,
                                                     std::string_view key) const {
  const auto raw = RawValue(section, key);
  if (!raw) return std::nullopt;
  return InCodePage(*raw).size();
}

std::optional<std::string_view> ProfileReader::RawValue(std::string_view section,
                                                        std::string_view key) const {
  const auto wantedSection = Wanted(section), wantedKey = Wanted(key);
  if (!wantedSection || !wantedKey) return std::nullopt;
  const auto body = firstSection_.find(*wantedSection);
  if (body == firstSection_.end()) return std::nullopt;
  std::optional<std::string_view> found;
  ForEachLine(bytes_, body->second, [&](const Line& line, std::size_t) {
    if (line.kind == Line::Section) return false;  // later sections of that name are not read
    if (line.kind == Line::Key && Matches(line.name, *wantedKey)) {
      found = line.value;
      return false;
    }
    return true;
  });
  return found;
}

std::vector<std::string> ProfileReader::AllSectionNames() const {
  std::vector<std::string> names;
  ForEachLine(bytes_, 0, [&](const Line& line, std::size_t) {
    if (line.kind == Line::Section && !line.name.empty())
      names.push_back(AnsiToUtf8(InCodePage(line.name)));
    return true;
  });
  return names;
}

}  // namespace formats
