/*
 * Lays out a temporary medium on which the verifier finds nothing, and gives tests the pieces to
 * spoil it. The constructor writes a launcher, the files the catalogue names and then the
 * catalogue itself. A test overwrites or removes some of them, then runs a support command on the
 * folder and reads back its status and both output streams.
 */
#include "tests/support/SampleMedium.h"

#include <filesystem>
#include <sstream>

#include "support/Commands.h"
#include "tests/support/ElfFixture.h"
#include "vcl/base/Ansi.h"

namespace fs = std::filesystem;

fs::path DemoMedium() {
  return fs::path(TEST_DATA_DIR) / ".." / ".." / "demo" / "medium";
}

namespace {

std::string DemoBytes(const std::string& relative) {
  std::ifstream in(DemoMedium() / relative, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}
}  // namespace

SampleMedium::SampleMedium() {
  // Neither version goes past GLIBC_2.31, which the verifier still accepts, so this launcher
  // raises no finding.
  Write("Install", ElfNeeding({"libX11.so.6", "libc.so.6"},
                              {{"libc.so.6", "GLIBC_2.2.5"}, {"libc.so.6", "GLIBC_2.29"}}));
  Write("Logiciels/Images/oscilia.bmp", DemoBytes("Logiciels/Images/oscilia.bmp"));
  Write("Logiciels/Oscilia/Setup.exe", "MZ");
  Write("Catalogue/catalogue.pdf", "%PDF");
  Write("OrvexPCI/InstallDLL.exe", "MZ");
  WriteCatalogue(Product("Oscilia", "Oscilia 2000") + Targets());
}

void SampleMedium::WriteCatalogue(const std::string& utf8) const {
  Write("Logiciels/Logiciels.log", Utf8ToAnsi(utf8));
}

void SampleMedium::Remove(const std::string& relative) const {
  fs::remove(*this / relative);
}

SampleMedium::Run SampleMedium::Support(std::vector<std::string> args) const {
  // The folder goes last, so whatever the caller passes comes before it on the command line.
  args.push_back(Path());
  std::ostringstream out, err;
  const int status = RunSupport(args, out, err);
  return {status, out.str(), err.str()};
}

std::string Product(const std::string& section, const std::string& name, const std::string& icon,
                    const std::string& setup) {
  return "[" + section + "]\r\nNom=" + name + "\r\nIcone=" + icon +
         "\r\nVersion=4.00\r\nDate=1 Septembre 2001\r\nSetup=" + setup + "\r\n";
}

std::string Targets() {
  return "[CATALOGUE]\r\nSetup=Catalogue\\catalogue.pdf\r\n"
         "[ORVEX_PCI]\r\nSetup=OrvexPCI\\InstallDLL.exe\r\n";
}
