#pragma once
// TBoutonCouleur: a speed button whose face can be filled with a colour. TBoutonImage: a flat
// one whose glyph is swapped for a second picture while the mouse is over it.
#include "vcl/SpeedButton.h"

class TBoutonCouleur : public TSpeedButton {
 public:
  explicit TBoutonCouleur(TComponent* owner);

  // The face colour, apart from TControl's; clNone keeps the speed button's own face.
  TColor Color() const { return color_; }
  void SetColor(TColor v);

  void Paint() override;
  // Fills the face inside a two-pixel margin with Color.
  virtual void FillColor();

 private:
  TColor color_ = clNone;
};

class TBoutonImage : public TBoutonCouleur {
 public:
  explicit TBoutonImage(TComponent* owner);

  TBitmap& BitmapOver() { return bitmapOver_; }
  void SetBitmapOver(const TBitmap& v) { bitmapOver_.Assign(v); }
  // Whether the glyph currently holds BitmapOver.
  bool ShowingOver() const { return shown_ == &bitmapOver_; }

  // Raised on every enter and leave, whether or not the picture changes.
  TNotifyEvent OnMouseEnter;
  TNotifyEvent OnMouseLeave;

  // The picture swap replaces the speed button's hover frame.
  void MouseEnter() override;
  void MouseLeave() override;

 private:
  TBitmap bitmapOver_;
  TBitmap bitmapNormal_;  // the glyph as it was at the first hover, never refreshed
  const TBitmap* shown_ = &bitmapNormal_;
};
