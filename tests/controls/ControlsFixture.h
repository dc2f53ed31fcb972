#pragma once
// Shared by the control tests: a shown borderless form, a control's Paint recorded, and helpers to
// find the ink of rendered text.
#include <string>
#include <vector>

#include "tests/helpers/Offscreen.h"
#include "tests/helpers/RecordingPainter.h"
#include "vcl/Bitmap.h"

using backend::MakeRgb;
using backend::Rgb;

constexpr Rgb kBlackRgb = 0, kWhiteRgb = MakeRgb(255, 255, 255);

class ControlsTest : public OffscreenTest {
 protected:
  ControlsTest() {
    form_ = new TForm(Application);
    form_->SetBorderStyle(bsNone);
    form_->SetColor(clWhite);
    form_->SetBounds(0, 0, 320, 120);
  }
  TForm* form_;
};

// Runs the control's Paint onto a recorder, with the control's corner at (0, 0).
template <class Control>
RecordingPainter RecordPaint(Control& control) {
  RecordingPainter painter;
  control.Canvas()->Bind(&painter, 0, 0, std::nullopt);
  control.Paint();
  control.Canvas()->Unbind();
  return painter;
}

// The smallest rectangle holding every pixel of area that differs from background; empty when
// there is none.
backend::Rect InkBox(const backend::Pixels& frame, const backend::Rect& area, Rgb background);

// Pixels of area that have exactly this colour.
int CountColour(const backend::Pixels& frame, const backend::Rect& area, Rgb colour);

// A w x h picture of one colour whose bottom-left pixel, the key colour of a transparent glyph,
// is magenta.
TBitmap SolidGlyph(int w, int h, Rgb colour);
