#include "vcl/Button.h"

#include "vcl/CaptionText.h"
#include "vcl/Edges.h"
#include "vcl/Form.h"
#include "vcl/StockGlyphs.h"

TButton::TButton(TComponent* owner) : TCustomControl(owner) {
  SetBounds(0, 0, 75, 25);
  SetTabStop(true);
}

void TButton::SetDefault(bool v) {
  default_ = v;
  Invalidate();
}

void TButton::SetPressed(bool v) {
  if (pressed_ == v) return;
  pressed_ = v;
  Invalidate();
}

bool TButton::Active() const {
  if (Focused()) return true;
  if (!default_) return false;
  const TForm* form = GetParentForm();
  return !form || !dynamic_cast<const TButton*>(form->ActiveControl());
}

void TButton::Click() {
  // Drawn released before the handler runs, as a system button is: the handler may open a modal
  // box or work a while, and the button must not look held meanwhile.
  tracking_ = false;
  if (pressed_) {
    SetPressed(false);
    Repaint();
  }
  if (modalResult_ != mrNone)
    if (TForm* form = GetParentForm()) form->SetModalResult(modalResult_);
  TCustomControl::Click();
}

void TButton::MouseDown(TMouseButton button, TShiftState shift, int x, int y) {
  TCustomControl::MouseDown(button, shift, x, y);
  if (button != mbLeft) return;
  tracking_ = true;
  SetPressed(true);
}

void TButton::MouseMove(TShiftState shift, int x, int y) {
  TCustomControl::MouseMove(shift, x, y);
  if (tracking_) SetPressed(ClientRect().Contains(x, y));
}

void TButton::MouseUp(TMouseButton button, TShiftState shift, int x, int y) {
  tracking_ = false;
  SetPressed(false);
  TCustomControl::MouseUp(button, shift, x, y);
}

void TButton::KeyDown(int& key, TShiftState shift) {
  TCustomControl::KeyDown(key, shift);
  if (key == backend::kVkSpace) {
    SetPressed(true);
    key = 0;
  }
}

void TButton::KeyUp(int& key, TShiftState shift) {
  TCustomControl::KeyUp(key, shift);
  if (key == backend::kVkSpace && pressed_) {
    key = 0;
    Click();
  }
}

bool TButton::DialogKey(int key, TShiftState shift) {
  if (key == backend::kVkReturn && Active()) {
    Click();
    return true;
  }
  if (key == backend::kVkEscape && cancel_) {
    Click();
    return true;
  }
  const char accel = ParseAccel(Caption()).key;
  if (accel && key == accel && !(shift & ssCtrl)) {
    SetFocus();
    Click();
    return true;
  }
  return false;
}

void TButton::Paint() {
  TCanvas& c = *Canvas();
  TRect r = ClientRect();
  const bool active = Active();
  if (active) {
    c.Brush = {clBlack, bsSolid};
    c.FrameRect(r);
    r = {r.left + 1, r.top + 1, r.right - 1, r.bottom - 1};
  }
  DrawEdge(c, r, pressed_ ? EdgeKind::PushedButton : EdgeKind::RaisedButton);
  c.Brush = {clBtnFace, bsSolid};
  c.FillRect(r);
  c.Font.Assign(Font());
  PaintContent(r, pressed_ ? TPoint{1, 1} : TPoint{0, 0});
  if (Focused()) {
    // The dotted focus rectangle, every other pixel.
    const TRect f{4, 4, Width() - 4, Height() - 4};
    c.Brush = {clBlack, bsSolid};
    for (int x = f.left; x < f.right; x += 2) {
      c.FillRect({x, f.top, x + 1, f.top + 1});
      c.FillRect({x, f.bottom - 1, x + 1, f.bottom});
    }
    for (int y = f.top; y < f.bottom; y += 2) {
      c.FillRect({f.left, y, f.left + 1, y + 1});
      c.FillRect({f.right - 1, y, f.right, y + 1});
    }
  }
}

void TButton::PaintContent(TRect r, TPoint offset) {
  TCanvas& c = *Canvas();
  const AccelText caption = ParseAccel(Caption());
  const backend::Size ext = c.TextExtent(caption.text);
  c.Brush.Style = bsClear;
  DrawAccelText(c, r.left + (r.Width() - ext.cx) / 2 + offset.x,
                r.top + (r.Height() - ext.cy) / 2 + offset.y, caption);
}

TBitBtn::TBitBtn(TComponent* owner) : TButton(owner) {
  glyph_.OnChange = [this] { Invalidate(); };
}

void TBitBtn::SetKind(TBitBtnKind v) {
  kind_ = v;
  switch (v) {
    case bkCustom:
      return;
    case bkOK:
      glyph_.SetPixels(MakeStockGlyph(StockGlyph::Ok));
      SetCaption("OK");
      SetModalResult(mrOk);
      SetDefault(true);
      break;
    case bkCancel:
      glyph_.SetPixels(MakeStockGlyph(StockGlyph::Cancel));
      SetCaption("Annuler");
      SetModalResult(mrCancel);
      SetCancel(true);
      break;
    case bkYes:
      glyph_.SetPixels(MakeStockGlyph(StockGlyph::Yes));
      SetCaption("&Oui");
      SetModalResult(mrYes);
      SetDefault(true);
      break;
    case bkNo:
      glyph_.SetPixels(MakeStockGlyph(StockGlyph::No));
      SetCaption("&Non");
      SetModalResult(mrNo);
      SetCancel(true);
      break;
  }
}

void TBitBtn::SetLayout(TButtonLayout v) {
  layout_ = v;
  Invalidate();
}

void TBitBtn::SetMargin(int v) {
  margin_ = v;
  Invalidate();
}

void TBitBtn::SetSpacing(int v) {
  spacing_ = v;
  Invalidate();
}

void TBitBtn::PaintContent(TRect r, TPoint offset) {
  TCanvas& c = *Canvas();
  const AccelText caption = ParseAccel(Caption());
  const backend::Size text = caption.text.empty() ? backend::Size{} : c.TextExtent(caption.text);
  const ButtonLayout at = CalcButtonLayout(r, offset, {glyph_.Width(), glyph_.Height()}, text,
                                           layout_, margin_, spacing_);
  if (!glyph_.Empty()) c.DrawTransparent(at.glyph.x, at.glyph.y, glyph_, glyph_.TransparentColor());
  c.Brush.Style = bsClear;
  if (!caption.text.empty()) DrawAccelText(c, at.text.x, at.text.y, caption);
}
