// Our players drawing through the system's rasteriser (GdiMetafileCanvas) against the system's
// own player, on hand-made records of each kind: the same rasteriser, so a pixel that differs
// is a fault of our players' logic. Curves are flattened by us and by the system each its own
// way: their edges may lie a pixel apart, no more than kEdgeShare of the picture.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "tests/services/MetafileBuilder.h"
#include "vcl/formats/EmfPlayer.h"
#include "vcl/platform/win32/Dib.h"
#include "vcl/platform/win32/GdiMetafileCanvas.h"
#include "vcl/platform/win32/WinApi.h"

namespace {

using namespace metafile_test;
using backend::win32::Dib;

constexpr double kEdgeShare = 0.03;
constexpr int kWidth = 96, kHeight = 64;

struct GdiCase {
  const char* name;
  std::function<std::string()> file;
};

void PrintTo(const GdiCase& c, std::ostream* os) {
  *os << c.name;
}

void White(const Dib& dib) {
  PatBlt(dib.Dc(), 0, 0, dib.Width(), dib.Height(), WHITENESS);
}

std::string Stock(std::int64_t index) {
  return EmfRecord(37, {0x80000000LL | index});
}
const std::string kNullPen = Stock(8), kBlackBrush = Stock(4), kBlackPen = Stock(7);

std::vector<std::string> Disk(int cx, int cy, int r) {
  const int k = r * 5523 / 10000;
  const int quarters[4][6] = {{cx + r, cy - k, cx + k, cy - r, cx, cy - r},
                              {cx - k, cy - r, cx - r, cy - k, cx - r, cy},
                              {cx - r, cy + k, cx - k, cy + r, cx, cy + r},
                              {cx + k, cy + r, cx + r, cy + k, cx + r, cy}};
  std::vector<std::string> records{kNullPen, kBlackBrush, EmfRecord(59, {}),
                                   EmfRecord(27, {cx + r, cy})};
  for (const auto& q : quarters)
    records.push_back(EmfRecord(
        88, {0, 0, 0, 0, 3, Point16(q[0], q[1]), Point16(q[2], q[3]), Point16(q[4], q[5])}));
  for (auto r2 : {EmfRecord(61, {}), EmfRecord(60, {}), EmfRecord(62, {0, 0, 0, 0})})
    records.push_back(r2);
  return records;
}

class OurPlayersOnGdi : public testing::TestWithParam<GdiCase> {};

TEST_P(OurPlayersOnGdi, DrawWhatTheSystemsPlayerDraws) {
  const std::string file = GetParam().file();
  const auto* data = reinterpret_cast<const unsigned char*>(file.data());
  const auto emf = formats::EmfFile::Check(data, file.size());
  ASSERT_TRUE(emf);
  Dib ours(kWidth, kHeight), system(kWidth, kHeight);
  White(ours);
  White(system);
  {
    backend::win32::GdiMetafileCanvas canvas(ours.Dc());
    ASSERT_TRUE(formats::PlayEmf(*emf, canvas));
  }
  HENHMETAFILE handle = SetEnhMetaFileBits(static_cast<UINT>(file.size()), data);
  ASSERT_TRUE(handle);
  const RECT whole{0, 0, kWidth, kHeight};
  PlayEnhMetaFile(system.Dc(), handle, &whole);
  DeleteEnhMetaFile(handle);
  GdiFlush();
  int differing = 0, drawn = 0;
  for (int y = 0; y < kHeight; ++y)
    for (int x = 0; x < kWidth; ++x) {
      if ((ours.Row(y)[x] & 0xFFFFFF) != (system.Row(y)[x] & 0xFFFFFF)) ++differing;
      if ((system.Row(y)[x] & 0xFFFFFF) != 0xFFFFFF) ++drawn;
    }
  EXPECT_GT(drawn, 0) << "the system's player drew nothing: the case shows nothing";
  EXPECT_LE(differing, kEdgeShare * kWidth * kHeight)
      << differing << " of " << kWidth * kHeight << " pixels differ";
}

std::string Pen(int slot, int style, int width) {
  return EmfRecord(38, {slot, style, width, 0, 0});
}

INSTANTIATE_TEST_SUITE_P(
    Records, OurPlayersOnGdi,
    testing::Values(GdiCase{"FourCurvesOfAPathFillOneDisk", [] { return Emf(Disk(48, 32, 24)); }},
                    GdiCase{"MaskPair",
                            [] {
                              const std::string mask = Dib24(2, {0x000000, 0xFFFFFF});
                              const std::string image = Dib24(2, {0x0000FF, 0x000000});
                              return Emf({kNullPen, EmfRecord(39, {1, 0, 0x0000FF, 0}),
                                          EmfRecord(37, {1}), EmfRecord(43, {0, 0, 96, 64}),
                                          EmfStretchDib(0, 0, 40, 20, 2, 1, mask, 0x008800C6),
                                          EmfStretchDib(0, 0, 40, 20, 2, 1, image, 0x00EE0086)});
                            }},
                    GdiCase{"Hatch",
                            [] {
                              return Emf({kNullPen, EmfRecord(39, {1, 2, 0x000000, 5}),
                                          EmfRecord(37, {1}), EmfRecord(43, {0, 0, 40, 40})});
                            }},
                    GdiCase{"WideDashedAndThinDashedPens",
                            [] {
                              return Emf({Pen(1, 1, 3), EmfRecord(37, {1}), EmfRecord(27, {0, 10}),
                                          EmfRecord(54, {90, 10}), Pen(2, 1, 0), EmfRecord(37, {2}),
                                          EmfRecord(27, {0, 30}), EmfRecord(54, {90, 30})});
                            }},
                    GdiCase{
                        "OnePixelDiagonal",
                        [] {
                          return Emf({kBlackPen, EmfRecord(27, {0, 0}), EmfRecord(54, {30, 10})});
                        }},
                    GdiCase{"ClipRectangleUntilRestored",
                            [] {
                              return Emf({kNullPen, kBlackBrush, EmfRecord(33, {}),
                                          EmfRecord(30, {10, 10, 20, 20}),
                                          EmfRecord(43, {0, 0, 40, 40}), EmfRecord(34, {-1}),
                                          EmfRecord(43, {50, 0, 60, 10})});
                            }}),
    [](const testing::TestParamInfo<GdiCase>& info) { return info.param.name; });

}  // namespace
