#include <gtest/gtest.h>

#include <functional>
#include <map>

#include "tests/helpers/Offscreen.h"
#include "vcl/Image.h"
#include "vcl/Label.h"
#include "vcl/Panel.h"
#include "vcl/SpeedButton.h"

namespace {

using backend::MakeRgb;
using backend::Rgb;

// A control that paints whatever the test says.
struct Sketch : TGraphicControl {
  using TGraphicControl::TGraphicControl;
  void Paint() override {
    if (draw) draw(*Canvas());
  }
  std::function<void(TCanvas&)> draw;
};

class PaintTest : public OffscreenTest {
 protected:
  PaintTest() {
    form_ = new TForm(Application);
    form_->SetBorderStyle(bsNone);
    form_->SetColor(clWhite);
    form_->SetBounds(0, 0, 40, 30);
  }
  // Every pixel of the area, as characters from the legend.
  std::string Picture(const TRect& area, const std::map<Rgb, char>& legend) {
    const backend::Pixels f = ui::Frame(*form_);
    std::string out;
    for (int y = area.top; y < area.bottom; ++y) {
      for (int x = area.left; x < area.right; ++x) {
        auto it = legend.find(ui::PixelAt(f, x, y));
        out += it == legend.end() ? '?' : it->second;
      }
      out += '\n';
    }
    return out;
  }
  TForm* form_;
};

const Rgb kWhite = MakeRgb(255, 255, 255), kBlack = 0, kGrey = MakeRgb(128, 128, 128),
          kFace = MakeRgb(192, 192, 192), kRed = MakeRgb(255, 0, 0);

TEST_F(PaintTest, ReversedCornersCoverFromTheSecondCoordinatePlusOneToTheFirst) {
  auto* s = new Sketch(form_);
  s->SetBounds(0, 0, 8, 6);
  s->SetParent(form_);
  s->draw = [](TCanvas& c) {
    const int W = 8, H = 6;
    c.Brush.Color = clBlack;
    c.FillRect(Rect(W - 1, 1, W - 3, H - 1));  // columns W-2, W-1; rows 1 .. H-2
    c.Brush.Color = clRed;
    c.FillRect(Rect(1, 1, 3, 3));  // the ordinary way: columns 1, 2; rows 1, 2
  };
  form_->Show();
  EXPECT_EQ(Picture(Rect(0, 0, 8, 6), {{kWhite, '.'}, {kBlack, '#'}, {kRed, 'r'}}),
            "........\n"
            ".rr...##\n"
            ".rr...##\n"
            "......##\n"
            "......##\n"
            "........\n");
}

TEST_F(PaintTest, RaisedAndLoweredBevelsAsTheClassicPanelDrawsThem) {
  auto* p = new TPanel(form_);
  p->SetBounds(0, 0, 6, 6);
  p->SetBevelInner(bvLowered);
  p->SetParent(form_);
  form_->Show();
  // Outer raised ring: white top-left, grey bottom-right (grey wins the two far corners);
  // inner lowered ring the other way round; the face inside.
  EXPECT_EQ(Picture(Rect(0, 0, 6, 6), {{kWhite, 'w'}, {kGrey, 'g'}, {kFace, 'f'}}),
            "wwwwwg\n"
            "wgggwg\n"
            "wgffwg\n"
            "wgffwg\n"
            "wwwwwg\n"
            "gggggg\n");
}

TEST_F(PaintTest, TextOutFillsItsExtentWithTheBrushUnlessTheBrushIsClear) {
  auto* s = new Sketch(form_);
  s->SetBounds(0, 0, 40, 30);
  s->SetParent(form_);
  backend::Size ext;
  s->draw = [&](TCanvas& c) {
    c.Font.SetColor(clBlack);
    c.Brush.Color = clRed;
    c.TextOut(2, 2, "i");
    ext = c.TextExtent("i");
    c.Brush.Style = bsClear;
    c.TextOut(20, 2, "i");
  };
  form_->Show();
  const backend::Pixels f = ui::Frame(*form_);
  ASSERT_GT(ext.cx, 0);
  EXPECT_EQ(ui::PixelAt(f, 2, 2), kRed);
  EXPECT_EQ(ui::PixelAt(f, 2 + ext.cx - 1, 2 + ext.cy - 1), kRed);
  EXPECT_EQ(ui::PixelAt(f, 2 + ext.cx, 2), kWhite);
  EXPECT_EQ(ui::PixelAt(f, 20, 2), kWhite);
}

backend::Pixels Checker(int w, int h, std::uint32_t key, std::uint32_t ink) {
  backend::Pixels p(w, h, 0xFF000000u | key);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      if ((x + y) % 2 == 0 && !(x == 0 && y == h - 1)) p.At(x, y) = 0xFF000000u | ink;
  return p;
}

TEST_F(PaintTest, SpeedButtonGlyphLeavesOutTheColourOfItsBottomLeftPixel) {
  form_->SetColor(clLime);
  auto* b = new TSpeedButton(form_);
  b->SetBounds(0, 0, 20, 20);
  b->SetFlat(true);
  b->Glyph().SetPixels(Checker(4, 4, MakeRgb(255, 0, 255), MakeRgb(0, 0, 255)));
  b->SetParent(form_);
  form_->Show();
  // A flat, transparent button with a 4 x 4 glyph centred at (8, 8).
  const backend::Pixels f = ui::Frame(*form_);
  EXPECT_EQ(ui::PixelAt(f, 8, 8), MakeRgb(0, 0, 255));
  EXPECT_EQ(ui::PixelAt(f, 9, 8), MakeRgb(0, 255, 0));  // key colour: the form shows through
  EXPECT_EQ(ui::PixelAt(f, 1, 1), MakeRgb(0, 255, 0));  // no frame while the mouse is away
  ui::Hover(b);
  EXPECT_EQ(ui::PixelAt(ui::Frame(*form_), 0, 0), kWhite);  // raised frame under the mouse
  EXPECT_EQ(ui::PixelAt(ui::Frame(*form_), 19, 19), kGrey);
}

TEST_F(PaintTest, StretchedImageFillsItsBoundsNaturalOneIsCutAtTheEdges) {
  backend::Pixels quarters(2, 2);
  quarters.At(0, 0) = 0xFFFF0000u;
  quarters.At(1, 0) = 0xFF00FF00u;
  quarters.At(0, 1) = 0xFF0000FFu;
  quarters.At(1, 1) = 0xFF000000u;
  auto* stretched = new TImage(form_);
  stretched->SetBounds(0, 0, 10, 10);
  stretched->SetStretch(true);
  stretched->Picture().Bitmap().SetPixels(quarters);
  stretched->SetParent(form_);
  backend::Pixels big(30, 30, 0xFFFF0000u);
  auto* natural = new TImage(form_);
  natural->SetBounds(20, 0, 10, 10);
  natural->Picture().Bitmap().SetPixels(big);
  natural->SetParent(form_);
  form_->Show();
  const backend::Pixels f = ui::Frame(*form_);
  EXPECT_EQ(ui::PixelAt(f, 1, 1), kRed);
  EXPECT_EQ(ui::PixelAt(f, 8, 1), MakeRgb(0, 255, 0));
  EXPECT_EQ(ui::PixelAt(f, 1, 8), MakeRgb(0, 0, 255));
  EXPECT_EQ(ui::PixelAt(f, 8, 8), kBlack);
  EXPECT_EQ(ui::PixelAt(f, 29, 9), kRed);
  EXPECT_EQ(ui::PixelAt(f, 29, 10), kWhite);  // cut at the image's bottom edge
  EXPECT_EQ(ui::PixelAt(f, 15, 5), kWhite);
}

TEST_F(PaintTest, OnlyTheInvalidatedAreaIsRepainted) {
  form_->SetBounds(0, 0, 400, 300);
  auto* b = new TSpeedButton(form_);
  b->SetBounds(100, 100, 50, 50);
  b->SetFlat(true);
  b->SetParent(form_);
  form_->Show();
  ui::Frame(*form_);
  ui::Host(*form_).ClearPaintedAreas();
  ui::Hover(b);
  ui::Frame(*form_);
  ASSERT_EQ(ui::Host(*form_).PaintedAreas().size(), 1u);
  EXPECT_EQ(ui::Host(*form_).PaintedAreas()[0], Rect(100, 100, 150, 150));
}

// A panel that counts the times it paints its own background.
struct CountingGround : TWinControl {
  using TWinControl::TWinControl;
  void Paint() override {
    ++painted;
    TWinControl::Paint();
  }
  int painted = 0;
};

struct CoverCase {
  const char* name;
  bool stretch, transparent, visible;
  std::uint32_t pixel;  // the picture is one colour
  int pictureSize;      // square
  TRect imageBounds;    // in a 20 x 20 ground
  bool groundPainted;
  Rgb seen;  // at (6, 6), just inside the ground's corner
};

class OpaqueCoverTest : public PaintTest, public ::testing::WithParamInterface<CoverCase> {};

// What lies under an image that hides all of it is not painted; anything that lets it show
// through (transparency, a picture smaller than the image, a hidden or smaller image) paints it.
TEST_P(OpaqueCoverTest, TheGroundIsPaintedOnlyWhereItCanShow) {
  const CoverCase& c = GetParam();
  auto* ground = new CountingGround(form_);
  ground->SetBounds(5, 5, 20, 20);
  ground->SetParent(form_);
  auto* image = new TImage(form_);
  image->SetBounds(c.imageBounds.left, c.imageBounds.top, c.imageBounds.Width(),
                   c.imageBounds.Height());
  image->SetStretch(c.stretch);
  image->Picture().Bitmap().SetPixels(backend::Pixels(c.pictureSize, c.pictureSize, c.pixel));
  image->Picture().Bitmap().SetTransparent(c.transparent);
  image->SetVisible(c.visible);
  image->SetParent(ground);
  form_->Show();
  const backend::Pixels f = ui::Frame(*form_);
  EXPECT_EQ(ground->painted > 0, c.groundPainted);
  EXPECT_EQ(ui::PixelAt(f, 6, 6), c.seen);
}

// A windowed child has its own window: it hides its parent wherever it lies.
TEST_F(PaintTest, AWindowedChildHidesTheGroundItCovers) {
  for (const int width : {20, 19}) {
    auto* ground = new CountingGround(form_);
    ground->SetBounds(5, 5, 20, 20);
    ground->SetParent(form_);
    auto* panel = new TPanel(form_);
    panel->SetBounds(0, 0, width, 20);
    panel->SetParent(ground);
    form_->Show();
    ui::Frame(*form_);
    EXPECT_EQ(ground->painted > 0, width < 20) << width;
    delete ground;
  }
}

constexpr std::uint32_t kOpaque = 0xFFFF0000u, kHalf = 0x80FF0000u;
constexpr TRect kAll{0, 0, 20, 20};
INSTANTIATE_TEST_SUITE_P(
    Cases, OpaqueCoverTest,
    ::testing::Values(
        CoverCase{"Stretched", true, false, true, kOpaque, 4, kAll, false, kRed},
        CoverCase{"LargerPicture", false, false, true, kOpaque, 30, kAll, false, kRed},
        CoverCase{"SmallerPicture", false, false, true, kOpaque, 10, kAll, true, kRed},
        CoverCase{"KeyColour", true, true, true, kOpaque, 4, kAll, true, kWhite},
        CoverCase{"Alpha", true, false, true, kHalf, 4, kAll, true, MakeRgb(255, 127, 127)},
        CoverCase{"Hidden", true, false, false, kOpaque, 4, kAll, true, kWhite},
        CoverCase{"Narrower", true, false, true, kOpaque, 4, {0, 0, 19, 20}, true, kRed}),
    [](const auto& info) { return std::string(info.param.name); });

// Without access keys a label shows "&" as it is: as "&&" shows with them.
TEST_F(PaintTest, ALabelWithoutAccessKeysShowsItsAmpersands) {
  form_->SetBounds(0, 0, 120, 20);
  auto* label = new TLabel(form_);
  label->SetParent(form_);
  label->SetCaption("VEN_1556&&DEV_2000");
  form_->Show();
  const TRect area{0, 0, 120, 20};
  const backend::Pixels escaped = ui::Frame(*form_);
  label->SetShowAccelChar(false);
  label->SetCaption("VEN_1556&DEV_2000");
  const backend::Pixels plain = ui::Frame(*form_);
  int differing = 0;
  for (int y = area.top; y < area.bottom; ++y)
    for (int x = area.left; x < area.right; ++x)
      differing += ui::PixelAt(escaped, x, y) != ui::PixelAt(plain, x, y);
  EXPECT_EQ(differing, 0);
}

}  // namespace
