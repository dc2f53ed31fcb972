// One broken medium per finding: each is reported with its code and level, and the exit status
// follows (errors 1, warnings 0).
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <sstream>

#include "support/Commands.h"
#include "tests/services/MetafileBuilder.h"
#include "tests/support/ElfFixture.h"
#include "tests/support/SampleMedium.h"

namespace {

struct BrokenMedium {
  const char* code;
  const char* level;  // as the text report writes it
  int status;
  std::function<void(SampleMedium&)> breakIt;
};

std::string Sections(int count) {
  std::string text;
  for (int i = 0; i < count; ++i) text += "[Remplissage-de-la-liste-" + std::to_string(i) + "]\r\n";
  return text;
}

const BrokenMedium kBroken[] = {
    {"launcher-missing", "erreur", 1, [](SampleMedium& m) { m.Remove("Install"); }},
    {"launcher-linux-deps", "erreur", 1,
     [](SampleMedium& m) {
       m.Write("Install",
               ElfNeeding({"libSDL2-2.0.so.0", "libc.so.6"}, {{"libc.so.6", "GLIBC_2.34"}}));
     }},
    {"launcher-linux-deps", "erreur", 1, [](SampleMedium& m) { m.Write("Install", "MZ"); }},
    {"catalogue-missing", "erreur", 1,
     [](SampleMedium& m) { m.Remove("Logiciels/Logiciels.log"); }},
    {"catalogue-utf8-bom", "erreur", 1,
     [](SampleMedium& m) {
       m.Write("Logiciels/Logiciels.log",
               "\xEF\xBB\xBF" + Product("Oscilia", "Oscilia 2000") + Targets());
     }},
    {"catalogue-not-ansi", "avertissement", 0,
     [](SampleMedium& m) {
       m.Write("Logiciels/Logiciels.log", Product("Gen", "Générateur") + Targets());
     }},
    {"section-beyond-list", "erreur", 1,
     [](SampleMedium& m) {
       m.WriteCatalogue(Targets() + Sections(700) + Product("Oscilia", "Oscilia 2000"));
     }},
    {"section-duplicate", "erreur", 1,
     [](SampleMedium& m) {
       m.WriteCatalogue(Product("Oscilia", "Oscilia 2000") + Targets() +
                        Product("oscilia", "Oscilia 3000"));
     }},
    {"value-cut", "avertissement", 0,
     [](SampleMedium& m) {
       m.WriteCatalogue(Product("Oscilia", std::string(2100, 'O')) + Targets());
     }},
    {"not-a-row", "erreur", 1,
     [](SampleMedium& m) {
       m.WriteCatalogue(Product("Oscilia", "Oscilia 2000") + Targets() +
                        "[Nouveau]\r\nNom=Nouveau\r\nVersion=1.0\r\n");
     }},
    {"no-catalogue-target", "erreur", 1,
     [](SampleMedium& m) {
       m.WriteCatalogue(Product("Oscilia", "Oscilia 2000") +
                        "[ORVEX_PCI]\r\nSetup=OrvexPCI\\InstallDLL.exe\r\n");
     }},
    {"no-card-target", "erreur", 1,
     [](SampleMedium& m) {
       m.WriteCatalogue(Product("Oscilia", "Oscilia 2000") +
                        "[CATALOGUE]\r\nSetup=Catalogue\\catalogue.pdf\r\n[ORVEX_PCI]\r\n");
     }},
    {"icon-missing", "erreur", 1,
     [](SampleMedium& m) {
       m.WriteCatalogue(Product("Oscilia", "Oscilia", "absent.bmp") + Targets());
     }},
    {"icon-unreadable", "erreur", 1,
     [](SampleMedium& m) {
       m.Write("Logiciels/Images/faux.bmp", "pas une image");
       m.WriteCatalogue(Product("Oscilia", "Oscilia", "faux.bmp") + Targets());
     }},
    {"icon-records-skipped", "avertissement", 0,
     [](SampleMedium& m) {
       m.Write("Logiciels/Images/remplie.emf",
               metafile_test::Emf({metafile_test::EmfRecord(53, {1, 1, 0, 1})}));
       m.WriteCatalogue(Product("Oscilia", "Oscilia", "remplie.emf") + Targets());
     }},
    {"target-missing", "erreur", 1,
     [](SampleMedium& m) {
       m.WriteCatalogue(
           Product("Oscilia", "Oscilia", "oscilia.bmp", "Logiciels\\Oscilia\\Absent.exe") +
           Targets());
     }},
    {"target-case", "avertissement", 0,
     [](SampleMedium& m) {
       m.WriteCatalogue(
           Product("Oscilia", "Oscilia", "oscilia.bmp", "logiciels\\oscilia\\SETUP.exe") +
           Targets());
     }},
    {"target-absolute", "erreur", 1,
     [](SampleMedium& m) {
       m.WriteCatalogue(
           Product("Oscilia", "Oscilia", "oscilia.bmp", "D:\\Logiciels\\Oscilia\\Setup.exe") +
           Targets());
     }},
    {"target-outside", "erreur", 1,
     [](SampleMedium& m) {
       m.WriteCatalogue(Product("Oscilia", "Oscilia", "oscilia.bmp", "..\\Autre\\Setup.exe") +
                        Targets());
     }},
    {"row-off-screen", "avertissement", 0,
     [](SampleMedium& m) {
       std::string products;
       for (int i = 0; i < 9; ++i)
         products += Product("P" + std::to_string(i), "Produit " + std::to_string(i));
       m.WriteCatalogue(products + Targets());
     }},
};

TEST(VerifierTest, TheSampleMediumIsClean) {
  const SampleMedium medium;
  const auto run = medium.Support({"verifier", "--strict"});
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.out, "");
}

TEST(VerifierTest, EachBrokenMediumIsReportedWithItsCodeAndLevel) {
  for (const BrokenMedium& broken : kBroken) {
    SampleMedium medium;
    broken.breakIt(medium);
    const auto run = medium.Support({"verifier"});
    const std::string tail = std::string(" (") + broken.code + ")";
    bool found = false;
    std::istringstream lines(run.out);
    for (std::string line; std::getline(lines, line);)
      if (line.size() > tail.size() &&
          line.compare(line.size() - tail.size(), tail.size(), tail) == 0) {
        found = true;
        EXPECT_EQ(line.rfind(std::string(broken.level) + ": ", 0), 0u) << line;
      }
    EXPECT_TRUE(found) << broken.code << " not in:\n" << run.out;
    EXPECT_EQ(run.status, broken.status) << broken.code << "\n" << run.out;
  }
}

TEST(VerifierTest, DetailsNameWhatIsMissingAndTheLoadersMessage) {
  SampleMedium medium;
  medium.Write("Logiciels/Images/faux.bmp", "pas une image");
  medium.WriteCatalogue(Product("Oscilia", "Oscilia", "faux.bmp") + Targets() +
                        "[Nouveau]\r\nNom=Nouveau\r\nVersion=1.0\r\n");
  const auto out = medium.Support({"verifier"}).out;
  EXPECT_NE(
      out.find("erreur: [Nouveau] Date, Setup, Logiciels\\Logiciels.log : il manque Date, Setup"),
      std::string::npos)
      << out;
  EXPECT_NE(out.find("« Image bitmap incorrecte »"), std::string::npos) << out;
}

TEST(VerifierTest, AnIconsSkippedRecordsAreNamedOnce) {
  using namespace metafile_test;
  SampleMedium medium;
  medium.Write("Logiciels/Images/remplie.wmf",
               Wmf({WmfRecord(0x0419, {0, 0, 1, 1}), WmfRecord(0x0429, {1, 1, 0, 0}),
                    WmfRecord(0x0419, {0, 0, 2, 2})}));
  medium.WriteCatalogue(Product("Oscilia", "Oscilia", "remplie.wmf") + Targets());
  const auto out = medium.Support({"verifier"}).out;
  EXPECT_NE(out.find("avertissement: [Oscilia] Icone, Logiciels\\Images\\remplie.wmf : le lanceur "
                     "Linux ne dessine pas les enregistrements META_FLOODFILL, META_FRAMEREGION "
                     "de ce métafichier"),
            std::string::npos)
      << out;
}

TEST(VerifierTest, ALinuxLauncherNamesWhatADesktopMayLack) {
  SampleMedium medium;
  medium.Write("Install",
               ElfNeeding({"libSDL2-2.0.so.0", "libX11.so.6", "libstdc++.so.6", "libc.so.6"},
                          {{"libstdc++.so.6", "GLIBCXX_3.4.29"},
                           {"libc.so.6", "GLIBC_2.2.5"},
                           {"libc.so.6", "GLIBC_2.31"},
                           {"libc.so.6", "GLIBC_2.32"},
                           {"libc.so.6", "GLIBC_PRIVATE"}}));
  const auto out = medium.Support({"verifier"}).out;
  EXPECT_NE(out.find("erreur: Install : le lanceur Linux demande ce qu'un bureau Linux ne fournit "
                     "pas toujours : libSDL2-2.0.so.0, libstdc++.so.6, GLIBC_2.32 (libc.so.6), "
                     "GLIBC_PRIVATE (libc.so.6) ;"),
            std::string::npos)
      << out;
}

#ifndef _WIN32
TEST(VerifierTest, TheDevelopmentBuildsLauncherIsNotForCustomers) {
  SampleMedium medium;
  std::filesystem::copy_file(DEV_INSTALL, medium / "Install",
                             std::filesystem::copy_options::overwrite_existing);
  const auto run = medium.Support({"verifier"});
  EXPECT_EQ(run.status, 1) << run.out;
  EXPECT_NE(run.out.find("libSDL2-2.0.so.0"), std::string::npos) << run.out;
  EXPECT_NE(run.out.find("(launcher-linux-deps)"), std::string::npos) << run.out;
}
#endif

TEST(VerifierTest, RowsBelowTheReturnButtonAreThoseTheLaunchersLayoutPutsThere) {
  // The button is at 90 percent. 800 x 600 leaves a 553-pixel client and rows every 10 percent
  // from 15: row 7 (85 percent) reaches the button. 768 pixels high leave 721 and rows every 8
  // percent: row 9 (87). 1920 x 1080 leaves 1033 and rows every 6 percent: all twelve fit.
  SampleMedium medium;
  std::string products;
  for (int i = 0; i < 12; ++i)
    products += Product("P" + std::to_string(i), "Produit " + std::to_string(i));
  medium.WriteCatalogue(products + Targets());
  const auto out = medium.Support({"verifier"}).out;
  EXPECT_EQ(out.find("[P6]"), std::string::npos) << out;
  auto line = [](const std::string& n, const std::string& screens) {
    return "avertissement: [P" + n + "], Logiciels\\Logiciels.log : la ligne « Produit " + n +
           " » passe sous le bouton Accueil de la page Logiciels à " + screens +
           " (row-off-screen)\n";
  };
  EXPECT_NE(out.find(line("7", "800×600")), std::string::npos) << out;
  EXPECT_NE(out.find(line("9", "800×600, 1024×768, 1366×768")), std::string::npos) << out;
}

TEST(VerifierTest, StrictMakesWarningsFail) {
  SampleMedium medium;
  medium.WriteCatalogue(
      Product("Oscilia", "Oscilia", "oscilia.bmp", "logiciels\\oscilia\\setup.exe") + Targets());
  EXPECT_EQ(medium.Support({"verifier"}).status, 0);
  EXPECT_EQ(medium.Support({"verifier", "--strict"}).status, 1);
}

TEST(VerifierTest, JsonGivesEveryFieldOfAFinding) {
  SampleMedium medium;
  medium.WriteCatalogue(Product("Oscilia", "Oscilia \"2000\"", "absent.bmp") + Targets());
  const auto run = medium.Support({"verifier", "--json"});
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.out,
            "{\"findings\": [\n  {\"level\": \"error\", \"code\": \"icon-missing\", \"section\": "
            "\"Oscilia\", \"key\": \"Icone\", \"file\": \"Logiciels\\\\Images\\\\absent.bmp\", "
            "\"message\": \"icône introuvable : sa case reste vide et le lanceur affiche une boîte "
            "d'erreur\"}\n]}\n");
}

TEST(VerifierTest, CannotCheckWhatIsNotAFolder) {
  SampleMedium medium;
  const auto run = medium.Support({"verifier", "--json", "en-trop"});
  EXPECT_EQ(run.status, 2);
  std::ostringstream out, err;
  EXPECT_EQ(RunSupport({"verifier", medium / "absent"}, out, err), 2);
  EXPECT_NE(err.str().find("n'est pas un dossier"), std::string::npos) << err.str();
}

}  // namespace
