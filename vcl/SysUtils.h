#pragma once
// File helpers of the run-time library. Paths may use "\" or "/" (and "x:" for a drive).
#include <optional>
#include <string>

#include "vcl/platform/SystemVersion.h"

// Deletes a file. True when a file was deleted; false when there was none by that name, which
// is not an error. A file that is there but cannot be deleted throws EFOpenError with the
// reason, so that a caller can tell "absent" from "failed".
bool DeleteFile(const std::string& fileName);

// Whether fileName names a file (a folder is not one).
bool FileExists(const std::string& fileName);

// "c:\dir\name.ext" -> "c:\dir\" (the separator kept), "name.ext", ".ext".
std::string ExtractFilePath(const std::string& fileName);
std::string ExtractFileName(const std::string& fileName);
// The extension with its dot; empty when the name has none.
std::string ExtractFileExt(const std::string& fileName);

// The family of Windows the program runs on; None off Windows.
using TWindowsFamily = backend::WindowsFamily;
TWindowsFamily Win32Platform();
// For tests: the family Win32Platform reports from now on; nullopt gives back the system's.
void SetWin32Platform(std::optional<TWindowsFamily> family);
