#pragma once
// TControl: a visible component with bounds, a parent, colours, a font and mouse handling.
#include <memory>
#include <string>
#include <utility>

#include "vcl/Canvas.h"
#include "vcl/Component.h"
#include "vcl/Font.h"

class TWinControl;
class TForm;

// Thrown by TControl::Raise when the handler it ran freed the control: it unwinds the rest of the
// control's own code, which must not go on. The form catches it where input reaches its controls
// (see TForm). Not an Exception: nothing failed.
struct FreedByHandler {};

enum TControlStyle : unsigned {
  csClickEvents = 1,   // a left press and release inside raise Click
  csCaptureMouse = 2,  // keeps the mouse from press to release
};

class TControl : public TComponent {
 public:
  explicit TControl(TComponent* owner);
  ~TControl() override;

  TWinControl* Parent() const { return parent_; }
  virtual void SetParent(TWinControl* parent);

  int Left() const { return bounds_.left; }
  int Top() const { return bounds_.top; }
  int Width() const { return bounds_.Width(); }
  int Height() const { return bounds_.Height(); }
  void SetLeft(int v) { SetBounds(v, Top(), Width(), Height()); }
  void SetTop(int v) { SetBounds(Left(), v, Width(), Height()); }
  void SetWidth(int v) { SetBounds(Left(), Top(), v, Height()); }
  void SetHeight(int v) { SetBounds(Left(), Top(), Width(), v); }
  virtual void SetBounds(int left, int top, int width, int height);
  TRect BoundsRect() const { return bounds_; }
  virtual TRect ClientRect() const { return {0, 0, Width(), Height()}; }
  int ClientWidth() const { return ClientRect().Width(); }
  int ClientHeight() const { return ClientRect().Height(); }

  TAlign Align() const { return align_; }
  void SetAlign(TAlign v);
  bool Visible() const { return visible_; }
  virtual void SetVisible(bool v);
  void Show() { SetVisible(true); }
  void Hide() { SetVisible(false); }
  bool Enabled() const { return enabled_; }
  virtual void SetEnabled(bool v);

  TColor Color() const { return color_; }
  void SetColor(TColor v);
  bool ParentColor() const { return parentColor_; }
  void SetParentColor(bool v);
  TFont& Font() { return *font_; }
  const TFont& Font() const { return *font_; }
  void SetFont(const TFont& v) { font_->Assign(v); }
  bool ParentFont() const { return parentFont_; }
  void SetParentFont(bool v);

  const std::string& Caption() const { return caption_; }
  virtual void SetCaption(const std::string& v);
  const std::string& Hint() const { return hint_; }
  void SetHint(const std::string& v) { hint_ = v; }
  bool ShowHint() const { return showHint_; }
  void SetShowHint(bool v);
  bool ParentShowHint() const { return parentShowHint_; }
  void SetParentShowHint(bool v);
  TCursor Cursor() const { return cursor_; }
  void SetCursor(TCursor v) { cursor_ = v; }
  unsigned ControlStyle() const { return controlStyle_; }
  void SetControlStyle(unsigned v) { controlStyle_ = v; }

  TNotifyEvent OnClick;
  TMouseEvent OnMouseDown;
  TMouseEvent OnMouseUp;
  TMouseMoveEvent OnMouseMove;

  // Marks the control's area for repainting, and has its form drop the look snapshots of every
  // control over or under it, its own included; Repaint paints it at once.
  virtual void Invalidate();
  void Repaint();
  // The form this control lies on, or nullptr.
  TForm* GetParentForm() const;
  // The control's top-left corner in its form's client coordinates.
  TPoint FormOrigin() const;
  // Visible itself and through every parent up to a shown form.
  bool Showing() const;
  virtual bool IsWindowed() const { return false; }

  // Input, as the form delivers it, in the control's own coordinates.
  virtual void MouseDown(TMouseButton button, TShiftState shift, int x, int y);
  virtual void MouseMove(TShiftState shift, int x, int y);
  virtual void MouseUp(TMouseButton button, TShiftState shift, int x, int y);
  virtual void Click();
  virtual void MouseEnter() {}
  virtual void MouseLeave() {}
  // A key the form offers to every control (Enter, Escape, access keys); true when taken.
  virtual bool DialogKey(int key, TShiftState shift) {
    (void)key, (void)shift;
    return false;
  }

  // Painting as part of a window's paint pass: PaintOn binds DrawingCanvas, then Paint runs.
  virtual TCanvas* DrawingCanvas() { return nullptr; }
  virtual void Paint() {}
  // True when Paint covers every pixel of the bounds with no transparency: what lies beneath
  // need not be painted.
  virtual bool Opaque() const { return false; }
  // The control's part of a paint pass, its corner at `at` on the surface: paints area (surface
  // coordinates).
  virtual void PaintOn(backend::Painter& painter, TPoint at, const backend::Rect& area);

 protected:
  // Raises one of the control's events. The handler may hide the control, take it off its form
  // or free it, as a button whose OnClick closes its window may; when it frees it, Raise throws
  // FreedByHandler, so that no code of the freed control runs after one of its handlers. Every
  // handler a control raises goes through here.
  template <class Event, class... Args>
  void Raise(const Event& event, Args&&... args) {
    if (!event) return;
    const TComponentWatch life(this);
    event(this, std::forward<Args>(args)...);
    if (life.Freed()) throw FreedByHandler();
  }
  // Invalidate for a change that the control's own look snapshots tell apart by their look: they
  // stay, those of the controls over or under it go (see LookSnapshots.h).
  void InvalidateKeepingSnapshots();
  virtual void FontChanged() { Invalidate(); }
  virtual void ColorChanged() { Invalidate(); }
  virtual void ParentFontChanged();
  virtual void ParentColorChanged();
  virtual void ParentShowHintChanged();

 private:
  friend class TWinControl;
  void Invalidated(bool keepOwnSnapshots);

  TWinControl* parent_ = nullptr;
  TRect bounds_{0, 0, 0, 0};
  TAlign align_ = alNone;
  bool visible_ = true, enabled_ = true;
  TColor color_ = clBtnFace;
  bool parentColor_ = true;
  std::unique_ptr<TFont> font_;
  bool parentFont_ = true;
  std::string caption_;
  std::string hint_;
  bool showHint_ = false, parentShowHint_ = true;
  TCursor cursor_ = crDefault;
  unsigned controlStyle_ = csClickEvents | csCaptureMouse;
  bool applyingParentFont_ = false;
};

// Whether control is outer or lies within it, at any depth; false for no control.
bool ControlWithin(const TControl* control, const TControl& outer);

// A canvas that draws straight onto its control's window when used outside a paint pass.
class TControlCanvas : public TCanvas {
 public:
  explicit TControlCanvas(TControl* control) : control_(control) {}

 protected:
  bool BeginDirect() override;
  void EndDirect(const backend::Rect& touchedOnSurface) override;

 private:
  TControl* control_;
};
