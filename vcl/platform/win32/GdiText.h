#pragma once
// Fonts as GDI makes them from a FontSpec (LOGFONT heights: negative for the character height,
// positive for the cell height), and text as one line of it.

#include <string>
#include <string_view>

#include "vcl/platform/Painter.h"
#include "vcl/platform/win32/WinApi.h"

namespace backend::win32 {

// Owned by a cache that lives as long as the program.
HFONT FontHandle(const FontSpec& font);

// The text to give GDI: one line whatever it holds, as control characters (line breaks, tabs)
// neither break nor advance.
std::wstring LineText(std::string_view utf8);

}  // namespace backend::win32
