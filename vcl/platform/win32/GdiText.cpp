#include "vcl/platform/win32/GdiText.h"

#include <algorithm>
#include <unordered_map>

#include "vcl/platform/Drawing.h"
#include "vcl/platform/win32/WinText.h"

namespace backend::win32 {
namespace {

HFONT CreateFontFor(const FontSpec& font) {
  LOGFONTW logFont{};
  // Height 0 asks for the system's default font size, the one the library's fonts start with.
  logFont.lfHeight = font.height != 0 ? font.height : FontSpec{}.height;
  logFont.lfWeight = font.bold ? FW_BOLD : FW_NORMAL;
  logFont.lfItalic = font.italic;
  logFont.lfUnderline = font.underline;
  logFont.lfStrikeOut = font.strikeout;
  logFont.lfCharSet = DEFAULT_CHARSET;
  logFont.lfOutPrecision = OUT_DEFAULT_PRECIS;
  logFont.lfClipPrecision = CLIP_DEFAULT_PRECIS;
  logFont.lfQuality = DEFAULT_QUALITY;
  logFont.lfPitchAndFamily = DEFAULT_PITCH | FF_DONTCARE;
  const std::wstring name = Wide(font.name);
  name.copy(logFont.lfFaceName, LF_FACESIZE - 1);
  return CreateFontIndirectW(&logFont);
}

// A DC for measuring, with nothing drawn on it.
HDC MeasuringDc() {
  static const HDC dc = CreateCompatibleDC(nullptr);
  return dc;
}

}  // namespace

HFONT FontHandle(const FontSpec& font) {
  static std::unordered_map<FontSpec, HFONT, FontSpecHash> cache;
  auto found = cache.find(font);
  if (found != cache.end()) return found->second;
  return cache.emplace(font, CreateFontFor(font)).first->second;
}

std::wstring LineText(std::string_view utf8) {
  std::wstring text = Wide(utf8);
  std::erase_if(text, [](wchar_t c) { return c < 0x20; });
  return text;
}

}  // namespace backend::win32

namespace backend {

Size MeasureText(std::string_view utf8, const FontSpec& font) {
  const HDC dc = win32::MeasuringDc();
  SelectObject(dc, win32::FontHandle(font));
  TEXTMETRICW metrics{};
  GetTextMetricsW(dc, &metrics);
  const std::wstring text = win32::LineText(utf8);
  SIZE extent{0, 0};
  if (!text.empty())
    GetTextExtentPoint32W(dc, text.c_str(), static_cast<int>(text.size()), &extent);
  return {static_cast<int>(extent.cx), static_cast<int>(metrics.tmHeight)};
}

}  // namespace backend
