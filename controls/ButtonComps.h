#pragma once
// TAOLButton: a flat coloured push button with a raised edge, drawn flat while pressed. It keeps
// its own caption, colours, enabled flag and events, apart from those of TControl.
#include <string>

#include "vcl/GraphicControl.h"

class TAOLButton : public TGraphicControl {
 public:
  explicit TAOLButton(TComponent* owner);

  // These replace TControl's: the platform's caption and enabled state stay untouched, and
  // TControl::Enabled still decides whether the form delivers input at all.
  const std::string& Caption() const { return caption_; }
  void SetCaption(const std::string& v) override;
  bool Enabled() const { return enabled_; }
  void SetEnabled(bool v) override { enabled_ = v; }

  TColor Color() const { return color_; }
  void SetColor(TColor v);
  TColor RaiseColor() const { return raiseColor_; }
  void SetRaiseColor(TColor v);

  // Raised for the left button only, while Enabled.
  TMouseEvent OnMouseDown;
  TMouseEvent OnMouseUp;
  TNotifyEvent OnClick;

  // Taking a parent names the caption after the component.
  void SetParent(TWinControl* parent) override;
  void Paint() override;
  void MouseDown(TMouseButton button, TShiftState shift, int x, int y) override;
  void MouseUp(TMouseButton button, TShiftState shift, int x, int y) override;
  void Click() override;
  void MouseLeave() override;

 private:
  void DrawCaption(TCanvas& c, int shift);
  void DrawOutline(TCanvas& c);

  std::string caption_;
  TColor color_ = 10840372;
  TColor raiseColor_ = 14131850;
  bool enabled_ = true;
};
