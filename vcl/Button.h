#pragma once
// TButton: a push button that takes the focus and answers Enter, Space, Escape and its access
// key; TBitBtn adds a glyph, with stock kinds.
#include "vcl/ButtonLayout.h"
#include "vcl/GraphicControl.h"

class TButton : public TCustomControl {
 public:
  explicit TButton(TComponent* owner);
  bool Default() const { return default_; }
  void SetDefault(bool v);
  bool Cancel() const { return cancel_; }
  void SetCancel(bool v) { cancel_ = v; }
  TModalResult ModalResult() const { return modalResult_; }
  void SetModalResult(TModalResult v) { modalResult_ = v; }
  bool Pressed() const { return pressed_; }

  // Sets the form's modal result, then raises OnClick.
  void Click() override;
  void Paint() override;
  void MouseDown(TMouseButton button, TShiftState shift, int x, int y) override;
  void MouseMove(TShiftState shift, int x, int y) override;
  void MouseUp(TMouseButton button, TShiftState shift, int x, int y) override;
  void KeyDown(int& key, TShiftState shift) override;
  void KeyUp(int& key, TShiftState shift) override;
  bool DialogKey(int key, TShiftState shift) override;

 protected:
  // Glyph and caption on the face r, pushed by offset while pressed.
  virtual void PaintContent(TRect r, TPoint offset);
  // Drawn as the default button: focused, or default while no other button has the focus.
  bool Active() const;

 private:
  void SetPressed(bool v);
  bool default_ = false, cancel_ = false;
  TModalResult modalResult_ = mrNone;
  bool pressed_ = false, tracking_ = false;
};

enum TBitBtnKind { bkCustom, bkOK, bkCancel, bkYes, bkNo };

class TBitBtn : public TButton {
 public:
  explicit TBitBtn(TComponent* owner);
  TBitBtnKind Kind() const { return kind_; }
  // A stock kind brings its glyph, caption and modal result; bkNo and bkCancel are cancel
  // buttons.
  void SetKind(TBitBtnKind v);
  TBitmap& Glyph() { return glyph_; }
  TButtonLayout Layout() const { return layout_; }
  void SetLayout(TButtonLayout v);
  int Margin() const { return margin_; }
  void SetMargin(int v);
  int Spacing() const { return spacing_; }
  void SetSpacing(int v);

 protected:
  void PaintContent(TRect r, TPoint offset) override;

 private:
  TBitBtnKind kind_ = bkCustom;
  TBitmap glyph_;
  TButtonLayout layout_ = blGlyphLeft;
  int margin_ = -1, spacing_ = 4;
};
