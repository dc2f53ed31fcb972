#pragma once
// Pictures compiled into the program.
#include <string>

#include "vcl/Bitmap.h"

// The embedded picture of that file name; throws when the program was built without it.
TBitmap EmbeddedBitmap(const std::string& name);
