// The medium's programs are told by their first bytes, as the systems that start them tell them.
#include <gtest/gtest.h>

#include <string>

#include "support/MediumPrograms.h"
#include "tests/helpers/TempFolder.h"

namespace {

// An MZ header whose field at 0x3C gives where the PE signature is, then that signature there.
std::string WindowsProgram(unsigned at = 0x40) {
  std::string bytes(at + 4, '\0');
  bytes[0] = 'M';
  bytes[1] = 'Z';
  for (int i = 0; i < 4; ++i) bytes[0x3C + i] = static_cast<char>((at >> (8 * i)) & 0xFF);
  bytes.replace(at, 4, std::string("PE\0\0", 4));
  return bytes;
}

TEST(MediumProgramsTest, WindowsAndLinuxProgramsWhateverTheirNames) {
  TempFolder medium;
  medium.Write("Install.exe", WindowsProgram());
  medium.Write("Logiciels/Oscilia/SETUP.EXE", WindowsProgram(0x80));
  medium.Write("Logiciels/Linux/setup",
               "\x7F"
               "ELF");
  medium.Write("sans-extension", WindowsProgram());
  // Not programs Windows would start: two bytes, an old DOS program, a signature beyond the end.
  medium.Write("Stub.exe", "MZ");
  std::string dos = WindowsProgram();
  dos[0x40] = 'N';
  medium.Write("Dos.exe", dos);
  std::string cut = WindowsProgram(0x1000);
  cut.resize(0x100);
  medium.Write("Coupe.exe", cut);
  medium.Write("Lisez-moi.txt", "ELF MZ PE");

  const auto windows = ProgramsOnMedium(medium.Path(), ProgramKind::Windows);
  EXPECT_EQ(windows, (std::vector<std::filesystem::path>{
                         "Install.exe", "Logiciels/Oscilia/SETUP.EXE", "sans-extension"}));
  const auto elf = ProgramsOnMedium(medium.Path(), ProgramKind::Linux);
  EXPECT_EQ(elf, (std::vector<std::filesystem::path>{"Logiciels/Linux/setup"}));
}

}  // namespace
