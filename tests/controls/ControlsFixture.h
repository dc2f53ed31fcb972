#pragma once
// Shared by the control tests: a shown borderless form, a painter that records what a control
// draws, and helpers to find the ink of rendered text.
#include <string>
#include <vector>

#include "support/Offscreen.h"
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

// What a canvas asked its painter to draw, in surface coordinates.
class RecordingPainter : public backend::Painter {
 public:
  struct Text {
    int x, y;
    std::string text;
  };
  void SetClip(const std::optional<backend::Rect>&) override {}
  void FillRect(const backend::Rect&, backend::Rgb) override {}
  void DrawText(int x, int y, std::string_view utf8, const backend::FontSpec&,
                backend::Rgb) override {
    texts.push_back({x, y, std::string(utf8)});
  }
  void DrawImage(const backend::NativeImage&, const backend::Rect& dst,
                 std::optional<backend::Rgb>) override {
    images.push_back(dst);
  }
  std::vector<Text> texts;
  std::vector<backend::Rect> images;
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
