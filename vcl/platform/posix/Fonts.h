#pragma once
// Fonts as pango sees them: the system's fontconfig setup with aliases for the Windows fonts the
// programs name, and FontSpec turned into pango font descriptions.
#include <fontconfig/fontconfig.h>
#include <pango/pango.h>

#include <cstddef>
#include <functional>

#include "vcl/platform/Painter.h"

namespace backend::posix {

struct FontSpecHash {
  std::size_t operator()(const FontSpec& font) const {
    const unsigned flags = (font.bold ? 1u : 0u) | (font.italic ? 2u : 0u) |
                           (font.underline ? 4u : 0u) | (font.strikeout ? 8u : 0u);
    return std::hash<std::string>()(font.name) ^ (std::hash<int>()(font.height) * 31) ^
           (flags << 24);
  }
};

// Begins loading what FontConfiguration and TextContext give, on another thread.
void StartTextSetUp();
FcConfig* FontConfiguration();
// Every layout is made in this context: grayscale antialiasing and metrics hinted to whole
// pixels, as on the system the programs come from.
PangoContext* TextContext();
// Family, weight, slant and size of the font; underline and strikeout are left to the layout.
// Owned by a cache that lives as long as the program.
const PangoFontDescription* FontDescription(const FontSpec& font);

}  // namespace backend::posix
