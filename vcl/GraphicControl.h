#pragma once
// TGraphicControl paints on its parent's surface; TCustomControl is a windowed control that
// paints itself. Both draw through Canvas.
#include "vcl/WinControl.h"

class TGraphicControl : public TControl {
 public:
  explicit TGraphicControl(TComponent* owner) : TControl(owner) {}
  TCanvas* Canvas() { return &canvas_; }
  TCanvas* DrawingCanvas() override { return &canvas_; }

 private:
  TControlCanvas canvas_{this};
};

class TCustomControl : public TWinControl {
 public:
  explicit TCustomControl(TComponent* owner) : TWinControl(owner) {}
  TCanvas* Canvas() { return &canvas_; }
};
