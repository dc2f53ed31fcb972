// Bevels, frames and fills of controls at a scale: each logical pixel becomes the whole device
// pixels between its rounded edges, so no bevel line is blurred, doubled or lost.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <ostream>
#include <set>
#include <string>

#include "controls/Boutons.h"
#include "tests/controls/ControlsFixture.h"
#include "tests/helpers/Offscreen.h"
#include "tests/helpers/ScaledPixels.h"
#include "vcl/Panel.h"

namespace {

struct ScaledLook {
  const char* name;
  std::function<TControl*(TForm&)> make;
  bool hover = false;
};

void PrintTo(const ScaledLook& look, std::ostream* out) {
  *out << look.name;
}

// A borderless lime 120 x 60 form (no bevel colour is lime) holding the control, on a screen of
// that scale.
backend::Pixels FormAtScale(const ScaledLook& look, double scale) {
  using backend::OffscreenBackend;
  backend::SetCurrentBackend(
      std::make_unique<OffscreenBackend>(OffscreenBackend::WorkAreaOfScreen(1024, 768), scale));
  backend::Pixels frame;
  {
    TApplication app;
    auto* form = new TForm(Application);
    form->SetBorderStyle(bsNone);
    form->SetColor(clLime);
    form->SetBounds(0, 0, 120, 60);
    TControl* control = look.make(*form);
    control->SetParent(form);
    form->Show();
    if (look.hover) ui::Hover(control);
    frame = ui::Frame(*form);
  }
  backend::SetCurrentBackend(nullptr);
  return frame;
}

TControl* Panel(TForm& form, TBevelCut outer, TBevelCut inner, int width) {
  auto* panel = new TPanel(&form);
  panel->SetBounds(7, 5, 61, 33);
  panel->SetCaption("");
  panel->SetBevelOuter(outer);
  panel->SetBevelInner(inner);
  panel->SetBevelWidth(width);
  return panel;
}

TControl* ColourButton(TForm& form, bool flat) {
  auto* button = new TBoutonCouleur(&form);
  button->SetBounds(9, 11, 45, 27);
  button->SetTransparent(false);
  button->SetColor(clYellow);
  button->SetFlat(flat);
  return button;
}

TControl* SpeedButton(TForm& form) {
  auto* button = new TSpeedButton(&form);
  button->SetBounds(13, 3, 41, 25);
  return button;
}

const ScaledLook kLooks[] = {
    {"RaisedPanel", [](TForm& f) { return Panel(f, bvRaised, bvNone, 1); }},
    {"LoweredAndRaisedPanel", [](TForm& f) { return Panel(f, bvLowered, bvRaised, 3); }},
    {"ColourButton", [](TForm& f) { return ColourButton(f, false); }},
    {"FlatColourButtonRaisedUnderTheMouse", [](TForm& f) { return ColourButton(f, true); }, true},
    {"SpeedButton", SpeedButton},
};

int Colours(const backend::Pixels& frame) {
  return static_cast<int>(std::set<std::uint32_t>(frame.argb.begin(), frame.argb.end()).size());
}

class ScaledControls : public testing::TestWithParam<std::tuple<ScaledLook, double>> {};

TEST_P(ScaledControls, AreTheirScaleOneLookOnWholeDevicePixels) {
  const auto& [look, scale] = GetParam();
  const backend::Pixels plain = FormAtScale(look, 1);
  ASSERT_GE(Colours(plain), 4) << "the control drew no bevel or frame to compare";
  const backend::Pixels scaled = FormAtScale(look, scale);
  const backend::Pixels expected = scaled_test::UpscaledByEdges(plain, scale);
  ASSERT_EQ(scaled.width, expected.width);
  ASSERT_EQ(scaled.height, expected.height);
  EXPECT_EQ(scaled_test::DifferingPixels(scaled, expected), 0)
      << "device pixels differ from the scale-1 look with each edge rounded on its own: a "
         "bevel or frame line is blurred, doubled or missing";
}

INSTANTIATE_TEST_SUITE_P(Looks, ScaledControls,
                         testing::Combine(testing::ValuesIn(kLooks), testing::Values(1.5, 2.0)),
                         [](const auto& info) {
                           return std::string(std::get<0>(info.param).name) +
                                  (std::get<1>(info.param) == 2 ? "AtTwo" : "AtOneAndAHalf");
                         });

// A picture button under the mouse, as the launcher's are: transparent, showing for the mouse a
// blue picture in the place of its red one, its bottom-left pixel's colour left out. Pictures are
// resampled with a smoothing filter, so only what surrounds the picture can be held to whole
// device pixels; in the picture's place every pixel is its blue, or blue blended with the form's
// lime where the left-out corner lets the form through.
TControl* PictureButton(TForm& form) {
  auto* button = new TBoutonImage(&form);
  button->SetBounds(9, 11, 45, 27);
  button->SetGlyph(SolidGlyph(12, 10, MakeRgb(255, 0, 0)));
  button->SetBitmapOver(SolidGlyph(12, 10, MakeRgb(0, 0, 255)));
  return button;
}

constexpr std::uint32_t kPictureBlue = 0xFF0000FFu;

// The smallest rectangle holding every pixel of that colour.
backend::Rect Around(const backend::Pixels& frame, std::uint32_t colour) {
  backend::Rect r{frame.width, frame.height, 0, 0};
  for (int y = 0; y < frame.height; ++y)
    for (int x = 0; x < frame.width; ++x)
      if (frame.At(x, y) == colour)
        r = {std::min(r.left, x), std::min(r.top, y), std::max(r.right, x + 1),
             std::max(r.bottom, y + 1)};
  return r;
}

class ScaledPictureButton : public testing::TestWithParam<double> {};

TEST_P(ScaledPictureButton, ShowsThePictureForTheMouseInItsPlaceOnAFaceOfWholeDevicePixels) {
  const double scale = GetParam();
  const ScaledLook look{"PictureButton", PictureButton, true};
  const backend::Pixels plain = FormAtScale(look, 1);
  const backend::Rect place = Around(plain, kPictureBlue);
  ASSERT_FALSE(place.Empty()) << "the button did not show its picture for the mouse at scale 1";
  const backend::Pixels scaled = FormAtScale(look, scale);
  const backend::Pixels expected = scaled_test::UpscaledByEdges(plain, scale);
  ASSERT_EQ(scaled.width, expected.width);
  ASSERT_EQ(scaled.height, expected.height);
  const backend::Rect devicePlace = backend::ToDevice(place, scale);
  int outside = 0, foreign = 0, blue = 0, expectedBlue = 0;
  for (int y = 0; y < scaled.height; ++y)
    for (int x = 0; x < scaled.width; ++x) {
      const std::uint32_t p = scaled.At(x, y);
      if (!devicePlace.Contains(x, y)) {
        outside += p != expected.At(x, y);
        continue;
      }
      blue += p == kPictureBlue;
      expectedBlue += expected.At(x, y) == kPictureBlue;
      // Blue over lime has no red.
      foreign += ((p >> 16) & 0xFF) > 1;
    }
  EXPECT_EQ(outside, 0) << "around the picture, device pixels differ from the scale-1 look with "
                           "each edge rounded on its own";
  EXPECT_EQ(foreign, 0) << "in the picture's place, pixels neither blue nor blue over the form: "
                           "the picture for the mouse is not the one shown, or not in its place";
  // The transparent corner blurs at most the picture pixels next to it.
  const int corner = static_cast<int>(std::ceil(3 * scale) * std::ceil(3 * scale));
  EXPECT_GE(blue, expectedBlue - corner) << "the picture is blurred beyond its transparent corner";
}

INSTANTIATE_TEST_SUITE_P(Scales, ScaledPictureButton, testing::Values(1.5, 2.0),
                         [](const auto& info) {
                           return std::string(info.param == 2 ? "AtTwo" : "AtOneAndAHalf");
                         });

}  // namespace
