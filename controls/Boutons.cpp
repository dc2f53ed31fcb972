#include "controls/Boutons.h"

TBoutonCouleur::TBoutonCouleur(TComponent* owner) : TSpeedButton(owner) {
  SetLayout(blGlyphRight);
  SetMargin(1);
}

void TBoutonCouleur::SetColor(TColor v) {
  color_ = v;
  Invalidate();
}

void TBoutonCouleur::FillColor() {
  TCanvas& c = *Canvas();
  c.Brush = {color_, bsSolid};
  c.FillRect(Rect(2, 2, Width() - 2, Height() - 2));
}

namespace {

// Glyph corner for the layout; the margin is used as stored, -1 included.
TPoint GlyphOrigin(TButtonLayout layout, int cw, int ch, int gw, int gh, int margin) {
  switch (layout) {
    case blGlyphLeft:
      return {margin, (ch - gh) / 2};
    case blGlyphRight:
      return {cw - gw - margin, (ch - gh) / 2};
    case blGlyphTop:
      return {(cw - gw) / 2, margin};
    case blGlyphBottom:
      return {(cw - gw) / 2, ch - gh - margin};
  }
  return {};
}

// Caption corner beside the glyph, which may be empty and then sits at (0, 0).
TPoint CaptionOrigin(TButtonLayout layout, int cw, int ch, TPoint g, int gw, int gh,
                     backend::Size text, int spacing) {
  switch (layout) {
    case blGlyphLeft:
      return {g.x + gw + spacing, (ch - text.cy) / 2};
    case blGlyphRight:
      return {g.x - text.cx - spacing, (ch - text.cy) / 2};
    case blGlyphTop:
      return {(cw - text.cx) / 2, g.y + gh + spacing};
    case blGlyphBottom:
      return {(cw - text.cx) / 2, g.y - spacing - text.cy};
  }
  return {};
}

}  // namespace

void TBoutonCouleur::Paint() {
  TSpeedButton::Paint();
  if (Transparent() || color_ == clNone) return;
  FillColor();
  TCanvas& c = *Canvas();
  const int cw = ClientWidth(), ch = ClientHeight();
  const TBitmap& glyph = Glyph();
  const int gw = glyph.Width(), gh = glyph.Height();
  TPoint g{0, 0};
  if (!glyph.Empty()) {
    g = GlyphOrigin(Layout(), cw, ch, gw, gh, Margin());
    c.Draw(g.x, g.y, glyph);
  }
  if (Caption().empty()) return;
  c.Font.Assign(Font());
  const TPoint t = CaptionOrigin(Layout(), cw, ch, g, gw, gh, c.TextExtent(Caption()), Spacing());
  c.Brush = {color_, bsSolid};
  c.TextOut(t.x, t.y, Caption());
}

TBoutonImage::TBoutonImage(TComponent* owner) : TBoutonCouleur(owner) {
  SetBounds(Left(), Top(), 50, 50);
  SetFlat(true);
}

void TBoutonImage::MouseEnter() {
  if (Enabled() && !bitmapOver_.Empty() && shown_ != &bitmapOver_) {
    if (bitmapNormal_.Empty()) bitmapNormal_.Assign(Glyph());
    SetGlyph(bitmapOver_);
    shown_ = &bitmapOver_;
  }
  Raise(OnMouseEnter);
}

void TBoutonImage::MouseLeave() {
  if (Enabled() && !bitmapNormal_.Empty() && shown_ != &bitmapNormal_) {
    SetGlyph(bitmapNormal_);
    shown_ = &bitmapNormal_;
  }
  Raise(OnMouseLeave);
}
