/*
 * Checks the two relations between components: the owner, which lists and frees what it owns, and
 * the parent, which orders its child controls and lends them its colour, font and hint setting.
 * The tests change one relation at a time and look at the other, and a log filled by destructors
 * shows what was freed and in which order.
 */
#include <gtest/gtest.h>

#include "tests/helpers/Offscreen.h"
#include "vcl/Panel.h"

namespace {

// Counts destructions, to see what an owner frees.
struct Tracked : TPanel {
  // The log is held by reference and must outlive the component, so tests declare it before any
  // owner.
  Tracked(TComponent* owner, std::vector<std::string>& log, std::string name)
      : TPanel(owner), log_(log) {
    SetName(std::move(name));
  }
  ~Tracked() override { log_.push_back(Name()); }
  std::vector<std::string>& log_;
};

using ComponentTest = OffscreenTest;

TEST_F(ComponentTest, OwnerListsInCreationOrderAndFreesLastFirst) {
  std::vector<std::string> log;
  auto* owner = new TComponent(nullptr);
  new Tracked(owner, log, "A");
  new Tracked(owner, log, "B");
  new Tracked(owner, log, "C");
  ASSERT_EQ(owner->ComponentCount(), 3);
  EXPECT_EQ(owner->Components(0)->Name(), "A");
  EXPECT_EQ(owner->Components(2)->Name(), "C");
  // The name is found whatever its case.
  EXPECT_EQ(owner->FindComponent("b"), owner->Components(1));
  delete owner;
  EXPECT_EQ(log, (std::vector<std::string>{"C", "B", "A"}));
}

TEST_F(ComponentTest, ChildOrderIsTheOrderOfParentingNotOfCreation) {
  TForm form(nullptr);
  auto* first = new TPanel(&form);
  auto* second = new TPanel(&form);
  second->SetParent(&form);
  first->SetParent(&form);
  ASSERT_EQ(form.ControlCount(), 2);
  EXPECT_EQ(form.Controls(0), second);
  EXPECT_EQ(form.Controls(1), first);
  first->SetParent(nullptr);
  EXPECT_EQ(form.ControlCount(), 1);
  EXPECT_EQ(first->Parent(), nullptr);
  EXPECT_EQ(form.ComponentCount(), 2);  // ownership does not follow parenting
}

TEST_F(ComponentTest, DestroyingAParentFreesChildrenOwnedElsewhere) {
  std::vector<std::string> log;
  auto* form = new TForm(nullptr);
  auto* panel = new TPanel(form);
  panel->SetParent(form);
  // Owned by Application but shown in the panel, so deleting the form reaches it only through its
  // parent.
  auto* row = new Tracked(Application, log, "Row");
  row->SetParent(panel);
  EXPECT_EQ(Application->ComponentCount(), 1);
  delete form;
  EXPECT_EQ(log, std::vector<std::string>{"Row"});
  // The row also left its owner's list when it died, so Application cannot free it again.
  EXPECT_EQ(Application->ComponentCount(), 0);
}

TEST_F(ComponentTest, ChildTakesParentColourFontAndShowHintUntilItsOwnIsSet) {
  TForm form(nullptr);
  form.SetColor(clNavy);
  form.Font().SetName("Arial");
  form.SetShowHint(true);
  auto* panel = new TPanel(&form);
  panel->SetParentColor(true);
  panel->SetParent(&form);
  EXPECT_EQ(panel->Color(), clNavy);
  EXPECT_EQ(panel->Font().Name(), "Arial");
  EXPECT_TRUE(panel->ShowHint());
  form.SetColor(clRed);
  form.Font().SetHeight(-16);
  EXPECT_EQ(panel->Color(), clRed);
  EXPECT_EQ(panel->Font().Height(), -16);
  // Setting one property of the child's font cuts the whole font off from the parent: the height
  // stays at -16 when the form's goes to -20.
  panel->Font().SetColor(clBlue);
  EXPECT_FALSE(panel->ParentFont());
  form.Font().SetHeight(-20);
  EXPECT_EQ(panel->Font().Height(), -16);
}

}  // namespace
