#pragma once
// Fonts as pango sees them: the system's fontconfig setup with aliases for the Windows fonts the
// programs name, and FontSpec turned into pango font descriptions.
#include <fontconfig/fontconfig.h>
#include <pango/pango.h>

#include <cstddef>
#include <functional>

#include "vcl/platform/Painter.h"

namespace backend::posix {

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
