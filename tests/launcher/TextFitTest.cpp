// Every caption of the demo medium's software rows fits its cell as the text measures, at the
// sizes of common screens: a wider or taller face would cut names off.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "tests/launcher/LauncherFixture.h"

namespace {

class TextFitTest : public LauncherTest, public ::testing::WithParamInterface<TPoint> {};

// Hinted to whole pixels a line may come out a pixel wider than its design: "Enregistreur de
// données" in bold 16-pixel Arial is 188.5 pixels, 189 hinted, in a cell 188 wide inside its bevels
// (its last letter's ink ends in the cell's last column, short of its advance).
constexpr int kHintedOverhang = 1;

TEST_P(TextFitTest, DemoProductCaptionsFitTheirCells) {
  const std::filesystem::path demo =
      std::filesystem::path(TEST_DATA_DIR) / ".." / ".." / "demo" / "medium" / "Logiciels";
  std::ifstream catalogue(demo / "Logiciels.log", std::ios::binary);
  WriteFile("Logiciels/Logiciels.log", std::string(std::istreambuf_iterator<char>(catalogue), {}));
  for (const auto& icon : std::filesystem::directory_iterator(demo / "Images"))
    AddIcon(icon.path().filename().string());
  SetScreen(GetParam().x, GetParam().y);
  Start();
  ASSERT_EQ(form_->Rows().size(), 5u);
  TCanvas measure;
  for (const SoftwareRow& row : form_->Rows())
    for (const TPanel* cell : {row.nameCell, row.versionCell, row.dateCell}) {
      measure.Font.Assign(cell->Font());
      const backend::Size text = measure.TextExtent(cell->Caption());
      const TRect inside = cell->AdjustClientRect();
      EXPECT_LE(text.cx, inside.Width() + kHintedOverhang)
          << "\"" << cell->Caption() << "\" in " << cell->Name();
      EXPECT_LE(measure.TextHeight("W"), inside.Height()) << cell->Name();
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, TextFitTest,
                         ::testing::Values(TPoint{1024, 749}, TPoint{1920, 1061}),
                         [](const auto& info) {
                           return std::to_string(info.param.x) + "x" + std::to_string(info.param.y);
                         });

}  // namespace
