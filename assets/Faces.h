#pragma once
// The faces built into the Linux programs (assets/fonts/), by file name
// (fonts/OFL.txt is their licence, laid out beside the programs).
#include <string_view>

#include "assets/Assets.h"

namespace assets {

// {nullptr, 0} when no such file is embedded.
Blob FindFace(std::string_view name);

}  // namespace assets
