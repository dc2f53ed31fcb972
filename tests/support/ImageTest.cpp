// The disc image: every file with its name and case, the Linux programs executable, and the
// files that start the medium by itself, without touching the author's folder.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>

#include "support/Commands.h"
#include "tests/support/ElfFixture.h"
#include "tests/support/SampleMedium.h"
#ifndef _WIN32
#include "support/RunProgram.h"
#endif

namespace fs = std::filesystem;

namespace {

#ifdef _WIN32

TEST(ImageTest, WindowsSendsTheAuthorToTheLinuxBuild) {
  SampleMedium medium;
  std::ostringstream out, err;
  EXPECT_EQ(RunSupport({"image", medium.Path(), medium / "disque.iso"}, out, err), 2);
  EXPECT_NE(err.str().find("version Linux"), std::string::npos) << err.str();
}

#else

std::string Read(const std::string& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// What xorriso lists of the image, one "mode ... 'path'" line per file; Rock Ridge names by
// default, the Joliet tree when asked.
std::string Listing(const std::string& iso, const TempFolder& scratch, bool joliet = false) {
  const std::string file = scratch / "listing.txt";
  std::vector<std::string> args = {"xorriso", "-no_rc"};
  if (joliet) args.insert(args.end(), {"-rockridge", "off", "-joliet", "on"});
  args.insert(args.end(), {"-indev", iso, "-find", "/", "-exec", "lsdl"});
  EXPECT_EQ(RunProgram(args, file), 0) << "xorriso is needed: scripts/deps.sh installs it";
  return Read(file);
}

// The mode column of the file's line, or empty when the image does not hold it.
std::string Mode(const std::string& listing, const std::string& path) {
  std::istringstream lines(listing);
  const std::string tail = "'" + path + "'";
  for (std::string line; std::getline(lines, line);)
    if (line.size() >= tail.size() &&
        line.compare(line.size() - tail.size(), tail.size(), tail) == 0)
      return line.substr(0, line.find(' '));
  return {};
}

// Where each file's data lies in the image: its first 2 KB block and how many it takes.
struct Placement {
  long block, blocks;
};
std::map<std::string, Placement> Placements(const std::string& iso, const TempFolder& scratch) {
  const std::string file = scratch / "lba.txt";
  EXPECT_EQ(RunProgram({"xorriso", "-no_rc", "-indev", iso, "-find", "/", "-type", "f", "-exec",
                        "report_lba", "--"},
                       file),
            0);
  std::map<std::string, Placement> placements;
  std::istringstream lines(Read(file));
  // "File data lba:  0 ,       77 ,        1 ,      758 , '/Logiciels/Logiciels.log'"
  for (std::string line; std::getline(lines, line);) {
    if (line.rfind("File data lba:", 0) != 0) continue;
    std::istringstream fields(line.substr(line.find(':') + 1));
    long extent, block, blocks, size;
    char comma;
    fields >> extent >> comma >> block >> comma >> blocks >> comma >> size >> comma;
    std::string path;
    std::getline(fields, path);
    path = path.substr(path.find('\'') + 1);
    placements[path.substr(0, path.rfind('\''))] = {block, blocks};
  }
  return placements;
}

class ImageTest : public ::testing::Test {
 protected:
  ImageTest() {
    medium_.Write("Install.exe", "MZ");
    // A Linux installer copied without its executable bit, as the sample's launcher is.
    medium_.Write("Logiciels/Linux/setup",
                  "\x7F"
                  "ELF");
    medium_.Write("Logiciels/Générateur de fonctions, édition complète/Setup.exe", "MZ");
    medium_.Write("Lisez-Moi.TXT", "Bonjour");
  }
  int Image(std::vector<std::string> options) {
    std::vector<std::string> args = {"image", medium_.Path(), iso_};
    args.insert(args.end(), options.begin(), options.end());
    std::ostringstream out, err;
    const int status = RunSupport(args, out, err);
    out_ = out.str() + err.str();
    return status;
  }
  SampleMedium medium_;
  TempFolder scratch_;
  const std::string iso_ = scratch_ / "disque.iso";
  std::string out_;
};

TEST_F(ImageTest, HoldsEveryFileWithItsCaseAndStartsOnWindowsAndLinux) {
  ASSERT_EQ(Image({"--nom", "NORDALE_2001"}), 0) << out_;
  const std::string listing = Listing(iso_, scratch_);
  for (const char* file : {"/Install.exe", "/Lisez-Moi.TXT", "/Logiciels/Logiciels.log",
                           "/Logiciels/Images/oscilia.bmp", "/Logiciels/Oscilia/Setup.exe",
                           "/Logiciels/Générateur de fonctions, édition complète/Setup.exe",
                           "/Catalogue/catalogue.pdf", "/OrvexPCI/InstallDLL.exe", "/autorun.inf"})
    EXPECT_EQ(Mode(listing, file).substr(0, 4), "-rw-") << file << "\n" << listing;
  EXPECT_EQ(Mode(listing, "/Install"), "-rwxr-xr-x") << listing;
  EXPECT_EQ(Mode(listing, "/Logiciels/Linux/setup"), "-rwxr-xr-x") << listing;
  EXPECT_EQ(Mode(listing, "/autorun.sh"), "-rwxr-xr-x") << listing;
  // Windows reads the Joliet names: long, accented and in their case too.
  const std::string joliet = Listing(iso_, scratch_, true);
  EXPECT_FALSE(
      Mode(joliet, "/Logiciels/Générateur de fonctions, édition complète/Setup.exe").empty())
      << joliet;
  EXPECT_FALSE(Mode(joliet, "/Lisez-Moi.TXT").empty()) << joliet;

  const std::string extracted = scratch_ / "extrait";
  ASSERT_EQ(RunProgram(
                {"xorriso", "-no_rc", "-osirrox", "on", "-indev", iso_, "-extract", "/", extracted},
                scratch_ / "extract.txt"),
            0);
  EXPECT_EQ(Read(extracted + "/autorun.inf"),
            "[autorun]\r\nopen=Install.exe\r\nicon=Install.exe\r\nlabel=NORDALE_2001\r\n");
  EXPECT_NE(Read(extracted + "/autorun.sh").find("exec ./Install\n"), std::string::npos);
  // The author's folder is left as it was.
  EXPECT_FALSE(fs::exists(medium_ / "autorun.inf"));
  EXPECT_FALSE(fs::exists(medium_ / "autorun.sh"));
}

// A drive reads on without seeking: what the launchers read before their first page comes first,
// one file after another in the order they read it (the catalogue's, not the names').
TEST_F(ImageTest, WhatTheStartReadsLiesFirstInTheOrderItIsRead) {
  const std::string picture = Read(medium_ / "Logiciels/Images/oscilia.bmp");
  medium_.Write("Logiciels/Images/zeta.bmp", picture);
  medium_.Write("Logiciels/Images/alpha [1].bmp", picture);
  medium_.WriteCatalogue(Product("Zeta", "Zeta", "zeta.bmp") +
                         Product("Alpha", "Alpha", "alpha [1].bmp") +
                         Product("Zeta2", "Zeta bis", "zeta.bmp") + Targets());
  ASSERT_EQ(Image({}), 0) << out_;
  const std::map<std::string, Placement> placements = Placements(iso_, scratch_);
  const char* const start[] = {"/autorun.inf",
                               "/Install.exe",
                               "/Logiciels/Logiciels.log",
                               "/Logiciels/Images/zeta.bmp",
                               "/Logiciels/Images/alpha [1].bmp",
                               "/autorun.sh",
                               "/Install"};
  long next = -1;
  for (const char* file : start) {
    ASSERT_EQ(placements.count(file), 1u) << file;
    const Placement p = placements.at(file);
    if (next >= 0) {
      EXPECT_EQ(p.block, next) << file << " does not follow on";
    }
    next = p.block + p.blocks;
  }
  for (const auto& [file, p] : placements) {
    if (std::find(std::begin(start), std::end(start), file) == std::end(start)) {
      EXPECT_GE(p.block, next) << file << " lies among the start's files";
    }
  }
  // Read once: not placed twice, and the unlisted icon after the start's.
  EXPECT_GE(placements.at("/Logiciels/Images/oscilia.bmp").block, next);
}

TEST_F(ImageTest, AMediumsOwnAutorunStaysAndOnlyItsProgramsGetOne) {
  medium_.Write("AUTORUN.INF", "[autorun]\r\nopen=Autre.exe\r\n");
  medium_.Remove("Install");
  ASSERT_EQ(Image({}), 0) << out_;
  const std::string listing = Listing(iso_, scratch_);
  EXPECT_FALSE(Mode(listing, "/AUTORUN.INF").empty()) << listing;
  EXPECT_TRUE(Mode(listing, "/autorun.inf").empty()) << listing;
  EXPECT_TRUE(Mode(listing, "/autorun.sh").empty()) << listing;
}

TEST_F(ImageTest, ErrorsRefuseTheImageUnlessForced) {
  // A missing installer, then a Linux launcher that a stock desktop cannot start.
  const std::pair<const char*, std::function<void()> > breaks[] = {
      {"(target-missing)", [&] { medium_.Remove("Logiciels/Oscilia/Setup.exe"); }},
      {"(launcher-linux-deps)",
       [&] {
         medium_.Write("Install", ElfNeeding({"libSDL2-2.0.so.0", "libc.so.6"}, {}));
       }},
  };
  for (const auto& [code, breakIt] : breaks) {
    breakIt();
    fs::remove(iso_);
    EXPECT_EQ(Image({}), 1) << code;
    EXPECT_NE(out_.find(code), std::string::npos) << out_;
    EXPECT_NE(out_.find("image refusée"), std::string::npos) << out_;
    EXPECT_FALSE(fs::exists(iso_)) << code;
    EXPECT_EQ(Image({"--forcer"}), 0) << out_;
    EXPECT_TRUE(fs::exists(iso_)) << code;
  }
}

#endif

}  // namespace
