/*
 * Gives tests scratch space on disk and tells whether the system is wine. A Folder creates a
 * uniquely named directory and keeps its path as UTF-8, Write fills it, and the destructor deletes
 * the whole tree. Paths become UTF-16 only for the Win32 calls.
 */
#include "tests/windows/WindowsTestSupport.h"

#include <atomic>
#include <stdexcept>

#include "vcl/platform/win32/WinApi.h"
#include "vcl/platform/win32/WinText.h"

namespace wintest {

using backend::win32::Utf8;
using backend::win32::Wide;

bool UnderWine() {
  return GetProcAddress(GetModuleHandleW(L"ntdll.dll"), "wine_get_version") != nullptr;
}

// Process ID and counter make the name, such as vcl-windows-1234-1, then vcl-windows-1234-2, so
// test programs running side by side get different folders.
Folder::Folder() {
  static std::atomic<int> count{0};
  wchar_t temp[MAX_PATH + 1];
  const DWORD length = GetTempPathW(MAX_PATH + 1, temp);
  std::wstring path(temp, length);
  if (!path.empty() && path.back() == L'\\') path.pop_back();
  path +=
      L"\\vcl-windows-" + std::to_wstring(GetCurrentProcessId()) + L"-" + std::to_wstring(++count);
  CreateDirectoryW(path.c_str(), nullptr);
  path_ = Utf8(path);
}

Folder::~Folder() {
  // The shell's delete takes a list of paths, each ended by a zero, and the list by another.
  const std::wstring list = Wide(path_) + L'\0';
  SHFILEOPSTRUCTW remove{};
  remove.wFunc = FO_DELETE;
  // The zero appended above ends the path; the one c_str() supplies ends the list.
  remove.pFrom = list.c_str();
  remove.fFlags = FOF_NO_UI;
  SHFileOperationW(&remove);
}

std::string Folder::Write(const std::string& relative, const std::string& bytes) const {
  const std::string path = *this / relative;
  // For a\b\c.txt this creates a, then a\b. A folder that already exists only makes its call fail,
  // which is ignored.
  for (std::size_t end = relative.find('\\'); end != std::string::npos;
       end = relative.find('\\', end + 1))
    CreateDirectoryW(Wide(*this / relative.substr(0, end)).c_str(), nullptr);
  const HANDLE file = CreateFileW(Wide(path).c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                                  FILE_ATTRIBUTE_NORMAL, nullptr);
  DWORD written = 0;
  const bool ok =
      file != INVALID_HANDLE_VALUE &&
      WriteFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr) &&
      written == bytes.size();
  if (file != INVALID_HANDLE_VALUE) CloseHandle(file);
  if (!ok) throw std::runtime_error("cannot write " + path);
  return path;
}

}  // namespace wintest
