#pragma once
// Where the system plays metafiles itself, ours still check them first: a record that does not
// fit its file is refused the same way on every platform.
#include <cstddef>

namespace formats {

// Whether the picture plays to its end (PlayWmf / PlayEmf), without drawing anything.
bool WmfPlaysWhole(const unsigned char* data, std::size_t size);
bool EmfPlaysWhole(const unsigned char* data, std::size_t size);

}  // namespace formats
