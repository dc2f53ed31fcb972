#include "vcl/Form.h"

#include "vcl/Application.h"
#include "vcl/LookSnapshots.h"
#include "vcl/base/Exception.h"

namespace {

// Every control below root, depth first, in child order.
template <class F>
void ForEachControl(TWinControl* root, F&& f) {
  for (int i = 0; i < root->ControlCount(); ++i) {
    TControl* c = root->Controls(i);
    f(c);
    if (c->IsWindowed()) ForEachControl(static_cast<TWinControl*>(c), f);
  }
}

using backend::kCaptionHeight;

}  // namespace

TForm::TForm(TComponent* owner)
    : TWinControl(owner), snapshots_(std::make_unique<LookSnapshots>()) {
  TControl::SetVisible(false);
  SetBounds(0, 0, 320, 240);
  Screen->AddForm(this);
}

TForm::~TForm() {
  if (Screen) Screen->RemoveForm(this);
}

template <class F>
void TForm::Guarded(F&& handler) {
  try {
    handler();
  } catch (const FreedByHandler&) {
    // A handler freed the form (Deliver): what was under way ends without touching it.
  } catch (const Exception& e) {
    Application->HandleException(e);
  }
}

// The one way input reaches a control: one call into it. A handler raised in it may free the
// control, whose own code then stops (TControl::Raise): Deliver says whether it is still there.
// Should the handler have freed the form, nothing of the form may be touched any more either: the
// signal goes on to Guarded, where the input ends.
template <class F>
bool TForm::Deliver(const TControl* control, F&& call) {
  const TComponentWatch form(this), target(control);
  try {
    call();
  } catch (const FreedByHandler&) {
  }
  if (form.Freed()) throw FreedByHandler();
  return !target.Freed();
}

TForm::Insets TForm::Frame() const {
  switch (borderStyle_) {
    case bsNone:
      return {0, 0, 0, 0};
    case bsSizeable:
      return {4, 4 + kCaptionHeight, 4, 4};
    default:
      return {3, 3 + kCaptionHeight, 3, 3};
  }
}

TRect TForm::ClientRect() const {
  const Insets f = Frame();
  return {0, 0, Width() - f.left - f.right, Height() - f.top - f.bottom};
}

TPoint TForm::ClientOrigin() const {
  const TRect client = ScreenClientRect();
  return {client.left, client.top};
}

TRect TForm::ScreenClientRect(const TRect& bounds) const {
  const Insets f = Frame();
  return {bounds.left + f.left, bounds.top + f.top, bounds.right - f.right,
          bounds.bottom - f.bottom};
}

void TForm::SetCaption(const std::string& v) {
  TControl::SetCaption(v);
  if (host_) host_->SetCaption(v);
}

void TForm::SetClientWidth(int v) {
  const Insets f = Frame();
  SetBounds(Left(), Top(), v + f.left + f.right, Height());
}

void TForm::SetClientHeight(int v) {
  const Insets f = Frame();
  SetBounds(Left(), Top(), Width(), v + f.top + f.bottom);
}

void TForm::SetBounds(int left, int top, int width, int height) {
  const TRect before = ClientRect();
  TWinControl::SetBounds(left, top, width, height);
  if (host_ && !resizingFromHost_) host_->SetClientBounds(ScreenClientRect());
  if (host_ && !(ClientRect() == before)) Resize();
}

void TForm::SetWindowState(TWindowState v) {
  if (v == wsMaximized && windowState_ != wsMaximized) restoreBounds_ = BoundsRect();
  windowState_ = v;
  if (v != wsMaximized) return;
  backend::Backend& b = backend::CurrentBackend();
  backend::WindowStyle style;
  style.sizeable = borderStyle_ == bsSizeable;
  const backend::Size client = b.MaximizedClientSize(style);
  const backend::Rect area = b.WorkArea();
  const Insets f = Frame();
  SetBounds(area.left - f.left, area.top - f.top + kCaptionHeight * (f.top > 0),
            client.cx + f.left + f.right, client.cy + f.top + f.bottom);
  if (host_ && Visible()) host_->Show(true);
}

void TForm::SetIcon(const TBitmap& icon) {
  icon_.Assign(icon);
  if (host_ && !icon_.Empty()) host_->SetIcon(icon_.Pixels());
}

void TForm::Resize() {
  if (OnResize) Guarded([&] { OnResize(this); });
}

void TForm::AfterConstruction() {
  if (OnCreate) Guarded([&] { OnCreate(this); });
}

void TForm::CreateHost() {
  backend::WindowStyle style;
  style.sizeable = borderStyle_ == bsSizeable;
  style.systemMenu = borderIcons_ & biSystemMenu;
  style.minimizeBox = borderIcons_ & biMinimize;
  style.maximizeBox = borderIcons_ & biMaximize;
  style.modal = modal_;
  if (modal_) style.owner = ModalOwner();
  host_ = backend::CurrentBackend().CreateHost(*this, style);
  host_->SetCaption(Caption());
  const TBitmap& icon = icon_.Empty() ? Application->Icon() : icon_;
  if (!icon.Empty()) host_->SetIcon(icon.Pixels());
}

backend::WindowHost* TForm::ModalOwner() const {
  const std::vector<TForm*>& forms = Screen->Forms();
  for (auto f = forms.rbegin(); f != forms.rend(); ++f)
    if (*f != this && (*f)->modal_ && (*f)->HostShown()) return (*f)->host_.get();
  const TForm* main = Application->MainForm();
  return main && main != this && main->HostShown() ? main->host_.get() : nullptr;
}

void TForm::Show() {
  if (!host_) CreateHost();
  if (position_ == poScreenCenter && windowState_ != wsMaximized) {
    const backend::Rect area = backend::CurrentBackend().WorkArea();
    TWinControl::SetBounds(area.left + (area.Width() - Width()) / 2,
                           area.top + (area.Height() - Height()) / 2, Width(), Height());
  }
  host_->SetClientBounds(ScreenClientRect());
  if (windowState_ == wsMaximized) host_->SetRestoreBounds(restoreBounds_);
  TControl::SetVisible(true);
  // Focus first: the host may paint the first frame as it shows the window.
  if (!activeControl_) FocusNext(false);
  host_->Show(windowState_ == wsMaximized);
}

void TForm::Close() {
  if (modal_) {
    if (modalResult_ == mrNone) modalResult_ = mrCancel;
    return;
  }
  TControl::SetVisible(false);
  if (host_) host_->Hide();
  if (Application->MainForm() == this) Application->Terminate();
}

TModalResult TForm::ShowModal() {
  std::vector<TForm*> disabled;
  for (TForm* f : Screen->Forms())
    if (f != this && f->host_) {
      f->host_->SetEnabled(false);
      disabled.push_back(f);
    }
  const auto enableAgain = [&] {
    for (TForm* f : disabled) f->host_->SetEnabled(true);
  };
  modal_ = true;
  modalResult_ = mrNone;
  try {
    Show();
  } catch (const Exception&) {
    // Its window was refused: the others take input again.
    modal_ = false;
    enableAgain();
    throw;
  }
  Application->ModalStarted(*this);
  while (modalResult_ == mrNone) backend::CurrentBackend().WaitMessage();
  modal_ = false;
  TControl::SetVisible(false);
  host_->Hide();
  enableAgain();
  return modalResult_;
}

void TForm::SetActiveControl(TWinControl* control) {
  if (control == activeControl_) return;
  if (control && !control->CanFocus()) return;
  TWinControl* previous = activeControl_;
  activeControl_ = control;
  if (previous) previous->DoExit();
  if (control) control->DoEnter();
}

void TForm::FocusNext(bool backwards) {
  std::vector<TWinControl*> stops;
  ForEachControl(this, [&](TControl* c) {
    auto* w = dynamic_cast<TWinControl*>(c);
    if (w && w->TabStop() && w->CanFocus()) stops.push_back(w);
  });
  if (stops.empty()) return;
  auto it = std::find(stops.begin(), stops.end(), activeControl_);
  std::size_t i = 0;
  if (it != stops.end()) {
    const std::size_t n = stops.size(), at = static_cast<std::size_t>(it - stops.begin());
    i = backwards ? (at + n - 1) % n : (at + 1) % n;
  }
  SetActiveControl(stops[i]);
}

void TForm::InvalidateArea(const TRect& r) {
  if (host_ && !r.Empty()) host_->Invalidate(r);
}

void TForm::DropSnapshotsOver(const TControl& control, bool keepItsOwn) {
  snapshots_->DropOver(control, keepItsOwn ? &control : nullptr);
}

void TForm::UpdateNow() {
  if (HostShown()) host_->Update();
}

backend::Painter& TForm::BeginDirectPaint() {
  return host_->BeginDirect();
}

void TForm::EndDirectPaint(const TRect& touched) {
  host_->EndDirect(touched);
}

TRect TForm::VisibleArea(const TControl* control) const {
  const TPoint o = control->FormOrigin();
  TRect r{o.x, o.y, o.x + control->Width(), o.y + control->Height()};
  for (const TControl* c = control->Parent(); c; c = c->Parent()) {
    const TPoint po = c->FormOrigin();
    r = r.Intersect(c->ClientRect().Offset(po.x, po.y));
  }
  return r;
}

void TForm::ControlHidden(TControl* control) {
  if (ControlWithin(activeControl_, *control)) activeControl_ = nullptr;
  if (ControlWithin(capture_, *control)) capture_ = nullptr;
  if (ControlWithin(clickTarget_, *control)) clickTarget_ = nullptr;
  // The control under the mouse keeps it until the next move tells it that it has left, as
  // a button that hides its own page must hear.
}

void TForm::ControlRemoved(TControl* control) {
  ControlHidden(control);
  snapshots_->DropWithin(*control);
  if (ControlWithin(hover_, *control)) hover_ = nullptr;
}

void TForm::HostPaint(backend::Painter& painter, const backend::Rect& dirty) {
  Guarded([&] { PaintTree(painter, {0, 0}, dirty.Intersect(ClientRect())); });
}

TControl* TForm::HitTest(int x, int y, bool allowDisabled) {
  if (!ClientRect().Contains(x, y)) return nullptr;
  return ControlAtPos(x, y, allowDisabled);
}

void TForm::UpdateHover(TControl* under) {
  if (under == hover_) return;
  TControl* left = hover_;
  hover_ = under;
  if (left) Deliver(left, [&] { left->MouseLeave(); });
  if (under && under == hover_) Deliver(under, [&] { under->MouseEnter(); });
}

void TForm::HostMouseMove(int x, int y, unsigned shift) {
  Guarded([&] {
    UpdateHover(HitTest(x, y, true));
    TControl* under = HitTest(x, y);
    TControl* target = capture_ ? capture_ : under;
    TCursor cursor = crDefault;
    for (TControl* c = under; c && cursor == crDefault; c = c->Parent()) cursor = c->Cursor();
    if (host_)
      host_->SetCursor(cursor == crHandPoint   ? backend::Cursor::Hand
                       : cursor == crIBeam     ? backend::Cursor::IBeam
                       : cursor == crHourGlass ? backend::Cursor::Wait
                                               : backend::Cursor::Arrow);
    if (!target || !target->Enabled()) return;
    const TPoint o = target->FormOrigin();
    Deliver(target, [&] { target->MouseMove(shift, x - o.x, y - o.y); });
  });
}

void TForm::HostMouseButton(backend::MouseButton button, bool down, int x, int y, unsigned shift) {
  const TMouseButton b = button == backend::MouseButton::Left    ? mbLeft
                         : button == backend::MouseButton::Right ? mbRight
                                                                 : mbMiddle;
  Guarded([&] {
    if (down) {
      UpdateHover(HitTest(x, y, true));
      TControl* hit = HitTest(x, y);
      if (!hit || !hit->Enabled()) return;
      if (auto* w = dynamic_cast<TWinControl*>(hit); w && w->TabStop()) w->SetFocus();
      if (hit->ControlStyle() & csCaptureMouse) capture_ = hit;
      clickTarget_ = b == mbLeft && (hit->ControlStyle() & csClickEvents) ? hit : nullptr;
      const TPoint o = hit->FormOrigin();
      Deliver(hit, [&] { hit->MouseDown(b, shift, x - o.x, y - o.y); });
      return;
    }
    TControl* target = capture_ ? capture_ : HitTest(x, y);
    capture_ = nullptr;
    if (!target || !target->Enabled()) return;
    const TPoint o = target->FormOrigin();
    const int lx = x - o.x, ly = y - o.y;
    const bool click =
        b == mbLeft && target == clickTarget_ && target->ClientRect().Contains(lx, ly);
    clickTarget_ = nullptr;
    const bool there = !click || Deliver(target, [&] { target->Click(); });
    // A control the click's handler took off the form hears no more of the release.
    if (there && target->GetParentForm() == this)
      Deliver(target, [&] { target->MouseUp(b, shift, lx, ly); });
    UpdateHover(HitTest(x, y, true));
  });
}

void TForm::HostMouseLeave() {
  Guarded([&] { UpdateHover(nullptr); });
}

// Offers the key to every visible, enabled control below root, depth first in child order, until
// one takes it.
bool TForm::DeliverDialogKey(TWinControl* root, int key, TShiftState shift) {
  for (int i = 0; i < root->ControlCount(); ++i) {
    TControl* c = root->Controls(i);
    bool taken = false;
    // A control freed by the handler of what it did with the key had taken it.
    if (c->Visible() && c->Enabled() && !Deliver(c, [&] { taken = c->DialogKey(key, shift); }))
      return true;
    if (taken) return true;
    if (c->IsWindowed() && DeliverDialogKey(static_cast<TWinControl*>(c), key, shift)) return true;
  }
  return false;
}

void TForm::HostKey(int key, bool down, unsigned shift) {
  Guarded([&] {
    int k = key;
    if (!down) {
      if (TWinControl* active = activeControl_) Deliver(active, [&] { active->KeyUp(k, shift); });
      return;
    }
    if (k == backend::kVkTab) {
      FocusNext(shift & ssShift);
      return;
    }
    if (TWinControl* active = activeControl_) Deliver(active, [&] { active->KeyDown(k, shift); });
    if (k != 0) DeliverDialogKey(this, k, shift);
  });
}

void TForm::HostResized(int clientWidth, int clientHeight) {
  Guarded([&] {
    const Insets f = Frame();
    resizingFromHost_ = true;
    SetBounds(Left(), Top(), clientWidth + f.left + f.right, clientHeight + f.top + f.bottom);
    resizingFromHost_ = false;
  });
}

void TForm::HostCloseRequested() {
  Guarded([&] { Close(); });
}
