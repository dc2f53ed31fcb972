#pragma once
// One line of text laid out by pango, kept in a bounded cache so that measuring a caption and
// then drawing it lays it out once.
#include <pango/pango.h>

#include <string_view>

#include "vcl/platform/Painter.h"

namespace backend::posix {

// Owned by the cache; valid until the next call.
PangoLayout* LineLayout(std::string_view utf8, const FontSpec& font);

}  // namespace backend::posix
