#include "vcl/LookSnapshots.h"

#include <algorithm>

#include "vcl/Control.h"

namespace {

// A control keeps its few states; older snapshots make room.
constexpr std::size_t kMostSnapshots = 4;

TRect AreaInForm(const TControl& c) {
  const TPoint o = c.FormOrigin();
  return {o.x, o.y, o.x + c.Width(), o.y + c.Height()};
}

}  // namespace

LookSnapshots::Held* LookSnapshots::HeldFor(const TControl& control) {
  for (Held& h : held_)
    if (h.control == &control && !h.life.Freed()) return &h;
  return nullptr;
}

const LookSnapshots::Snapshot* LookSnapshots::Find(const TControl& control,
                                                   const ControlLook& look) const {
  for (const Held& h : held_)
    if (h.control == &control && !h.life.Freed())
      for (const Snapshot& f : h.snapshots)
        if (f.Shows(look)) return &f;
  return nullptr;
}

bool LookSnapshots::Has(const TControl& control, const ControlLook& look) const {
  return Find(control, look) != nullptr;
}

void LookSnapshots::Paint(const TControl& control, backend::Painter& painter,
                          const backend::Rect& bounds, const backend::Rect& area,
                          const ControlLook& look, const std::function<void()>& paint) {
  if (const Snapshot* snapshot = Find(control, look)) {
    painter.SetClip(area);
    painter.DrawImage(*snapshot->image, bounds);
    painter.SetClip(std::nullopt);
    return;
  }
  paint();
  if (area != bounds) return;
  std::shared_ptr<backend::NativeImage> image = painter.Snapshot(bounds);
  if (!image) return;
  Held* held = HeldFor(control);
  if (!held) held = &held_.emplace_back(Held{&control, TComponentWatch(&control), TRect{}, {}});
  held->area = AreaInForm(control);
  if (held->snapshots.size() == kMostSnapshots) held->snapshots.erase(held->snapshots.begin());
  Snapshot& snapshot = held->snapshots.emplace_back(
      Snapshot{look.down, look.hot, look.glyph, TFont(), std::move(image)});
  snapshot.font.Assign(look.font);
}

void LookSnapshots::DropOver(const TControl& changed, const TControl* kept) {
  if (held_.empty()) return;
  const TRect area = AreaInForm(changed);
  std::erase_if(held_, [&](const Held& h) {
    if (h.life.Freed()) return true;
    return h.control != kept && !h.area.Intersect(area).Empty();
  });
}

void LookSnapshots::DropWithin(const TControl& removed) {
  // A freed control's parent may be gone already: its snapshots go without a look at it.
  std::erase_if(held_,
                [&](const Held& h) { return h.life.Freed() || ControlWithin(h.control, removed); });
}
