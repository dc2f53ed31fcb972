/*
 * Checks how TBoutonCouleur paints its fill, glyph and caption, and when it paints just as
 * TSpeedButton does. Rendered frames of a form settle colours and edges, while a recording painter
 * gives the exact positions of pictures and texts, including those outside the button. Expected
 * caption positions are worked out from the text extent measured in the control's own font, so
 * they hold for whatever font is in use. The coloured look needs both a colour and Transparent
 * switched off, which is why the tests of the fill set the two together.
 */
#include <gtest/gtest.h>

#include <functional>

#include "controls/Boutons.h"
#include "tests/controls/ControlsFixture.h"

namespace {

const Rgb kYellow = MakeRgb(255, 255, 0), kGlyph = MakeRgb(0, 0, 255);

// Measures on a canvas of its own, so the control needs neither a parent nor a painted frame.
backend::Size Extent(const TControl& c, const std::string& text) {
  TCanvas canvas;
  canvas.Font.Assign(c.Font());
  return canvas.TextExtent(text);
}

using BoutonCouleurTest = ControlsTest;

TEST_F(BoutonCouleurTest, ConstructionKeepsTheSpeedButtonAndSetsLayoutAndMargin) {
  TBoutonCouleur b(nullptr);
  // With no colour and Transparent on, a new button looks like a speed button until both are
  // changed.
  EXPECT_EQ(b.Color(), clNone);
  EXPECT_EQ(b.Layout(), blGlyphRight);
  EXPECT_EQ(b.Margin(), 1);
  EXPECT_EQ(b.Spacing(), 4);
  EXPECT_TRUE(b.Transparent());
}

// A 50 x 30 button, 16 x 16 glyph at the bottom, margin 1, spacing 8: glyph at (17, 13), and
// the caption above it at 13 - 8 - TH, partly above the button, not clamped.
TEST_F(BoutonCouleurTest, FiftyByThirtyGlyphAtTheBottom) {
  auto* b = new TBoutonCouleur(form_);
  // Centred across, the glyph starts at (50 - 16) / 2 = 17; from the bottom, at 30 - 16 - 1 = 13.
  b->SetBounds(10, 40, 50, 30);
  b->SetTransparent(false);
  b->SetColor(clYellow);
  b->SetGlyph(SolidGlyph(16, 16, kGlyph));
  b->SetLayout(blGlyphBottom);
  b->SetMargin(1);
  b->SetSpacing(8);
  b->SetCaption("Logiciels");
  b->SetParent(form_);
  form_->Show();
  const backend::Pixels f = ui::Frame(*form_);
  // Takes coordinates within the button and adds its position on the form.
  auto at = [&](int x, int y) { return ui::PixelAt(f, 10 + x, 40 + y); };
  EXPECT_EQ(at(17, 13), kGlyph);
  // The glyph's last pixel: 17 + 15 and 13 + 15.
  EXPECT_EQ(at(32, 28), kGlyph);
  // The test glyph carries a magenta pixel in its bottom-left corner. A speed button would treat
  // that colour as transparent, but here it has to show.
  EXPECT_EQ(at(17, 28), MakeRgb(255, 0, 255));  // drawn whole: no key colour left out
  // This and the next two are neighbours just left of, above and right of the glyph, which pins
  // its edges to the pixel.
  EXPECT_EQ(at(16, 13), kYellow);
  EXPECT_EQ(at(17, 12), kYellow);
  EXPECT_EQ(at(33, 27), kYellow);
  // The fill stays two pixels inside the frame.
  EXPECT_EQ(at(2, 2), kYellow);
  // Two pixels in from the last column 49 and the last row 29; one pixel further out, at (48, 28),
  // the frame begins.
  EXPECT_EQ(at(47, 27), kYellow);
  EXPECT_NE(at(1, 1), kYellow);
  EXPECT_NE(at(48, 28), kYellow);

  const backend::Size text = Extent(*b, "Logiciels");
  // A frame shows only what lies inside the button, so the caption's true origin is taken from the
  // recorded calls.
  const RecordingPainter drawn = RecordPaint(*b);
  ASSERT_FALSE(drawn.texts.empty());
  // The last text recorded is the one drawn on top, whatever was painted before it.
  EXPECT_EQ(drawn.texts.back().text, "Logiciels");
  EXPECT_EQ(drawn.texts.back().x, (50 - text.cx) / 2);
  // Negative once the text is taller than 5 pixels: a height of 14 gives -9.
  EXPECT_EQ(drawn.texts.back().y, 13 - 8 - text.cy);
  ASSERT_FALSE(drawn.images.empty());
  // Right and bottom are exclusive: 17 + 16 = 33 and 13 + 16 = 29.
  EXPECT_EQ(drawn.images.back(), Rect(17, 13, 33, 29));
}

struct LayoutCase {
  const char* name;
  TButtonLayout layout;
  int margin, spacing;
  bool glyph;
  TPoint glyphAt;                                  // unused without a glyph
  // A function rather than a point, because the text's size is known only once the test has
  // measured it.
  std::function<TPoint(backend::Size)> captionAt;  // from the caption's extent
};

class BoutonCouleurLayoutTest : public BoutonCouleurTest,
                                public ::testing::WithParamInterface<LayoutCase> {};

// A 60 x 40 button with a 16 x 10 glyph.
TEST_P(BoutonCouleurLayoutTest, GlyphAndCaptionWhereTheLayoutPutsThem) {
  const LayoutCase& p = GetParam();
  // No owner or parent is needed, as the painting goes to a recorder and not to a form.
  TBoutonCouleur b(nullptr);
  b.SetBounds(0, 0, 60, 40);
  b.SetTransparent(false);
  b.SetColor(clYellow);
  if (p.glyph) b.SetGlyph(SolidGlyph(16, 10, kGlyph));
  b.SetLayout(p.layout);
  b.SetMargin(p.margin);
  b.SetSpacing(p.spacing);
  b.SetCaption("Ok");
  const RecordingPainter drawn = RecordPaint(b);
  if (p.glyph) {
    ASSERT_FALSE(drawn.images.empty());
    EXPECT_EQ(drawn.images.back(),
              Rect(p.glyphAt.x, p.glyphAt.y, p.glyphAt.x + 16, p.glyphAt.y + 10));
  } else {
    // Without a glyph no picture may be drawn at all, not even an empty one.
    EXPECT_TRUE(drawn.images.empty());
  }
  const TPoint t = p.captionAt(Extent(b, "Ok"));
  ASSERT_FALSE(drawn.texts.empty());
  EXPECT_EQ(drawn.texts.back().x, t.x);
  EXPECT_EQ(drawn.texts.back().y, t.y);
}

INSTANTIATE_TEST_SUITE_P(
    Table, BoutonCouleurLayoutTest,
    ::testing::Values(LayoutCase{"Left",
                                 blGlyphLeft,
                                 3,
                                 5,
                                 true,
                                 {3, 15},
                                 [](backend::Size t) {
                                   // The glyph is at margin 3 and (40 - 10) / 2 = 15; the caption
                                   // follows at 3 + 16 + 5 = 24.
                                   return TPoint{24, (40 - t.cy) / 2};
                                 }},
                      LayoutCase{"Right",
                                 blGlyphRight,
                                 3,
                                 5,
                                 true,
                                 {41, 15},
                                 [](backend::Size t) {
                                   // The glyph starts at 60 - 16 - 3 = 41, and the caption ends 5
                                   // pixels before it.
                                   return TPoint{41 - t.cx - 5, (40 - t.cy) / 2};
                                 }},
                      LayoutCase{"Top",
                                 blGlyphTop,
                                 3,
                                 5,
                                 true,
                                 {22, 3},
                                 [](backend::Size t) {
                                   // The glyph is centred at (60 - 16) / 2 = 22; the caption comes
                                   // below it at 3 + 10 + 5 = 18.
                                   return TPoint{(60 - t.cx) / 2, 18};
                                 }},
                      LayoutCase{"Bottom",
                                 blGlyphBottom,
                                 3,
                                 5,
                                 true,
                                 {22, 27},
                                 [](backend::Size t) {
                                   // The glyph's top is 40 - 10 - 3 = 27, and the caption's bottom
                                   // lies 5 pixels above that.
                                   return TPoint{(60 - t.cx) / 2, 27 - 5 - t.cy};
                                 }},
                      // -1 has no special meaning here.
                      LayoutCase{"RightMinusOne",
                                 blGlyphRight,
                                 -1,
                                 -1,
                                 true,
                                 {45, 15},
                                 [](backend::Size t) {
                                   // The negative values go straight into the sums: the glyph is
                                   // at 60 - 16 + 1 = 45, one pixel past the right edge, and the
                                   // caption overlaps it by one pixel.
                                   return TPoint{45 - t.cx + 1, (40 - t.cy) / 2};
                                 }},
                      // Without a glyph the caption is placed from (0, 0).
                      LayoutCase{"LeftNoGlyph",
                                 blGlyphLeft,
                                 3,
                                 5,
                                 false,
                                 {},
                                 [](backend::Size t) {
                                   // A missing glyph counts as zero wide at 0, so only the spacing
                                   // of 5 is left and the margin has no effect.
                                   return TPoint{5, (40 - t.cy) / 2};
                                 }},
                      LayoutCase{"RightNoGlyph",
                                 blGlyphRight,
                                 3,
                                 5,
                                 false,
                                 {},
                                 [](backend::Size t) {
                                   // Measured leftwards from 0, this puts the whole caption
                                   // outside the button.
                                   return TPoint{-t.cx - 5, (40 - t.cy) / 2};
                                 }},
                      LayoutCase{"BottomNoGlyph",
                                 blGlyphBottom,
                                 3,
                                 5,
                                 false,
                                 {},
                                 [](backend::Size t) {
                                   // Still centred across, but measured upwards from 0 and so
                                   // above the button.
                                   return TPoint{(60 - t.cx) / 2, -5 - t.cy};
                                 }}),
    [](const auto& info) { return std::string(info.param.name); });

struct PlainCase {
  const char* name;
  TColor color;
  bool transparent, flat;
  bool plain;  // painted exactly as a speed button
};

class BoutonCouleurPlainTest : public BoutonCouleurTest,
                               public ::testing::WithParamInterface<PlainCase> {};

TEST_P(BoutonCouleurPlainTest, NoColourOrTransparentPaintsExactlyTheSpeedButton) {
  const PlainCase& p = GetParam();
  // A form colour unlike the button face makes visible whatever a transparent button lets through.
  form_->SetColor(clLime);
  auto* ours = new TBoutonCouleur(form_);
  auto* theirs = new TSpeedButton(form_);
  int left = 10;
  // The cast gives both list elements one type. The two buttons get identical settings and stand
  // 100 pixels apart.
  for (TSpeedButton* b : {static_cast<TSpeedButton*>(ours), theirs}) {
    b->SetBounds(left, 10, 60, 40);
    b->SetGlyph(SolidGlyph(16, 10, kGlyph));
    b->SetLayout(blGlyphRight);
    b->SetMargin(1);
    b->SetCaption("Ok");
    b->SetTransparent(p.transparent);
    b->SetFlat(p.flat);
    b->SetParent(form_);
    left += 100;
  }
  // Set on our button alone, as the colour is the one thing the speed button has no match for.
  ours->SetColor(p.color);
  form_->Show();
  const backend::Pixels f = ui::Frame(*form_);
  // Gathered into one flag instead of asserted per pixel, because the coloured case expects a
  // difference.
  bool same = true;
  // Covers exactly the first button, 60 x 40 from (10, 10); x + 100 is the same pixel of the
  // second.
  for (int y = 10; y < 50; ++y)
    for (int x = 10; x < 70; ++x) same = same && f.At(x, y) == f.At(x + 100, y);
  EXPECT_EQ(same, p.plain);
}

// Either clNone or Transparent is enough for the plain look; only a colour on an opaque button
// changes it.
INSTANTIATE_TEST_SUITE_P(Cases, BoutonCouleurPlainTest,
                         ::testing::Values(PlainCase{"NoColour", clNone, false, false, true},
                                           PlainCase{"NoColourFlat", clNone, true, true, true},
                                           PlainCase{"Transparent", clRed, true, false, true},
                                           PlainCase{"TransparentFlat", clRed, true, true, true},
                                           PlainCase{"Coloured", clRed, false, false, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// FillColor is a virtual step of the painting: a subclass's fill is what shows, under the glyph.
struct GreenFill : TBoutonCouleur {
  using TBoutonCouleur::TBoutonCouleur;
  void FillColor() override {
    // Fills the whole client area, frame included, unlike the base fill, which stays inside the
    // frame.
    Canvas()->Brush = {clLime, bsSolid};
    Canvas()->FillRect(ClientRect());
  }
};

TEST_F(BoutonCouleurTest, FillColorIsCalledVirtuallyBeforeTheGlyph) {
  auto* b = new GreenFill(form_);
  b->SetBounds(0, 0, 40, 30);
  b->SetTransparent(false);
  // Yellow is what the base class would fill with, so any yellow left over would show that the
  // override was passed by.
  b->SetColor(clYellow);
  b->SetGlyph(SolidGlyph(16, 16, kGlyph));
  b->SetParent(form_);
  form_->Show();
  const backend::Pixels f = ui::Frame(*form_);
  EXPECT_EQ(ui::PixelAt(f, 0, 0), MakeRgb(0, 255, 0));
  // All of the glyph's 256 pixels but its magenta corner: the fill must come first, or it would
  // cover them.
  EXPECT_EQ(CountColour(f, Rect(0, 0, 40, 30), kGlyph), 16 * 16 - 1);
  EXPECT_EQ(CountColour(f, Rect(0, 0, 40, 30), kYellow), 0);
}

TEST_F(BoutonCouleurTest, SettingTheColourRepaintsTheFace) {
  auto* b = new TBoutonCouleur(form_);
  b->SetBounds(0, 0, 40, 30);
  b->SetTransparent(false);
  b->SetParent(form_);
  form_->Show();
  // Proves that the later yellow comes from SetColor, which must trigger the repaint itself as
  // nothing here invalidates the button.
  EXPECT_NE(ui::PixelAt(ui::Frame(*form_), 10, 10), kYellow);
  b->SetColor(clYellow);
  EXPECT_EQ(b->Color(), clYellow);
  EXPECT_EQ(ui::PixelAt(ui::Frame(*form_), 10, 10), kYellow);
}

}  // namespace
