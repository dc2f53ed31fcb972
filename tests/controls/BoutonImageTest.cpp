/*
 * Checks how TBoutonImage swaps its glyph for BitmapOver under the mouse and puts the normal
 * picture back on leaving. Each picture is a solid colour of its own, so the fixture can tell from
 * a rendered frame which one is showing. Most tests move the mouse through the form, and the
 * handlers log the events in order. The normal picture is saved once, at the first swap, and
 * several tests depend on that moment.
 */
#include <gtest/gtest.h>

#include "controls/Boutons.h"
#include "tests/controls/ControlsFixture.h"

namespace {

// kGreen is the darker (0, 128, 0), so it cannot be mistaken for the lime of the form.
const Rgb kRed = MakeRgb(255, 0, 0), kBlue = MakeRgb(0, 0, 255), kGreen = MakeRgb(0, 128, 0);
const Rgb kLime = MakeRgb(0, 255, 0);
// 50 x 50, the size a new button has; the fixture sets only its left and top.
const TRect kArea = Rect(10, 10, 60, 60);

class BoutonImageTest : public ControlsTest {
 protected:
  BoutonImageTest() {
    form_->SetColor(clLime);
    button_ = new TBoutonImage(form_);
    button_->SetLeft(kArea.left);
    button_->SetTop(kArea.top);
    button_->SetGlyph(SolidGlyph(16, 16, kRed));
    // A wrong sender is logged as "?", so it fails the log comparison.
    button_->OnMouseEnter = [this](TObject* s) { log_.push_back(s == button_ ? "enter" : "?"); };
    button_->OnMouseLeave = [this](TObject* s) { log_.push_back(s == button_ ? "leave" : "?"); };
    button_->SetParent(form_);
    form_->Show();
  }
  void Enter() { ui::Hover(button_); }
  // A point on the form well outside kArea.
  void Leave() { ui::MoveTo(*form_, 200, 100); }
  // The colour of the picture the button shows, as rendered.
  Rgb Shown() {
    const backend::Pixels f = ui::Frame(*form_);
    // The first colour found wins, so this suits a button showing one picture at a time; lime
    // means that none is visible.
    for (Rgb c : {kRed, kBlue, kGreen})
      if (CountColour(f, kArea, c) > 0) return c;
    return kLime;
  }
  std::vector<std::string> log_;
  TBoutonImage* button_;
};

TEST_F(BoutonImageTest, ConstructionIsAFlatFiftyPixelSquareShowingTheNormalPicture) {
  TBoutonImage b(nullptr);
  EXPECT_EQ(b.Width(), 50);
  EXPECT_EQ(b.Height(), 50);
  EXPECT_TRUE(b.Flat());
  EXPECT_EQ(b.Color(), clNone);
  EXPECT_EQ(b.Layout(), blGlyphRight);
  EXPECT_EQ(b.Margin(), 1);
  EXPECT_TRUE(b.BitmapOver().Empty());
  EXPECT_FALSE(b.ShowingOver());
}

TEST_F(BoutonImageTest, SettingBitmapOverCopiesThePicture) {
  TBitmap source = SolidGlyph(4, 4, kBlue);
  button_->SetBitmapOver(source);
  // Changes the source afterwards: a button that shared its pixels would now hold the green 2 x 2
  // picture.
  source.SetPixels(SolidGlyph(2, 2, kGreen).Pixels());
  EXPECT_EQ(button_->BitmapOver().Pixels(), SolidGlyph(4, 4, kBlue).Pixels());
}

TEST_F(BoutonImageTest, HoverShowsBitmapOverAndLeavingRestoresTheNormalPicture) {
  button_->SetBitmapOver(SolidGlyph(16, 16, kBlue));
  EXPECT_EQ(Shown(), kRed);
  Enter();
  EXPECT_TRUE(button_->ShowingOver());
  EXPECT_EQ(Shown(), kBlue);
  ui::MoveTo(*form_, kArea.left + 2, kArea.top + 2);  // still inside: nothing happens
  Leave();
  EXPECT_FALSE(button_->ShowingOver());
  EXPECT_EQ(Shown(), kRed);
  // The swap goes through the Glyph property itself, so that must be restored as well as the look.
  EXPECT_EQ(button_->Glyph().Pixels(), SolidGlyph(16, 16, kRed).Pixels());
  EXPECT_EQ(log_, (std::vector<std::string>{"enter", "leave"}));
}

TEST_F(BoutonImageTest, AGlyphAssignedAfterTheFirstHoverGivesWayToTheSavedPictureAtTheNextLeave) {
  button_->SetBitmapOver(SolidGlyph(16, 16, kBlue));
  Enter();
  Leave();
  // This changes the current glyph but not the saved picture, which is still the red one from the
  // first hover.
  button_->SetGlyph(SolidGlyph(16, 16, kGreen));
  EXPECT_EQ(Shown(), kGreen);
  Enter();
  EXPECT_EQ(Shown(), kBlue);
  Leave();
  EXPECT_EQ(Shown(), kRed);  // the normal picture was taken once, at the first hover
}

TEST_F(BoutonImageTest, AGlyphAssignedDuringTheHoverIsReplacedAtTheLeave) {
  button_->SetBitmapOver(SolidGlyph(16, 16, kBlue));
  Enter();
  button_->SetGlyph(SolidGlyph(16, 16, kGreen));
  // Leaving writes back the saved red without looking at what Glyph holds by now.
  Leave();
  EXPECT_EQ(Shown(), kRed);
}

TEST_F(BoutonImageTest, WithoutBitmapOverNothingSwapsButBothEventsAreRaised) {
  Enter();
  // An empty BitmapOver blocks the swap; otherwise the button would go blank under the mouse.
  EXPECT_FALSE(button_->ShowingOver());
  EXPECT_EQ(Shown(), kRed);
  Leave();
  EXPECT_EQ(Shown(), kRed);
  EXPECT_EQ(log_, (std::vector<std::string>{"enter", "leave"}));
}

// The form sends no enter or leave to a disabled control, so the notifications are given to the
// button directly.
TEST_F(BoutonImageTest, ADisabledButtonRaisesBothEventsAndSwapsNothing) {
  button_->SetBitmapOver(SolidGlyph(16, 16, kBlue));
  button_->SetEnabled(false);
  button_->MouseEnter();
  EXPECT_FALSE(button_->ShowingOver());
  EXPECT_EQ(Shown(), kRed);
  button_->SetEnabled(true);
  button_->MouseEnter();
  ASSERT_TRUE(button_->ShowingOver());
  // Disabled while the over picture is showing: the leave then raises its event but restores
  // nothing, so blue stays.
  button_->SetEnabled(false);
  button_->MouseLeave();
  EXPECT_TRUE(button_->ShowingOver());
  EXPECT_EQ(button_->Glyph().Pixels(), SolidGlyph(16, 16, kBlue).Pixels());
  EXPECT_EQ(log_, (std::vector<std::string>{"enter", "enter", "leave"}));
}

TEST_F(BoutonImageTest, TheFlatButtonShowsNoFrameUnderTheMouse) {
  button_->SetBitmapOver(SolidGlyph(16, 16, kBlue));
  Enter();
  const backend::Pixels f = ui::Frame(*form_);
  // Everything but the picture is the form's colour: no raised frame.
  EXPECT_EQ(CountColour(f, kArea, kLime) + CountColour(f, kArea, kBlue),
            kArea.Width() * kArea.Height());
}

}  // namespace
