// The shell's "open", as the launcher's link label asks for it: the desktop window as owner, no
// parameters, no working folder, the normal show state.

#include "vcl/platform/ShellOpen.h"
#include "vcl/platform/win32/WinApi.h"
#include "vcl/platform/win32/WinPaths.h"
#include "vcl/platform/win32/WinText.h"

namespace backend {
namespace {

// ShellExecute's own error numbers, below 33, told in the words of the system errors.
DWORD SystemError(INT_PTR code) {
  switch (code) {
    case 0:
    case SE_ERR_OOM:
      return ERROR_NOT_ENOUGH_MEMORY;
    case SE_ERR_ASSOCINCOMPLETE:
    case SE_ERR_NOASSOC:
      return ERROR_NO_ASSOCIATION;
    case SE_ERR_SHARE:
      return ERROR_SHARING_VIOLATION;
    case SE_ERR_DDETIMEOUT:
    case SE_ERR_DDEFAIL:
    case SE_ERR_DDEBUSY:
      return ERROR_DDE_FAIL;
    case SE_ERR_DLLNOTFOUND:
      return ERROR_DLL_NOT_FOUND;
    default:  // the others are system errors already (file or path not found, bad format, ...)
      return static_cast<DWORD>(code);
  }
}

}  // namespace

ShellResult ShellOpen(const std::string& target, const ShellErrorReport&) {
  // The shell's own box has told the user already.
  win32::EnsureCom();  // some handlers of the shell are COM objects
  const std::wstring file = win32::SystemPath(target);
  const auto code = reinterpret_cast<INT_PTR>(
      ShellExecuteW(GetDesktopWindow(), L"open", file.c_str(), nullptr, nullptr, SW_SHOWNORMAL));
  if (code > 32) return {true, {}};
  return {false, "Impossible d'ouvrir " + target + " : " + win32::ErrorText(SystemError(code))};
}

}  // namespace backend
