#pragma once
// TWinControl: a control that holds children and can take the keyboard focus. Only a form has
// a native window; every other control is drawn by the library on its form's surface.
#include <vector>

#include "vcl/Control.h"

class TWinControl : public TControl {
 public:
  explicit TWinControl(TComponent* owner);
  ~TWinControl() override;

  // Children in the order they were given this parent.
  int ControlCount() const { return static_cast<int>(controls_.size()); }
  TControl* Controls(int index) const { return controls_.at(static_cast<std::size_t>(index)); }
  bool IsWindowed() const override { return true; }
  // A window of its own: every windowed control paints the whole of its client area.
  bool Opaque() const override { return true; }

  bool TabStop() const { return tabStop_; }
  void SetTabStop(bool v) { tabStop_ = v; }
  // Visible and enabled, up through every parent.
  bool CanFocus() const;
  bool Focused() const;
  void SetFocus();

  TKeyEvent OnKeyDown;
  TKeyEvent OnKeyUp;
  virtual void KeyDown(int& key, TShiftState shift);
  virtual void KeyUp(int& key, TShiftState shift);
  virtual void DoEnter() { Invalidate(); }
  virtual void DoExit() { Invalidate(); }

  // The area left for aligned children.
  virtual TRect AdjustClientRect() const { return ClientRect(); }
  // Lays out the aligned children; trigger (may be null) goes first among its alignment.
  void AlignControl(TControl* trigger);
  void Realign() { AlignControl(nullptr); }

  void SetBounds(int left, int top, int width, int height) override;
  void SetEnabled(bool v) override;

  // The deepest visible control under (x, y), in this control's coordinates; disabled windowed
  // controls stop the search (they and their children take no input), disabled graphic ones
  // let it fall through unless allowDisabled (the mouse still enters and leaves them).
  TControl* ControlAtPos(int x, int y, bool allowDisabled = false);

  // Paints this control and its children; origin is this control's corner on the surface.
  void PaintTree(backend::Painter& painter, TPoint origin, const backend::Rect& clip);
  TCanvas* DrawingCanvas() override { return &canvas_; }
  // Clears the background with Color; custom-drawn controls override it.
  void Paint() override;

 protected:
  TControlCanvas canvas_{this};
  void FontChanged() override;
  void ColorChanged() override;
  void ParentShowHintChanged() override;

 private:
  friend class TControl;
  void InsertControl(TControl* control);
  void RemoveControl(TControl* control);
  void DoAlign(TAlign align, TControl* trigger, TRect& area);
  // Visible children as painted: graphic ones first, then windowed ones, each in child order.
  template <class F>
  void ForEachInPaintOrder(F&& visit) const;

  std::vector<TControl*> controls_;
  bool tabStop_ = false;
  bool destroying_ = false;
  bool aligning_ = false;
};
