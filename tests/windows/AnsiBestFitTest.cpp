// Our table of the code page's look-alikes against the system's own conversion to Windows-1252,
// on every character of the Basic Multilingual Plane outside the code page.
#include <gtest/gtest.h>

#include <string>

#include "vcl/base/Ansi.h"
#include "vcl/platform/win32/WinApi.h"
#include "vcl/platform/win32/WinText.h"

namespace {

std::string SystemAnsi(wchar_t c) {
  char out[8] = {};
  const int n = WideCharToMultiByte(1252, 0, &c, 1, out, sizeof out, nullptr, nullptr);
  return std::string(out, n > 0 ? static_cast<std::size_t>(n) : 0);
}

TEST(AnsiBestFit, AgreesWithTheSystemsConversionOnEveryCharacter) {
  int differ = 0;
  for (unsigned cp = 0x100; cp < 0x10000; ++cp) {
    if (cp >= 0xD800 && cp < 0xE000) continue;  // surrogates stand for no character alone
    const wchar_t c = static_cast<wchar_t>(cp);
    const std::string ours = Utf8ToAnsiBestFit(backend::win32::Utf8(std::wstring(1, c)));
    const std::string system = SystemAnsi(c);
    if (ours != system && ++differ <= 20)
      ADD_FAILURE() << "U+" << std::hex << std::uppercase << cp << ": ours "
                    << static_cast<unsigned>(static_cast<unsigned char>(ours.at(0)))
                    << ", the system's "
                    << (system.empty() ? 0u : static_cast<unsigned char>(system[0]));
  }
  EXPECT_EQ(differ, 0);
}

}  // namespace
