#pragma once
// Fonts as pango sees them. The names the programs' forms use (Arial, MS Sans Serif, Verdana)
// are drawn with the faces built into the programs, through fontconfig set-ups of their own that
// nothing on the machine configures, one a style, each made when first needed; any other name
// goes through the system's fontconfig.
#include <fontconfig/fontconfig.h>
#include <pango/pango.h>

#include <span>
#include <string_view>

#include "vcl/platform/Painter.h"

namespace backend::posix {

// Begins loading what the functions below give, on another thread.
void StartTextSetUp();
// The system's fontconfig set-up, with the programs' faces added when it has no font at all.
FcConfig* FontConfiguration();
// The carried families that FontFamilies lists as installed.
std::span<const std::string_view> ListedFamilies();
// Whether the family is one the programs carry their own faces for.
bool CarriedFamily(std::string_view family);
// The context the font's layouts are made in: the programs' own for its style of a carried
// family, else the system's. All draw without antialiasing, hinted fully, metrics to whole
// pixels, whatever the desktop sets, as on the system the programs come from.
PangoContext* TextContext(const FontSpec& font);
// Family, weight, slant and size of the font; underline and strikeout are left to the layout.
// Owned by a cache that lives as long as the program.
const PangoFontDescription* FontDescription(const FontSpec& font);

}  // namespace backend::posix
