/*
 * Checks which control receives mouse events, in what order and with what coordinates. Two
 * recording panels, A and B, stand on a form without a border and write to one log shared through
 * the fixture, so a single comparison covers the order of events across controls.
 */
#include <gtest/gtest.h>

#include "tests/helpers/Offscreen.h"
#include "vcl/Image.h"
#include "vcl/Panel.h"

namespace {

// Records the order of what it receives.
struct Recorder : TPanel {
  // The handlers call Name() when an event arrives, so a name set after construction still shows
  // in the log. The log is held by reference and must outlive the events.
  Recorder(TComponent* owner, std::vector<std::string>& log) : TPanel(owner), log_(log) {
    OnMouseDown = [this](TObject*, TMouseButton, TShiftState, int x, int y) {
      log_.push_back("down " + Name() + " " + std::to_string(x) + "," + std::to_string(y));
    };
    OnClick = [this](TObject*) { log_.push_back("click " + Name()); };
    OnMouseUp = [this](TObject*, TMouseButton, TShiftState, int x, int y) {
      log_.push_back("up " + Name() + " " + std::to_string(x) + "," + std::to_string(y));
    };
  }
  void MouseEnter() override { log_.push_back("enter " + Name()); }
  void MouseLeave() override { log_.push_back("leave " + Name()); }
  std::vector<std::string>& log_;
};

class MouseTest : public OffscreenTest {
 protected:
  MouseTest() {
    form_ = new TForm(Application);
    form_->SetBorderStyle(bsNone);
    form_->SetBounds(0, 0, 200, 100);
    a_ = Make("A", 10, 10);
    b_ = Make("B", 100, 10);
    form_->Show();
  }
  Recorder* Make(const char* name, int x, int y) {
    auto* r = new Recorder(form_, log_);
    r->SetName(name);
    r->SetBounds(x, y, 50, 50);
    r->SetParent(form_);
    return r;
  }
  std::vector<std::string> log_;
  TForm* form_;
  Recorder* a_;
  Recorder* b_;
};

// A starts at (10, 10), so form point (20, 30) is logged as 10,20. The press alone brings "enter
// A", with no move before it.
TEST_F(MouseTest, PressAndReleaseInsideGiveDownClickUpInLocalCoordinates) {
  ui::Press(*form_, 20, 30);
  ui::Release(*form_, 21, 31);
  EXPECT_EQ(log_, (std::vector<std::string>{"enter A", "down A 10,20", "click A", "up A 11,21"}));
}

// The release is still given in A's coordinates: 120 - 10 = 110, beyond its width of 50.
TEST_F(MouseTest, ReleaseOutsideGoesToThePressedControlWithoutAClick) {
  ui::Press(*form_, 20, 30);
  ui::MoveTo(*form_, 120, 30);
  ui::Release(*form_, 120, 30);
  EXPECT_EQ(log_, (std::vector<std::string>{"enter A", "down A 10,20", "leave A", "enter B",
                                            "up A 110,20"}));
}

TEST_F(MouseTest, RightButtonRaisesNoClick) {
  ui::Press(*form_, 20, 30, mbRight);
  ui::Release(*form_, 20, 30, mbRight);
  EXPECT_EQ(log_, (std::vector<std::string>{"enter A", "down A 10,20", "up A 10,20"}));
}

TEST_F(MouseTest, EnterAndLeaveFollowTheMouseAndTheWindowEdge) {
  ui::MoveTo(*form_, 20, 20);
  // This move stays inside A, so it adds nothing to the log.
  ui::MoveTo(*form_, 25, 25);
  ui::MoveTo(*form_, 110, 20);
  ui::LeaveWindow(*form_);
  EXPECT_EQ(log_, (std::vector<std::string>{"enter A", "leave A", "enter B", "leave B"}));
}

TEST_F(MouseTest, DisabledContainerLetsNothingInsideTakeClicksOrFocus) {
  auto* child = new Recorder(form_, log_);
  child->SetName("C");
  // C lies at (15, 15) on the form, so a press at (20, 20) is 5,5 in C once A is enabled again.
  child->SetBounds(5, 5, 20, 20);
  child->SetParent(a_);
  a_->SetEnabled(false);
  ui::Press(*form_, 20, 20);
  ui::Release(*form_, 20, 20);
  EXPECT_EQ(log_, std::vector<std::string>{"enter A"});  // it hears the mouse, nothing more
  a_->SetEnabled(true);
  ui::Press(*form_, 20, 20);
  ui::Release(*form_, 20, 20);
  EXPECT_EQ(log_, (std::vector<std::string>{"enter A", "leave A", "enter C", "down C 5,5",
                                            "click C", "up C 5,5"}));
}

TEST_F(MouseTest, LaterSiblingLiesAboveEarlierOne) {
  b_->SetBounds(30, 10, 50, 50);  // overlaps A from x = 30
  ui::Press(*form_, 40, 20);
  ui::Release(*form_, 40, 20);
  // Entry 0 is the enter event. B now starts at (30, 10), which makes (40, 20) its 10,10; A,
  // spanning 10 to 60, holds that point too.
  EXPECT_EQ(log_.at(1), "down B 10,10");
}

}  // namespace
