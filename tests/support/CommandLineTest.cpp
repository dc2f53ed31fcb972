// The command line: what cannot run says why and ends with 2; a preview says where it went.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "support/Commands.h"
#include "tests/support/SampleMedium.h"

namespace {

struct Refused {
  std::vector<std::string> args;
  std::string why;
};

TEST(CommandLineTest, WhatCannotRunEndsWithTwoAndSaysWhy) {
  const SampleMedium medium;
  const Refused cases[] = {
      {{}, "commande manquante"},
      {{"graver", medium.Path()}, "commande inconnue : graver"},
      {{"verifier", "--vite", medium.Path()}, "option inconnue : --vite"},
      {{"verifier"}, "nombre d'arguments incorrect"},
      {{"apercu", medium.Path(), "--ecran", "1024"},
       "taille d'écran incorrecte : 1024 (par exemple 1024x768)"},
      {{"apercu", medium.Path(), "--ecran", "20x20"},
       "taille d'écran incorrecte : 20x20 (par exemple 1024x768)"},
      {{"apercu", medium.Path(), "--sortie"}, "--sortie attend une valeur"},
      {{"apercu", medium.Path(), "--echelle"}, "--echelle attend une valeur"},
      {{"apercu", medium.Path(), "--echelle", "3"},
       "échelle incorrecte : 3 (1, 1.25, 1.5 ou 2 ; par exemple 1,5)"},
      {{"apercu", medium.Path(), "--echelle", "0"},
       "échelle incorrecte : 0 (1, 1.25, 1.5 ou 2 ; par exemple 1,5)"},
      {{"apercu", medium.Path(), "--echelle", ""},
       "échelle incorrecte :  (1, 1.25, 1.5 ou 2 ; par exemple 1,5)"},
      {{"apercu", medium.Path(), "--echelle", "1.75"},
       "échelle incorrecte : 1.75 (1, 1.25, 1.5 ou 2 ; par exemple 1,5)"},
      {{"apercu", medium.Path(), "--echelle", "-2"},
       "échelle incorrecte : -2 (1, 1.25, 1.5 ou 2 ; par exemple 1,5)"},
      {{"apercu", medium.Path(), "--echelle", "1.5x"},
       "échelle incorrecte : 1.5x (1, 1.25, 1.5 ou 2 ; par exemple 1,5)"},
      {{"apercu", medium.Path(), "--echelle", "150%"},
       "échelle incorrecte : 150% (1, 1.25, 1.5 ou 2 ; par exemple 1,5)"},
      {{"apercu", medium.Path(), "--echelle", "1,5,0"},
       "échelle incorrecte : 1,5,0 (1, 1.25, 1.5 ou 2 ; par exemple 1,5)"},
      {{"apercu", medium.Path(), "--echelle", ",5"},
       "échelle incorrecte : ,5 (1, 1.25, 1.5 ou 2 ; par exemple 1,5)"},
      {{"apercu", medium.Path(), "--echelle", "2."},
       "échelle incorrecte : 2. (1, 1.25, 1.5 ou 2 ; par exemple 1,5)"},
      {{"apercu", medium.Path(), "--echelle", "1e0"},
       "échelle incorrecte : 1e0 (1, 1.25, 1.5 ou 2 ; par exemple 1,5)"},
      {{"apercu", medium.Path(), "--echelle", "2", "--echelle", "1.5"},
       "--echelle donnée deux fois"},
      {{"image", medium.Path()}, "nombre d'arguments incorrect"},
      {{"image", medium.Path(), medium / "d.iso", "--signer", medium / "absent.pfx"},
       "« " + medium / "absent.pfx" + " » n'est pas un fichier de certificat"},
      {{"image", medium.Path(), medium / "d.iso", "--horodatage", "http://h/"},
       "le mot de passe et l'horodatage vont avec --signer"},
      {{"image", medium.Path(), medium / "d.iso", "--mot-de-passe-variable", "V"},
       "le mot de passe et l'horodatage vont avec --signer"},
      {{"image", medium.Path(), medium / "d.iso", "--signer", medium / "Logiciels/Logiciels.log",
        "--mot-de-passe-fichier", "f", "--mot-de-passe-variable", "V"},
       "un seul mot de passe : --mot-de-passe-fichier ou --mot-de-passe-variable"},
  };
  for (const Refused& c : cases) {
    std::ostringstream out, err;
    EXPECT_EQ(RunSupport(c.args, out, err), 2) << c.why;
    EXPECT_EQ(err.str().rfind(std::string("support: ") + c.why + "\nUsage : support", 0), 0u)
        << err.str();
  }
}

TEST(CommandLineTest, AScaleIsTakenWithAPointOrADecimalComma) {
  SampleMedium medium;
  medium.WriteCatalogue(Product("Oscilia", "Oscilia") + Targets());
  const auto comma = medium.Support(
      {"apercu", "--ecran", "800x600", "--echelle", "1,5", "--sortie", medium / "virgule"});
  EXPECT_EQ(comma.status, 0) << comma.err;
  EXPECT_NE(comma.out.find("800x600@1.5-logiciels.png\n"), std::string::npos) << comma.out;
  const auto point = medium.Support(
      {"apercu", "--ecran", "800x600", "--echelle", "1.25", "--sortie", medium / "point"});
  EXPECT_EQ(point.status, 0) << point.err;
  EXPECT_NE(point.out.find("800x600@1.25-carte.png\n"), std::string::npos) << point.out;
  // Scale 1 keeps the names of a preview without a scale.
  const auto one = medium.Support(
      {"apercu", "--ecran", "800x600", "--echelle", "1,0", "--sortie", medium / "un"});
  EXPECT_EQ(one.status, 0) << one.err;
  EXPECT_NE(one.out.find("800x600-accueil.png\n"), std::string::npos) << one.out;
}

TEST(CommandLineTest, HelpListsTheThreeCommands) {
  std::ostringstream out, err;
  EXPECT_EQ(RunSupport({"--help"}, out, err), 0);
  for (const char* command : {"support verifier", "support apercu", "support image"})
    EXPECT_NE(out.str().find(command), std::string::npos) << command;
}

TEST(CommandLineTest, APreviewListsItsPicturesAndTheLaunchersErrorBox) {
  SampleMedium medium;
  medium.WriteCatalogue(Product("Oscilia", "Oscilia", "absent.bmp") + Targets());
  const auto run = medium.Support({"apercu", "--ecran", "800x600", "--sortie", medium / "vues"});
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_NE(run.out.find("800x600-logiciels.png\n"), std::string::npos) << run.out;
  EXPECT_NE(run.out.find("le lanceur affiche la boîte d'erreur : Impossible d'ouvrir le fichier"),
            std::string::npos)
      << run.out;
}

}  // namespace
