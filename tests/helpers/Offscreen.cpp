#include "tests/helpers/Offscreen.h"

#include <filesystem>

#include "vcl/platform/Drawing.h"

OffscreenTest::OffscreenTest() {
  backend::SetCurrentBackend(std::make_unique<backend::OffscreenBackend>());
  app_ = std::make_unique<TApplication>();
}

OffscreenTest::~OffscreenTest() {
  app_.reset();
  backend::SetCurrentBackend(nullptr);
}

namespace ui {

namespace {
backend::MouseButton ToHost(TMouseButton b) {
  return b == mbLeft    ? backend::MouseButton::Left
         : b == mbRight ? backend::MouseButton::Right
                        : backend::MouseButton::Middle;
}
}  // namespace

TPoint Center(const TControl* control) {
  const TPoint o = control->FormOrigin();
  return {o.x + control->Width() / 2, o.y + control->Height() / 2};
}

void MoveTo(TForm& form, int x, int y) {
  form.HostMouseMove(x, y, 0);
}

void Hover(const TControl* control) {
  const TPoint p = Center(control);
  MoveTo(*control->GetParentForm(), p.x, p.y);
}

void LeaveWindow(TForm& form) {
  form.HostMouseLeave();
}

void Press(TForm& form, int x, int y, TMouseButton button) {
  form.HostMouseButton(ToHost(button), true, x, y, button == mbLeft ? ssLeft : ssRight);
}

void Release(TForm& form, int x, int y, TMouseButton button) {
  form.HostMouseButton(ToHost(button), false, x, y, 0);
}

void Click(const TControl* control, TMouseButton button) {
  TForm& form = *control->GetParentForm();
  const TPoint p = Center(control);
  MoveTo(form, p.x, p.y);
  Press(form, p.x, p.y, button);
  Release(form, p.x, p.y, button);
}

void Key(TForm& form, int key, TShiftState shift) {
  form.HostKey(key, true, shift);
  form.HostKey(key, false, shift);
}

backend::OffscreenHost& Host(TForm& form) {
  return *static_cast<backend::OffscreenHost*>(form.Host());
}

backend::Pixels Frame(TForm& form) {
  return Host(form).Frame();
}

backend::Rgb PixelAt(const backend::Pixels& frame, int x, int y) {
  return frame.At(x, y) & 0xFFFFFF;
}

std::string SaveFrame(TForm& form, const std::string& name) {
  const std::string folder = std::string(TEST_BINARY_DIR) + "/frames";
  std::filesystem::create_directories(folder);
  const std::string path = folder + "/" + name + ".png";
  backend::SavePng(Frame(form), path);
  return path;
}

}  // namespace ui
