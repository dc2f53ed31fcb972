// What the two programs carry for the system: their icon, the rights they ask for and their
// French version information.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "vcl/platform/win32/WinApi.h"
#include "vcl/platform/win32/WinText.h"

namespace {

using backend::win32::Utf8;
using backend::win32::Wide;

struct ProgramCase {
  const char* name;
  const char* path;
  const char* executionLevel;
  const char* description;
};

void PrintTo(const ProgramCase& c, std::ostream* os) {
  *os << c.name;
}

class ProgramResources : public testing::TestWithParam<ProgramCase> {
 protected:
  void SetUp() override {
    module_ = LoadLibraryExW(Wide(GetParam().path).c_str(), nullptr,
                             LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE);
    ASSERT_NE(module_, nullptr) << GetParam().path;
  }
  void TearDown() override {
    if (module_) FreeLibrary(module_);
  }
  std::string Resource(LPCWSTR type, LPCWSTR name) const {
    const HRSRC found = FindResourceW(module_, name, type);
    if (!found) return {};
    const auto* data = static_cast<const char*>(LockResource(LoadResource(module_, found)));
    return std::string(data, SizeofResource(module_, found));
  }

  HMODULE module_ = nullptr;
};

// The first icon of the program, 32 × 32 in 16 colours, as the one the program shows itself.
TEST_P(ProgramResources, CarriesItsIcon) {
  const std::string group = Resource(RT_GROUP_ICON, MAKEINTRESOURCEW(1));
  ASSERT_GE(group.size(), 6u + 14u);
  const auto* entry = reinterpret_cast<const unsigned char*>(group.data()) + 6;
  EXPECT_EQ(entry[0], 32);  // width
  EXPECT_EQ(entry[1], 32);  // height
  EXPECT_EQ(entry[2], 16);  // colours
  const int id = entry[12] | (entry[13] << 8);
  EXPECT_FALSE(Resource(RT_ICON, MAKEINTRESOURCEW(id)).empty());
}

TEST_P(ProgramResources, AsksForItsExecutionLevel) {
  const std::string manifest = Resource(RT_MANIFEST, MAKEINTRESOURCEW(1));
  EXPECT_NE(manifest.find("requestedExecutionLevel level=\"" +
                          std::string(GetParam().executionLevel) + "\""),
            std::string::npos)
      << manifest;
}

// As the system reads the manifest when it starts the program: per-monitor aware where Windows
// knows it (the newer element, its second version first), else through the older element.
TEST_P(ProgramResources, IsDrawnAtEachMonitorsDensity) {
  ACTCTXW request{};
  request.cbSize = sizeof request;
  request.dwFlags = ACTCTX_FLAG_RESOURCE_NAME_VALID;
  const std::wstring path = Wide(GetParam().path);
  request.lpSource = path.c_str();
  request.lpResourceName = MAKEINTRESOURCEW(1);
  const HANDLE context = CreateActCtxW(&request);
  ASSERT_NE(context, INVALID_HANDLE_VALUE) << "the manifest does not parse: " << GetLastError();
  auto setting = [&](const wchar_t* space, const wchar_t* name) {
    wchar_t value[64] = {};
    SIZE_T written = 0;
    if (!QueryActCtxSettingsW(0, context, space, name, value, 64, &written))
      return std::string("(none)");
    return Utf8(value);
  };
  EXPECT_EQ(setting(L"http://schemas.microsoft.com/SMI/2016/WindowsSettings", L"dpiAwareness"),
            "PerMonitorV2, PerMonitor");
  EXPECT_EQ(setting(L"http://schemas.microsoft.com/SMI/2005/WindowsSettings", L"dpiAware"),
            "true/pm");
  ReleaseActCtx(context);
}

TEST_P(ProgramResources, DescribesItselfInFrench) {
  const std::wstring path = Wide(GetParam().path);
  DWORD ignored = 0;
  std::string info(GetFileVersionInfoSizeW(path.c_str(), &ignored), '\0');
  ASSERT_FALSE(info.empty());
  ASSERT_TRUE(GetFileVersionInfoW(path.c_str(), 0, static_cast<DWORD>(info.size()), info.data()));
  auto value = [&](const wchar_t* name) {
    wchar_t* text = nullptr;
    UINT length = 0;
    const std::wstring query = std::wstring(L"\\StringFileInfo\\040C04E4\\") + name;
    if (!VerQueryValueW(info.data(), query.c_str(), reinterpret_cast<void**>(&text), &length))
      return std::string("(none)");
    return Utf8(std::wstring(text, length > 0 ? length - 1 : 0));
  };
  EXPECT_EQ(value(L"FileDescription"), GetParam().description);
  EXPECT_EQ(value(L"OriginalFilename"), std::string(GetParam().name) + ".exe");
  EXPECT_EQ(value(L"CompanyName"), "NORDALE");
  EXPECT_EQ(value(L"LegalCopyright"), "© NORDALE");
}

BOOL CALLBACK AddLanguage(HMODULE, LPCWSTR, LPCWSTR, WORD language, LONG_PTR found) {
  reinterpret_cast<std::vector<LANGID>*>(found)->push_back(language);
  return TRUE;
}

// The directory entry is French too, not the resource compiler's default English (1033).
TEST_P(ProgramResources, FilesItsVersionUnderFrench) {
  std::vector<LANGID> languages;
  EnumResourceLanguagesW(module_, RT_VERSION, MAKEINTRESOURCEW(VS_VERSION_INFO), AddLanguage,
                         reinterpret_cast<LONG_PTR>(&languages));
  EXPECT_EQ(languages, std::vector<LANGID>{MAKELANGID(LANG_FRENCH, SUBLANG_FRENCH)});
}

INSTANTIATE_TEST_SUITE_P(Programs, ProgramResources,
                         testing::Values(ProgramCase{"Install", INSTALL_EXE, "asInvoker",
                                                     "Menu de démarrage du CD NORDALE"},
                                         ProgramCase{"EffacePiloteORVEXPCI", REMOVER_EXE,
                                                     "requireAdministrator",
                                                     "Effacement du pilote ORVEX-PCI"}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
