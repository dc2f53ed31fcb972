#pragma once
// TForm: a top-level window. It owns the native window (through the backend), delivers input to
// the control under the mouse or with the focus, and paints its controls.
#include <functional>
#include <memory>

#include "vcl/WinControl.h"
#include "vcl/platform/Backend.h"

class LookSnapshots;

enum TBorderIcon : unsigned { biSystemMenu = 1, biMinimize = 2, biMaximize = 4 };
using TBorderIcons = unsigned;
enum TPosition { poDesigned, poScreenCenter };
enum TWindowState { wsNormal, wsMinimized, wsMaximized };

class TForm : public TWinControl, public backend::WindowEvents {
 public:
  explicit TForm(TComponent* owner);
  ~TForm() override;

  void SetCaption(const std::string& v) override;
  TBorderStyle BorderStyle() const { return borderStyle_; }
  void SetBorderStyle(TBorderStyle v) { borderStyle_ = v; }
  TBorderIcons BorderIcons() const { return borderIcons_; }
  void SetBorderIcons(TBorderIcons v) { borderIcons_ = v; }
  TPosition Position() const { return position_; }
  void SetPosition(TPosition v) { position_ = v; }
  TWindowState WindowState() const { return windowState_; }
  // Maximising sizes the window to the screen's usable area at once, shown or not; a restore
  // gives back the bounds it had before.
  void SetWindowState(TWindowState v);
  void SetClientWidth(int v);
  void SetClientHeight(int v);
  TRect ClientRect() const override;
  // The screen position of the client area's top-left corner.
  TPoint ClientOrigin() const;
  void SetBounds(int left, int top, int width, int height) override;
  void SetIcon(const TBitmap& icon);

  TNotifyEvent OnCreate;
  TNotifyEvent OnResize;
  // Runs OnCreate; the application calls it once construction is complete.
  void AfterConstruction();

  void Show();
  void Close();
  TModalResult ShowModal();
  TModalResult ModalResult() const { return modalResult_; }
  void SetModalResult(TModalResult v) { modalResult_ = v; }
  bool HostShown() const { return host_ && Visible(); }
  backend::WindowHost* Host() const { return host_.get(); }

  TWinControl* ActiveControl() const { return activeControl_; }
  void SetActiveControl(TWinControl* control);

  // Bookkeeping for controls, called by the library.
  void InvalidateArea(const TRect& r);
  // The look snapshots of the form's controls (LookSnapshots.h), and what drops them: a change
  // to control's area, which leaves every snapshot over or under it stale but control's own when
  // keepItsOwn.
  LookSnapshots& Snapshots() { return *snapshots_; }
  const LookSnapshots& Snapshots() const { return *snapshots_; }
  void DropSnapshotsOver(const TControl& control, bool keepItsOwn);
  void UpdateNow();
  backend::Painter& BeginDirectPaint();
  void EndDirectPaint(const TRect& touched);
  // A control's area in client coordinates, cut by every parent.
  TRect VisibleArea(const TControl* control) const;
  void ControlHidden(TControl* control);
  void ControlRemoved(TControl* control);

  // backend::WindowEvents: every input, from a real window or a test, enters here. It reaches the
  // controls' input methods, and so their handlers, through Deliver alone, which outlives a
  // handler that frees the control or the form itself (see TControl::Raise).
  void HostPaint(backend::Painter& painter, const backend::Rect& dirty) override;
  void HostMouseMove(int x, int y, unsigned shift) override;
  void HostMouseButton(backend::MouseButton button, bool down, int x, int y,
                       unsigned shift) override;
  void HostMouseLeave() override;
  void HostKey(int key, bool down, unsigned shift) override;
  void HostResized(int clientWidth, int clientHeight) override;
  void HostCloseRequested() override;

 protected:
  virtual void Resize();

 private:
  struct Insets {
    int left, top, right, bottom;
  };
  Insets Frame() const;
  // The client area on the screen of the form at bounds.
  TRect ScreenClientRect(const TRect& bounds) const;
  TRect ScreenClientRect() const { return ScreenClientRect(BoundsRect()); }
  void CreateHost();
  // The window a modal form stays above: the innermost modal form showing, else the main form.
  backend::WindowHost* ModalOwner() const;
  void UpdateHover(TControl* under);
  TControl* HitTest(int x, int y, bool allowDisabled = false);
  bool DeliverDialogKey(TWinControl* root, int key, TShiftState shift);
  void FocusNext(bool backwards);
  template <class F>
  void Guarded(F&& handler);
  template <class F>
  bool Deliver(const TControl* control, F&& call);

  std::unique_ptr<backend::WindowHost> host_;
  std::unique_ptr<LookSnapshots> snapshots_;
  TBorderStyle borderStyle_ = bsSizeable;
  TBorderIcons borderIcons_ = biSystemMenu | biMinimize | biMaximize;
  TPosition position_ = poDesigned;
  TWindowState windowState_ = wsNormal;
  TRect restoreBounds_;  // the bounds before maximising
  TModalResult modalResult_ = mrNone;
  bool modal_ = false;
  bool resizingFromHost_ = false;
  TBitmap icon_;
  TWinControl* activeControl_ = nullptr;
  TControl* capture_ = nullptr;
  TControl* hover_ = nullptr;
  // The control that took a left press and will hear Click if the release falls inside it.
  TControl* clickTarget_ = nullptr;
};
