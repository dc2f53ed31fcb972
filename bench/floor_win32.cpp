// The floor of Install.exe's start-up: the system's least work for the same first frame. One
// window of the launcher's style, shown maximised as the launcher's is, showing the same
// embedded background decoded by the system's picture loader and stretched over the client area,
// and nothing else. It runs until the window is closed.
//   floor_win32.exe [file...]
// The files named are read whole before the window is made, as the launcher reads its catalogue
// and its icons before its first page: the floor of a start that reads them too.
#include <windows.h>
// The others need windows.h first.
#include <objbase.h>
#include <olectl.h>

#include <cstring>
#include <vector>

#include "assets/Assets.h"

namespace {

IPicture* background = nullptr;
SIZE backgroundHimetric{};

[[noreturn]] void Fail(const wchar_t* what) {
  MessageBoxW(nullptr, what, L"floor_win32", MB_ICONERROR);
  ExitProcess(1);
}

void ReadWhole(const char* path) {
  const HANDLE file = CreateFileA(path, GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                                  FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) Fail(L"cannot read a file named on the command line");
  static char buffer[64 * 1024];
  DWORD got = 0;
  while (ReadFile(file, buffer, sizeof buffer, &got, nullptr) && got == sizeof buffer) {
  }
  CloseHandle(file);
}

IPicture* LoadBackground() {
  const std::vector<unsigned char> file = assets::Contents(assets::Find("fond_accueil.bmp"));
  const HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, file.size());
  if (!memory) Fail(L"no memory for the background");
  std::memcpy(GlobalLock(memory), file.data(), file.size());
  GlobalUnlock(memory);
  IStream* stream = nullptr;
  if (FAILED(CreateStreamOnHGlobal(memory, TRUE, &stream))) Fail(L"no stream on the background");
  void* picture = nullptr;
  const HRESULT loaded =
      OleLoadPicture(stream, static_cast<LONG>(file.size()), FALSE, IID_IPicture, &picture);
  stream->Release();
  if (FAILED(loaded)) Fail(L"cannot decode the background");
  return static_cast<IPicture*>(picture);
}

void Paint(HWND window) {
  PAINTSTRUCT paint;
  const HDC dc = BeginPaint(window, &paint);
  RECT client;
  GetClientRect(window, &client);
  // The picture's units run bottom-up: its top row is at its height.
  background->Render(dc, 0, 0, client.right, client.bottom, 0, backgroundHimetric.cy,
                     backgroundHimetric.cx, -backgroundHimetric.cy, nullptr);
  EndPaint(window, &paint);
}

LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_ERASEBKGND:
      return 1;  // the picture covers every pixel
    case WM_PAINT:
      Paint(window);
      return 0;
    case WM_DESTROY:
      PostQuitMessage(0);
      return 0;
    default:
      return DefWindowProcW(window, message, wParam, lParam);
  }
}

}  // namespace

int main(int argc, char** argv) {
  for (int i = 1; i < argc; ++i) ReadWhole(argv[i]);
  CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED | COINIT_DISABLE_OLE1DDE);
  WNDCLASSEXW windowClass{};
  windowClass.cbSize = sizeof windowClass;
  windowClass.style = CS_HREDRAW | CS_VREDRAW;
  windowClass.lpfnWndProc = WindowProc;
  windowClass.hInstance = GetModuleHandleW(nullptr);
  windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
  windowClass.lpszClassName = L"Floor";
  if (!RegisterClassExW(&windowClass)) Fail(L"cannot register the window class");

  background = LoadBackground();
  background->get_Width(&backgroundHimetric.cx);
  background->get_Height(&backgroundHimetric.cy);

  // The launcher's frame: sizeable, with the system menu and both boxes.
  const HWND window = CreateWindowExW(
      0, windowClass.lpszClassName, L"floor", WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN, CW_USEDEFAULT,
      CW_USEDEFAULT, 320, 240, nullptr, nullptr, windowClass.hInstance, nullptr);
  if (!window) Fail(L"cannot create the window");
  ShowWindow(window, SW_SHOWMAXIMIZED);
  UpdateWindow(window);

  MSG message;
  while (GetMessageW(&message, nullptr, 0, 0) > 0) {
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
  background->Release();
  CoUninitialize();
  return 0;
}
