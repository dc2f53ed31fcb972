#pragma once
// Fonts as GDI makes them from a FontSpec (LOGFONT heights: negative for the character height,
// positive for the cell height), and text as one line of it.

#include <string>
#include <string_view>
#include <vector>

#include "vcl/platform/Painter.h"
#include "vcl/platform/win32/WinApi.h"

namespace backend::win32 {

// Owned by a cache that lives as long as the program. At a scale, the font of scale times the
// height, for a surface of that many device pixels to a logical one.
HFONT FontHandle(const FontSpec& font, double scale = 1);

// Where text's characters go at a scale, from one to the next in device pixels: their logical
// places, as MeasureText lays the text out, each rounded on its own, so that the text takes scale
// times the room it was measured to take.
std::vector<INT> DeviceAdvances(std::wstring_view text, const FontSpec& font, double scale);

// The text to give GDI: one line whatever it holds, as control characters (line breaks, tabs)
// neither break nor advance.
std::wstring LineText(std::string_view utf8);

}  // namespace backend::win32
