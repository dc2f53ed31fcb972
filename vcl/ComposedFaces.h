#pragma once
// A control's finished look, kept per state as one opaque picture of its whole area with what
// lies beneath, so that a change of state repaints with one copy. Faces are dropped whenever
// anything over or under the control's area is invalidated, the control's own changes included,
// except those that FaceLook tells apart.
#include <functional>
#include <memory>
#include <vector>

#include "vcl/Bitmap.h"
#include "vcl/Font.h"
#include "vcl/platform/Painter.h"

class TControl;

// What tells a button's faces apart: its state and the parts of its look a hover may change.
struct FaceLook {
  bool down, hot;
  const TBitmap& glyph;
  const TFont& font;
};

class ComposedFaces {
 public:
  explicit ComposedFaces(const TControl& owner) : owner_(owner) {}
  ~ComposedFaces() { Drop(); }
  ComposedFaces(const ComposedFaces&) = delete;
  ComposedFaces& operator=(const ComposedFaces&) = delete;

  bool Has(const FaceLook& look) const { return Find(look) != nullptr; }
  // Paints the control from its face for look, or else through paint, keeping what the surface
  // then shows when that painted the whole control. Both rectangles are surface coordinates.
  void Paint(backend::Painter& painter, const backend::Rect& bounds, const backend::Rect& area,
             const FaceLook& look, const std::function<void()>& paint);
  void Drop();

  // Drops the faces of every control whose area meets changed's, except kept.
  static void DropOver(const TControl& changed, const ComposedFaces* kept);

 private:
  struct Face {
    bool down, hot;
    TBitmap glyph;  // shares the picture
    TFont font;
    std::shared_ptr<backend::NativeImage> image;
    bool Shows(const FaceLook& look) const {
      return down == look.down && hot == look.hot && glyph.SamePicture(look.glyph) &&
             font.SameAs(look.font);
    }
  };
  const Face* Find(const FaceLook& look) const;

  const TControl& owner_;
  std::vector<Face> faces_;
};
