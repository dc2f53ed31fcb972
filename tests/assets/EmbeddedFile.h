#pragma once
// An embedded file's own bytes, inflated once for the test program's run.
#include <string>

#include "tests/assets/PictureFileHeaders.h"

namespace pictures {

// Empty when the file is not embedded.
Bytes EmbeddedFile(const std::string& name);

}  // namespace pictures
