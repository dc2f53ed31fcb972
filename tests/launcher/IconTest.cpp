/*
 * Checks how the launcher loads the icons of its software rows, by writing a catalogue and image
 * files, starting the main window and looking up the resulting controls by name. One test starts
 * it from an unrelated working directory. The other mixes four unusable icons with a good one, and
 * expects start-up to finish with a single error box.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>

#include "tests/launcher/LauncherFixture.h"

namespace {

using IconTest = LauncherTest;

TEST_F(IconTest, IconsAreFoundFromAnyWorkingDirectory) {
  AddIcon("oscilia.bmp");
  WriteCatalogue(Product("A", "A", "oscilia.bmp"));
  // The working directory belongs to the whole process, so it is put back straight after Start,
  // before an ASSERT can leave the test early.
  const auto previous = std::filesystem::current_path();
  std::filesystem::current_path("/");
  Start();
  std::filesystem::current_path(previous);
  auto* icon = dynamic_cast<TImage*>(Find("Image0"));
  ASSERT_NE(icon, nullptr);
  EXPECT_FALSE(icon->Picture().Bitmap().Empty());
  EXPECT_EQ(icon->Parent(), Find("Panel01"));
}

TEST_F(IconTest, AFailingIconLeavesAnEmptyCellAndTheOthersLoadThenOneBoxListsThem) {
  AddIcon("oscilia.bmp");
  WriteFile("Logiciels/Images/abime.bmp", "BM not really a bitmap");
  // Sections are numbered from 0, so "Abime" is row 3 and its name cell is Panel32, while "Bon" is
  // row 4 with Image4.
  WriteCatalogue(Product("A", "Absent", "absent.bmp") + Product("B", "Inconnu", "notes.txt") +
                 Product("C", "Vide", "") + Product("D", "Abime", "abime.bmp") +
                 Product("E", "Bon", "oscilia.bmp") + "[CATALOGUE]\r\nSetup=c.pdf\r\n");
  TDialogResponder responder;
  responder.Answer("OK");
  Start();
  for (const char* row : {"Panel0", "Panel1", "Panel2", "Panel3", "Panel4"}) {
    ASSERT_NE(Find(row), nullptr) << row;
    for (const char* cell : {"1", "2", "3", "4"})
      EXPECT_NE(Find(std::string(row) + cell), nullptr) << row << cell;
  }
  EXPECT_EQ(Find("Image0"), nullptr);
  EXPECT_EQ(Find("Image3"), nullptr);
  EXPECT_NE(Find("Image4"), nullptr);
  EXPECT_EQ(Find("Panel32")->Caption(), "Abime");
  EXPECT_EQ(SetupCatalogue, "c.pdf");
  ASSERT_EQ(responder.Boxes().size(), 1u);
  const std::string text = responder.Boxes()[0].text;
#ifdef _WIN32
  std::string images = RepertoireBase + "Logiciels\\Images\\";
  std::replace(images.begin(), images.end(), '/', '\\');  // the test's program path has "/"
#else
  const std::string images = RepertoireBase + "Logiciels/Images/";  // as it was looked up
#endif
  EXPECT_EQ(text.find("Impossible d'ouvrir le fichier " + images + "absent.bmp\n"), 0u) << text;
  EXPECT_NE(text.find("\nExtension de fichier graphique inconnue (.txt)\n"), std::string::npos);
  EXPECT_NE(text.find("\nExtension de fichier graphique inconnue (.)\n"), std::string::npos);
  // Four failures joined by three line breaks, with none at the end: the first message starts at
  // position 0 and the two unknown extensions each sit between breaks.
  EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 3) << text;
  EXPECT_EQ(responder.Boxes()[0].type, mtError);
  // Start-up went on: home page, and the layout placed the rows.
  EXPECT_EQ(form_->ClasseurInstall->ActivePage(), form_->PageAccueil);
  EXPECT_EQ(Find("Panel4")->Left(), (form_->ClientWidth() - 584) / 2);
}

}  // namespace
