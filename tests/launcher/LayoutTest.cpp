/*
 * Checks where the launcher places its buttons, title and software rows for given client sizes.
 * Some tests start the window and then resize it through HostResized; the parameterised ones set
 * the screen first, so that the maximised size applies from loading onwards. Row positions depend
 * on both moments: loading stores a percentage in each row's Tag, and layout turns that into a top
 * for the current height.
 */
#include <gtest/gtest.h>

#include "tests/launcher/LauncherFixture.h"

namespace {

using LayoutTest = LauncherTest;

TPoint At(const TControl* c) {
  return {c->Left(), c->Top()};
}

TEST_F(LayoutTest, ResizeTo1000x700PlacesButtonsAndTaggedControls) {
  AddIcon("oscilia.bmp");
  WriteCatalogue(Product("A", "A", "oscilia.bmp"));
  Start();
  form_->Show();
  // At this size the picture buttons sit 100 from either side (1000 - 100 - 125 = 775), and their
  // tops are 10 and 20 percent of 700. The first row's top is 15 percent, 105, and its left is
  // (1000 - 584) / 2 = 208.
  form_->HostResized(1000, 700);
  EXPECT_EQ(At(form_->BoutonLogiciels), (TPoint{437, 70}));
  EXPECT_EQ(At(form_->BoutonCatalogue), (TPoint{100, 140}));
  EXPECT_EQ(At(form_->BoutonOrvexPCI), (TPoint{775, 140}));
  for (const TControl* c : {static_cast<TControl*>(form_->BoutonQuitter),
                            static_cast<TControl*>(form_->BoutonTerminerLogiciels),
                            static_cast<TControl*>(form_->AOLButton1)})
    EXPECT_EQ(At(c), (TPoint{413, 630})) << c->Name();
  EXPECT_EQ(At(Find("Panel0")), (TPoint{208, 105}));  // Tag 15, width 584
  EXPECT_EQ(At(form_->PanelExemple), (TPoint{208, 140}));
  EXPECT_EQ(At(form_->LabelTitreLogiciels),
            (TPoint{(1000 - form_->LabelTitreLogiciels->Width()) / 2, 42}));
}

TEST_F(LayoutTest, HalvesRoundToTheEvenNeighbour) {
  Start();
  form_->Show();
  form_->HostResized(800, 725);  // 725 x 0.06 = 43.5
  // 43.5 lies halfway and goes to the even 44, where truncation would give 43.
  EXPECT_EQ(form_->LabelTitreLogiciels->Top(), 44);
  form_->HostResized(800, 708);  // 708 x 0.06 = 42.48
  EXPECT_EQ(form_->LabelTitreLogiciels->Top(), 42);
}

TEST_F(LayoutTest, RowsKeepTheirPercentagesAndANarrowWindowGivesNegativeLefts) {
  AddIcon("oscilia.bmp");
  WriteCatalogue(Product("A", "A", "oscilia.bmp") + Product("B", "B", "oscilia.bmp"));
  Start();
  form_->Show();
  form_->HostResized(500, 400);
  // The Tag still holds the value from loading. Worked out afresh for a height of 400, the step
  // would be 14 and the Tag 29.
  EXPECT_EQ(Find("Panel1")->Tag(), 23);
  // The left is -42, as the row keeps its width of 584 in a window of 500; the top is 23 percent
  // of 400.
  EXPECT_EQ(At(Find("Panel1")), (TPoint{(500 - 584) / 2, 92}));
  EXPECT_EQ(Find("Panel1")->Height(), 59);
}

// The maximised client area during loading fixes the rows' Tags; the same area then places them.
struct ScreenCase {
  int width, clientHeight;
  int catalogueLeft;  // Round(CW x 0.1), halves to even
  int step;           // Round(59 x 0.98 / CH x 100)
  int firstRowTop;    // Round(CH x (15 / 100)): the division first
  int secondRowTop;
};

void PrintTo(const ScreenCase& c, std::ostream* os) {
  *os << c.width << "x" << c.clientHeight;
}

class LayoutCases : public LauncherTest, public testing::WithParamInterface<ScreenCase> {};

TEST_P(LayoutCases, PictureButtonsAndRowsFromTheMaximisedClientArea) {
  const ScreenCase& c = GetParam();
  // Has to come before Start, since the rows' Tags are computed from the client height during
  // loading.
  SetScreen(c.width, c.clientHeight);
  AddIcon("oscilia.bmp");
  WriteCatalogue(Product("A", "A", "oscilia.bmp") + Product("B", "B", "oscilia.bmp"));
  Start();
  form_->Show();
  // The expected figures hold only for this exact client area, so a different one ends the test
  // here.
  ASSERT_EQ(form_->ClientWidth(), c.width);
  ASSERT_EQ(form_->ClientHeight(), c.clientHeight);
  EXPECT_EQ(form_->BoutonCatalogue->Left(), c.catalogueLeft);
  // The right button mirrors the left one's rounded margin, less its own width of 125: for 1015
  // that is 1015 - 102 - 125 = 788.
  EXPECT_EQ(form_->BoutonOrvexPCI->Left(), c.width - c.catalogueLeft - 125);
  EXPECT_EQ(Find("Panel0")->Tag(), 15);
  EXPECT_EQ(Find("Panel1")->Tag(), 15 + c.step);
  EXPECT_EQ(Find("Panel0")->Top(), c.firstRowTop);
  // The second top comes from the rounded Tag: with a height of 721 the step 8.02 becomes 8, and
  // 23 percent of 721 is 165.83, giving 166.
  EXPECT_EQ(Find("Panel1")->Top(), c.secondRowTop);
}

INSTANTIATE_TEST_SUITE_P(
    Screens, LayoutCases,
    testing::Values(
        // 1015 x 0.1 = 101.5 gives 102, not 101; 750 x (15 / 100) lies just above 112.5 and gives
        // 113 where 750 x 15 / 100 gives 112; 750 x 0.23 = 172.5 goes to the even 172.
        ScreenCase{1015, 750, 102, 8, 113, 172},
        // A step of 11.56 rounds to 12, not 11: rows at 15 and 27 percent.
        ScreenCase{800, 500, 80, 12, 75, 135}, ScreenCase{1024, 721, 102, 8, 108, 166}));

}  // namespace
