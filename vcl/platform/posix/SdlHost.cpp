#include "vcl/platform/posix/SdlHost.h"

#include <string>

#include "vcl/base/DeviceScale.h"
#include "vcl/platform/posix/SdlBackend.h"
#include "vcl/platform/posix/SdlInput.h"

namespace backend::posix {

namespace {

// Both have cairo's RGB24 memory layout: 32-bit words 0x??RRGGBB.
bool CairoLayout(Uint32 format) {
  return format == SDL_PIXELFORMAT_RGB888 || format == SDL_PIXELFORMAT_ARGB8888;
}

SDL_Rect ToSdl(const Rect& r) {
  return {r.left, r.top, r.Width(), r.Height()};
}

}  // namespace

SdlHost::SdlHost(SdlBackend& backend, WindowEvents& events, const WindowStyle& style)
    : backend_(backend), events_(events), style_(style), scale_(backend.Scale()) {
  const Uint32 flags = SDL_WINDOW_HIDDEN | (style.sizeable ? SDL_WINDOW_RESIZABLE : 0);
  if (RefuseThisWindow())
    SDL_SetError("refusée");
  else
    window_ = SDL_CreateWindow("", SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED,
                               ToDevice(size_.cx, scale_), ToDevice(size_.cy, scale_), flags);
  if (!window_) throw WindowNotCreated(SDL_GetError());
  // A modal form stays above the form it was opened from, as its transient.
  if (SDL_Window* owner = style.modal ? backend_.ModalOwner() : nullptr)
    SDL_SetWindowModalFor(window_, owner);
  backend_.Register(*this);
}

SdlHost::~SdlHost() {
  backend_.Forget(*this);
  directPainter_.reset();
  direct_.reset();
  if (shadow_) SDL_FreeSurface(shadow_);
  SDL_DestroyWindow(window_);
}

void SdlHost::SetCaption(const std::string& caption) {
  SDL_SetWindowTitle(window_, caption.c_str());
}

void SdlHost::SetCursor(Cursor cursor) {
  cursor_ = cursor;
  if (SDL_GetMouseFocus() == window_) backend_.ShowCursor(cursor);
}

void SdlHost::SetIcon(const Pixels& icon) {
  if (icon.Empty()) return;
  // SDL copies the pixels; ARGB8888 is Pixels' own layout.
  SDL_Surface* surface =
      SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint32_t*>(icon.argb.data()), icon.width,
                                         icon.height, 32, icon.width * 4, SDL_PIXELFORMAT_ARGB8888);
  if (!surface) return;
  SDL_SetWindowIcon(window_, surface);
  SDL_FreeSurface(surface);
}

void SdlHost::PlaceClient(int left, int top) {
  // Until it is first mapped, a window manager places a window by its frame's corner; after, SDL
  // allows for the frame itself.
  const std::optional<WindowFrames>& frames = backend_.Frames(style_);
  if (frames && !mapped_) {
    left -= frames->normal.left;
    top -= frames->normal.top;
  }
  SDL_SetWindowPosition(window_, left, top);
}

void SdlHost::SetClientBounds(const Rect& screenRect) {
  PlaceClient(ToDevice(screenRect.left, scale_), ToDevice(screenRect.top, scale_));
  const Size size{screenRect.Width(), screenRect.Height()};
  if (size == size_) return;
  size_ = size;
  // From the client's corner, where the painter's device pixels start.
  SDL_SetWindowSize(window_, ToDevice(size.cx, scale_), ToDevice(size.cy, scale_));
  InvalidateAll();
}

void SdlHost::Show(bool maximized) {
  const std::optional<WindowFrames>& frames = backend_.Frames(style_);
  // Unless a window manager is yet to choose the size, the first frame is painted while the
  // window is hidden and shown as soon as it is mapped: never an empty window on screen.
  bool sizeKnown = true;
  if (maximized && !frames) {
    // Without a window manager a maximise request does nothing: the work area is taken by hand.
    SetClientBounds(backend_.WorkArea());
  } else if (maximized && !(SDL_GetWindowFlags(window_) & SDL_WINDOW_MAXIMIZED)) {
    // Maximised as it is mapped: the window manager keeps the bounds it had before for a restore,
    // the outer ones asked for less the frame it draws. The size it gives is reported as any
    // other.
    if (restore_) {
      const Rect outer = ToDevice(*restore_, scale_);
      const FrameExtents& f = frames->normal;
      SDL_SetWindowSize(window_, outer.Width() - f.left - f.right,
                        outer.Height() - f.top - f.bottom);
      PlaceClient(outer.left + f.left, outer.top + f.top);
    }
    SDL_MaximizeWindow(window_);
    sizeKnown = false;
  }
  InvalidateAll();
  std::optional<Target> frame;
  std::vector<Rect> painted;
  if (sizeKnown) {
    frame = OpenTarget();
    painted = PaintDirty(*frame);
  }
  SDL_ShowWindow(window_);
  mapped_ = true;
  SDL_RaiseWindow(window_);
  visible_ = true;
  backend_.Shown(*this);
  if (frame) Present(*frame, painted);
}

void SdlHost::Hide() {
  SDL_HideWindow(window_);
  visible_ = false;
  backend_.Hidden(*this);
}

void SdlHost::Invalidate(const Rect& r) {
  dirty_.Add(r.Intersect({0, 0, size_.cx, size_.cy}));
}

SdlHost::Target SdlHost::OpenTarget() {
  SDL_Surface* window = SDL_GetWindowSurface(window_);
  if (!window)
    throw Exception(std::string("Impossible de dessiner dans la fenêtre : ") + SDL_GetError());
  SDL_Surface* pixels = window;
  if (!CairoLayout(window->format->format)) {
    if (!shadow_ || shadow_->w != window->w || shadow_->h != window->h) {
      if (shadow_) SDL_FreeSurface(shadow_);
      shadow_ = SDL_CreateRGBSurfaceWithFormat(0, window->w, window->h, 32, SDL_PIXELFORMAT_RGB888);
      if (!shadow_)
        throw Exception(std::string("Impossible de préparer le dessin de la fenêtre : ") +
                        SDL_GetError());
    }
    pixels = shadow_;
  }
  SurfacePtr surface(
      cairo_image_surface_create_for_data(static_cast<unsigned char*>(pixels->pixels),
                                          CAIRO_FORMAT_RGB24, pixels->w, pixels->h, pixels->pitch));
  ContextPtr cr(cairo_create(surface.get()));
  return {window, pixels, std::move(surface), std::move(cr)};
}

void SdlHost::Present(const Target& target, const std::vector<Rect>& rects) {
  cairo_surface_flush(target.surface.get());
  std::vector<SDL_Rect> areas;
  for (const Rect& r : rects) {
    // The device pixels the painter's clip of r let through, every one of them.
    SDL_Rect area =
        ToSdl(ToDevice(r, scale_).Intersect({0, 0, target.window->w, target.window->h}));
    if (area.w <= 0 || area.h <= 0) continue;
    if (target.pixels != target.window) {
      SDL_Rect to = area;
      SDL_BlitSurface(target.pixels, &area, target.window, &to);
    }
    areas.push_back(area);
  }
  if (!areas.empty())
    SDL_UpdateWindowSurfaceRects(window_, areas.data(), static_cast<int>(areas.size()));
}

std::vector<Rect> SdlHost::PaintDirty(const Target& target) {
  const std::vector<Rect> rects = dirty_.Take();
  for (const Rect& r : rects) {
    CairoPainter painter(target.cr.get(), r, scale_);
    events_.HostPaint(painter, r);
  }
  return rects;
}

void SdlHost::Update() {
  if (!NeedsPaint()) return;
  Target target = OpenTarget();
  Present(target, PaintDirty(target));
}

Painter& SdlHost::BeginDirect() {
  directPainter_.reset();
  direct_ = OpenTarget();
  return directPainter_.emplace(direct_->cr.get(), std::nullopt, scale_);
}

void SdlHost::EndDirect(const Rect& touched) {
  if (!direct_) return;
  directPainter_.reset();
  if (visible_) Present(*direct_, {touched});
  direct_.reset();
}

void SdlHost::HandleWindowEvent(const SDL_WindowEvent& event) {
  switch (event.event) {
    case SDL_WINDOWEVENT_SIZE_CHANGED: {
      // The old surface is gone either way; only a size we did not set is news to the form. The
      // form is told a size that covers the whole surface.
      const Size size = ToLogicalCovering(Size{event.data1, event.data2}, scale_);
      const bool news = size != size_;
      size_ = size;
      InvalidateAll();
      if (news) events_.HostResized(size.cx, size.cy);
      return;
    }
    case SDL_WINDOWEVENT_EXPOSED:
      InvalidateAll();
      return;
    case SDL_WINDOWEVENT_ENTER:
      backend_.ShowCursor(cursor_);
      return;
    case SDL_WINDOWEVENT_LEAVE:
      events_.HostMouseLeave();
      return;
    case SDL_WINDOWEVENT_CLOSE:
      if (enabled_) events_.HostCloseRequested();
      return;
    default:
      return;
  }
}

void SdlHost::Handle(const SDL_Event& event, unsigned heldButtons) {
  if (event.type == SDL_WINDOWEVENT) {
    HandleWindowEvent(event.window);
    return;
  }
  if (!enabled_) return;
  switch (event.type) {
    case SDL_MOUSEMOTION:
      backend_.ShowCursor(cursor_);
      events_.HostMouseMove(LogicalAt(event.motion.x, scale_), LogicalAt(event.motion.y, scale_),
                            ModifierFlags(SDL_GetModState()) | heldButtons);
      return;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      if (auto button = ButtonOf(event.button.button))
        events_.HostMouseButton(
            *button, event.type == SDL_MOUSEBUTTONDOWN, LogicalAt(event.button.x, scale_),
            LogicalAt(event.button.y, scale_), ModifierFlags(SDL_GetModState()) | heldButtons);
      return;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      if (auto key = VirtualKey(event.key.keysym.sym))
        events_.HostKey(*key, event.type == SDL_KEYDOWN,
                        ModifierFlags(event.key.keysym.mod) | heldButtons);
      return;
    default:
      return;
  }
}

}  // namespace backend::posix
