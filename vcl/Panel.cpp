/*
 * Paints a panel from the outside in: outer bevel, border, inner bevel, then the filled face and
 * its caption. The space left for child controls comes from the same widths, so a change to a
 * bevel or border both realigns and repaints.
 */
#include "vcl/Panel.h"

#include "vcl/Edges.h"

TPanel::TPanel(TComponent* owner) : TCustomControl(owner) {
  SetBounds(0, 0, 185, 41);
  SetColor(clBtnFace);
}

void TPanel::BevelsChanged() {
  Realign();
  Invalidate();
}

void TPanel::SetBevelOuter(TBevelCut v) {
  bevelOuter_ = v;
  BevelsChanged();
}

void TPanel::SetBevelInner(TBevelCut v) {
  bevelInner_ = v;
  BevelsChanged();
}

void TPanel::SetBevelWidth(int v) {
  bevelWidth_ = v;
  BevelsChanged();
}

void TPanel::SetBorderWidth(int v) {
  borderWidth_ = v;
  BevelsChanged();
}

void TPanel::SetAlignment(TAlignment v) {
  alignment_ = v;
  Invalidate();
}

// With a border of 3 and both bevels 2 wide the inset is 7, so a client area of 185 by 41 leaves
// 171 by 27.
TRect TPanel::AdjustClientRect() const {
  int inset = borderWidth_;
  if (bevelOuter_ != bvNone) inset += bevelWidth_;
  if (bevelInner_ != bvNone) inset += bevelWidth_;
  const TRect r = ClientRect();
  return {r.left + inset, r.top + inset, r.right - inset, r.bottom - inset};
}

void TPanel::Paint() {
  TCanvas& c = *Canvas();
  auto bevel = [&](TRect& r, TBevelCut cut) {
    if (cut == bvNone) return;
    const bool raised = cut == bvRaised;
    Frame3D(c, r, raised ? clBtnHighlight : clBtnShadow, raised ? clBtnShadow : clBtnHighlight,
            bevelWidth_);
  };
  TRect r = ClientRect();
  bevel(r, bevelOuter_);
  Frame3D(c, r, Color(), Color(), borderWidth_);
  bevel(r, bevelInner_);
  c.Brush = {Color(), bsSolid};
  c.FillRect(r);
  c.Brush.Style = bsClear;
  c.Font.Assign(Font());
  const backend::Size ext = c.TextExtent(Caption());
  const int fontHeight = c.TextHeight("W");
  // The caption's line is centred vertically: between 1 and 40, a font height of 13 gives a top of
  // 14 and a bottom of 27. The top needs the old bottom, so it is computed first.
  r.top = (r.bottom + r.top - fontHeight) / 2;
  r.bottom = r.top + fontHeight;
  const int x = alignment_ == taCenter         ? r.left + (r.Width() - ext.cx) / 2
                : alignment_ == taRightJustify ? r.right - ext.cx
                                               : r.left;
  c.TextRect(r, x, r.top, Caption());
}
