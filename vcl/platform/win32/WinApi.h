#pragma once
// The Win32 headers, for every file of the backend and its tests: include this one, never a
// Windows header directly. Their A/W macros that bear the names of the library's own functions
// (Painter::DrawText, DeleteFile) are removed, so that those names mean the same in every file;
// the system's functions are called by their W names.
#include <windows.h>
// The others need windows.h first.
#include <objbase.h>
#include <olectl.h>
#include <shellapi.h>
#include <windowsx.h>

#undef AddForm
#undef DeleteFile
#undef DrawText
#undef TextOut
