#pragma once
// What a path names on this system: itself, except on a drive that a test mapped to a folder
// with SetDriveRoot.
#include <string>

namespace backend::win32 {

// The path for the wide file functions.
std::wstring SystemPath(const std::string& path);

}  // namespace backend::win32
