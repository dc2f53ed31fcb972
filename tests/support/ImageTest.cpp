// The disc image: every file with its name and case, the Linux programs executable, and the
// files that start the medium by itself, without touching the author's folder.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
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
