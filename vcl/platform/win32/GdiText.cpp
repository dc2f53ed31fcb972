#include "vcl/platform/win32/GdiText.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <string_view>
#include <unordered_map>
#include <utility>

#include "vcl/base/DeviceScale.h"
#include "vcl/platform/Drawing.h"
#include "vcl/platform/win32/WinDpi.h"
#include "vcl/platform/win32/WinText.h"

namespace backend::win32 {
namespace {

HFONT CreateFontFor(const FontSpec& font) {
  LOGFONTW logFont{};
  logFont.lfHeight = font.height;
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

// The classic faces that are bitmaps at a few sizes only, and the outline faces Windows has
// drawn from the same designs.
std::string OutlineTwin(const std::string& name) {
  static const std::pair<const char*, const char*> twins[] = {
      {"MS Sans Serif", "Microsoft Sans Serif"},
      {"MS Serif", "Times New Roman"},
      {"Courier", "Courier New"},
  };
  // Face names are ASCII, their case ignored.
  const auto same = [&](std::string_view face) {
    return std::equal(name.begin(), name.end(), face.begin(), face.end(), [](char a, char b) {
      return std::tolower(static_cast<unsigned char>(a)) ==
             std::tolower(static_cast<unsigned char>(b));
    });
  };
  for (const auto& [bitmap, outline] : twins)
    if (same(bitmap)) return outline;
  return name;
}

// A DC for measuring, with nothing drawn on it.
HDC MeasuringDc() {
  static const HDC dc = CreateCompatibleDC(nullptr);
  return dc;
}

}  // namespace

HFONT FontHandle(const FontSpec& font, double scale) {
  FontSpec device = font;
  // Height 0 asks for the system's default font size, the one the library's fonts start with.
  if (device.height == 0) device.height = FontSpec{}.height;
  // A bitmap face has the pixel heights asked for at 96 dpi only: a system of another density
  // gives the larger bitmaps of its own, a scaled surface would get the nearest size there is.
  if (scale != 1 || SystemDpi() != USER_DEFAULT_SCREEN_DPI) device.name = OutlineTwin(device.name);
  device.height = ToDevice(device.height, scale);
  static std::unordered_map<FontSpec, HFONT, FontSpecHash> cache;
  auto found = cache.find(device);
  if (found != cache.end()) return found->second;
  return cache.emplace(device, CreateFontFor(device)).first->second;
}

std::vector<INT> DeviceAdvances(std::wstring_view text, const FontSpec& font, double scale) {
  const HDC dc = MeasuringDc();
  const int length = static_cast<int>(text.size());
  SIZE logical{0, 0};
  SelectObject(dc, FontHandle(font));
  GetTextExtentPoint32W(dc, text.data(), length, &logical);
  SelectObject(dc, FontHandle(font, scale));
  std::vector<INT> ends(text.size());
  SIZE device{0, 0};
  if (!GetTextExtentExPointW(dc, text.data(), length, 0, nullptr, ends.data(), &device) ||
      device.cx <= 0)
    return {};
  // Each character's end moved in proportion, rounded on its own.
  const double stretch = static_cast<double>(ToDevice(logical.cx, scale)) / device.cx;
  std::vector<INT> advances(text.size());
  int from = 0;
  for (std::size_t i = 0; i < ends.size(); ++i) {
    const int end = static_cast<int>(std::lround(ends[i] * stretch));
    advances[i] = end - from;
    from = end;
  }
  return advances;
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
