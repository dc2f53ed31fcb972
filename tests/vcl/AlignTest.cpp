/*
 * Checks how a parent places its aligned children: where each one ends up, and that the layout is
 * redone when the parent is resized or a child is hidden. The tests set sizes and alignments, then
 * compare the resulting bounds, with no explicit call to realign.
 */
#include <gtest/gtest.h>

#include "tests/helpers/Offscreen.h"
#include "vcl/Panel.h"

namespace {

using AlignTest = OffscreenTest;

TRect Bounds(const TControl* c) {
  return c->BoundsRect();
}

TEST_F(AlignTest, LeftAlignedChildrenLineUpByTheirLeftAndFillTheBevelledClientArea) {
  TForm form(nullptr);
  auto* row = new TPanel(&form);
  row->SetBounds(0, 0, 584, 59);
  row->SetBevelInner(bvLowered);  // outer raised + inner lowered: 2 pixels each side
  row->SetParent(&form);
  // Given their parent in an order other than their left edges.
  const int lefts[] = {101, 2, 401, 293};
  // In order of their left edges the cells touch: 2 + 99 = 101, + 192 = 293, + 108 = 401, + 181 =
  // 582, which is 584 less the right bevel.
  const int widths[] = {192, 99, 181, 108};
  std::vector<TPanel*> cells;
  for (int i = 0; i < 4; ++i) {
    auto* cell = new TPanel(&form);
    cell->SetBounds(lefts[i], 2, widths[i], 55);
    cell->SetAlign(alLeft);
    cell->SetParent(row);
    cells.push_back(cell);
  }
  EXPECT_EQ(Bounds(cells[1]), Rect(2, 2, 101, 57));
  EXPECT_EQ(Bounds(cells[0]), Rect(101, 2, 293, 57));
  EXPECT_EQ(Bounds(cells[3]), Rect(293, 2, 401, 57));
  EXPECT_EQ(Bounds(cells[2]), Rect(401, 2, 582, 57));
}

TEST_F(AlignTest, ClientAlignedChildTakesWhatTheOthersLeaveAndFollowsResizes) {
  TForm form(nullptr);
  // Without a border the client area is the full 300 x 200.
  form.SetBorderStyle(bsNone);
  form.SetBounds(0, 0, 300, 200);
  auto* side = new TPanel(&form);
  side->SetWidth(50);
  side->SetAlign(alLeft);
  side->SetParent(&form);
  auto* rest = new TPanel(&form);
  rest->SetAlign(alClient);
  rest->SetParent(&form);
  EXPECT_EQ(Bounds(side), Rect(0, 0, 50, 200));
  EXPECT_EQ(Bounds(rest), Rect(50, 0, 300, 200));
  form.SetBounds(0, 0, 400, 250);
  EXPECT_EQ(Bounds(rest), Rect(50, 0, 400, 250));
  side->SetVisible(false);
  EXPECT_EQ(Bounds(rest), Rect(0, 0, 400, 250));
}

}  // namespace
