/*
 * Checks the look and the event order of TAOLButton by rendering its form and comparing pixels.
 * The fixture shows one button, keeps a frame of its raised look and then empties the log, so each
 * test starts from a known picture and no events. Tests drive the mouse through the form, or call
 * MouseUp directly where the form would interfere, and compare new frames with the saved one or
 * with the two pixel models. Handlers and Paint write to one shared log, which shows how repaints
 * fall between events.
 */
#include <gtest/gtest.h>

#include "controls/ButtonComps.h"
#include "tests/controls/ControlsFixture.h"

namespace {

// These are the same colours that ConstructionValues expects as plain numbers from Color and
// RaiseColor.
const Rgb kFace = MakeRgb(52, 105, 165), kRaise = MakeRgb(138, 162, 215);
constexpr int kLeft = 20, kTop = 30, W = 173, H = 23;

// Logs its repaints next to the events the handlers log.
struct LoggedButton : TAOLButton {
  // Holds a reference to the fixture's vector, so clearing the log there also drops the paints
  // recorded here.
  LoggedButton(TComponent* owner, std::vector<std::string>& log) : TAOLButton(owner), log_(log) {}
  void Paint() override {
    log_.push_back("paint");
    TAOLButton::Paint();
  }
  std::vector<std::string>& log_;
};

class AOLButtonTest : public ControlsTest {
 protected:
  AOLButtonTest() {
    button_ = new LoggedButton(form_, log_);
    button_->SetName("BoutonAccueil");
    button_->SetBounds(kLeft, kTop, W, H);
    // The caption must be set after the parent, because taking a parent puts the component's name
    // into the caption.
    button_->SetParent(form_);
    button_->SetCaption("Accueil");
    button_->OnMouseDown = [this](TObject*, TMouseButton, TShiftState, int, int) {
      log_.push_back("down");
    };
    button_->OnClick = [this](TObject*) { log_.push_back("click"); };
    button_->OnMouseUp = [this](TObject*, TMouseButton, TShiftState, int, int) {
      log_.push_back("up");
    };
    form_->Show();
    // Showing the form may paint the button, so the log is emptied only after the reference frame
    // is taken.
    raised_ = ui::Frame(*form_);
    log_.clear();
  }
  // The caption's extent in the button's font, placed as the raised look centres it.
  TRect CaptionRect() const {
    TCanvas c;
    c.Font.Assign(button_->Font());
    const backend::Size ext = c.TextExtent("Accueil");
    // Both halves are rounded down separately: a caption 40 pixels wide starts at 20 + 86 - 20 =
    // 86.
    const int x = kLeft + W / 2 - ext.cx / 2, y = kTop + H / 2 - ext.cy / 2;
    return {x, y, x + ext.cx, y + ext.cy};
  }
  // Where the caption's ink may lie in either look: inside every band and line.
  static TRect Interior() { return {kLeft + 3, kTop + 3, kLeft + W - 3, kTop + H - 2}; }
  // Row 1 shows the light band when raised and a black line when pressed.
  bool LooksPressed() {
    // The middle column stays clear of the side bands and edges, so row 1 alone decides.
    return ui::PixelAt(ui::Frame(*form_), kLeft + W / 2, kTop + 1) == kBlackRgb;
  }
  std::vector<std::string> log_;
  LoggedButton* button_;
  // Frame of the untouched button; tests compare against it to prove that the raised look is back
  // or never left.
  backend::Pixels raised_;
};

// Colour of the raised look at (x, y), away from the caption.
Rgb RaisedModel(int x, int y) {
  if (x == 0 || y == 0 || x == W - 1 || y == H - 1) return kBlackRgb;  // outline
  // The order of these tests matters: (171, 1) is black although it lies in the top band. On row
  // 21 the black starts at column 2, so (1, 21) still belongs to the left band.
  if (x == W - 2 || (y == H - 2 && x >= 2)) return kBlackRgb;          // reversed-corner edges
  if (x <= 2 || y <= 2) return kRaise;                                 // light bands
  return kFace;
}

Rgb PressedModel(int x, int y) {
  // Only y == 1 is added to the outline, and no light bands remain: (86, 1) is black here but
  // kRaise in RaisedModel.
  if (x == 0 || y == 0 || x == W - 1 || y == H - 1 || y == 1) return kBlackRgb;
  return kFace;
}

TEST_F(AOLButtonTest, ConstructionValues) {
  TAOLButton b(nullptr);
  EXPECT_EQ(b.Width(), 89);
  EXPECT_EQ(b.Height(), 23);
  // Red is the lowest byte: 165 * 65536 + 105 * 256 + 52 = 10840372, which is kFace. The next
  // value gives kRaise in the same way.
  EXPECT_EQ(b.Color(), 10840372);
  EXPECT_EQ(b.RaiseColor(), 14131850);
  EXPECT_EQ(b.Font().Name(), "Arial");
  EXPECT_EQ(b.Font().Size(), 8);
  EXPECT_EQ(b.Font().Style(), fsBold);
  EXPECT_EQ(b.Font().Color(), clWhite);
  EXPECT_TRUE(b.Enabled());
  EXPECT_TRUE(b.ShowHint());
  EXPECT_EQ(b.Canvas()->Brush.Color, clBlack);
  EXPECT_EQ(b.Caption(), "");
}

TEST_F(AOLButtonTest, TakingAParentNamesTheCaptionALaterCaptionReplacesIt) {
  auto* b = new TAOLButton(form_);
  b->SetName("BoutonQuitter");
  b->SetParent(form_);
  EXPECT_EQ(b->Caption(), "BoutonQuitter");
  b->SetCaption("Quitter");
  EXPECT_EQ(b->Caption(), "Quitter");
  // Losing the parent must not put the name back.
  b->SetParent(nullptr);
  EXPECT_EQ(b->Caption(), "Quitter");
  EXPECT_EQ(b->TControl::Caption(), "");  // the platform's caption is not the button's
}

TEST_F(AOLButtonTest, OwnEnabledLeavesThePlatformStateAndTheRaisedLookAlone) {
  button_->SetEnabled(false);
  EXPECT_FALSE(button_->Enabled());
  // The qualified call reads the base class's own state, which the button's SetEnabled must leave
  // alone.
  EXPECT_TRUE(button_->TControl::Enabled());
  // Forces a repaint, so that the comparison cannot pass on a picture drawn before the button was
  // disabled.
  button_->Invalidate();
  EXPECT_EQ(ui::Frame(*form_), raised_);
}

TEST_F(AOLButtonTest, RaisedLookPixelForPixelWithTheCaptionCentredOnTheFace) {
  const TRect text = CaptionRect();
  for (int y = 0; y < H; ++y)
    for (int x = 0; x < W; ++x) {
      // Glyph shapes depend on the font, so the caption's box is left out here and its ink is
      // checked separately below.
      if (text.Contains(kLeft + x, kTop + y)) continue;
      ASSERT_EQ(ui::PixelAt(raised_, kLeft + x, kTop + y), RaisedModel(x, y))
          << "at " << x << "," << y;
    }
  const TRect ink = InkBox(raised_, Interior(), kFace);
  ASSERT_FALSE(ink.Empty());
  EXPECT_EQ(ink.Intersect(text), ink) << "ink outside the measured caption";
  EXPECT_GT(CountColour(raised_, ink, kWhiteRgb), 0);  // white caption
  // A sum of zero means that neither colour occurs: no band or edge runs through the caption.
  EXPECT_EQ(CountColour(raised_, ink, kRaise) + CountColour(raised_, ink, kBlackRgb), 0);
}

TEST_F(AOLButtonTest, PressedLookIsFlatWithALineAtRowOneAndTheCaptionTwoPixelsFurther) {
  const TPoint c = ui::Center(button_);
  ui::MoveTo(*form_, c.x, c.y);
  ui::Press(*form_, c.x, c.y);
  const backend::Pixels pressed = ui::Frame(*form_);
  // The pixels to skip move with the caption, which is drawn two pixels right and down while
  // pressed.
  const TRect text = CaptionRect().Offset(2, 2);
  for (int y = 0; y < H; ++y)
    for (int x = 0; x < W; ++x) {
      if (text.Contains(kLeft + x, kTop + y)) continue;
      ASSERT_EQ(ui::PixelAt(pressed, kLeft + x, kTop + y), PressedModel(x, y))
          << "at " << x << "," << y;
    }
  const TRect up = InkBox(raised_, Interior(), kFace);
  const TRect down = InkBox(pressed, Interior(), kFace);
  ASSERT_FALSE(up.Empty());
  // Comparing ink with ink needs no font metrics: the same shape must turn up exactly (2, 2)
  // further on.
  EXPECT_EQ(down, up.Offset(2, 2));

  ui::Release(*form_, c.x, c.y);
  EXPECT_EQ(ui::Frame(*form_), raised_);
}

TEST_F(AOLButtonTest, ClickRunsPressedDownThenRaisedClickThenUpAndRepaint) {
  std::vector<bool> raisedAtClick;
  // Replaces the fixture's handler, so it has to log the click itself. It samples the look during
  // the event, as a check after the release could not tell when the button rose.
  button_->OnClick = [&](TObject*) {
    log_.push_back("click");
    raisedAtClick.push_back(!LooksPressed());
  };
  const TPoint c = ui::Center(button_);
  ui::MoveTo(*form_, c.x, c.y);
  ui::Press(*form_, c.x, c.y);
  EXPECT_EQ(log_, std::vector<std::string>{"down"});
  EXPECT_TRUE(LooksPressed());
  ui::Release(*form_, c.x, c.y);
  // The paint ahead of the click is what makes the button look raised to the handler; the second
  // one follows the mouse-up event.
  EXPECT_EQ(log_, (std::vector<std::string>{"down", "paint", "click", "up", "paint"}));
  EXPECT_EQ(raisedAtClick, std::vector<bool>{true});
}

// Each case differs from a working click in one respect only: the button is disabled, or the wrong
// mouse button is used.
struct InertCase {
  const char* name;
  bool enabled;
  TMouseButton button;
};

// AOLButtonTest is a plain fixture, so the parameter comes in through WithParamInterface rather
// than TestWithParam.
class AOLButtonInertTest : public AOLButtonTest, public ::testing::WithParamInterface<InertCase> {};

TEST_P(AOLButtonInertTest, PressAndReleaseDrawNothingAndRaiseNoEvent) {
  button_->SetEnabled(GetParam().enabled);
  const TPoint c = ui::Center(button_);
  ui::MoveTo(*form_, c.x, c.y);
  ui::Press(*form_, c.x, c.y, GetParam().button);
  EXPECT_EQ(ui::Frame(*form_), raised_);
  ui::Release(*form_, c.x, c.y, GetParam().button);
  EXPECT_EQ(ui::Frame(*form_), raised_);
  // Repaints are allowed as long as the picture stays the same, which the frame comparisons have
  // checked; only events count here.
  std::erase(log_, "paint");
  EXPECT_EQ(log_, std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(Cases, AOLButtonInertTest,
                         ::testing::Values(InertCase{"Disabled", false, mbLeft},
                                           InertCase{"RightButton", true, mbRight}),
                         [](const auto& info) { return std::string(info.param.name); });

// The coordinates are relative to the button, as MouseUp takes them.
struct ReleaseCase {
  int x, y;
  bool repaints;
};

class AOLButtonReleaseTest : public AOLButtonTest,
                             public ::testing::WithParamInterface<ReleaseCase> {};

// The release is handed to the button directly: through the form, leaving the button would
// repaint it as well.
TEST_P(AOLButtonReleaseTest, ReleaseRepaintsOnlyInsideFromOneToTheSizeIncluded) {
  const TPoint c = ui::Center(button_);
  ui::MoveTo(*form_, c.x, c.y);
  ui::Press(*form_, c.x, c.y);
  // Without this, the cases that expect no repaint could pass on a button that never went down.
  ASSERT_TRUE(LooksPressed());
  log_.clear();
  button_->MouseUp(mbLeft, 0, GetParam().x, GetParam().y);
  EXPECT_EQ(LooksPressed(), !GetParam().repaints);
  const std::vector<std::string> expected = GetParam().repaints
                                                ? std::vector<std::string>{"up", "paint"}
                                                : std::vector<std::string>{"up"};
  EXPECT_EQ(log_, expected);
}

// Both ends count: x from 1 to 173 repaints although the last pixel column is 172, while 0 and 174
// do not. The same holds for y with 1 to 23.
INSTANTIATE_TEST_SUITE_P(
    Edges, AOLButtonReleaseTest,
    ::testing::Values(ReleaseCase{W, 5, true}, ReleaseCase{5, H, true}, ReleaseCase{W, H, true},
                      ReleaseCase{1, 1, true}, ReleaseCase{0, 5, false}, ReleaseCase{5, 0, false},
                      ReleaseCase{W + 1, 5, false}, ReleaseCase{5, H + 1, false}),
    [](const auto& info) {
      // Test names may hold only letters, digits and underscores, hence "At173_5".
      return "At" + std::to_string(info.param.x) + "_" + std::to_string(info.param.y);
    });

TEST_F(AOLButtonTest, DraggingOutRaisesTheButtonAndReleasingOutsideClicksNothing) {
  const TPoint c = ui::Center(button_);
  ui::MoveTo(*form_, c.x, c.y);
  ui::Press(*form_, c.x, c.y);
  // 20 pixels below the button's bottom edge, with the mouse button still held.
  ui::MoveTo(*form_, c.x, kTop + H + 20);
  EXPECT_EQ(ui::Frame(*form_), raised_);
  ui::Release(*form_, c.x, kTop + H + 20);
  std::erase(log_, "paint");
  // The release still reaches the button as "up" although the mouse is outside; only the click is
  // withheld.
  EXPECT_EQ(log_, (std::vector<std::string>{"down", "up"}));
}

}  // namespace
