// For the end-to-end tests, about the window titled exactly as the last argument, waiting up to
// 15 s: "window_probe <title>" prints where its client area lies on the screen ("left top width
// height") once it is visible; "window_probe --gone <title>" ends with 0 once it is not.
#include <windows.h>
// After windows.h, which it needs.
#include <shellapi.h>

#include <cstdio>
#include <cwchar>

int main() {
  int count = 0;
  wchar_t** args = CommandLineToArgvW(GetCommandLineW(), &count);
  const bool gone = count == 3 && std::wcscmp(args[1], L"--gone") == 0;
  if (!args || (count != 2 && !gone)) {
    std::fprintf(stderr, "usage: window_probe [--gone] <title>\n");
    return 2;
  }
  for (int tries = 0; tries < 150; ++tries, Sleep(100)) {
    const HWND window = FindWindowW(nullptr, args[count - 1]);
    const bool shown = window && IsWindowVisible(window);
    if (gone) {
      if (!shown) return 0;
      continue;
    }
    if (!shown) continue;
    RECT client;
    POINT origin{0, 0};
    GetClientRect(window, &client);
    ClientToScreen(window, &origin);
    std::printf("%ld %ld %ld %ld\n", origin.x, origin.y, client.right, client.bottom);
    return 0;
  }
  return 1;
}
