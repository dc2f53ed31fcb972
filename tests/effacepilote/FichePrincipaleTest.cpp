#include <gtest/gtest.h>

#include "tests/effacepilote/RemovalFixture.h"

using namespace fixture;

namespace {

const char* const kQuestion = "Voulez vous effacer le pilote de ORVEX-PCI";

class FichePrincipaleTest : public FicheTest {
 protected:
  bool Closed() const { return !fiche_->Visible() && Application->Terminated(); }
  void ExpectConfirmation(const TDialogResponder::Shown& box) {
    EXPECT_EQ(box.title, "Confirmation");
    EXPECT_EQ(box.text, kQuestion);
    EXPECT_EQ(box.type, mtConfirmation);
    EXPECT_EQ(box.buttons, (std::vector<std::string>{"&Oui", "&Non"}));
  }
};

TEST_F(FichePrincipaleTest, WindowAsDesigned) {
  EXPECT_EQ(fiche_->Caption(), " Effacement du pilote ORVEX-PCI");
  EXPECT_EQ(fiche_->BorderStyle(), bsSingle);
  EXPECT_EQ(fiche_->BorderIcons(), TBorderIcons{biSystemMenu});
  EXPECT_EQ(fiche_->Position(), poScreenCenter);
  EXPECT_EQ(fiche_->ClientWidth(), 309);
  EXPECT_EQ(fiche_->ClientHeight(), 204);
  EXPECT_EQ(fiche_->Color(), clBtnFace);
  EXPECT_EQ(fiche_->Font().Name(), "MS Sans Serif");
  EXPECT_EQ(fiche_->Font().Height(), -11);
  EXPECT_EQ(ui::Host(*fiche_).ClientSize().cx, 309);
  EXPECT_EQ(ui::Host(*fiche_).ClientSize().cy, 204);
}

TEST_F(FichePrincipaleTest, ControlsInCreationOrderWithTheirParentsAndBounds) {
  const struct {
    const char* name;
    TWinControl* parent;
    TRect bounds;
  } controls[] = {
      {"BoutonEfface", fiche_, {32, 152, 32 + 241, 152 + 41}},
      {"Panel1", fiche_, {0, 0, 313, 145}},
      {"MemoInfo", fiche_->Panel1, {2, 8, 2 + 305, 8 + 121}},
  };
  ASSERT_EQ(fiche_->ComponentCount(), 3);
  for (int i = 0; i < 3; ++i) {
    auto* control = dynamic_cast<TControl*>(fiche_->Components(i));
    ASSERT_NE(control, nullptr);
    EXPECT_EQ(control->Name(), controls[i].name);
    EXPECT_EQ(control->Parent(), controls[i].parent) << controls[i].name;
    EXPECT_EQ(control->BoundsRect(), controls[i].bounds) << controls[i].name;
  }
}

TEST_F(FichePrincipaleTest, TheButtonIsACancelButtonWithTheNoGlyph) {
  TBitBtn* b = fiche_->BoutonEfface;
  EXPECT_EQ(b->Caption(), "Effacer le pilote de ORVEX-PCI");
  EXPECT_EQ(b->Kind(), bkNo);
  EXPECT_TRUE(b->Cancel());
  EXPECT_FALSE(b->Default());
  EXPECT_EQ(b->ModalResult(), mrNo);
  EXPECT_FALSE(b->Glyph().Empty());
  EXPECT_EQ(b->Font().Name(), "MS Sans Serif");
  EXPECT_EQ(b->Font().Height(), -13);
}

TEST_F(FichePrincipaleTest, TheRedWarningLiesOnADisabledPanel) {
  EXPECT_EQ(fiche_->Panel1->BevelOuter(), bvNone);
  EXPECT_FALSE(fiche_->Panel1->Enabled());
  EXPECT_EQ(fiche_->Panel1->Caption(), "PanelFond");
  TMemo* m = fiche_->MemoInfo;
  EXPECT_TRUE(m->ReadOnly());
  EXPECT_EQ(m->BorderStyle(), bsNone);
  EXPECT_EQ(m->Alignment(), taCenter);
  EXPECT_EQ(m->Color(), clBtnFace);
  EXPECT_EQ(m->Font().Name(), "Arial");
  EXPECT_EQ(m->Font().Height(), -13);
  EXPECT_EQ(m->Font().Color(), clRed);
  EXPECT_EQ(m->Lines().Items(), (std::vector<std::string>{
                                    "",
                                    "ATTENTION !!!",
                                    "",
                                    "Vous êtes sur le point d'effacer le pilote de ",
                                    "ORVEX-PCI.",
                                    "ORVEX-PCI ne sera donc plus accessible tant que ",
                                    "le pilote n'aura pas été ré-installé",
                                }));
}

TEST_F(FichePrincipaleTest, OnlyTheButtonTakesTheFocus) {
  EXPECT_EQ(fiche_->ActiveControl(), fiche_->BoutonEfface);
  fiche_->MemoInfo->SetFocus();
  EXPECT_EQ(fiche_->ActiveControl(), fiche_->BoutonEfface);
  ui::Key(*fiche_, backend::kVkTab);
  EXPECT_EQ(fiche_->ActiveControl(), fiche_->BoutonEfface);
}

TEST_F(FichePrincipaleTest, NonRemovesNothingAndCloses) {
  InstallDriver();
  responder_.Answer("&Non");
  ui::Click(fiche_->BoutonEfface);
  ASSERT_EQ(responder_.Boxes().size(), 1u);
  ExpectConfirmation(responder_.Boxes()[0]);
  EXPECT_TRUE(registry_.Deletions().empty());
  EXPECT_TRUE(FileThere(kVxd));
  EXPECT_TRUE(FileThere(kInf));
  EXPECT_TRUE(Closed());
}

class AnswerOuiTest : public FichePrincipaleTest, public ::testing::WithParamInterface<bool> {};

TEST_P(AnswerOuiTest, RemovesSaysPiloteEffaceThenCloses) {
  const bool installed = GetParam();
  if (installed) InstallDriver();
  responder_.Answer("&Oui");
  responder_.Answer("OK");
  ui::Click(fiche_->BoutonEfface);
  ASSERT_EQ(responder_.Boxes().size(), 2u);
  ExpectConfirmation(responder_.Boxes()[0]);
  EXPECT_EQ(responder_.Boxes()[1].text, "Pilote effacé");
  EXPECT_EQ(registry_.Deletions().empty(), !installed);
  EXPECT_FALSE(KeyExists(kCard));
  EXPECT_FALSE(FileThere(kVxd));
  EXPECT_TRUE(Closed());
}

INSTANTIATE_TEST_SUITE_P(InstalledOrNot, AnswerOuiTest, ::testing::Bool());

class KeyPressTest : public FichePrincipaleTest, public ::testing::WithParamInterface<int> {};

TEST_P(KeyPressTest, OpensTheSameConfirmationAsAClick) {
  responder_.Answer("&Non");
  ui::Key(*fiche_, GetParam());
  ASSERT_EQ(responder_.Boxes().size(), 1u);
  ExpectConfirmation(responder_.Boxes()[0]);
  EXPECT_TRUE(Closed());
}

INSTANTIATE_TEST_SUITE_P(EscapeEnterSpace, KeyPressTest,
                         ::testing::Values(backend::kVkEscape, backend::kVkReturn,
                                           backend::kVkSpace));

TEST_F(FichePrincipaleTest, ARefusedDeletionIsShownAndTheWindowStaysForAnotherTry) {
  InstallDriver();
  registry_.RefuseValueDeletion(kRoot, kOemName, kInfValue);
  responder_.Answer("&Oui");
  responder_.Answer("OK");
  ui::Click(fiche_->BoutonEfface);
  ASSERT_EQ(responder_.Boxes().size(), 2u);
  EXPECT_EQ(responder_.Boxes()[1].type, mtError);
  EXPECT_TRUE(responder_.Boxes()[1].text.starts_with("Le pilote n'a pas pu être effacé"));
  EXPECT_NE(responder_.Boxes()[1].text.find(kOemName), std::string::npos);
  EXPECT_TRUE(fiche_->Visible());
  EXPECT_FALSE(Application->Terminated());

  responder_.Answer("&Non");
  ui::Click(fiche_->BoutonEfface);
  ASSERT_EQ(responder_.Boxes().size(), 3u);
  ExpectConfirmation(responder_.Boxes()[2]);
  EXPECT_TRUE(Closed());
}

// The confirmation stays above the remover's window, even when another window came later, and
// the button behind it is not left drawn pressed.
TEST_F(FichePrincipaleTest, TheConfirmationIsOwnedByTheWindowWhoseButtonIsDrawnReleased) {
  auto* later = new TForm(Application);
  later->Show();
  backend::WindowHost* owner = nullptr;
  bool pressed = true;
  const auto respond = Application->OnModalStart;
  Application->OnModalStart = [&](TForm& box) {
    owner = ui::Host(box).owner;
    pressed = fiche_->BoutonEfface->Pressed();
    respond(box);
  };
  responder_.Answer("&Non");
  ui::Click(fiche_->BoutonEfface);
  ASSERT_EQ(responder_.Boxes().size(), 1u);
  EXPECT_EQ(owner, &ui::Host(*fiche_));
  EXPECT_FALSE(pressed);
}

TEST_F(FichePrincipaleTest, TheCloseBoxEndsWithoutAskingOrRemoving) {
  InstallDriver();
  fiche_->HostCloseRequested();
  EXPECT_TRUE(responder_.Boxes().empty());
  EXPECT_TRUE(registry_.Deletions().empty());
  EXPECT_TRUE(FileThere(kVxd));
  EXPECT_TRUE(Closed());
}

}  // namespace
