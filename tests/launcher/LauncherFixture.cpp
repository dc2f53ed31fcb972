/*
 * Gives each launcher test a medium folder of its own and starts the main window from it. The
 * constructor empties the folder and points the application's executable name into it; the
 * destructor deletes it. Catalogue, icons and screen size must be set before Start, because
 * creating the form runs the start-up that reads them.
 */
#include "tests/launcher/LauncherFixture.h"

#include <fstream>

namespace fs = std::filesystem;

namespace {
const fs::path kDemo = fs::path(TEST_DATA_DIR) / ".." / ".." / "demo" / "medium";
}

LauncherTest::LauncherTest() {
  const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
  // A parameterised test has "/" in its names, which simply makes nested folders here.
  medium_ = fs::path(TEST_BINARY_DIR) / "media" /
            (std::string(info->test_suite_name()) + "." + info->name());
  fs::remove_all(medium_);
  fs::create_directories(medium_ / "Logiciels" / "Images");
  app_->SetExeName((medium_ / "Install").string());
  // These globals outlive a test, so values from an earlier one in the same process are cleared.
  RepertoireBase.clear();
  SetupCatalogue.clear();
  SetupOrvexPCI.clear();
}

LauncherTest::~LauncherTest() {
  fs::remove_all(medium_);
}

void LauncherTest::WriteFile(const std::string& relative, const std::string& bytes) {
  const fs::path path = medium_ / relative;
  fs::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary) << bytes;
}

void LauncherTest::WriteCatalogue(const std::string& utf8) {
  WriteFile("Logiciels/Logiciels.log", Utf8ToAnsi(utf8));
}

void LauncherTest::AddIcon(const std::string& name) {
  fs::copy_file(kDemo / "Logiciels" / "Images" / name, medium_ / "Logiciels" / "Images" / name,
                fs::copy_options::overwrite_existing);
}

void LauncherTest::SetScreen(int width, int clientHeight) {
  // The work area is 19 taller than the client height wanted: 721 asks for 740.
  static_cast<backend::OffscreenBackend&>(backend::CurrentBackend())
      .SetWorkArea({0, 0, width, clientHeight + 19});
}

TFicheInstall* LauncherTest::Start() {
  Application->CreateForm(form_);
  return form_;
}

TControl* LauncherTest::Find(const std::string& name) const {
  // Row controls belong to the application, so it is searched first; the fallback needs form_,
  // hence a prior Start.
  if (TComponent* c = Application->FindComponent(name)) return dynamic_cast<TControl*>(c);
  return dynamic_cast<TControl*>(form_->FindComponent(name));
}

std::string Product(const std::string& section, const std::string& name, const std::string& icon,
                    const std::string& setup) {
  return "[" + section + "]\r\nNom=" + name + "\r\nIcone=" + icon +
         "\r\nVersion=1.0\r\nDate=1 Mars 2001\r\nSetup=" + setup + "\r\n";
}
