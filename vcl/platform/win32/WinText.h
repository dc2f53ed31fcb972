#pragma once
// Strings between the library (UTF-8) and the wide Win32 functions (UTF-16), and the reasons
// behind system error codes, in French, for messages the user reads.

#include <string>
#include <string_view>

#include "vcl/platform/win32/WinApi.h"

namespace backend::win32 {

std::wstring Wide(std::string_view utf8);
std::string Utf8(std::wstring_view wide);

std::string ErrorText(DWORD error);

// COM on the calling thread, for the shell and the picture decoder; started once, never stopped.
void EnsureCom();

}  // namespace backend::win32
