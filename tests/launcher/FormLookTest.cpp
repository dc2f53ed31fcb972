#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include "tests/launcher/LauncherFixture.h"

namespace {

using FormLookTest = LauncherTest;

struct FontOf {
  const char* name;
  int height;
  TColor color;
  TFontStyles style;
};

void ExpectFont(const TControl* c, const FontOf& f) {
  EXPECT_EQ(c->Font().Name(), f.name) << c->Name();
  EXPECT_EQ(c->Font().Height(), f.height) << c->Name();
  EXPECT_EQ(c->Font().Color(), f.color) << c->Name();
  EXPECT_EQ(c->Font().Style(), f.style) << c->Name();
}

TEST_F(FormLookTest, RowsAndTheirCellsShowThePalePageColour) {
  AddIcon("oscilia.bmp");
  WriteCatalogue(Product("A", "Oscilia 2000", "oscilia.bmp"));
  Start();
  form_->Show();
  ui::Click(form_->BoutonLogiciels);
  const backend::Pixels frame = ui::Frame(*form_);
  const backend::Rgb pale = backend::MakeRgb(255, 252, 210);
  // Inside each cell, past its two one-pixel bevels, away from the centred caption.
  for (const char* cell : {"Panel01", "Panel02", "Panel03", "Panel04"}) {
    const TPoint o = Find(cell)->FormOrigin();
    EXPECT_EQ(ui::PixelAt(frame, o.x + 4, o.y + 4), pale) << cell;
  }
  // The page around the rows.
  EXPECT_EQ(ui::PixelAt(frame, 5, form_->ClientHeight() / 2), pale);
}

TEST_F(FormLookTest, CellsCopyTheTemplatesFonts) {
  AddIcon("oscilia.bmp");
  WriteCatalogue(Product("A", "Oscilia 2000", "oscilia.bmp"));
  Start();
  const FontOf name{"Arial", -16, clBlue, fsBold | fsUnderline};
  const FontOf plain{"Arial", -16, clBlue, 0};
  for (const TControl* c : std::vector<const TControl*>{form_->PanelExempleNom, Find("Panel02")})
    ExpectFont(c, name);
  for (const TControl* c : std::vector<const TControl*>{
           form_->PanelExempleVersion, form_->PanelExempleDate, Find("Panel03"), Find("Panel04")})
    ExpectFont(c, plain);
}

TEST_F(FormLookTest, ButtonsKeepTheirDesignedLook) {
  Start();
  for (const TBoutonImage* b :
       {form_->BoutonLogiciels, form_->BoutonCatalogue, form_->BoutonOrvexPCI}) {
    EXPECT_EQ(b->Margin(), 2) << b->Name();
    EXPECT_EQ(b->Spacing(), 8) << b->Name();
    ExpectFont(b, {"Arial", -19, clLime, 0});
  }
  for (const TAOLButton* b :
       {form_->BoutonQuitter, form_->BoutonTerminerLogiciels, form_->AOLButton1}) {
    EXPECT_EQ(b->Color(), 10840372) << b->Name();       // RGB 52, 105, 165
    EXPECT_EQ(b->RaiseColor(), 14131850) << b->Name();  // RGB 138, 162, 215
    ExpectFont(b, {"Arial", -11, clWhite, fsBold});
  }
  ExpectFont(form_, {"MS Sans Serif", -11, clWindowText, 0});
}

// The designed bounds are the window's outer ones, frame included: the host takes off whatever
// frame the system draws.
TEST_F(FormLookTest, TheMaximisedWindowRestoresToItsDesignedBounds) {
  Start();
  form_->Show();
  ASSERT_EQ(form_->WindowState(), wsMaximized);
  const backend::Rect restore = ui::Host(*form_).RestoreBounds();
  EXPECT_EQ(restore.left, 40);
  EXPECT_EQ(restore.top, 69);
  EXPECT_EQ(restore.Width(), 776);
  EXPECT_EQ(restore.Height(), 519);
}

// Equal but for one step of a colour channel: a stretched picture repainted in part may differ
// by that much from its whole repaint, its filter sampling from the repainted area's corner.
bool AlikeUpToOneStep(const backend::Pixels& a, const backend::Pixels& b) {
  if (a.width != b.width || a.height != b.height) return false;
  for (std::size_t i = 0; i < a.argb.size(); ++i)
    for (int shift : {0, 8, 16})
      if (std::abs(static_cast<int>((a.argb[i] >> shift) & 0xFF) -
                   static_cast<int>((b.argb[i] >> shift) & 0xFF)) > 1)
        return false;
  return true;
}

// A hover swaps a picture button's glyph and caption colour. Once both looks have been shown, the
// buttons repaint from the snapshots they keep: each must still be what a whole repaint draws.
TEST_F(FormLookTest, PictureButtonsHoveredAgainLookAsAWholeRepaintDrawsThem) {
  Start();
  form_->Show();
  auto hover = [&](TBoutonImage* b, bool inside) {
    if (inside)
      ui::Hover(b);
    else
      ui::MoveTo(*form_, 5, 5);  // the bare background
  };
  for (TBoutonImage* b : {form_->BoutonLogiciels, form_->BoutonCatalogue, form_->BoutonOrvexPCI}) {
    for (int i = 0; i < 4; ++i) {
      hover(b, i % 2 == 0);
      ui::Frame(*form_);
    }
    backend::Pixels shown[2];
    for (bool inside : {true, false}) {
      hover(b, inside);
      EXPECT_TRUE(b->Opaque()) << b->Name() << " keeps no snapshot of this look";
      shown[inside] = ui::Frame(*form_);
    }
    form_->Invalidate();
    EXPECT_TRUE(AlikeUpToOneStep(shown[false], ui::Frame(*form_))) << b->Name();
    hover(b, true);
    EXPECT_TRUE(AlikeUpToOneStep(shown[true], ui::Frame(*form_))) << b->Name() << " hovered";
    EXPECT_FALSE(AlikeUpToOneStep(shown[true], shown[false])) << b->Name();
  }
}

}  // namespace
