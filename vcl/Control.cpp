#include "vcl/Control.h"

#include "vcl/Form.h"
#include "vcl/WinControl.h"

TControl::TControl(TComponent* owner) : TComponent(owner), font_(std::make_unique<TFont>()) {
  font_->OnChange = [this] {
    // Changing the font directly ends the following of the parent's font. ParentFontChanged raises
    // applyingParentFont_ while it copies, so that its own change does not count as one.
    if (!applyingParentFont_) parentFont_ = false;
    FontChanged();
  };
}

TControl::~TControl() {
  if (parent_) parent_->RemoveControl(this);
}

void TControl::SetParent(TWinControl* parent) {
  if (parent_ == parent) return;
  if (parent_) {
    // Must come before the removal: the form and the area to repaint are found through the parent.
    Invalidate();
    parent_->RemoveControl(this);
  }
  if (parent) parent->InsertControl(this);
}

void TControl::SetBounds(int left, int top, int width, int height) {
  const TRect next{left, top, left + width, top + height};
  if (next == bounds_) return;
  // Once for the area being left and once, after the change, for the one now covered.
  Invalidate();
  bounds_ = next;
  Invalidate();
  if (parent_ && align_ != alNone) parent_->AlignControl(this);
}

void TControl::SetAlign(TAlign v) {
  if (align_ == v) return;
  align_ = v;
  if (parent_) parent_->AlignControl(this);
}

void TControl::SetVisible(bool v) {
  if (visible_ == v) return;
  // Hiding invalidates while the control still counts as showing; after visible_ is cleared,
  // Invalidated would no longer mark the area. Showing needs the reverse order.
  if (!v) Invalidate();
  visible_ = v;
  if (v) Invalidate();
  if (parent_ && align_ != alNone) parent_->AlignControl(this);
  if (!v)
    if (TForm* form = GetParentForm()) form->ControlHidden(this);
}

void TControl::SetEnabled(bool v) {
  if (enabled_ == v) return;
  enabled_ = v;
  Invalidate();
}

void TControl::SetColor(TColor v) {
  // Cleared even when the colour is the same: setting a colour explicitly ends the following of
  // the parent.
  parentColor_ = false;
  if (color_ == v) return;
  color_ = v;
  ColorChanged();
}

void TControl::SetParentColor(bool v) {
  parentColor_ = v;
  if (v) ParentColorChanged();
}

void TControl::ParentColorChanged() {
  if (!parentColor_ || !parent_) return;
  const TColor c = parent_->Color();
  SetColor(c);
  // SetColor has just cleared the flag, so it is set again.
  parentColor_ = true;
}

void TControl::SetParentFont(bool v) {
  parentFont_ = v;
  if (v) ParentFontChanged();
}

void TControl::ParentFontChanged() {
  if (!parentFont_ || !parent_) return;
  applyingParentFont_ = true;
  font_->Assign(parent_->Font());
  applyingParentFont_ = false;
}

void TControl::SetCaption(const std::string& v) {
  if (caption_ == v) return;
  caption_ = v;
  Invalidate();
}

void TControl::SetShowHint(bool v) {
  showHint_ = v;
  parentShowHint_ = false;
}

void TControl::SetParentShowHint(bool v) {
  parentShowHint_ = v;
  if (v) ParentShowHintChanged();
}

void TControl::ParentShowHintChanged() {
  if (parentShowHint_ && parent_) showHint_ = parent_->ShowHint();
}

TForm* TControl::GetParentForm() const {
  const TControl* c = this;
  while (c->parent_) c = c->parent_;
  // The topmost ancestor counts only if it is a form. A form without a parent gives itself, and a
  // control on no form gives nullptr.
  return dynamic_cast<TForm*>(const_cast<TControl*>(c));
}

bool ControlWithin(const TControl* control, const TControl& outer) {
  for (const TControl* c = control; c; c = c->Parent())
    if (c == &outer) return true;
  return false;
}

TPoint TControl::FormOrigin() const {
  TPoint p{0, 0};
  // The topmost control's own position is left out, as it is not part of client coordinates. A
  // button at (10, 5) on a panel at (20, 30) of the form gives (30, 35).
  for (const TControl* c = this; c->parent_; c = c->parent_) {
    p.x += c->Left();
    p.y += c->Top();
  }
  return p;
}

bool TControl::Showing() const {
  const TControl* c = this;
  for (; c->parent_; c = c->parent_)
    if (!c->visible_) return false;
  // For the form itself, HostShown decides instead of visible_.
  const TForm* form = dynamic_cast<const TForm*>(c);
  return form && form->HostShown();
}

void TControl::Invalidate() {
  Invalidated(false);
}

void TControl::InvalidateKeepingSnapshots() {
  Invalidated(true);
}

void TControl::Invalidated(bool keepOwnSnapshots) {
  TForm* form = GetParentForm();
  if (!form) return;
  // Even out of sight: a face must not outlive a change under it made while it was hidden.
  form->DropSnapshotsOver(*this, keepOwnSnapshots);
  if (Showing()) form->InvalidateArea(form->VisibleArea(this));
}

void TControl::Repaint() {
  Invalidate();
  if (TForm* form = GetParentForm()) form->UpdateNow();
}

void TControl::PaintOn(backend::Painter& painter, TPoint at, const backend::Rect& area) {
  TCanvas* canvas = DrawingCanvas();
  if (!canvas) return;
  // The canvas is bound just for the length of Paint. Drawing on it at other times takes the
  // direct path through BeginDirect.
  canvas->Bind(&painter, at.x, at.y, area);
  Paint();
  canvas->Unbind();
}

void TControl::MouseDown(TMouseButton button, TShiftState shift, int x, int y) {
  // Raise throws FreedByHandler if the handler freed the control, so an override's code after a
  // call to this method does not run then. The same holds for the three methods below.
  Raise(OnMouseDown, button, shift, x, y);
}

void TControl::MouseMove(TShiftState shift, int x, int y) {
  Raise(OnMouseMove, shift, x, y);
}

void TControl::MouseUp(TMouseButton button, TShiftState shift, int x, int y) {
  Raise(OnMouseUp, button, shift, x, y);
}

void TControl::Click() {
  Raise(OnClick);
}

bool TControlCanvas::BeginDirect() {
  if (!control_->Showing()) return false;
  // Not null here: Showing is true only when the topmost ancestor is a form.
  TForm* form = control_->GetParentForm();
  const TPoint o = control_->FormOrigin();
  Bind(&form->BeginDirectPaint(), o.x, o.y, form->VisibleArea(control_));
  return true;
}

void TControlCanvas::EndDirect(const backend::Rect& touchedOnSurface) {
  TForm* form = control_->GetParentForm();
  // Only the part that can have reached the window is reported, as drawing was clipped to the
  // visible area.
  form->EndDirectPaint(touchedOnSurface.Intersect(form->VisibleArea(control_)));
}
