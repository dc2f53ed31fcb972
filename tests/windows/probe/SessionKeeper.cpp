// Keeps the wine session's desktop in use while the tests run, and says so by creating the file
// named on its command line. Wine closes a desktop a second after the last program with a window
// on it ends; the next program to want one starts the desktop process again, which then holds
// that program's output pipes (CTest waits for them to close) and, once in a few hundred starts,
// never came up: the test waited out its time limit.
#include <windows.h>
// After windows.h, which it needs.
#include <shellapi.h>

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) {
  const HWND window =
      CreateWindowExW(0, L"STATIC", L"", 0, 0, 0, 1, 1, nullptr, nullptr, nullptr, nullptr);
  if (!window) return 1;
  int count = 0;
  wchar_t** args = CommandLineToArgvW(GetCommandLineW(), &count);
  if (!args || count < 2) return 2;
  const HANDLE ready = CreateFileW(args[1], GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
  if (ready == INVALID_HANDLE_VALUE) return 3;
  CloseHandle(ready);
  MSG message;
  while (GetMessageW(&message, nullptr, 0, 0) > 0) DispatchMessageW(&message);
  return 0;
}
