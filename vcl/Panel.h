/*
 * Declares the panel's frame settings, which determine both its painting and the area its children
 * are aligned in.
 */
#pragma once
// TPanel: a container with outer and inner bevels and a centred caption.
#include "vcl/GraphicControl.h"

class TPanel : public TCustomControl {
 public:
  explicit TPanel(TComponent* owner);
  TBevelCut BevelOuter() const { return bevelOuter_; }
  void SetBevelOuter(TBevelCut v);
  TBevelCut BevelInner() const { return bevelInner_; }
  void SetBevelInner(TBevelCut v);
  int BevelWidth() const { return bevelWidth_; }
  void SetBevelWidth(int v);
  int BorderWidth() const { return borderWidth_; }
  void SetBorderWidth(int v);
  TAlignment Alignment() const { return alignment_; }
  void SetAlignment(TAlignment v);

  TRect AdjustClientRect() const override;
  void Paint() override;

 private:
  // Shared by the setters of bevels and widths, whose values change the children's area; alignment
  // affects only the caption and skips it.
  void BevelsChanged();
  TBevelCut bevelOuter_ = bvRaised, bevelInner_ = bvNone;
  // With these defaults only the outer bevel counts, for an inset of 1.
  int bevelWidth_ = 1, borderWidth_ = 0;
  TAlignment alignment_ = taCenter;
};
