// The command line: what cannot run says why and ends with 2; a preview says where it went.
#include <gtest/gtest.h>

#include <sstream>

#include "support/Commands.h"
#include "tests/support/SampleMedium.h"

namespace {

struct Refused {
  std::vector<std::string> args;
  const char* why;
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
      {{"image", medium.Path()}, "nombre d'arguments incorrect"},
  };
  for (const Refused& c : cases) {
    std::ostringstream out, err;
    EXPECT_EQ(RunSupport(c.args, out, err), 2) << c.why;
    EXPECT_EQ(err.str().rfind(std::string("support: ") + c.why + "\nUsage : support", 0), 0u)
        << err.str();
  }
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
