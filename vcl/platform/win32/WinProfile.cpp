// The profile functions of the system. The wide ones read a file without a byte-order mark in the
// ANSI code page, Windows-1252 on a French system, whose characters are one byte and one UTF-16
// unit each: so the buffers, counted in UTF-16 units, hold as many characters as the byte buffers
// of the ANSI functions. What they give is passed through that code page, as the ANSI functions
// give it, so that a file saved as UTF-16 reads the same.

#include <string>
#include <vector>

#include "vcl/formats/ProfileReader.h"
#include "vcl/platform/Profile.h"
#include "vcl/platform/win32/WinApi.h"
#include "vcl/platform/win32/WinPaths.h"
#include "vcl/platform/win32/WinText.h"

namespace backend {
namespace {

constexpr UINT kCodePage = 1252;
constexpr DWORD kListSize = formats::ProfileReader::kSectionListBytes;
constexpr DWORD kValueSize = formats::ProfileReader::kMaxValueBytes + 1;

// The names in a list of zero-ended names, as far as the functions' result reaches.
std::vector<std::wstring> Names(const std::vector<wchar_t>& list, DWORD length) {
  std::vector<std::wstring> names;
  for (DWORD pos = 0; pos < length && list[pos] != L'\0';) {
    std::wstring name(&list[pos]);
    pos += static_cast<DWORD>(name.size()) + 1;
    names.push_back(std::move(name));
  }
  return names;
}

std::vector<std::wstring> SectionList(const std::wstring& file, DWORD size, bool& full) {
  std::vector<wchar_t> list(size, L'\0');
  const DWORD length = GetPrivateProfileSectionNamesW(list.data(), size, file.c_str());
  full = length == size - 2;
  return Names(list, length);
}

// Text as the ANSI functions give it: a character the code page lacks becomes the look-alike the
// system's conversion chooses, or '?'.
std::string AnsiForm(const std::wstring& text) {
  if (text.empty()) return {};
  const int n = static_cast<int>(text.size());
  std::string bytes(static_cast<std::size_t>(n) * 2, '\0');
  bytes.resize(static_cast<std::size_t>(
      WideCharToMultiByte(kCodePage, 0, text.data(), n, bytes.data(),
                          static_cast<int>(bytes.size()), nullptr, nullptr)));
  std::wstring back(bytes.size(), L'\0');
  back.resize(static_cast<std::size_t>(
      MultiByteToWideChar(kCodePage, 0, bytes.data(), static_cast<int>(bytes.size()), back.data(),
                          static_cast<int>(back.size()))));
  return win32::Utf8(back);
}

// Whether the ANSI functions can be asked for this name at all.
bool InCodePage(const std::string& utf8) {
  const std::wstring wide = win32::Wide(utf8);
  BOOL lost = FALSE;
  WideCharToMultiByte(kCodePage, WC_NO_BEST_FIT_CHARS, wide.data(), static_cast<int>(wide.size()),
                      nullptr, 0, nullptr, &lost);
  return !lost;
}

}  // namespace

// A full list may end with the start of a name that did not fit (some versions of the functions
// cut it rather than leave it out). The names that fit whole are the rule: a last name is kept
// only when a list one unit longer holds the very same name there.
std::vector<std::string> ProfileSectionNames(const std::string& path) {
  const std::wstring file = win32::SystemPath(path);
  bool full = false;
  std::vector<std::wstring> names = SectionList(file, kListSize, full);
  if (full && !names.empty()) {
    bool ignored = false;
    const std::vector<std::wstring> longer = SectionList(file, kListSize + 1, ignored);
    if (longer.size() < names.size() || longer[names.size() - 1] != names.back()) names.pop_back();
  }
  std::vector<std::string> utf8;
  utf8.reserve(names.size());
  for (const std::wstring& name : names) utf8.push_back(AnsiForm(name));
  return utf8;
}

std::string ProfileString(const std::string& path, const std::string& section,
                          const std::string& key, const std::string& def) {
  if (!InCodePage(section) || !InCodePage(key)) return def;
  // A character no file in the ANSI code page can hold tells an absent key from an empty value;
  // it also keeps the functions from trimming the blanks of the caller's default.
  const wchar_t absent[] = {L'\xFFFF', L'\0'};
  std::vector<wchar_t> value(kValueSize, L'\0');
  const DWORD length =
      GetPrivateProfileStringW(win32::Wide(section).c_str(), win32::Wide(key).c_str(), absent,
                               value.data(), kValueSize, win32::SystemPath(path).c_str());
  const std::wstring found(value.data(), length);
  return found == absent ? def : AnsiForm(found);
}

}  // namespace backend
