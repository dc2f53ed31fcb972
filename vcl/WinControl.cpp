/*
 * Does the work that concerns child controls as a group: aligning, hit testing, painting and
 * passing on changes of font, colour and hints. The order of controls_ is also the stacking order:
 * windowless children lie below windowed ones, and within each kind a later child lies above an
 * earlier one. Painting goes bottom to top and hit testing top to bottom, so a change to one order
 * needs the same change in the other.
 */
#include "vcl/WinControl.h"

#include <algorithm>

#include "vcl/Form.h"

TWinControl::TWinControl(TComponent* owner) : TControl(owner) {}

TWinControl::~TWinControl() {
  // Set first, so that RemoveControl neither calls the form nor realigns meanwhile. The loop
  // relies on a deleted child leaving controls_.
  destroying_ = true;
  while (!controls_.empty()) delete controls_.back();
}

void TWinControl::InsertControl(TControl* control) {
  // Set before the notifications, so the control can already reach its parent when they arrive.
  control->parent_ = this;
  controls_.push_back(control);
  control->ParentColorChanged();
  control->ParentFontChanged();
  control->ParentShowHintChanged();
  control->Invalidate();
  AlignControl(control);
}

void TWinControl::RemoveControl(TControl* control) {
  // The form is told while the control is still linked to its parent.
  if (!destroying_)
    if (TForm* form = GetParentForm()) form->ControlRemoved(control);
  std::erase(controls_, control);
  control->parent_ = nullptr;
  if (!destroying_ && control->Align() != alNone) Realign();
}

bool TWinControl::CanFocus() const {
  // The form itself may still be hidden: focus can be chosen before it is shown.
  for (const TControl* c = this; c && c->Parent(); c = c->Parent())
    if (!c->Visible() || !c->Enabled()) return false;
  return GetParentForm() != nullptr;
}

bool TWinControl::Focused() const {
  const TForm* form = GetParentForm();
  return form && form->ActiveControl() == this;
}

void TWinControl::SetFocus() {
  if (TForm* form = GetParentForm()) form->SetActiveControl(this);
}

void TWinControl::KeyDown(int& key, TShiftState shift) {
  Raise(OnKeyDown, key, shift);
}

void TWinControl::KeyUp(int& key, TShiftState shift) {
  Raise(OnKeyUp, key, shift);
}

void TWinControl::SetBounds(int left, int top, int width, int height) {
  // Compared before the base call replaces the old size. A mere move needs no layout, as children
  // are placed relative to this control.
  const bool resized = width != Width() || height != Height();
  TControl::SetBounds(left, top, width, height);
  if (resized) Realign();
}

void TWinControl::SetEnabled(bool v) {
  TControl::SetEnabled(v);
  if (!v)
    if (TForm* form = GetParentForm()) form->ControlHidden(this);
}

namespace {

// Where two controls of one alignment go relative to each other: by their current position.
bool InsertBefore(const TControl* a, const TControl* b, TAlign align) {
  // Bottom and right compare far edges, since the outermost control is placed first there. On a
  // tie, a newcomer goes after for top and left, before for bottom and right.
  switch (align) {
    case alTop:
      return a->Top() < b->Top();
    case alBottom:
      return a->Top() + a->Height() >= b->Top() + b->Height();
    case alLeft:
      return a->Left() < b->Left();
    case alRight:
      return a->Left() + a->Width() >= b->Left() + b->Width();
    default:
      return false;
  }
}

}  // namespace

void TWinControl::DoAlign(TAlign align, TControl* trigger, TRect& area) {
  std::vector<TControl*> list;
  if (trigger && trigger->Align() == align && trigger->Visible()) list.push_back(trigger);
  for (TControl* c : controls_) {
    if (c == trigger || c->Align() != align || !c->Visible()) continue;
    auto at = list.begin();
    while (at != list.end() && !InsertBefore(c, *at, align)) ++at;
    list.insert(at, c);
  }
  for (TControl* c : list) {
    switch (align) {
      case alTop:
        c->SetBounds(area.left, area.top, area.Width(), c->Height());
        // Height is read again after SetBounds, so the height the control ended up with is taken
        // off. Two controls 20 and 30 high, starting at 0, get 0 to 20 and 20 to 50.
        area.top += c->Height();
        break;
      case alBottom:
        c->SetBounds(area.left, area.bottom - c->Height(), area.Width(), c->Height());
        area.bottom -= c->Height();
        break;
      case alLeft:
        c->SetBounds(area.left, area.top, c->Width(), area.Height());
        area.left += c->Width();
        break;
      case alRight:
        c->SetBounds(area.right - c->Width(), area.top, c->Width(), area.Height());
        area.right -= c->Width();
        break;
      case alClient:
        // The area is not reduced, so several client controls overlap.
        c->SetBounds(area.left, area.top, area.Width(), area.Height());
        break;
      case alNone:
        break;
    }
  }
}

void TWinControl::AlignControl(TControl* trigger) {
  // aligning_ turns away nested calls made while DoAlign is moving children.
  if (aligning_ || destroying_) return;
  aligning_ = true;
  TRect area = AdjustClientRect();
  // Top and bottom take the full width before left and right share the remaining height; client
  // gets what is left.
  for (TAlign a : {alTop, alBottom, alLeft, alRight, alClient}) DoAlign(a, trigger, area);
  aligning_ = false;
}

TControl* TWinControl::ControlAtPos(int x, int y, bool allowDisabled) {
  for (auto it = controls_.rbegin(); it != controls_.rend(); ++it) {
    TControl* c = *it;
    if (!c->IsWindowed() || !c->Visible() || !c->BoundsRect().Contains(x, y)) continue;
    // A disabled window ends the search whatever allowDisabled says, and its children are not
    // looked at.
    if (!c->Enabled()) return c;
    return static_cast<TWinControl*>(c)->ControlAtPos(x - c->Left(), y - c->Top(), allowDisabled);
  }
  for (auto it = controls_.rbegin(); it != controls_.rend(); ++it) {
    TControl* c = *it;
    // Without allowDisabled, a disabled graphic control lets the point through to what lies below.
    if (c->IsWindowed() || !c->Visible() || (!c->Enabled() && !allowDisabled)) continue;
    if (c->BoundsRect().Contains(x, y)) return c;
  }
  return this;
}

void TWinControl::Paint() {
  canvas_.Brush.Color = Color();
  canvas_.Brush.Style = bsSolid;
  canvas_.FillRect(ClientRect());
}

namespace {

backend::Rect BoundsAt(const TControl* c, TPoint at) {
  return {at.x, at.y, at.x + c->Width(), at.y + c->Height()};
}

// Whether c paints every pixel of area: what lies beneath it there need not be painted.
bool Hides(const TControl* c, TPoint at, const backend::Rect& area) {
  return BoundsAt(c, at).Intersect(area) == area && c->Opaque();
}

}  // namespace

template <class F>
void TWinControl::ForEachInPaintOrder(F&& visit) const {
  // Counts visible children across both passes. PaintTree compares numbers from two walks, so
  // painting must not change the list or a child's visibility.
  int index = 0;
  for (int pass = 0; pass < 2; ++pass)
    for (TControl* c : controls_)
      if (c->IsWindowed() == (pass == 1) && c->Visible()) visit(c, index++);
}

void TWinControl::PaintTree(backend::Painter& painter, TPoint origin, const backend::Rect& clip) {
  if (clip.Empty()) return;
  auto at = [&](const TControl* c) { return TPoint{origin.x + c->Left(), origin.y + c->Top()}; };
  // Painting starts with the last control that hides the whole area, if any.
  int first = -1;
  ForEachInPaintOrder([&](TControl* c, int index) {
    if (Hides(c, at(c), clip)) first = index;
  });
  // When a child hides the area, this control's own surface is skipped too.
  if (first < 0) PaintOn(painter, origin, clip);
  ForEachInPaintOrder([&](TControl* c, int index) {
    if (index < first) return;
    const backend::Rect area = BoundsAt(c, at(c)).Intersect(clip);
    if (area.Empty()) return;
    if (c->IsWindowed())
      static_cast<TWinControl*>(c)->PaintTree(painter, at(c), area);
    else
      c->PaintOn(painter, at(c), area);
  });
}

void TWinControl::FontChanged() {
  TControl::FontChanged();
  for (TControl* c : controls_) c->ParentFontChanged();
}

void TWinControl::ColorChanged() {
  TControl::ColorChanged();
  for (TControl* c : controls_) c->ParentColorChanged();
}

void TWinControl::ParentShowHintChanged() {
  TControl::ParentShowHintChanged();
  // Windowed children inherit this method, so the change travels on down the tree.
  for (TControl* c : controls_) c->ParentShowHintChanged();
}
