// For the end-to-end tests, about the window titled exactly as the last argument, waiting up to
// 15 s: "window_probe <title>" prints where its client area lies on the screen ("left top width
// height") once it is visible and still; "window_probe --gone <title>" ends with 0 once it is not.
#include <windows.h>
// After windows.h, which it needs.
#include <shellapi.h>

#include <cstdio>
#include <cwchar>

namespace {

RECT ClientOnScreen(HWND window) {
  RECT client;
  POINT origin{0, 0};
  GetClientRect(window, &client);
  ClientToScreen(window, &origin);
  return {origin.x, origin.y, client.right, client.bottom};
}

}  // namespace

int main() {
  int count = 0;
  wchar_t** args = CommandLineToArgvW(GetCommandLineW(), &count);
  const bool gone = count == 3 && std::wcscmp(args[1], L"--gone") == 0;
  if (!args || (count != 2 && !gone)) {
    std::fprintf(stderr, "usage: window_probe [--gone] <title>\n");
    return 2;
  }
  // A window just shown can still be on its way to its place: under wine a maximised one shows
  // first where it was and moves a moment later. Its place counts once three reads 100 ms apart
  // agree.
  RECT last{};
  int same = 0;
  for (int tries = 0; tries < 150; ++tries, Sleep(100)) {
    const HWND window = FindWindowW(nullptr, args[count - 1]);
    const bool shown = window && IsWindowVisible(window);
    if (gone) {
      if (!shown) return 0;
      continue;
    }
    if (!shown) {
      same = 0;
      continue;
    }
    const RECT now = ClientOnScreen(window);
    same = same > 0 && EqualRect(&now, &last) ? same + 1 : 1;
    last = now;
    if (same == 3) {
      std::printf("%ld %ld %ld %ld\n", now.left, now.top, now.right, now.bottom);
      return 0;
    }
  }
  return 1;
}
