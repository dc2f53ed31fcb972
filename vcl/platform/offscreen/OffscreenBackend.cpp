#include "vcl/platform/offscreen/OffscreenBackend.h"

#include <algorithm>
#include <cstdlib>
#include <stdexcept>

#include "vcl/platform/MainThread.h"

namespace backend {

OffscreenHost::OffscreenHost(OffscreenBackend& owner, WindowEvents& events)
    : owner_(owner), events_(events) {}

OffscreenHost::~OffscreenHost() {
  owner_.Forget(this);
}

void OffscreenHost::SetClientBounds(const Rect& screenRect) {
  const bool resized =
      screenRect.Width() != bounds_.Width() || screenRect.Height() != bounds_.Height();
  bounds_ = screenRect;
  if (!resized) return;
  surface_ = CreateMemorySurface(std::max(1, bounds_.Width()), std::max(1, bounds_.Height()),
                                 owner_.Scale());
  dirty_ = {0, 0, bounds_.Width(), bounds_.Height()};
}

Size OffscreenHost::ClientSize() const {
  return {bounds_.Width(), bounds_.Height()};
}

void OffscreenHost::Show(bool maximized) {
  (void)maximized;  // the form has already taken the maximised size
  visible_ = true;
  dirty_ = {0, 0, bounds_.Width(), bounds_.Height()};
}

void OffscreenHost::Invalidate(const Rect& r) {
  dirty_ = dirty_.Union(r.Intersect({0, 0, bounds_.Width(), bounds_.Height()}));
}

void OffscreenHost::Update() {
  if (!visible_ || !surface_ || dirty_.Empty()) return;
  const Rect area = dirty_;
  dirty_ = {};
  Painter& painter = surface_->GetPainter();
  painter.SetClip(area);
  events_.HostPaint(painter, area);
  painter.SetClip(std::nullopt);
  painted_.push_back(area);
  if (const char* folder = std::getenv("VCL_OFFSCREEN_FRAMES"))
    SavePng(surface_->Read(),
            std::string(folder) + "/frame" + std::to_string(++frameNumber_) + ".png");
}

Painter& OffscreenHost::BeginDirect() {
  return surface_->GetPainter();
}

void OffscreenHost::EndDirect(const Rect& touched) {
  (void)touched;
}

Pixels OffscreenHost::Frame() {
  Update();
  return surface_ ? surface_->Read() : Pixels{};
}

std::unique_ptr<WindowHost> OffscreenBackend::CreateHost(WindowEvents& events,
                                                         const WindowStyle& style) {
  if (RefuseThisWindow()) throw WindowNotCreated("refusée");
  auto host = std::make_unique<OffscreenHost>(*this, events);
  host->owner = style.owner;
  hosts_.push_back(host.get());
  return host;
}

Size OffscreenBackend::MaximizedClientSize(const WindowStyle& style) {
  (void)style;
  return {workArea_.Width(), workArea_.Height() - kCaptionHeight};
}

void OffscreenBackend::ProcessMessages() {
  RunPostedCalls();
  for (OffscreenHost* h : hosts_) h->Update();
}

void OffscreenBackend::WaitMessage() {
  ProcessMessages();
  throw std::logic_error("offscreen: no input can arrive; a loop is waiting for it");
}

void OffscreenBackend::Forget(OffscreenHost* host) {
  std::erase(hosts_, host);
}

}  // namespace backend
