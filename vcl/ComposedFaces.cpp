#include "vcl/ComposedFaces.h"

#include <algorithm>

#include "vcl/WinControl.h"

namespace {

// A button keeps its few states; older faces make room.
constexpr std::size_t kMostFaces = 4;

// Every store holding faces, whatever its form: an invalidation looks through them all.
std::vector<ComposedFaces*>& Holders() {
  static std::vector<ComposedFaces*> holders;
  return holders;
}

const TControl* Root(const TControl& c) {
  const TControl* r = &c;
  while (r->Parent()) r = r->Parent();
  return r;
}

TRect AreaInRoot(const TControl& c) {
  const TPoint o = c.FormOrigin();
  return {o.x, o.y, o.x + c.Width(), o.y + c.Height()};
}

}  // namespace

const ComposedFaces::Face* ComposedFaces::Find(const FaceLook& look) const {
  for (const Face& f : faces_)
    if (f.Shows(look)) return &f;
  return nullptr;
}

void ComposedFaces::Paint(backend::Painter& painter, const backend::Rect& bounds,
                          const backend::Rect& area, const FaceLook& look,
                          const std::function<void()>& paint) {
  if (const Face* face = Find(look)) {
    painter.SetClip(area);
    painter.DrawImage(*face->image, bounds);
    painter.SetClip(std::nullopt);
    return;
  }
  paint();
  if (area != bounds) return;
  std::shared_ptr<backend::NativeImage> image = painter.Snapshot(bounds);
  if (!image) return;
  if (faces_.empty()) Holders().push_back(this);
  if (faces_.size() == kMostFaces) faces_.erase(faces_.begin());
  Face& face = faces_.emplace_back(look.down, look.hot, look.glyph, TFont(), std::move(image));
  face.font.Assign(look.font);
}

void ComposedFaces::Drop() {
  if (faces_.empty()) return;
  faces_.clear();
  std::erase(Holders(), this);
}

void ComposedFaces::DropOver(const TControl& changed, const ComposedFaces* kept) {
  std::vector<ComposedFaces*>& holders = Holders();
  if (holders.empty()) return;
  const TControl* root = Root(changed);
  const TRect area = AreaInRoot(changed);
  std::erase_if(holders, [&](ComposedFaces* f) {
    if (f == kept || Root(f->owner_) != root || AreaInRoot(f->owner_).Intersect(area).Empty())
      return false;
    f->faces_.clear();
    return true;
  });
}
