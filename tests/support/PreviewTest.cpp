// The preview is what the launcher itself shows: the demo medium's three pages at 1024 x 768
// against the launcher started as its tests start it, on the offscreen 1024 x 768 screen, and
// driven with the mouse.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "launcher/OsciliaInstall.h"
#include "support/Preview.h"
#include "tests/helpers/Offscreen.h"
#include "tests/support/SampleMedium.h"
#include "vcl/platform/Drawing.h"

namespace fs = std::filesystem;

namespace {

const fs::path kPreview = fs::path(TEST_BINARY_DIR) / "preview";

std::string Bytes(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

class PreviewTest : public OffscreenTest {
 protected:
  static void SetUpTestSuite() {
    fs::remove_all(kPreview);
    // Before the fixture's own application: one application at a time.
    result_ = WritePreview(DemoMedium().string(), {{1024, 768}}, kPreview.string());
  }
  // The launcher's frame written by the same encoder, so equal files mean equal pixels.
  void ExpectSameAs(TForm& form, const std::string& page) {
    const fs::path mine = kPreview / ("launcher-" + page + ".png");
    ASSERT_TRUE(backend::SavePng(ui::Frame(form), mine.string()));
    EXPECT_EQ(Bytes(mine), Bytes(kPreview / ("1024x768-" + page + ".png"))) << page;
  }
  static PreviewResult result_;
};

PreviewResult PreviewTest::result_;

TEST_F(PreviewTest, PagesAt1024x768AreWhatTheLauncherShows) {
  ASSERT_EQ(result_.files.size(), 3u);
  EXPECT_TRUE(result_.errorBoxes.empty());
  app_->SetExeName((DemoMedium() / "Install").string());
  SetupCatalogue.clear();
  SetupOrvexPCI.clear();
  TFicheInstall* form = nullptr;
  Application->CreateForm(form);
  form->Show();
  ExpectSameAs(*form, "accueil");
  ui::Click(form->BoutonLogiciels);
  ui::LeaveWindow(*form);
  ExpectSameAs(*form, "logiciels");
  ui::Click(form->BoutonTerminerLogiciels);
  ui::Click(form->BoutonOrvexPCI);
  ui::LeaveWindow(*form);
  ExpectSameAs(*form, "carte");
}

TEST(PreviewSizesTest, EachScreenGivesItsOwnPictures) {
  const fs::path folder = fs::path(TEST_BINARY_DIR) / "preview-sizes";
  fs::remove_all(folder);
  const PreviewResult result =
      WritePreview(DemoMedium().string(), {{800, 600}, {1366, 768}}, folder.string());
  ASSERT_EQ(result.files.size(), 6u);
  EXPECT_EQ(fs::path(result.files[0]).filename(), "800x600-accueil.png");
  EXPECT_EQ(fs::path(result.files[5]).filename(), "1366x768-carte.png");
  // A PNG's width and height are the big-endian words at 16 and 20.
  const std::string png = Bytes(result.files[4]);
  ASSERT_GT(png.size(), 24u);
  auto word = [&](int at) {
    return (static_cast<unsigned char>(png[at]) << 24) |
           (static_cast<unsigned char>(png[at + 1]) << 16) |
           (static_cast<unsigned char>(png[at + 2]) << 8) | static_cast<unsigned char>(png[at + 3]);
  };
  EXPECT_EQ(word(16), 1366);
  EXPECT_EQ(word(20), 768 - 28 - 19);  // less the task bar and the caption
}

}  // namespace
