// Compiled into each Windows program, so that before anything of it runs, every DLL the system
// loads for it later on (OLE's picture codecs, the shell's extensions, the visual styles) comes
// from the system folder only, never from the program's own folder, where anyone could have
// dropped one beside a downloaded copy. Windows 7 has the function only with its update
// KB2533623: looked up at run time, and without it the system's default order stays.
#include "vcl/platform/win32/WinApi.h"

namespace {

struct SystemDllSearch {
  SystemDllSearch() {
    using Function = BOOL(WINAPI*)(DWORD);
    const HMODULE kernel = GetModuleHandleW(L"kernel32.dll");
    const FARPROC found = kernel ? GetProcAddress(kernel, "SetDefaultDllDirectories") : nullptr;
    // Through the one function type that converts to any other as it is.
    if (found)
      reinterpret_cast<Function>(reinterpret_cast<void (*)()>(found))(LOAD_LIBRARY_SEARCH_SYSTEM32);
  }
};

// The first of the program's static objects to be made.
__attribute__((init_priority(101))) const SystemDllSearch systemDllSearch;

}  // namespace
