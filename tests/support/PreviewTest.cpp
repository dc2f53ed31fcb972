// The preview is what the launcher itself shows: the demo medium's three pages at 1024 x 768
// against the launcher started as its tests start it, on the offscreen 1024 x 768 screen, and
// driven with the mouse; at a scale, the same pages in device pixels.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <utility>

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

// A PNG's width and height: the big-endian words at 16 and 20.
backend::Size PngSize(const fs::path& file) {
  const std::string png = Bytes(file);
  if (png.size() < 24) return {};
  auto word = [&](int at) {
    return (static_cast<unsigned char>(png[at]) << 24) |
           (static_cast<unsigned char>(png[at + 1]) << 16) |
           (static_cast<unsigned char>(png[at + 2]) << 8) | static_cast<unsigned char>(png[at + 3]);
  };
  return {word(16), word(20)};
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
  // Less the task bar and the caption.
  EXPECT_EQ(PngSize(result.files[4]), (backend::Size{1366, 768 - 28 - 19}));
}

struct ScaledPreviewCase {
  double scale;
  const char* prefix;
  // The window's client area on a 1024 x 768 screen, 1024 x 721 logical pixels, in device
  // pixels: round(1024 * scale) x round(721 * scale), worked out by hand.
  backend::Size device;
  const char* name;
};

class ScaledPreview : public testing::TestWithParam<ScaledPreviewCase> {};

TEST_P(ScaledPreview, SavesDevicePixelsUnderNamesThatGiveTheScale) {
  const ScaledPreviewCase& c = GetParam();
  const fs::path folder = fs::path(TEST_BINARY_DIR) / ("preview-scaled-" + std::string(c.prefix));
  fs::remove_all(folder);
  const PreviewResult result =
      WritePreview(DemoMedium().string(), {{1024, 768}}, folder.string(), c.scale);
  ASSERT_EQ(result.files.size(), 3u);
  EXPECT_TRUE(result.errorBoxes.empty());
  const char* const pages[] = {"accueil", "logiciels", "carte"};
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(fs::path(result.files[i]).filename(),
              std::string(c.prefix) + "-" + pages[i] + ".png");
    EXPECT_EQ(PngSize(result.files[i]), c.device) << result.files[i];
  }
}

INSTANTIATE_TEST_SUITE_P(
    Scales, ScaledPreview,
    testing::Values(ScaledPreviewCase{1.5, "1024x768@1.5", {1536, 1082}, "OneAndAHalf"},
                    ScaledPreviewCase{2, "1024x768@2", {2048, 1442}, "Two"}),
    [](const auto& info) { return std::string(info.param.name); });

// The pages of the demo medium at 1024 x 768, by name, in device pixels.
std::map<std::string, backend::Pixels> Pages(double scale) {
  std::map<std::string, backend::Pixels> pages;
  PaintPreview(
      DemoMedium().string(), {1024, 768}, scale,
      [&](const std::string& page, const backend::Pixels& pixels) { pages[page] = pixels; });
  return pages;
}

// Each 2 x 2 block of device pixels averaged into one pixel.
backend::Pixels HalfSize(const backend::Pixels& device) {
  backend::Pixels half(device.width / 2, device.height / 2);
  for (int y = 0; y < half.height; ++y)
    for (int x = 0; x < half.width; ++x) {
      std::uint32_t argb = 0xFF000000u;
      for (int shift : {16, 8, 0}) {
        std::uint32_t sum = 0;
        for (int dy = 0; dy < 2; ++dy)
          for (int dx = 0; dx < 2; ++dx) sum += (device.At(2 * x + dx, 2 * y + dy) >> shift) & 0xFF;
        argb |= ((sum + 2) / 4) << shift;
      }
      half.At(x, y) = argb;
    }
  return half;
}

// The mean difference of two pictures of one size, per channel, out of 255.
double MeanDifference(const backend::Pixels& a, const backend::Pixels& b) {
  long long sum = 0;
  for (std::size_t i = 0; i < a.argb.size(); ++i)
    for (int shift : {16, 8, 0})
      sum += std::abs(static_cast<int>((a.argb[i] >> shift) & 0xFF) -
                      static_cast<int>((b.argb[i] >> shift) & 0xFF));
  return static_cast<double>(sum) / (3.0 * static_cast<double>(a.argb.size()));
}

// The picture moved by (dx, dy), its edge pixels repeated into what it leaves.
backend::Pixels Moved(const backend::Pixels& p, int dx, int dy) {
  backend::Pixels moved(p.width, p.height);
  for (int y = 0; y < p.height; ++y)
    for (int x = 0; x < p.width; ++x)
      moved.At(x, y) =
          p.At(std::clamp(x - dx, 0, p.width - 1), std::clamp(y - dy, 0, p.height - 1));
  return moved;
}

TEST(ScaledPreviewLayout, AtTwoShrunkBackIsThePreviewAtOne) {
  const auto plain = Pages(1), doubled = Pages(2);
  ASSERT_EQ(plain.size(), 3u);
  ASSERT_EQ(doubled.size(), 3u);
  for (const auto& [page, pixels] : plain) {
    const backend::Pixels shrunk = HalfSize(doubled.at(page));
    ASSERT_EQ(shrunk.width, pixels.width) << page;
    ASSERT_EQ(shrunk.height, pixels.height) << page;
    // Text and pictures are drawn at full resolution, so they differ a little (measured: a
    // mean of 0.3 to 1.2).
    const double mean = MeanDifference(shrunk, pixels);
    EXPECT_LT(mean, 1.5) << page << ": mean difference " << mean << " of 255 per channel";
    // A page laid out one logical pixel off differs along every edge: at least twice as much
    // (measured: 1.4 to 3.4).
    const std::pair<int, int> moves[] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
    for (const auto& [dx, dy] : moves) {
      const double off = MeanDifference(shrunk, Moved(pixels, dx, dy));
      EXPECT_LT(2 * mean, off) << page << ": mean difference " << mean << ", and " << off
                               << " with the page at scale 1 moved by (" << dx << ", " << dy << ")";
    }
  }
}

}  // namespace
