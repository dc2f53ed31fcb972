#pragma once
// TSpeedButton: a windowless button with a glyph and a caption; a flat one shows its frame only
// under the mouse.
#include "vcl/ButtonLayout.h"
#include "vcl/GraphicControl.h"

struct ControlLook;

class TSpeedButton : public TGraphicControl {
 public:
  explicit TSpeedButton(TComponent* owner);
  TBitmap& Glyph() { return glyph_; }
  void SetGlyph(const TBitmap& v) { glyph_.Assign(v); }
  TButtonLayout Layout() const { return layout_; }
  void SetLayout(TButtonLayout v);
  int Margin() const { return margin_; }
  void SetMargin(int v);
  int Spacing() const { return spacing_; }
  void SetSpacing(int v);
  bool Flat() const { return flat_; }
  void SetFlat(bool v);
  bool Transparent() const { return transparent_; }
  void SetTransparent(bool v);
  bool Down() const { return down_; }
  bool MouseInControl() const { return mouseInControl_; }

  void Paint() override;
  // With the face of its present look kept by its form, a button repaints with one copy of it.
  bool Opaque() const override;
  void PaintOn(backend::Painter& painter, TPoint at, const backend::Rect& area) override;
  void MouseDown(TMouseButton button, TShiftState shift, int x, int y) override;
  void MouseMove(TShiftState shift, int x, int y) override;
  void MouseUp(TMouseButton button, TShiftState shift, int x, int y) override;
  void MouseEnter() override;
  void MouseLeave() override;

 protected:
  void FontChanged() override { LookChanged(); }

 private:
  ControlLook Look() const;
  // A change of state, or of a part of the look a face tells apart.
  void LookChanged() { InvalidateKeepingSnapshots(); }

  TBitmap glyph_;
  TButtonLayout layout_ = blGlyphLeft;
  int margin_ = -1, spacing_ = 4;
  bool flat_ = false, transparent_ = true;
  bool down_ = false, dragging_ = false, mouseInControl_ = false;
};
