// A push button is drawn released before its click handler runs, whether the click came from the
// mouse or the space bar: the handler may open a modal box or work a while.
#include <gtest/gtest.h>

#include "tests/helpers/Offscreen.h"
#include "vcl/Button.h"

namespace {

class ButtonClickTest : public OffscreenTest {
 protected:
  ButtonClickTest() {
    form_ = new TForm(Application);
    form_->SetBounds(0, 0, 200, 100);
    button_ = new TButton(form_);
    button_->SetBounds(20, 20, 75, 25);
    button_->SetParent(form_);
    button_->OnClick = [this](TObject*) {
      ++clicks_;
      pressedInHandler_ = button_->Pressed();
      paintedBeforeHandler_ = ui::Host(*form_).PaintedAreas();
    };
    form_->Show();
  }
  // Once the button shows pressed, nothing has been painted since.
  void ExpectShownPressed() {
    ASSERT_TRUE(button_->Pressed());
    ui::Frame(*form_);
    ui::Host(*form_).ClearPaintedAreas();
  }
  void ExpectReleasedThenClicked() {
    EXPECT_EQ(clicks_, 1);
    EXPECT_FALSE(pressedInHandler_);
    const TRect face = button_->BoundsRect();
    bool repainted = false;
    for (const backend::Rect& r : paintedBeforeHandler_)
      repainted = repainted || (r.left <= face.left && r.top <= face.top && r.right >= face.right &&
                                r.bottom >= face.bottom);
    EXPECT_TRUE(repainted) << "the released button was not painted before the handler";
  }

  TForm* form_;
  TButton* button_;
  int clicks_ = 0;
  bool pressedInHandler_ = true;
  std::vector<backend::Rect> paintedBeforeHandler_;
};

TEST_F(ButtonClickTest, ByTheMouse) {
  const TPoint c = ui::Center(button_);
  ui::Press(*form_, c.x, c.y);
  ExpectShownPressed();
  ui::Release(*form_, c.x, c.y);
  ExpectReleasedThenClicked();
}

TEST_F(ButtonClickTest, ByTheSpaceBar) {
  button_->SetFocus();
  form_->HostKey(backend::kVkSpace, true, 0);
  ExpectShownPressed();
  form_->HostKey(backend::kVkSpace, false, 0);
  ExpectReleasedThenClicked();
}

}  // namespace
