
#include <algorithm>

#include "vcl/platform/Drawing.h"
#include "vcl/platform/win32/WinApi.h"
#include "vcl/platform/win32/WinText.h"

namespace backend {
namespace {

int CALLBACK AddFamily(const LOGFONTW* font, const TEXTMETRICW*, DWORD, LPARAM list) {
  // "@" names are the same fonts turned for vertical writing.
  if (font->lfFaceName[0] != L'@')
    reinterpret_cast<std::vector<std::string>*>(list)->push_back(win32::Utf8(font->lfFaceName));
  return 1;
}

}  // namespace

std::vector<std::string> FontFamilies() {
  std::vector<std::string> families;
  const HDC dc = CreateCompatibleDC(nullptr);
  LOGFONTW any{};
  any.lfCharSet = DEFAULT_CHARSET;  // every family once per character set it covers
  EnumFontFamiliesExW(dc, &any, AddFamily, reinterpret_cast<LPARAM>(&families), 0);
  DeleteDC(dc);
  std::sort(families.begin(), families.end());
  families.erase(std::unique(families.begin(), families.end()), families.end());
  return families;
}

}  // namespace backend
