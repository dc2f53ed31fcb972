#include <gtest/gtest.h>

#include "tests/launcher/LauncherFixture.h"
#include "tests/services/Utf16File.h"

namespace {

// Names of the software rows, in the order they were given their parent.
std::vector<std::string> Rows(TFicheInstall* form) {
  std::vector<std::string> rows;
  for (int i = 0; i < form->PanelFondLogiciels->ControlCount(); ++i) {
    TControl* c = form->PanelFondLogiciels->Controls(i);
    if (c->Owner() == Application) rows.push_back(c->Name());
  }
  return rows;
}

struct CatalogueCase {
  const char* what;
  std::string catalogue;
  std::vector<std::string> rows;
  std::string catalogueTarget, dllTarget;
};

class CatalogueTest : public LauncherTest, public ::testing::WithParamInterface<CatalogueCase> {};

TEST_P(CatalogueTest, BuildsRowsAndTargets) {
  AddIcon("oscilia.bmp");
  WriteCatalogue(GetParam().catalogue);
  Start();
  EXPECT_EQ(Rows(form_), GetParam().rows);
  EXPECT_EQ(SetupCatalogue, GetParam().catalogueTarget);
  EXPECT_EQ(SetupOrvexPCI, GetParam().dllTarget);
  EXPECT_EQ(form_->ClasseurInstall->ActivePage(), form_->PageAccueil);
}

INSTANTIATE_TEST_SUITE_P(
    Sections, CatalogueTest,
    ::testing::Values(
        CatalogueCase{"rows keep their section numbers",
                      Product("A", "Alpha", "oscilia.bmp") +
                          "[CATALOGUE]\r\nSetup=Doc\\cat.pdf\r\n" +
                          Product("B", "Beta", "oscilia.bmp"),
                      {"Panel0", "Panel2"},
                      "Doc\\cat.pdf",
                      ""},
        CatalogueCase{
            "lower-case catalogue section", "[catalogue]\r\nSetup=c.pdf\r\n", {}, "c.pdf", ""},
        CatalogueCase{"a full CATALOGUE section is a product",
                      Product("CATALOGUE", "Cat", "oscilia.bmp"),
                      {"Panel0"},
                      "",
                      ""},
        CatalogueCase{"no Date: neither row nor target",
                      "[X]\r\nNom=X\r\nIcone=oscilia.bmp\r\nVersion=1\r\nSetup=x.exe\r\n",
                      {},
                      "",
                      ""},
        CatalogueCase{"ORVEX_PCI without Setup", "[ORVEX_PCI]\r\nNom=Carte\r\n", {}, "", ""},
        // Both sections set the target, the later last; but the profile rules send every
        // look-up of a repeated section name to the first one, so its value is what stays.
        CatalogueCase{"two sections set the same target",
                      "[ORVEX_PCI]\r\nSetup=a.exe\r\n[orvex_pci]\r\nSetup=b.exe\r\n"
                      "[Catalogue]\r\nSetup=1.pdf\r\n[CATALOGUE]\r\nSetup=2.pdf\r\n",
                      {},
                      "1.pdf",
                      "a.exe"},
        CatalogueCase{"lower-case ORVEX_PCI; other names are ignored",
                      "[orvex_pci]\r\nSetup=dll\\i.exe\r\n[Générateur]\r\nSetup=g.exe\r\n",
                      {},
                      "",
                      "dll\\i.exe"}),
    [](const auto& info) {
      std::string name;
      for (char c : std::string(info.param.what))
        name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
      return name;
    });

using StartupTest = LauncherTest;

TEST_F(StartupTest, WithoutACatalogueThereAreNoRowsNoTargetsAndNoMessage) {
  TDialogResponder noBoxExpected;
  Start();
  EXPECT_TRUE(Rows(form_).empty());
  EXPECT_TRUE(SetupCatalogue.empty());
  EXPECT_TRUE(SetupOrvexPCI.empty());
  EXPECT_TRUE(noBoxExpected.Boxes().empty());
#ifdef _WIN32
  const char separator = '\\';
#else
  const char separator = '/';
#endif
  EXPECT_EQ(RepertoireBase, medium_.string() + separator);
}

TEST_F(StartupTest, WindowsAnsiNameIsShownInItsRow) {
  AddIcon("oscilia.bmp");
  WriteCatalogue(Product("Générateur", "Générateur de fonctions", "oscilia.bmp"));
  Start();
  EXPECT_EQ(Find("Panel02")->Caption(), "Générateur de fonctions");
}

// A catalogue saved as UTF-16 reads as Windows' ANSI functions read it: characters outside the
// code page become their look-alikes, and a section whose name changed so is listed under the new
// name, under which its keys are not found.
TEST_F(StartupTest, AUtf16CatalogueReadsAsTheAnsiFunctionsConvertIt) {
  AddIcon("oscilia.bmp");
  WriteFile("Logiciels/Logiciels.log",
            Utf16File(u"[\u03A9mega]\r\nNom=Omega\r\nIcone=oscilia.bmp\r\nVersion=1\r\n"
                      u"Date=1 Mars 2001\r\nSetup=o.exe\r\n"
                      u"[Produit]\r\nNom=\u0141\u00F3d\u017A \u65E5\r\nIcone=oscilia.bmp\r\n"
                      u"Version=\u03B1\r\nDate=1 Mars 2001\r\nSetup=p.exe\r\n"));
  Start();
  EXPECT_EQ(Rows(form_), std::vector<std::string>{"Panel1"});
  EXPECT_EQ(Find("Panel12")->Caption(), "Lódz ?");
  EXPECT_EQ(Find("Panel13")->Caption(), "a");
}

TEST_F(StartupTest, RowControlsAreNamedByTheirSectionOwnedByTheApplicationAndNested) {
  AddIcon("oscilia.bmp");
  std::string catalogue;
  for (int i = 0; i < 12; ++i) catalogue += "[Vide" + std::to_string(i) + "]\r\n";
  WriteCatalogue(catalogue + Product("Douze", "Douze", "oscilia.bmp", "Logiciels\\D\\Setup.exe"));
  Start();
  auto* row = dynamic_cast<TPanel*>(Find("Panel12"));
  ASSERT_NE(row, nullptr);
  const std::pair<const char*, TControl*> expected[] = {
      {"Panel121", row}, {"Panel122", row}, {"Panel123", row}, {"Panel124", row}};
  for (const auto& [name, parent] : expected) {
    TControl* c = Find(name);
    ASSERT_NE(c, nullptr) << name;
    EXPECT_EQ(c->Parent(), parent) << name;
    EXPECT_EQ(c->Owner(), Application) << name;
  }
  EXPECT_EQ(row->Parent(), form_->PanelFondLogiciels);
  EXPECT_EQ(row->Owner(), Application);
  EXPECT_EQ(Find("Image12")->Parent(), Find("Panel121"));
  EXPECT_EQ(form_->FindComponent("Panel12"), nullptr);  // not in the window's own list
  EXPECT_EQ(Find("Panel122")->Hint(), "Logiciels\\D\\Setup.exe");
  EXPECT_FALSE(Find("Panel122")->ShowHint());
  EXPECT_TRUE(row->Visible());
  EXPECT_EQ(Find("Panel122")->Font().Style(), unsigned(fsBold | fsUnderline));
  EXPECT_EQ(Find("Panel122")->Cursor(), crDefault);
  // Cells in the order icon, name, version, date, inside the row's bevels.
  EXPECT_EQ(Find("Panel121")->BoundsRect(), Rect(2, 2, 101, 57));
  EXPECT_EQ(Find("Panel122")->BoundsRect(), Rect(101, 2, 293, 57));
  EXPECT_EQ(Find("Panel123")->BoundsRect(), Rect(293, 2, 401, 57));
  EXPECT_EQ(Find("Panel124")->BoundsRect(), Rect(401, 2, 582, 57));
  EXPECT_EQ(Find("Image12")->Width(), 45);  // auto-sized to the 45 x 45 icon
}

// The form's row records are what support reads the rows by: each is the row built from its
// section, with that row's own controls, and a skipped section leaves no record.
TEST_F(StartupTest, EachRowRecordHoldsItsSectionAndTheControlsOfItsRow) {
  AddIcon("oscilia.bmp");
  WriteCatalogue(Product("A", "Alpha", "oscilia.bmp") + "[CATALOGUE]\r\nSetup=c.pdf\r\n" +
                 "[Incomplet]\r\nNom=Incomplet\r\n" +
                 Product("Générateur", "Gamma", "absent.bmp", "Logiciels\\G\\Setup.exe"));
  TDialogResponder responder;
  responder.Answer("OK");
  Start();
  const std::vector<SoftwareRow>& rows = form_->Rows();
  ASSERT_EQ(rows.size(), 2u);
  const std::pair<int, const char*> expected[] = {{0, "A"}, {3, "Générateur"}};
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const SoftwareRow& row = rows[i];
    const std::string n = std::to_string(expected[i].first);
    EXPECT_EQ(row.number, expected[i].first);
    EXPECT_EQ(row.section, expected[i].second);
    EXPECT_EQ(row.row, Find("Panel" + n));
    EXPECT_EQ(row.iconCell, Find("Panel" + n + "1"));
    EXPECT_EQ(row.icon, Find("Image" + n));
    EXPECT_EQ(row.nameCell, Find("Panel" + n + "2"));
    EXPECT_EQ(row.versionCell, Find("Panel" + n + "3"));
    EXPECT_EQ(row.dateCell, Find("Panel" + n + "4"));
    ASSERT_NE(row.nameCell, nullptr);
    EXPECT_EQ(row.nameCell->Caption(), row.entry.Nom);
    EXPECT_EQ(row.nameCell->Hint(), row.entry.Setup);
  }
  EXPECT_NE(rows[0].icon, nullptr);
  EXPECT_EQ(rows[1].icon, nullptr);  // absent.bmp: the cell stays empty
  EXPECT_EQ(rows[1].entry.Nom, "Gamma");
  EXPECT_EQ(rows[1].entry.Setup, "Logiciels\\G\\Setup.exe");
}

// What the medium gives is read from it once: rows naming one icon file share its picture, and a
// missing one is said for each row that names it.
TEST_F(StartupTest, AnIconFileNamedByManyRowsIsReadOnce) {
  AddIcon("oscilia.bmp");
  WriteCatalogue(Product("A", "Alpha", "oscilia.bmp") + Product("B", "Beta", "absent.bmp") +
                 Product("C", "Gamma", "oscilia.bmp") + Product("D", "Delta", "absent.bmp"));
  TDialogResponder responder;
  responder.Answer("OK");
  Start();
  const std::vector<SoftwareRow>& rows = form_->Rows();
  ASSERT_EQ(rows.size(), 4u);
  ASSERT_NE(rows[0].icon, nullptr);
  ASSERT_NE(rows[2].icon, nullptr);
  EXPECT_TRUE(rows[0].icon->Picture().Bitmap().SamePicture(rows[2].icon->Picture().Bitmap()));
  EXPECT_EQ(rows[1].icon, nullptr);
  EXPECT_EQ(rows[3].icon, nullptr);
  ASSERT_EQ(responder.Boxes().size(), 1u);
  const std::string& text = responder.Boxes()[0].text;
  const std::size_t first = text.find("absent.bmp");
  ASSERT_NE(first, std::string::npos) << text;
  EXPECT_NE(text.find("absent.bmp", first + 1), std::string::npos) << text;
}

// Loading sets both targets afresh, so that a window started again in the same process (as
// support starts one per screen size) keeps nothing of an earlier medium.
TEST_F(StartupTest, TargetsOfAnEarlierWindowDoNotCarryOver) {
  SetupCatalogue = "Ancien\\catalogue.pdf";
  SetupOrvexPCI = "Ancien\\InstallDLL.exe";
  WriteCatalogue("[ORVEX_PCI]\r\nSetup=dll.exe\r\n");
  Start();
  EXPECT_EQ(SetupCatalogue, "");
  EXPECT_EQ(SetupOrvexPCI, "dll.exe");
}

struct StepCase {
  int clientHeight;
  std::vector<int> tags;
};

class RowStepTest : public LauncherTest, public ::testing::WithParamInterface<StepCase> {};

TEST_P(RowStepTest, RowsAdvanceByTheirShareOfTheMaximisedClientHeight) {
  SetScreen(1024, GetParam().clientHeight);
  AddIcon("oscilia.bmp");
  WriteCatalogue(Product("A", "A", "oscilia.bmp") + Product("B", "B", "oscilia.bmp") +
                 Product("C", "C", "oscilia.bmp"));
  Start();
  EXPECT_EQ(form_->ClientHeight(), GetParam().clientHeight);
  std::vector<int> tags;
  for (const char* name : {"Panel0", "Panel1", "Panel2"}) tags.push_back(Find(name)->Tag());
  EXPECT_EQ(tags, GetParam().tags);
}

INSTANTIATE_TEST_SUITE_P(Heights, RowStepTest,
                         ::testing::Values(StepCase{721, {15, 23, 31}},
                                           StepCase{553, {15, 25, 35}}));

}  // namespace
