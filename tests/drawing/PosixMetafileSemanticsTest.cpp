// Small hand-made records, each showing one thing the system's player does, drawn by our player
// on cairo and checked pixel by pixel: where the system sets a colour, ours must set the same.
#ifndef _WIN32
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "tests/services/MetafileBuilder.h"
#include "vcl/PictureLoader.h"

namespace metafile_semantics {

using namespace metafile_test;

constexpr std::uint32_t kInk = 0xFF000000u, kPaper = 0xFFFFFFFFu, kRedPixel = 0xFFFF0000u,
                        kBluePixel = 0xFF0000FFu, kNotDrawn = 0;

// EMF records.
std::string Stock(std::int64_t index) {
  return EmfRecord(37, {0x80000000LL | index});
}
const std::string kNullPen = Stock(8), kBlackBrush = Stock(4), kBlackPen = Stock(7);
std::string SelectSlot(int slot) {
  return EmfRecord(37, {slot});
}
std::string MoveTo(int x, int y) {
  return EmfRecord(27, {x, y});
}
std::string LineTo(int x, int y) {
  return EmfRecord(54, {x, y});
}
std::string Rect(int l, int t, int r, int b) {
  return EmfRecord(43, {l, t, r, b});
}
std::string SolidBrush(int slot, std::uint32_t colorRef) {
  return EmfRecord(39, {slot, 0, colorRef, 0});
}
const std::string kBeginPath = EmfRecord(59, {}), kEndPath = EmfRecord(60, {}),
                  kCloseFigure = EmfRecord(61, {}), kFillPath = EmfRecord(62, {0, 0, 0, 0});

// A circle of centre (cx, cy) and radius r as four curves from its rightmost point.
std::vector<std::string> CircleOfFourCurves(int cx, int cy, int r) {
  const int k = r * 5523 / 10000;  // the control points' distance for a quarter circle
  const int quarters[4][6] = {{cx + r, cy - k, cx + k, cy - r, cx, cy - r},
                              {cx - k, cy - r, cx - r, cy - k, cx - r, cy},
                              {cx - r, cy + k, cx - k, cy + r, cx, cy + r},
                              {cx + k, cy + r, cx + r, cy + k, cx + r, cy}};
  std::vector<std::string> records{MoveTo(cx + r, cy)};
  for (const auto& q : quarters)
    records.push_back(EmfRecord(
        88, {0, 0, 0, 0, 3, Point16(q[0], q[1]), Point16(q[2], q[3]), Point16(q[4], q[5])}));
  return records;
}

std::vector<std::string> Joined(std::vector<std::vector<std::string>> parts) {
  std::vector<std::string> all;
  for (auto& part : parts) all.insert(all.end(), part.begin(), part.end());
  return all;
}

struct PixelCheck {
  int x, y;
  std::uint32_t argb;
};

struct SemanticsCase {
  const char* name;
  std::function<std::string()> file;
  const char* ext;
  std::vector<PixelCheck> pixels;
};

void PrintTo(const SemanticsCase& c, std::ostream* os) {
  *os << c.name;
}

class MetafileSemantics : public testing::TestWithParam<SemanticsCase> {};

TEST_P(MetafileSemantics, SetsThePixelsTheSystemSets) {
  const std::string file = GetParam().file();
  const backend::Pixels p = LoadPictureBytes(reinterpret_cast<const unsigned char*>(file.data()),
                                             file.size(), GetParam().ext);
  for (const PixelCheck& c : GetParam().pixels) {
    ASSERT_TRUE(c.x < p.width && c.y < p.height) << c.x << "," << c.y << " is off the picture";
    EXPECT_EQ(p.At(c.x, c.y), c.argb) << "at " << c.x << "," << c.y << std::hex << ": 0x"
                                      << p.At(c.x, c.y) << " where 0x" << c.argb << " is expected";
  }
}

// A 1-pixel-high row of pixels from x0 to x1 (excluded), all of one colour.
std::vector<PixelCheck> Row(int x0, int x1, int y, std::uint32_t argb) {
  std::vector<PixelCheck> row;
  for (int x = x0; x < x1; ++x) row.push_back({x, y, argb});
  return row;
}

std::vector<PixelCheck> Concat(std::vector<std::vector<PixelCheck>> parts) {
  std::vector<PixelCheck> all;
  for (auto& part : parts) all.insert(all.end(), part.begin(), part.end());
  return all;
}

std::string Pen(int slot, int style, int width, std::uint32_t colorRef) {
  return EmfRecord(38, {slot, style, width, 0, colorRef});
}

INSTANTIATE_TEST_SUITE_P(
    Records, MetafileSemantics,
    testing::Values(
        // Inside a path each PolyBezierTo goes on from where the last one ended: one disk.
        SemanticsCase{"FourCurvesOfAPathFillOneDisk",
                      [] {
                        return Emf(Joined({{kNullPen, kBlackBrush, kBeginPath},
                                           CircleOfFourCurves(48, 32, 24),
                                           {kCloseFigure, kEndPath, kFillPath}}));
                      },
                      "emf",
                      {{48, 32, kInk},
                       {40, 30, kInk},
                       {48 + 16, 32 + 16, kInk},
                       {48 - 16, 32 - 16, kInk},
                       {48 + 22, 32, kInk},
                       {48 + 20, 32 + 20, kNotDrawn},
                       {2, 2, kNotDrawn}}},
        // A line and a curve of one figure, closed: a filled half disk.
        SemanticsCase{
            "LineToAndPolyBezierToMakeOneFigure",
            [] {
              return Emf(
                  {kNullPen, kBlackBrush, kBeginPath, MoveTo(10, 32), LineTo(80, 32),
                   EmfRecord(88, {0, 0, 0, 0, 3, Point16(80, 0), Point16(10, 0), Point16(10, 32)}),
                   kEndPath, kFillPath});
            },
            "emf",
            {{45, 20, kInk}, {45, 31, kInk}, {45, 40, kNotDrawn}}},
        // A mask and its image: SRCAND blackens the shape, SRCPAINT puts its colours in.
        SemanticsCase{"SourceAndThenSourcePaintShowTheMaskedImage",
                      [] {
                        const std::string mask = Dib24(2, {0x000000, 0xFFFFFF});
                        const std::string image = Dib24(2, {0x0000FF, 0x000000});
                        return Emf({kNullPen, SolidBrush(1, 0x0000FF), SelectSlot(1),
                                    Rect(0, 0, 96, 64),
                                    EmfStretchDib(0, 0, 40, 20, 2, 1, mask, 0x008800C6),
                                    EmfStretchDib(0, 0, 40, 20, 2, 1, image, 0x00EE0086)});
                      },
                      "emf",
                      {{5, 5, kBluePixel}, {30, 5, kRedPixel}, {5, 30, kRedPixel}}},
        // SRCINVERT, SRCAND with a mask, SRCINVERT again: the image where the mask is black,
        // the destination where it is white.
        SemanticsCase{"SourceInvertTwiceAroundAMask",
                      [] {
                        const std::string image = Dib24(2, {0x00FF00, 0x00FF00});
                        const std::string mask = Dib24(2, {0x000000, 0xFFFFFF});
                        return Emf({kNullPen, SolidBrush(1, 0x0000FF), SelectSlot(1),
                                    Rect(0, 0, 96, 64),
                                    EmfStretchDib(0, 0, 40, 20, 2, 1, image, 0x00660046),
                                    EmfStretchDib(0, 0, 40, 20, 2, 1, mask, 0x008800C6),
                                    EmfStretchDib(0, 0, 40, 20, 2, 1, image, 0x00660046)});
                      },
                      "emf",
                      {{5, 5, 0xFF00FF00u}, {30, 5, kRedPixel}, {5, 30, kRedPixel}}},
        SemanticsCase{"DestinationInvertAndBlackness",
                      [] {
                        return Emf({kNullPen, kBlackBrush, Rect(0, 0, 96, 64),
                                    EmfRecord(76, {0, 0, 0, 0, 0, 0, 10, 10, 0x00550009, 0, 0,
                                                   1, 0, 0, 0, 0, 0, 0,  0,  0,          0, 0}),
                                    EmfRecord(76, {0, 0, 0, 0, 20, 0, 10, 10, 0x00000042, 0, 0,
                                                   1, 0, 0, 0, 0,  0, 0,  0,  0,          0, 0})});
                      },
                      "emf",
                      {{5, 5, kPaper}, {25, 5, kInk}, {50, 5, kInk}}},
        // MASKBLT: the source where the mask is white, the destination's own pixels where it
        // is black.
        SemanticsCase{"MaskBltKeepsTheDestinationUnderTheMasksBlack",
                      [] {
                        const std::string source = Dib24(2, {0x0000FF, 0x0000FF});
                        const std::string mask = Dib24(2, {0x000000, 0xFFFFFF});
                        return Emf({kNullPen, SolidBrush(1, 0x0000FF), SelectSlot(1),
                                    Rect(0, 0, 96, 64),
                                    EmfRecord(78, {0,   0,   0,
                                                   0,   0,   0,
                                                   2,   1,   0xAACC0020,
                                                   0,   0,   FloatBits(1),
                                                   0,   0,   FloatBits(1),
                                                   0,   0,   0,
                                                   0,   128, 40,
                                                   168, 8,   0,
                                                   0,   0,   176,
                                                   40,  216, 8},
                                              source + mask)});
                      },
                      "emf",
                      {{0, 0, kRedPixel}, {1, 0, kBluePixel}}},
        // HS_CROSS in black over an opaque white background: lines on the tile's row and
        // column 3 and 4 of each 8 pixels, from the device's origin.
        SemanticsCase{"HatchedBrushDrawsItsLinesOverTheBackground",
                      [] {
                        return Emf({kNullPen, EmfRecord(39, {1, 2, 0x000000, 4}), SelectSlot(1),
                                    Rect(0, 0, 40, 40)});
                      },
                      "emf",
                      {{1, 3, kInk}, {9, 11, kInk}, {4, 1, kInk}, {1, 1, kPaper}, {10, 9, kPaper}}},
        SemanticsCase{"HatchedBrushOverATransparentBackgroundLeavesItsGaps",
                      [] {
                        return Emf({kNullPen, EmfRecord(18, {1}), EmfRecord(39, {1, 2, 0xFF, 0}),
                                    SelectSlot(1), Rect(0, 0, 40, 40)});
                      },
                      "emf",
                      {{1, 3, kRedPixel}, {1, 1, kNotDrawn}}},
        // A run-length bitmap (as office suites write their masks' images): two red pixels
        // then a blue one.
        SemanticsCase{
            "RunLengthBitmapIsDrawn",
            [] {
              std::string dib;
              for (std::int64_t v : {40, 3, 1}) Put32(dib, v);
              Put16(dib, 1);
              Put16(dib, 8);
              for (std::int64_t v : {1, 6, 0, 0, 2, 0}) Put32(dib, v);
              dib += std::string("\xFF\0\0\0\0\0\xFF\0", 8);  // blue, red
              dib += std::string("\x02\x01\x01\x00\x00\x01", 6);
              return Emf({EmfRecord(
                  81, {0, 0, 0, 0, 0, 0, 0, 0, 3, 1, 80, 48, 128, 6, 0, 0x00CC0020, 30, 10}, dib)});
            },
            "emf",
            {{5, 5, kRedPixel}, {15, 5, kRedPixel}, {25, 5, kBluePixel}}},
        // A DIB pattern brush repeats its picture from the origin.
        SemanticsCase{
            "DibPatternBrushRepeatsItsPicture",
            [] {
              const std::string dib = Dib24(2, {0xFF0000, 0x0000FF, 0x0000FF, 0xFF0000});
              return Emf(
                  {kNullPen,
                   EmfRecord(94, {1, 0, 32, 40, 72, static_cast<std::int64_t>(dib.size()) - 40},
                             dib),
                   SelectSlot(1), Rect(0, 0, 40, 40)});
            },
            "emf",
            {{0, 0, kRedPixel}, {1, 0, kBluePixel}, {2, 1, kBluePixel}, {3, 1, kRedPixel}}},
        // A dashed pen three pixels wide is drawn solid; a one-pixel one dashed: 18 on, 6 off.
        SemanticsCase{"WideDashedPenIsSolidThinOneDashed",
                      [] {
                        return Emf({Pen(1, 1, 3, 0), SelectSlot(1), MoveTo(0, 10), LineTo(90, 10),
                                    Pen(2, 1, 0, 0), SelectSlot(2), MoveTo(0, 30), LineTo(90, 30)});
                      },
                      "emf",
                      Concat({Row(1, 88, 10, kInk), Row(0, 18, 30, kInk),
                              Row(18, 24, 30, kNotDrawn), Row(24, 42, 30, kInk)})},
        // A one-pixel diagonal sets one pixel a column, the nearest to the line, and not the
        // line's last point.
        SemanticsCase{"OnePixelDiagonalIsOnePixelWide",
                      [] {
                        return Emf({kBlackPen, MoveTo(0, 0), LineTo(30, 10)});
                      },
                      "emf",
                      {{0, 0, kInk},
                       {1, 0, kInk},
                       {1, 1, kNotDrawn},
                       {2, 1, kInk},
                       {2, 0, kNotDrawn},
                       {3, 1, kInk},
                       {3, 0, kNotDrawn},
                       {3, 2, kNotDrawn},
                       {29, 10, kInk},
                       {29, 9, kNotDrawn},
                       {30, 10, kNotDrawn}}},
        // IntersectClipRect keeps a fill inside it; RestoreDC lifts the clip again.
        SemanticsCase{"ClipRectangleHoldsUntilRestored",
                      [] {
                        return Emf({kNullPen, kBlackBrush, EmfRecord(33, {}),
                                    EmfRecord(30, {10, 10, 20, 20}), Rect(0, 0, 40, 40),
                                    EmfRecord(34, {-1}), Rect(50, 0, 60, 10)});
                      },
                      "emf",
                      {{15, 15, kInk}, {5, 5, kNotDrawn}, {25, 15, kNotDrawn}, {55, 5, kInk}}},
        // A clip moved far off, again and again, stays within what cairo can draw: nothing
        // shows (a case the fuzzer found).
        SemanticsCase{"ClipMovedFarOffDrawsNothing",
                      [] {
                        const std::string far = EmfRecord(26, {2000000000, 2000000000});
                        return Emf({kNullPen, kBlackBrush, EmfRecord(30, {0, 0, 10, 10}), far, far,
                                    far, Rect(0, 0, 40, 40)});
                      },
                      "emf",
                      {{5, 5, kNotDrawn}}},
        // An angle arc of a radius far past the picture is flattened as finely as any other
        // (a case the fuzzer found).
        SemanticsCase{"HugeAngleArc",
                      [] {
                        return Emf(
                            {kBlackPen, MoveTo(10, 10),
                             EmfRecord(41, {10, 10, 3000000000LL, FloatBits(0), FloatBits(90)})});
                      },
                      "emf",
                      {{30, 30, kNotDrawn}}},
        // A path selected as the clip keeps later fills inside the disk.
        SemanticsCase{"PathSelectedAsClip",
                      [] {
                        return Emf(Joined(
                            {{kNullPen, kBlackBrush, kBeginPath},
                             CircleOfFourCurves(48, 32, 20),
                             {kCloseFigure, kEndPath, EmfRecord(67, {5}), Rect(0, 0, 96, 64)}}));
                      },
                      "emf",
                      {{48, 32, kInk}, {2, 2, kNotDrawn}, {48 + 18, 32 + 18, kNotDrawn}}},
        // SetWorldTransform doubles what follows.
        SemanticsCase{"WorldTransformScales",
                      [] {
                        return Emf({kNullPen, kBlackBrush,
                                    EmfRecord(35, {FloatBits(2), 0, 0, FloatBits(2), 0, 0}),
                                    Rect(5, 5, 10, 10)});
                      },
                      "emf",
                      {{12, 12, kInk}, {19, 19, kInk}, {8, 8, kNotDrawn}}},
        // WMF: a pattern blit fills with the brush; DSTINVERT turns it over.
        SemanticsCase{"WmfPatBltFillsWithTheBrush",
                      [] {
                        return Wmf({WmfRecord(0x02FC, {0, 0x00FF, 0, 0}), WmfRecord(0x012D, {0}),
                                    WmfRecord(0x061D, {0x0021, 0x00F0, 10, 10, 0, 0}),
                                    WmfRecord(0x061D, {0x0009, 0x0055, 10, 5, 0, 0})});
                      },
                      "wmf",
                      {{2, 2, 0xFF00FFFFu}, {8, 8, kRedPixel}, {20, 2, kNotDrawn}}}),
    [](const testing::TestParamInfo<SemanticsCase>& info) { return info.param.name; });

// GRADIENTFILL's vertices: x, y, then 16-bit red, green, blue and alpha.
std::vector<std::int64_t> Vertex(int x, int y, int r, int g, int b) {
  return {x, y, (r << 8) | ((g << 8) << 16), b << 8};
}

int Channel(std::uint32_t argb, int shift) {
  return static_cast<int>((argb >> shift) & 0xFF);
}

TEST(MetafileGradients, RectanglesAndTrianglesShadeBetweenTheirVertices) {
  std::vector<std::int64_t> values{0, 0, 0, 0, 4, 2, 0};  // 4 vertices, 2 rectangles, horizontal
  for (const auto& v : {Vertex(0, 0, 255, 0, 0), Vertex(90, 20, 0, 0, 255),
                        Vertex(0, 30, 0, 255, 0), Vertex(90, 60, 0, 0, 0)})
    values.insert(values.end(), v.begin(), v.end());
  for (std::int64_t i : {0, 1, 2, 3}) values.push_back(i);
  std::vector<std::int64_t> triangle{0, 0, 0, 0, 3, 1, 2};
  for (const auto& v :
       {Vertex(90, 0, 255, 0, 0), Vertex(96, 0, 0, 255, 0), Vertex(96, 6, 0, 0, 255)})
    triangle.insert(triangle.end(), v.begin(), v.end());
  for (std::int64_t i : {0, 1, 2}) triangle.push_back(i);
  auto record = [](std::vector<std::int64_t> v) {
    std::string tail;
    for (std::int64_t x : v) Put32(tail, x);
    return EmfRecord(118, {}, tail);
  };
  const std::string file = Emf({record(values), record(triangle)});
  const backend::Pixels p =
      LoadPictureBytes(reinterpret_cast<const unsigned char*>(file.data()), file.size(), "emf");
  // From red on the left to blue on the right; from green to black below.
  EXPECT_GT(Channel(p.At(2, 10), 16), 230) << std::hex << p.At(2, 10);
  EXPECT_LT(Channel(p.At(2, 10), 0), 25) << std::hex << p.At(2, 10);
  EXPECT_GT(Channel(p.At(87, 10), 0), 230) << std::hex << p.At(87, 10);
  const std::uint32_t middle = p.At(45, 10);
  EXPECT_TRUE(Channel(middle, 16) > 90 && Channel(middle, 0) > 90) << std::hex << middle;
  EXPECT_GT(Channel(p.At(2, 45), 8), 230) << std::hex << p.At(2, 45);
  EXPECT_LT(Channel(p.At(87, 45), 8), 25) << std::hex << p.At(87, 45);
  EXPECT_EQ(p.At(45, 25) >> 24, 0u) << "between the rectangles nothing is drawn";
  // The triangle's corner near (95, 1) is green's.
  EXPECT_GT(Channel(p.At(95, 1), 8), 120) << std::hex << p.At(95, 1);
}

}  // namespace metafile_semantics
#endif
