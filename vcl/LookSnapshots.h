#pragma once
// Snapshots of a control's looks, a cache its form keeps: its finished look per state as one opaque
// picture of its whole area with what lies beneath, so that a change of state repaints with one
// copy. The form owns them (TForm::Snapshots) and drops them whenever anything over or under a
// control's area is invalidated, the control's own changes included, except those that ControlLook
// tells apart.
#include <functional>
#include <memory>
#include <vector>

#include "vcl/Bitmap.h"
#include "vcl/Component.h"
#include "vcl/Font.h"
#include "vcl/platform/Painter.h"

class TControl;

// What tells a control's snapshots apart: its state and the parts of its look a hover may change.
struct ControlLook {
  bool down, hot;
  const TBitmap& glyph;
  const TFont& font;
};

class LookSnapshots {
 public:
  LookSnapshots() = default;
  LookSnapshots(const LookSnapshots&) = delete;
  LookSnapshots& operator=(const LookSnapshots&) = delete;

  bool Has(const TControl& control, const ControlLook& look) const;
  // Paints control from its snapshot for look, or else through paint, keeping what the surface then
  // shows when that painted the whole control. Both rectangles are surface coordinates, the
  // form's client coordinates.
  void Paint(const TControl& control, backend::Painter& painter, const backend::Rect& bounds,
             const backend::Rect& area, const ControlLook& look,
             const std::function<void()>& paint);
  // Drops the snapshots of every control whose area meets changed's, except kept's.
  void DropOver(const TControl& changed, const TControl* kept);
  // Drops the snapshots of removed and of every control within it: they are leaving the form.
  void DropWithin(const TControl& removed);

 private:
  struct Snapshot {
    bool down, hot;
    TBitmap glyph;  // shares the picture
    TFont font;
    std::shared_ptr<backend::NativeImage> image;
    bool Shows(const ControlLook& look) const {
      return down == look.down && hot == look.hot && glyph.SamePicture(look.glyph) &&
             font.SameAs(look.font);
    }
  };
  // One control's snapshots, and the area they cover in the form's client coordinates. The watch
  // keeps a freed control's snapshots from ever being taken for those of a later one at its
  // address.
  struct Held {
    const TControl* control;
    TComponentWatch life;
    TRect area;
    std::vector<Snapshot> snapshots;
  };
  Held* HeldFor(const TControl& control);
  const Snapshot* Find(const TControl& control, const ControlLook& look) const;

  std::vector<Held> held_;
};
