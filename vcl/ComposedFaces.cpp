/*
 * Keeps finished pictures of controls and paints from them when the same look comes up again.
 * Paint looks for a matching face and copies it; failing that, it runs the real painting and takes
 * a snapshot of the result. Since a picture includes what lies beneath, DropOver has to be called
 * when anything in its area changes, and DropWithin when controls leave the form.
 */
#include "vcl/ComposedFaces.h"

#include <algorithm>

#include "vcl/WinControl.h"

namespace {

// A control keeps its few states; older faces make room.
constexpr std::size_t kMostFaces = 4;

TRect AreaInForm(const TControl& c) {
  const TPoint o = c.FormOrigin();
  return {o.x, o.y, o.x + c.Width(), o.y + c.Height()};
}

// Outer counts as being within itself.
bool Within(const TControl& outer, const TControl* inner) {
  for (const TControl* c = inner; c; c = c->Parent())
    if (c == &outer) return true;
  return false;
}

}  // namespace

ComposedFaces::Held* ComposedFaces::HeldFor(const TControl& control) {
  for (Held& h : held_)
    if (h.control == &control && !h.life.Freed()) return &h;
  return nullptr;
}

const ComposedFaces::Face* ComposedFaces::Find(const TControl& control,
                                               const FaceLook& look) const {
  for (const Held& h : held_)
    if (h.control == &control && !h.life.Freed())
      for (const Face& f : h.faces)
        if (f.Shows(look)) return &f;
  return nullptr;
}

bool ComposedFaces::Has(const TControl& control, const FaceLook& look) const {
  return Find(control, look) != nullptr;
}

void ComposedFaces::Paint(const TControl& control, backend::Painter& painter,
                          const backend::Rect& bounds, const backend::Rect& area,
                          const FaceLook& look, const std::function<void()>& paint) {
  if (const Face* face = Find(control, look)) {
    // The whole picture is drawn at its usual place, and the clip confines it to the part being
    // repainted.
    painter.SetClip(area);
    painter.DrawImage(*face->image, bounds);
    painter.SetClip(std::nullopt);
    return;
  }
  paint();
  // After a partial paint, the pixels outside area may still show an earlier look, so the picture
  // is not kept.
  if (area != bounds) return;
  std::shared_ptr<backend::NativeImage> image = painter.Snapshot(bounds);
  if (!image) return;
  Held* held = HeldFor(control);
  // Growing held_ may move its entries, so a Held pointer is good only until the next insertion or
  // removal.
  if (!held) held = &held_.emplace_back(Held{&control, TComponentWatch(&control), TRect{}, {}});
  held->area = AreaInForm(control);
  // A fifth look pushes out the face that was made first, however recently it was used.
  if (held->faces.size() == kMostFaces) held->faces.erase(held->faces.begin());
  Face& face =
      held->faces.emplace_back(Face{look.down, look.hot, look.glyph, TFont(), std::move(image)});
  face.font.Assign(look.font);
}

void ComposedFaces::DropOver(const TControl& changed, const TControl* kept) {
  if (held_.empty()) return;
  // This is the area at the time of the call, so a control that moves needs one call before the
  // move and one after, as TControl::SetBounds makes through Invalidate.
  const TRect area = AreaInForm(changed);
  std::erase_if(held_, [&](const Held& h) {
    // Tested first, which also clears out the entries of freed controls along the way.
    if (h.life.Freed()) return true;
    return h.control != kept && !h.area.Intersect(area).Empty();
  });
}

void ComposedFaces::DropWithin(const TControl& removed) {
  // A freed control's parent may be gone already: its faces go without a look at it.
  std::erase_if(held_, [&](const Held& h) { return h.life.Freed() || Within(removed, h.control); });
}
