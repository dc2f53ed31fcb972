#include "vcl/platform/posix/SdlBackend.h"

#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "vcl/base/DeviceScale.h"
#include "vcl/platform/MainThread.h"
#include "vcl/platform/posix/DesktopScale.h"
#include "vcl/platform/posix/Fonts.h"
#include "vcl/platform/posix/SdlHost.h"
#include "vcl/platform/posix/SdlInput.h"
#include "vcl/platform/posix/X11Errors.h"

namespace backend::posix {

namespace {

// Says which display could not be opened: the one the user can then mend.
std::string NoDisplay() {
  const char* driver = SDL_GetHint(SDL_HINT_VIDEODRIVER);
  if (driver && std::string_view(driver) != "x11")
    return "Impossible d'ouvrir un affichage avec le pilote vidéo « " + std::string(driver) +
           " » : " + SDL_GetError();
  const char* display = std::getenv("DISPLAY");
  if (!display || !*display) return "Impossible d'ouvrir un affichage : DISPLAY n'est pas défini";
  return "Impossible d'ouvrir l'affichage « " + std::string(display) + " »";
}

}  // namespace

SdlBackend::~SdlBackend() {
  if (!started_) return;
  SetMainThreadWaker({});
  for (SDL_Cursor* cursor : cursors_) SDL_FreeCursor(cursor);
  // The display connection stays open for the process: shutting SDL's video down and starting
  // it again soon after fails now and then to reconnect.
}

void SdlBackend::StartVideo() {
  if (started_) return;
  // A display that could not be opened is not tried again: the error box asks for one too.
  if (!noDisplay_.empty()) throw Exception(noDisplay_);
  // X11 unless the user chose another driver: without a display SDL would otherwise go on with
  // one that shows nothing (offscreen, a console's) and wait for clicks that never come.
  SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11");
  // The GL-backed window surface costs a slower first frame and much memory for nothing here.
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  // Ctrl+C must stop the program, not become a quit event nobody asked for.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  // The click that activates a window is a click, as on Windows.
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  // SDL keeps the screen awake by default, as games want; a desktop program should not.
  SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
  if (!SDL_WasInit(SDL_INIT_VIDEO) && SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    noDisplay_ = NoDisplay();
    throw Exception(noDisplay_);
  }
  started_ = true;
  // Only X11 desktops say their scale so; SDL's other drivers are never the portable build's.
  const char* driver = SDL_GetCurrentVideoDriver();
  if (driver && std::string_view(driver) == "x11") {
    LetWakeupsToVanishedWindowsGo();
    scale_ = ReadDesktopScale();
  }
  cursors_ = {SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_ARROW),
              SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_HAND),
              SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_IBEAM),
              SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_WAIT)};
  // A call posted by another thread wakes the loop with an event of our own kind.
  const Uint32 wake = SDL_RegisterEvents(1);
  SetMainThreadWaker([wake] {
    SDL_Event event{};
    event.type = wake;
    SDL_PushEvent(&event);
  });
}

std::unique_ptr<WindowHost> SdlBackend::CreateHost(WindowEvents& events, const WindowStyle& style) {
  StartVideo();
  return std::make_unique<SdlHost>(*this, events, style);
}

Rect SdlBackend::DeviceWorkArea() {
  StartVideo();
  SDL_Rect usable;
  if (SDL_GetDisplayUsableBounds(0, &usable) != 0)
    throw Exception(std::string("Impossible de lire la taille de l'écran : ") + SDL_GetError());
  return {usable.x, usable.y, usable.x + usable.w, usable.y + usable.h};
}

// A window given these bounds covers the whole area, to its last device pixel.
Rect SdlBackend::WorkArea() {
  const Rect work = DeviceWorkArea();  // the scale is known once the display has started
  return ToLogicalCovering(work, scale_);
}

Size SdlBackend::MaximizedClientSize(const WindowStyle& style) {
  const Rect work = DeviceWorkArea();
  const std::optional<WindowFrames>& frames = Frames(style);
  const FrameExtents f = frames ? frames->maximized : FrameExtents{};
  return ToLogicalCovering(Size{work.Width() - f.left - f.right, work.Height() - f.top - f.bottom},
                           scale_);
}

const std::optional<WindowFrames>& SdlBackend::Frames(const WindowStyle& style) {
  auto& frames = frames_[style.sizeable];
  if (frames) return *frames;
  StartVideo();
  SDL_Window* probe = SDL_CreateWindow(
      "", 0, 0, 100, 100, SDL_WINDOW_HIDDEN | (style.sizeable ? SDL_WINDOW_RESIZABLE : 0));
  if (!probe) throw WindowNotCreated(SDL_GetError());
  frames = AskWindowFrames(probe);
  SDL_DestroyWindow(probe);
  return *frames;
}

void SdlBackend::Register(SdlHost& host) {
  hosts_[host.Id()] = &host;
}

void SdlBackend::Forget(SdlHost& host) {
  hosts_.erase(host.Id());
  Hidden(host);
}

void SdlBackend::Shown(SdlHost& host) {
  Hidden(host);
  shown_.push_back(host.Id());
}

void SdlBackend::Hidden(SdlHost& host) {
  std::erase(shown_, host.Id());
}

SDL_Window* SdlBackend::ModalOwner() const {
  return shown_.empty() ? nullptr : SDL_GetWindowFromID(shown_.back());
}

void SdlBackend::ShowCursor(Cursor cursor) {
  if (cursor == cursorShown_) return;
  SDL_SetCursor(cursors_[static_cast<std::size_t>(cursor)]);
  cursorShown_ = cursor;
}

void SdlBackend::Dispatch(const SDL_Event& event) {
  if (event.type == SDL_MOUSEMOTION) heldButtons_ = event.motion.state;
  if (event.type == SDL_MOUSEBUTTONDOWN) heldButtons_ |= SDL_BUTTON(event.button.button);
  if (event.type == SDL_MOUSEBUTTONUP) heldButtons_ &= ~SDL_BUTTON(event.button.button);
  const auto window = WindowOf(event);
  if (!window) return;
  auto found = hosts_.find(*window);
  if (found != hosts_.end()) found->second->Handle(event, ButtonFlags(heldButtons_));
}

void SdlBackend::PaintPending() {
  // A paint may create or destroy windows: look each one up again.
  std::vector<Uint32> pending;
  for (const auto& [id, host] : hosts_)
    if (host->NeedsPaint()) pending.push_back(id);
  for (Uint32 id : pending) {
    auto found = hosts_.find(id);
    if (found != hosts_.end()) found->second->Update();
  }
}

void SdlBackend::ProcessMessages() {
  if (!started_) return;
  SDL_Event event;
  while (SDL_PollEvent(&event)) Dispatch(event);
  RunPostedCalls();
  PaintPending();
}

void SdlBackend::WaitMessage() {
  StartVideo();
  // What is waiting to be painted is shown before sleeping, as Windows sends WM_PAINT when the
  // queue is otherwise empty.
  PaintPending();
  SDL_Event event;
  if (SDL_WaitEvent(&event)) Dispatch(event);
  ProcessMessages();
}

}  // namespace backend::posix

namespace backend {

std::unique_ptr<Backend> CreateNativeBackend() {
  // The fonts load alongside the display's start and the first pictures.
  posix::StartTextSetUp();
  return std::make_unique<posix::SdlBackend>();
}

}  // namespace backend
