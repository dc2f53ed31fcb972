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

// Where text's characters go at a scale, from one to the next in device pixels: spaced as the
// font drawn at that scale spaces them, then all moved in proportion, so that the text takes
// exactly the room MeasureText gave it, at the scale (an outline face drawn for a bitmap one
// spaces its characters otherwise).
std::vector<INT> DeviceAdvances(std::wstring_view text, const FontSpec& font, double scale);

// The text to give GDI: one line whatever it holds, as control characters (line breaks, tabs)
// neither break nor advance.
std::wstring LineText(std::string_view utf8);

}  // namespace backend::win32
