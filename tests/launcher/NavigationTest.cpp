#include <gtest/gtest.h>

#include "tests/launcher/LauncherFixture.h"

namespace {

class NavigationTest : public LauncherTest {
 protected:
  NavigationTest() {
    AddIcon("oscilia.bmp");
    WriteCatalogue(Product("A", "Oscilia 2000", "oscilia.bmp", "Logiciels\\Oscilia\\Setup.exe") +
                   Product("B", "Racine", "oscilia.bmp", "\\Setup.exe") +
                   "[ORVEX_PCI]\r\nSetup=OrvexPCI\\InstallDLL.exe\r\n");
    Start();
    form_->Show();
  }
  TTabSheet* Page() const { return form_->ClasseurInstall->ActivePage(); }
};

TEST_F(NavigationTest, EveryReturnLandsOnTheHomePage) {
  ui::Click(form_->BoutonLogiciels);
  EXPECT_EQ(Page(), form_->PageLogiciels);
  EXPECT_TRUE(form_->PageLogiciels->Visible());
  EXPECT_FALSE(form_->PageAccueil->Visible());
  ui::Click(form_->BoutonTerminerLogiciels);
  EXPECT_EQ(Page(), form_->PageAccueil);
  ui::Click(form_->BoutonOrvexPCI);
  EXPECT_EQ(Page(), form_->PageOrvexPCI);
  ui::Click(form_->AOLButton1);
  EXPECT_EQ(Page(), form_->PageAccueil);
  EXPECT_FALSE(form_->BoutonPilote->Visible());
  EXPECT_FALSE(form_->URLLabel->Visible());
}

TEST_F(NavigationTest, PictureButtonsLightUpAndTurnTheirCaptionWhiteUnderTheMouse) {
  for (TBoutonImage* b : {form_->BoutonLogiciels, form_->BoutonCatalogue, form_->BoutonOrvexPCI}) {
    ui::Hover(b);
    EXPECT_TRUE(b->ShowingOver()) << b->Name();
    EXPECT_EQ(b->Font().Color(), clWhite) << b->Name();
    ui::MoveTo(*form_, 2, form_->ClientHeight() - 2);
    EXPECT_FALSE(b->ShowingOver()) << b->Name();
    EXPECT_EQ(b->Font().Color(), clLime) << b->Name();
  }
}

TEST_F(NavigationTest, AButtonThatChangesThePageHearsThatTheMouseLeftIt) {
  ui::Click(form_->BoutonLogiciels);
  ui::Click(form_->BoutonTerminerLogiciels);
  ui::Hover(form_->BoutonQuitter);
  EXPECT_FALSE(form_->BoutonLogiciels->ShowingOver());
  EXPECT_EQ(form_->BoutonLogiciels->Font().Color(), clLime);
}

TEST_F(NavigationTest, QuitterClosesTheWindowAndEndsTheProgram) {
  ui::Click(form_->BoutonQuitter);
  EXPECT_FALSE(form_->Visible());
  EXPECT_TRUE(Application->Terminated());
}

using LaunchTest = NavigationTest;

TEST_F(LaunchTest, AProductNameOpensItsSetupUnderTheLaunchersFolderEveryTimeItIsClicked) {
  TShellRecorder shell;
  ui::Click(form_->BoutonLogiciels);
  ui::Click(Find("Panel02"));
  ui::Click(Find("Panel02"));
  ui::Click(Find("Panel12"));
  ui::Click(Find("Panel03"));  // the version cell does nothing
  EXPECT_EQ(shell.Requests(),
            (std::vector<std::string>{RepertoireBase + "Logiciels\\Oscilia\\Setup.exe",
                                      RepertoireBase + "Logiciels\\Oscilia\\Setup.exe",
                                      RepertoireBase + "\\Setup.exe"}));
  EXPECT_EQ(Page(), form_->PageLogiciels);
}

TEST_F(LaunchTest, CatalogueWithoutTargetOpensTheLaunchersFolderAndDllOpensTheInstaller) {
  TShellRecorder shell;
  ui::Click(form_->BoutonCatalogue);
  ui::Click(form_->BoutonOrvexPCI);
  ui::Click(form_->BoutonDLL);
  EXPECT_EQ(shell.Requests(), (std::vector<std::string>{
                                  RepertoireBase, RepertoireBase + "OrvexPCI\\InstallDLL.exe"}));
  EXPECT_EQ(form_->URLLabel->URL(), RepertoireBase + "OrvexPCI\\InstallDLL.exe");
}

TEST_F(LaunchTest, OnlyAPanelSenderOpensATarget) {
  TShellRecorder shell;
  form_->OnClickLogiciel(form_->BoutonDLL);
  form_->OnClickLogiciel(form_->PanelExempleNom);
  EXPECT_EQ(shell.Requests(), std::vector<std::string>{RepertoireBase});
}

}  // namespace
