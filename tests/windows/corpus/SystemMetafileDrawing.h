#pragma once
// The system's drawing of a WMF or EMF file: GDI plays it into a 32-bit DIB on white at the
// file's natural size, as the launcher's Windows side plays a metafile icon, with the one record
// wine plays otherwise than Windows set right (SystemMetafileDrawing.cpp says which). It makes the
// references of the corpus of real metafiles, and the Windows corpus test holds our players to it.
#include <functional>
#include <optional>
#include <string>

#include "vcl/base/Geometry.h"
#include "vcl/base/Pixels.h"
#include "vcl/platform/win32/WinApi.h"

namespace wintest {

// Null when the bytes are no metafile of that kind that our checks accept.
std::optional<backend::Pixels> SystemMetafileDrawing(const std::string& bytes, bool enhanced);

// What draw leaves on a 32-bit DIB of that size, white before it.
backend::Pixels DrawnOnWhite(backend::Size size, const std::function<void(HDC)>& draw);

}  // namespace wintest
