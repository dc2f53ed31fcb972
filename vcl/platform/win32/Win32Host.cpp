#include "vcl/platform/win32/Win32Host.h"

#include <vector>

#include "vcl/base/DeviceScale.h"
#include "vcl/platform/win32/Win32Input.h"
#include "vcl/platform/win32/WinApi.h"
#include "vcl/platform/win32/WinDpi.h"
#include "vcl/platform/win32/WinText.h"

namespace backend::win32 {
namespace {

LRESULT CALLBACK FormWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_NCCREATE) {
    const auto* create = reinterpret_cast<const CREATESTRUCTW*>(lParam);
    SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(create->lpCreateParams));
  }
  auto* host = reinterpret_cast<Win32Host*>(GetWindowLongPtrW(window, GWLP_USERDATA));
  return host ? host->OnMessage(window, message, wParam, lParam)
              : DefWindowProcW(window, message, wParam, lParam);
}

const wchar_t* FormWindowClass() {
  static const wchar_t* const name = [] {
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof windowClass;
    // A size change repaints the whole window: the controls are laid out again.
    windowClass.style = CS_HREDRAW | CS_VREDRAW;
    windowClass.lpfnWndProc = FormWindowProc;
    windowClass.hInstance = GetModuleHandleW(nullptr);
    // The program's own icon, when its resources have one.
    windowClass.hIcon = LoadIconW(windowClass.hInstance, MAKEINTRESOURCEW(1));
    windowClass.lpszClassName = L"VclForm";
    if (!RegisterClassExW(&windowClass)) throw WindowNotCreated(ErrorText(GetLastError()));
    return windowClass.lpszClassName;
  }();
  return name;
}

// The parts of the region, or the rectangle around them when there are many small ones.
std::vector<Rect> RegionRects(HRGN region) {
  constexpr DWORD kMaxRects = 8;
  RECT box;
  if (GetRgnBox(region, &box) == NULLREGION) return {};
  const DWORD bytes = GetRegionData(region, 0, nullptr);
  std::vector<char> buffer(bytes);
  auto* data = reinterpret_cast<RGNDATA*>(buffer.data());
  if (bytes == 0 || !GetRegionData(region, bytes, data) || data->rdh.nCount > kMaxRects)
    return {{box.left, box.top, box.right, box.bottom}};
  std::vector<Rect> rects;
  const auto* parts = reinterpret_cast<const RECT*>(data->Buffer);
  for (DWORD i = 0; i < data->rdh.nCount; ++i)
    rects.push_back({parts[i].left, parts[i].top, parts[i].right, parts[i].bottom});
  return rects;
}

}  // namespace

DWORD WindowStyleOf(const WindowStyle& style) {
  DWORD bits = WS_OVERLAPPED | WS_CAPTION | WS_CLIPCHILDREN;
  if (style.sizeable) bits |= WS_THICKFRAME;
  if (style.systemMenu) bits |= WS_SYSMENU;
  if (style.minimizeBox) bits |= WS_MINIMIZEBOX;
  if (style.maximizeBox) bits |= WS_MAXIMIZEBOX;
  return bits;
}

Win32Host::Win32Host(WindowEvents& events, const WindowStyle& style)
    : events_(events), style_(WindowStyleOf(style)), cursor_(LoadCursorW(nullptr, IDC_ARROW)) {
  // A modal form stays above the form it was opened from, and out of the task bar.
  const HWND owner = style.owner ? static_cast<Win32Host*>(style.owner)->Window() : nullptr;
  if (RefuseThisWindow())
    SetLastError(ERROR_INVALID_WINDOW_HANDLE);  // as when Wine's desktop goes away meanwhile
  else
    window_ = CreateWindowExW(0, FormWindowClass(), L"", style_, CW_USEDEFAULT, CW_USEDEFAULT, 320,
                              240, owner, nullptr, GetModuleHandleW(nullptr), this);
  if (!window_) throw WindowNotCreated(ErrorText(GetLastError()));
  scale_ = ScaleOfDpi(WindowDpi(window_));
  size_ = ClientSize();
  created_ = true;
}

Win32Host::~Win32Host() {
  SetWindowLongPtrW(window_, GWLP_USERDATA, 0);
  DestroyWindow(window_);
  if (icon_) DestroyIcon(icon_);
}

void Win32Host::SetCaption(const std::string& caption) {
  SetWindowTextW(window_, Wide(caption).c_str());
}

void Win32Host::SetCursor(Cursor cursor) {
  const wchar_t* shapes[] = {IDC_ARROW, IDC_HAND, IDC_IBEAM, IDC_WAIT};
  cursor_ = LoadCursorW(nullptr, shapes[static_cast<int>(cursor)]);
  POINT mouse;
  if (GetCursorPos(&mouse) && WindowFromPoint(mouse) == window_) ::SetCursor(cursor_);
}

void Win32Host::SetIcon(const Pixels& icon) {
  if (icon.Empty()) return;
  // A 32-bit colour bitmap whose alpha says what shows (Pixels' rows and words are its bits);
  // the mask is all zeros.
  const HBITMAP color = CreateBitmap(icon.width, icon.height, 1, 32, icon.argb.data());
  const HBITMAP mask = CreateBitmap(icon.width, icon.height, 1, 1, nullptr);
  ICONINFO parts{TRUE, 0, 0, mask, color};
  const HICON made = CreateIconIndirect(&parts);
  DeleteObject(mask);
  DeleteObject(color);
  if (!made) return;
  SendMessageW(window_, WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(made));
  SendMessageW(window_, WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(made));
  if (icon_) DestroyIcon(icon_);
  icon_ = made;
}

void Win32Host::SetClientBounds(const Rect& screenRect) {
  // A maximised window keeps the place Windows gave it.
  if (IsZoomed(window_)) return;
  const RECT frame = Framed(Device(screenRect));
  size_ = {screenRect.Width(), screenRect.Height()};  // what the form asks for is no news to it
  SetWindowPos(window_, nullptr, frame.left, frame.top, frame.right - frame.left,
               frame.bottom - frame.top, SWP_NOZORDER | SWP_NOACTIVATE);
}

// All of it: the form paints to the last device pixel.
Size Win32Host::ClientSize() const {
  RECT client;
  GetClientRect(window_, &client);
  return ToLogicalCovering(Size{client.right, client.bottom}, scale_);
}

Rect Win32Host::Device(const Rect& logical) const {
  return ToDevice(logical, scale_);
}

// The frame the window has now goes around client: drawn at whatever density the system gives
// the frame, so at the window's own or at the system's.
RECT Win32Host::Framed(const Rect& client) const {
  RECT outer, inner;
  GetWindowRect(window_, &outer);
  GetClientRect(window_, &inner);
  POINT origin{0, 0};
  ClientToScreen(window_, &origin);
  return {client.left - (origin.x - outer.left), client.top - (origin.y - outer.top),
          client.right + (outer.right - origin.x - inner.right),
          client.bottom + (outer.bottom - origin.y - inner.bottom)};
}

void Win32Host::Show(bool maximized) {
  // A maximised form was placed at its maximised size already, so the frame painted ahead has the
  // size the window gets; where it has not, the resize invalidates that frame.
  if (!IsWindowVisible(window_)) PaintAhead();
  ShowWindow(window_, maximized ? SW_SHOWMAXIMIZED : SW_SHOWNORMAL);
  // Once maximised, where a restore goes changes nothing on screen: the frame painted ahead keeps
  // its size. The normal position is the outer bounds, in work-area coordinates.
  WINDOWPLACEMENT placement{};
  placement.length = sizeof placement;
  MONITORINFO monitor{};
  monitor.cbSize = sizeof monitor;
  if (maximized && restore_ && GetWindowPlacement(window_, &placement) &&
      GetMonitorInfoW(MonitorFromWindow(window_, MONITOR_DEFAULTTOPRIMARY), &monitor)) {
    const LONG dx = monitor.rcWork.left - monitor.rcMonitor.left;
    const LONG dy = monitor.rcWork.top - monitor.rcMonitor.top;
    const Rect restore = Device(*restore_);
    placement.rcNormalPosition = {restore.left - dx, restore.top - dy, restore.right - dx,
                                  restore.bottom - dy};
    placement.showCmd = SW_SHOWMAXIMIZED;
    SetWindowPlacement(window_, &placement);
  }
  UpdateWindow(window_);  // the frame appears with the window, not later from the message loop
}

void Win32Host::Hide() {
  ShowWindow(window_, SW_HIDE);
}

void Win32Host::SetEnabled(bool enabled) {
  EnableWindow(window_, enabled);
  // Back from a modal form: Windows gave the activation away when that form was hidden while
  // this one was disabled.
  if (enabled && IsWindowVisible(window_) && !GetActiveWindow()) SetActiveWindow(window_);
}

void Win32Host::Invalidate(const Rect& r) {
  frameAhead_.reset();
  const Rect device = Device(r);
  const RECT area{device.left, device.top, device.right, device.bottom};
  InvalidateRect(window_, &area, FALSE);
}

void Win32Host::Update() {
  UpdateWindow(window_);
}

Dib& Win32Host::BackBuffer() {
  RECT area;
  GetClientRect(window_, &area);
  const Size client{area.right, area.bottom};
  if (!backBuffer_ || backBuffer_->Width() < client.cx || backBuffer_->Height() < client.cy)
    backBuffer_ = std::make_unique<Dib>(client.cx, client.cy);
  return *backBuffer_;
}

Painter& Win32Host::BeginDirect() {
  directPainter_.reset();
  return directPainter_.emplace(BackBuffer().Dc(), std::nullopt, scale_);
}

void Win32Host::EndDirect(const Rect& touched) {
  directPainter_.reset();
  if (!IsWindowVisible(window_) || !backBuffer_) return;
  const Rect device = Device(touched);
  const HDC dc = GetDC(window_);
  BitBlt(dc, device.left, device.top, device.Width(), device.Height(), backBuffer_->Dc(),
         device.left, device.top, SRCCOPY);
  ReleaseDC(window_, dc);
}

// The whole frame, while the window is hidden: it appears finished, never empty first.
void Win32Host::PaintAhead() {
  const Size client = ClientSize();
  const Rect all{0, 0, client.cx, client.cy};
  GdiPainter painter(BackBuffer().Dc(), all, scale_);
  events_.HostPaint(painter, all);
  frameAhead_ = client;
}

void Win32Host::Paint() {
  const HRGN region = CreateRectRgn(0, 0, 0, 0);
  GetUpdateRgn(window_, region, FALSE);
  // The logical areas whose device pixels cover what the system asks for.
  std::vector<Rect> rects = RegionRects(region);
  DeleteObject(region);
  for (Rect& r : rects) r = ToLogicalCovering(r, scale_);
  PAINTSTRUCT paint;
  const HDC dc = BeginPaint(window_, &paint);
  Dib& buffer = BackBuffer();
  const bool ahead = frameAhead_ == ClientSize();
  frameAhead_.reset();
  if (!ahead)
    for (const Rect& r : rects) {
      GdiPainter painter(buffer.Dc(), r, scale_);
      events_.HostPaint(painter, r);
    }
  for (const Rect& r : rects) {
    const Rect device = Device(r);
    BitBlt(dc, device.left, device.top, device.Width(), device.Height(), buffer.Dc(), device.left,
           device.top, SRCCOPY);
  }
  EndPaint(window_, &paint);
}

void Win32Host::ClientResized(Size device) {
  const Size size = ToLogicalCovering(device, scale_);
  if (size == size_) return;
  size_ = size;
  if (created_) events_.HostResized(size.cx, size.cy);
}

// Everything is drawn again at the new scale; the form hears of it only if its logical size
// changes with the frame's new size.
void Win32Host::DpiChanged(UINT dpi, const RECT& suggested) {
  scale_ = ScaleOfDpi(dpi);
  frameAhead_.reset();
  SetWindowPos(window_, nullptr, suggested.left, suggested.top, suggested.right - suggested.left,
               suggested.bottom - suggested.top, SWP_NOZORDER | SWP_NOACTIVATE);
  RECT client;
  GetClientRect(window_, &client);
  ClientResized({client.right, client.bottom});
  InvalidateRect(window_, nullptr, FALSE);
}

LRESULT Win32Host::OnMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  // The logical pixel under the device pixel the mouse is on.
  const int x = LogicalAt(GET_X_LPARAM(lParam), scale_),
            y = LogicalAt(GET_Y_LPARAM(lParam), scale_);
  if (const auto input = MouseButtonOf(message)) {
    // The window that took a press keeps the mouse until every button is up.
    if (input->down)
      SetCapture(window);
    else if (!(ShiftState() & (kLeft | kRight | kMiddle)))
      ReleaseCapture();
    events_.HostMouseButton(input->button, input->down, x, y, ShiftState());
    return 0;
  }
  switch (message) {
    case WM_MOUSEMOVE:
      if (!tracking_) {
        TRACKMOUSEEVENT track{sizeof track, TME_LEAVE, window, 0};
        tracking_ = TrackMouseEvent(&track);
      }
      events_.HostMouseMove(x, y, ShiftState());
      return 0;
    case WM_MOUSELEAVE:
      tracking_ = false;
      events_.HostMouseLeave();
      return 0;
    case WM_SETCURSOR:
      if (LOWORD(lParam) != HTCLIENT) break;
      ::SetCursor(cursor_);
      return TRUE;
    case WM_KEYDOWN:
    case WM_KEYUP:
      events_.HostKey(static_cast<int>(wParam), message == WM_KEYDOWN, ShiftState());
      return 0;
    case WM_SYSKEYDOWN:
    case WM_SYSKEYUP:
      // The form hears Alt and F10 too; the system then does its part (Alt+F4 closes).
      events_.HostKey(static_cast<int>(wParam), message == WM_SYSKEYDOWN, ShiftState());
      return IsWindow(window) ? DefWindowProcW(window, message, wParam, lParam) : 0;
    case WM_SIZE:
      if (wParam != SIZE_MINIMIZED) ClientResized({LOWORD(lParam), HIWORD(lParam)});
      return 0;
    case WM_DPICHANGED:
      DpiChanged(LOWORD(wParam), *reinterpret_cast<const RECT*>(lParam));
      return 0;
    case WM_ERASEBKGND:
      return 1;  // every pixel is painted from the back buffer
    case WM_PAINT:
      Paint();
      return 0;
    case WM_CLOSE:
      events_.HostCloseRequested();
      return 0;
    default:
      break;
  }
  return DefWindowProcW(window, message, wParam, lParam);
}

}  // namespace backend::win32
