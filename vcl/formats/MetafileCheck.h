#pragma once
// Where the system plays metafiles itself, ours still check them first: a record that does not
// fit its file is refused the same way on every platform.
#include "vcl/formats/EmfFile.h"
#include "vcl/formats/WmfFile.h"

namespace formats {

// Whether the checked picture plays to its end (PlayWmf / PlayEmf), without drawing anything.
bool WmfPlaysWhole(const WmfFile& wmf);
bool EmfPlaysWhole(const EmfFile& emf);

}  // namespace formats
