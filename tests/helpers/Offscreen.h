#pragma once
// Test support: an offscreen application per test, and a person's actions on a form.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "vcl/Application.h"
#include "vcl/Form.h"
#include "vcl/platform/offscreen/OffscreenBackend.h"

class OffscreenTest : public ::testing::Test {
 protected:
  OffscreenTest();
  ~OffscreenTest() override;
  std::unique_ptr<TApplication> app_;
};

namespace ui {

// The control's centre in its form's client coordinates.
TPoint Center(const TControl* control);
void MoveTo(TForm& form, int x, int y);
// The mouse onto the control's centre (entering it) or off the form (leaving everything).
void Hover(const TControl* control);
void LeaveWindow(TForm& form);
void Press(TForm& form, int x, int y, TMouseButton button = mbLeft);
void Release(TForm& form, int x, int y, TMouseButton button = mbLeft);
// Move, press and release at the control's centre.
void Click(const TControl* control, TMouseButton button = mbLeft);
void Key(TForm& form, int key, TShiftState shift = 0);

backend::OffscreenHost& Host(TForm& form);
// The form's image after painting what is pending; pixels as 0xRRGGBB.
backend::Pixels Frame(TForm& form);
backend::Rgb PixelAt(const backend::Pixels& frame, int x, int y);
// Writes the frame under the test binary folder and returns the path.
std::string SaveFrame(TForm& form, const std::string& name);

}  // namespace ui
