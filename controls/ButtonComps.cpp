#include "controls/ButtonComps.h"

TAOLButton::TAOLButton(TComponent* owner) : TGraphicControl(owner) {
  SetBounds(Left(), Top(), 89, 23);
  Font().SetName("Arial");
  Font().SetSize(8);
  Font().SetStyle(fsBold);
  Font().SetColor(clWhite);
  SetShowHint(true);
  Canvas()->Brush.Color = clBlack;
}

void TAOLButton::SetCaption(const std::string& v) {
  caption_ = v;
  Repaint();
}

void TAOLButton::SetColor(TColor v) {
  color_ = v;
  Repaint();
}

void TAOLButton::SetRaiseColor(TColor v) {
  raiseColor_ = v;
  Repaint();
}

void TAOLButton::SetParent(TWinControl* parent) {
  TGraphicControl::SetParent(parent);
  if (parent) SetCaption(Name());
}

void TAOLButton::DrawCaption(TCanvas& c, int shift) {
  const backend::Size text = c.TextExtent(caption_);
  c.Brush = {color_, bsSolid};
  c.TextOut(Width() / 2 - text.cx / 2 + shift, Height() / 2 - text.cy / 2 + shift, caption_);
}

void TAOLButton::DrawOutline(TCanvas& c) {
  c.Brush = {clBlack, bsSolid};
  c.FrameRect(Rect(0, 0, Width(), Height()));
}

void TAOLButton::Paint() {
  TCanvas& c = *Canvas();
  const int W = Width(), H = Height();
  c.Font.Assign(Font());
  c.Brush = {color_, bsSolid};
  c.FillRect(Rect(1, 1, W - 1, H - 1));
  c.Brush.Color = raiseColor_;
  c.FillRect(Rect(1, 1, 3, H - 1));
  c.FillRect(Rect(1, 1, W - 1, 3));
  // Reversed corners: the fill covers columns W-2, W-1 and rows H-2, H-1.
  c.Brush.Color = clBlack;
  c.FillRect(Rect(W - 1, 1, W - 3, H - 1));
  c.FillRect(Rect(W - 1, H - 1, 1, H - 3));
  DrawCaption(c, 0);
  DrawOutline(c);
}

void TAOLButton::MouseDown(TMouseButton button, TShiftState shift, int x, int y) {
  TGraphicControl::MouseDown(button, shift, x, y);
  if (button != mbLeft || !enabled_) return;
  Raise(OnMouseDown, button, shift, x, y);
  if (!Showing()) return;
  // The pressed look lives only on the window until the next repaint; the canvas keeps the
  // font of the last paint.
  TCanvas& c = *Canvas();
  const int W = Width(), H = Height();
  c.Brush = {color_, bsSolid};
  c.FillRect(Rect(1, 1, W - 1, H - 1));
  c.Brush.Color = clBlack;
  c.FillRect(Rect(1, 1, W - 1, 2));
  DrawCaption(c, 2);
  DrawOutline(c);
}

void TAOLButton::MouseUp(TMouseButton button, TShiftState shift, int x, int y) {
  TGraphicControl::MouseUp(button, shift, x, y);
  if (button != mbLeft || !enabled_) return;
  Raise(OnMouseUp, button, shift, x, y);
  // The component's own test, one pixel off its area: a release on the far edges (x = W, y = H)
  // repaints, one on the near ones (x = 0, y = 0) does not.
  if (x > 0 && x <= Width() && y > 0 && y <= Height()) Repaint();
}

void TAOLButton::Click() {
  TGraphicControl::Click();
  Repaint();
  if (enabled_) Raise(OnClick);
}

void TAOLButton::MouseLeave() {
  Repaint();
}
