#include <gtest/gtest.h>

#include "LauncherFixture.h"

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
  EXPECT_EQ(Find("Panel1")->Tag(), 23);
  EXPECT_EQ(At(Find("Panel1")), (TPoint{(500 - 584) / 2, 92}));
  EXPECT_EQ(Find("Panel1")->Height(), 59);
}

}  // namespace
