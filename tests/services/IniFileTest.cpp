#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "tests/helpers/TempFolder.h"
#include "vcl/IniFile.h"
#include "vcl/base/Ansi.h"
#include "vcl/formats/ProfileReader.h"

#ifndef _WIN32
#include <sys/stat.h>
#endif

namespace {

const std::string kProfiles = TEST_DATA_DIR "/profile/";

std::vector<std::string> Sections(const std::string& path) {
  TStringList list;
  TIniFile(path).ReadSections(list);
  return list.Items();
}

TEST(IniFile, AFileThatDoesNotExistHasNothing) {
  TIniFile ini(kProfiles + "absent.ini");
  EXPECT_EQ(ini.FileName(), kProfiles + "absent.ini");
  TStringList list;
  list.Add("left over");
  ini.ReadSections(list);
  EXPECT_EQ(list.Count(), 0);
  EXPECT_EQ(ini.ReadString("S", "k", "défaut"), "défaut");
}

TEST(IniFile, ReadsACatalogueWrittenOnWindows) {
  TIniFile ini(kProfiles + "catalogue.ini");
  EXPECT_EQ(Sections(ini.FileName()),
            (std::vector<std::string>{"Générateur", "Œuvres complètes", "Générateur"}));
#ifndef _WIN32
  // Windows folds the case of every letter of the code page; wine, whose functions the Windows
  // build calls, folds ASCII letters only (the profile comparison test lists it).
  EXPECT_EQ(ini.ReadString("GÉNÉRATEUR", "titre", ""), "Générateur d'écrans");
#endif
  EXPECT_EQ(ini.ReadString("générateur", "Image", ""), "images\\generateur.bmp");
  EXPECT_EQ(ini.ReadString("Générateur", "Installation", ""), "setup\\setup.exe");
#ifndef _WIN32
  EXPECT_EQ(ini.ReadString("œuvres COMPLÈTES", "Titre", ""), "« Œuvres » de Noël");
#endif
  EXPECT_EQ(ini.ReadString("Œuvres complètes", ";Note", ""), "ceci n'est pas un commentaire");
  EXPECT_EQ(ini.ReadString("Générateur", "Absent", "défaut"), "défaut");
}

TEST(IniFile, TruncatedCatalogueGivesWhatIsThere) {
  TIniFile ini(kProfiles + "truncated.ini");
  EXPECT_EQ(Sections(ini.FileName()), (std::vector<std::string>{"Générateur", "Œuvres complètes"}));
  EXPECT_EQ(ini.ReadString("Œuvres complètes", "Titre", ""), "« Œuvres");
}

// 1,200 sections of 37 bytes (38 with the zero): 431 × 38 = 16378 bytes fit in the 16384-byte
// list with its final zero; the 432nd would end at 16416, and is not seen, not even in part.
TEST(IniFile, ListsTheSectionsThatFitInTheListBuffer) {
  const std::vector<std::string> names = Sections(kProfiles + "catalogue-1200.ini");
  ASSERT_EQ(names.size(), 431u);
  for (std::size_t i = 0; i < names.size(); ++i) {
    char expected[64];
    std::snprintf(expected, sizeof expected, "Logiciel de démonstration numéro %04zu", i + 1);
    EXPECT_EQ(names[i], expected);
  }
  // The limit is the list's: a section past it is still read.
  EXPECT_EQ(TIniFile(kProfiles + "catalogue-1200.ini")
                .ReadString("Logiciel de démonstration numéro 1200", "Titre", ""),
            "Logiciel 1200");
}

TEST(IniFile, PathsFromAWindowsMediumIgnoreCase) {
  TempFolder folder;
  folder.Write("Medium/Setup/Catalog.ini", Utf8ToAnsi("[Produit]\r\nTitre=Trouvé\r\n"));
  DriveRoot drive('D', folder.Path());
  EXPECT_EQ(TIniFile("d:\\MEDIUM\\setup\\CATALOG.INI").ReadString("produit", "TITRE", ""),
            "Trouvé");
  EXPECT_EQ(TIniFile("e:\\Medium\\Setup\\Catalog.ini").ReadString("Produit", "Titre", "non"),
            "non");
}

TEST(IniFile, AFileChangedOrRemovedBetweenLookUpsIsReadAgain) {
  TempFolder folder;
  const std::string path = folder.Write("change.ini", "[A]\r\nk=un\r\n");
  EXPECT_EQ(TIniFile(path).ReadString("A", "k", ""), "un");
  folder.Write("change.ini", "[A]\r\nk=deux\r\n[B]\r\nk=x\r\n");
  EXPECT_EQ(TIniFile(path).ReadString("A", "k", ""), "deux");
  std::filesystem::remove(path);
  EXPECT_EQ(TIniFile(path).ReadString("A", "k", "absent"), "absent");
  folder.Write("change.ini", "[A]\r\nk=trois\r\n");
  EXPECT_EQ(TIniFile(path).ReadString("A", "k", ""), "trois");
}

TEST(IniFile, AFolderIsNoProfile) {
  TempFolder folder;
  EXPECT_TRUE(Sections(folder.Path()).empty());
  EXPECT_EQ(TIniFile(folder.Path()).ReadString("S", "k", "d"), "d");
}

#ifndef _WIN32
// The limits of our own reader (Windows' profile functions have theirs).

// Past the size the reader takes, the rest of a file is not seen.
TEST(IniFile, ReadsOnlyTheFirstPartOfAHugeFile) {
  TempFolder folder;
  std::string bytes = Utf8ToAnsi("[Début]\nk=v\n");
  const std::string filler = "x=" + std::string(1000, 'y') + "\n";
  while (bytes.size() <= formats::ProfileReader::kMaxFileBytes) bytes += filler;
  const std::string path = folder.Write("huge.ini", bytes + "[Fin]\nk=w\n");
  EXPECT_EQ(Sections(path), std::vector<std::string>{"Début"});
  EXPECT_EQ(TIniFile(path).ReadString("Fin", "k", "absent"), "absent");
  EXPECT_EQ(TIniFile(path).ReadString("Début", "k", "absent"), "v");
}

TEST(IniFile, BinaryFileGivesCleanNames) {
  std::string bytes;
  std::uint32_t state = 12345;
  for (int i = 0; i < 200000; ++i) {
    state = state * 1103515245 + 12345;
    const char c = static_cast<char>(state >> 24);
    bytes += (i % 97 == 0) ? '[' : c;
  }
  TempFolder folder;
  const std::string path = folder.Write("binary.ini", bytes);
  const std::vector<std::string> names = Sections(path);
  EXPECT_FALSE(names.empty());
  for (const std::string& name : names) {
    EXPECT_FALSE(name.empty());
    EXPECT_EQ(name.find_first_of(std::string("\0\r\n]", 4)), std::string::npos) << name;
    EXPECT_NE(name.front(), ' ');
    EXPECT_NE(name.back(), ' ');
    EXPECT_NO_THROW(TIniFile(path).ReadString(name, "x", ""));
  }
}

// A named pipe must not hold the reader waiting for a writer.
TEST(IniFile, APipeIsNoProfile) {
  TempFolder folder;
  ASSERT_EQ(mkfifo((folder / "pipe.ini").c_str(), 0600), 0);
  EXPECT_TRUE(Sections(folder / "pipe.ini").empty());
}
#endif

}  // namespace
