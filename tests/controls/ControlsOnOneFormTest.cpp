/*
 * Puts four controls on one silver form, shows it, moves the mouse over the picture button and
 * then judges a single captured frame by counting pixels that are or are not silver.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "controls/Boutons.h"
#include "controls/ButtonComps.h"
#include "controls/UrlLabel.h"
#include "tests/controls/ControlsFixture.h"

namespace {

using ControlsOnOneFormTest = ControlsTest;

// The three controls side by side, as the launcher's pages hold them; each paints its own area
// and nothing between them. The frame is saved for a look by eye.
TEST_F(ControlsOnOneFormTest, EachControlPaintsOnlyItsOwnArea) {
  form_->SetColor(clSilver);
  auto* accueil = new TAOLButton(form_);
  accueil->SetBounds(10, 10, 173, 23);
  accueil->SetParent(form_);
  accueil->SetCaption("Accueil");
  auto* image = new TBoutonImage(form_);
  image->SetBounds(200, 10, 50, 50);
  image->SetGlyph(SolidGlyph(32, 32, MakeRgb(200, 0, 0)));
  image->SetBitmapOver(SolidGlyph(32, 32, MakeRgb(255, 200, 0)));
  image->SetParent(form_);
  auto* couleur = new TBoutonCouleur(form_);
  couleur->SetBounds(260, 10, 50, 30);
  couleur->SetTransparent(false);
  couleur->SetColor(clYellow);
  couleur->SetCaption("Ok");
  couleur->SetGlyph(SolidGlyph(16, 16, MakeRgb(0, 0, 255)));
  couleur->SetParent(form_);
  auto* link = new TURLLabel(form_);
  link->SetLeft(10);
  link->SetTop(60);
  link->SetCaption("Catalogue des logiciels");
  link->SetParent(form_);
  form_->Show();
  // Must come before the frame is taken: the orange of the over picture is looked for below.
  ui::Hover(image);

  const backend::Pixels f = ui::Frame(*form_);
  const Rgb silver = MakeRgb(192, 192, 192);
  // Fewer silver pixels than the control's area means that it painted something.
  for (const TControl* c : std::initializer_list<const TControl*>{accueil, image, couleur, link})
    EXPECT_LT(CountColour(f, c->BoundsRect(), silver), c->Width() * c->Height())
        << "nothing painted at " << c->Left() << "," << c->Top();
  EXPECT_GT(CountColour(f, image->BoundsRect(), MakeRgb(255, 200, 0)), 0);
  // The first button ends at 10 + 173 = 183 and the picture starts at 200, so columns 184 to 198
  // must be silver over the full height.
  EXPECT_EQ(CountColour(f, Rect(184, 0, 199, 120), silver), 15 * 120);
  // Rows 34 to 58 lie between the button's bottom, 33, and the link's top, 60.
  EXPECT_EQ(InkBox(f, Rect(0, 34, 199, 59), silver), TRect{});
  EXPECT_TRUE(std::filesystem::exists(ui::SaveFrame(*form_, "controls")));
}

}  // namespace
