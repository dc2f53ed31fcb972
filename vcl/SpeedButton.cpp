#include "vcl/SpeedButton.h"

#include "vcl/CaptionText.h"
#include "vcl/Edges.h"
#include "vcl/Form.h"
#include "vcl/LookSnapshots.h"

TSpeedButton::TSpeedButton(TComponent* owner) : TGraphicControl(owner) {
  SetBounds(0, 0, 23, 22);
  SetControlStyle(csCaptureMouse);
  glyph_.OnChange = [this] { LookChanged(); };
}

void TSpeedButton::SetLayout(TButtonLayout v) {
  layout_ = v;
  Invalidate();
}

void TSpeedButton::SetMargin(int v) {
  margin_ = v;
  Invalidate();
}

void TSpeedButton::SetSpacing(int v) {
  spacing_ = v;
  Invalidate();
}

void TSpeedButton::SetFlat(bool v) {
  flat_ = v;
  Invalidate();
}

void TSpeedButton::SetTransparent(bool v) {
  transparent_ = v;
  Invalidate();
}

ControlLook TSpeedButton::Look() const {
  return {down_, flat_ && mouseInControl_ && Enabled(), glyph_, Font()};
}

bool TSpeedButton::Opaque() const {
  const TForm* form = GetParentForm();
  return form && form->Snapshots().Has(*this, Look());
}

void TSpeedButton::PaintOn(backend::Painter& painter, TPoint at, const backend::Rect& area) {
  auto paint = [&] { TGraphicControl::PaintOn(painter, at, area); };
  TForm* form = GetParentForm();
  if (!form) {
    paint();
    return;
  }
  const backend::Rect bounds{at.x, at.y, at.x + Width(), at.y + Height()};
  form->Snapshots().Paint(*this, painter, bounds, area, Look(), paint);
}

void TSpeedButton::Paint() {
  TCanvas& c = *Canvas();
  TRect r = ClientRect();
  if (!flat_) {
    DrawEdge(c, r, down_ ? EdgeKind::PushedButton : EdgeKind::RaisedButton);
    c.Brush = {clBtnFace, bsSolid};
    c.FillRect(r);
  } else {
    if (down_ || (mouseInControl_ && Enabled())) {
      TRect edge = r;
      DrawEdge(c, edge, down_ ? EdgeKind::SunkenThin : EdgeKind::RaisedThin);
      if (!transparent_) {
        c.Brush = {Color(), bsSolid};
        c.FillRect(edge);
      }
    } else if (!transparent_) {
      c.Brush = {Color(), bsSolid};
      c.FillRect(r);
    }
    r = {r.left + 1, r.top + 1, r.right - 1, r.bottom - 1};
  }
  const TPoint offset = down_ ? TPoint{1, 1} : TPoint{0, 0};
  c.Font.Assign(Font());
  const AccelText caption = ParseAccel(Caption());
  const backend::Size text = caption.text.empty() ? backend::Size{} : c.TextExtent(caption.text);
  const ButtonLayout at = CalcButtonLayout(r, offset, {glyph_.Width(), glyph_.Height()}, text,
                                           layout_, margin_, spacing_);
  if (!glyph_.Empty()) c.DrawTransparent(at.glyph.x, at.glyph.y, glyph_, glyph_.TransparentColor());
  if (!caption.text.empty()) {
    c.Brush.Style = bsClear;
    DrawAccelText(c, at.text.x, at.text.y, caption);
  }
}

void TSpeedButton::MouseDown(TMouseButton button, TShiftState shift, int x, int y) {
  TGraphicControl::MouseDown(button, shift, x, y);
  if (button != mbLeft) return;
  dragging_ = true;
  down_ = true;
  LookChanged();
}

void TSpeedButton::MouseMove(TShiftState shift, int x, int y) {
  TGraphicControl::MouseMove(shift, x, y);
  if (!dragging_) return;
  const bool inside = ClientRect().Contains(x, y);
  if (inside != down_) {
    down_ = inside;
    LookChanged();
  }
}

void TSpeedButton::MouseUp(TMouseButton button, TShiftState shift, int x, int y) {
  TGraphicControl::MouseUp(button, shift, x, y);
  if (!dragging_ || button != mbLeft) return;
  dragging_ = false;
  // The VCL's own test, kept as it is: the row just below the button still clicks, the column
  // just right of it does not.
  const bool doClick = x >= 0 && x < ClientWidth() && y >= 0 && y <= ClientHeight();
  down_ = false;
  LookChanged();
  if (doClick) Click();
}

void TSpeedButton::MouseEnter() {
  mouseInControl_ = true;
  if (flat_ && Enabled()) LookChanged();
}

void TSpeedButton::MouseLeave() {
  mouseInControl_ = false;
  if (flat_ && Enabled()) LookChanged();
}
