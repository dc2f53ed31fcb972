#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "tests/services/MetafileBuilder.h"
#include "vcl/Exception.h"
#include "vcl/PictureLoader.h"
#include "vcl/formats/EmfPlayer.h"
#include "vcl/formats/WmfPlayer.h"

namespace {

using namespace metafile_test;

struct Box {
  double left, top, right, bottom;
  bool operator==(const Box&) const = default;
};

void PrintTo(const Box& b, std::ostream* os) {
  *os << "(" << b.left << "," << b.top << ")-(" << b.right << "," << b.bottom << ")";
}

Box Bounds(const std::vector<formats::Figure>& figures) {
  Box b{1e300, 1e300, -1e300, -1e300};
  for (const auto& f : figures)
    for (const auto& p : f.points) {
      b.left = std::min(b.left, p.x), b.right = std::max(b.right, p.x);
      b.top = std::min(b.top, p.y), b.bottom = std::max(b.bottom, p.y);
    }
  return b;
}

// What the players asked of the canvas.
class RecordingCanvas : public formats::MetafileCanvas {
 public:
  struct FillCall {
    Box box;
    backend::Rgb color;
  };
  std::vector<FillCall> fills;
  std::vector<formats::Paint> paints;
  std::vector<std::vector<formats::Figure>> filled;
  std::vector<formats::StrokeStyle> strokes;
  std::vector<formats::Composition> compositions;
  std::vector<formats::TextLine> texts;
  std::vector<std::pair<backend::Size, Box>> images;

  void Fill(const std::vector<formats::Figure>& f, formats::FillRule,
            const formats::Paint& p) override {
    fills.push_back({Bounds(f), p.color});
    paints.push_back(p);
    filled.push_back(f);
  }
  void Stroke(const std::vector<formats::Figure>&, const formats::StrokeStyle& s) override {
    strokes.push_back(s);
  }
  double Text(const formats::TextLine& line) override {
    texts.push_back(line);
    double advance = 0;
    for (double a : line.advances) advance += a;
    return advance;
  }
  void Image(const backend::Pixels& p, formats::PointF a, formats::PointF b, double) override {
    images.push_back({{p.width, p.height}, {a.x, a.y, b.x, b.y}});
  }
  void Compose(const formats::Composition& c) override { compositions.push_back(c); }
  void Clip(const std::vector<formats::ClipArea>&) override {}
};

// Whether the file passes its check and plays whole.
bool Play(const std::string& file, RecordingCanvas& canvas, bool enhanced) {
  const auto* data = reinterpret_cast<const unsigned char*>(file.data());
  if (enhanced) {
    const auto emf = formats::EmfFile::Check(data, file.size());
    return emf && formats::PlayEmf(*emf, canvas);
  }
  const auto wmf = formats::WmfFile::Check(data, file.size());
  return wmf && formats::PlayWmf(*wmf, canvas);
}

// WMF records.
const std::string kNullPen = WmfRecord(0x02FA, {5, 0, 0, 0, 0});
std::string Brush(int colorRef) {
  return WmfRecord(0x02FC, {0, colorRef & 0xFFFF, colorRef >> 16, 0});
}
std::string Select(int index) {
  return WmfRecord(0x012D, {index});
}
std::string Rectangle(int l, int t, int r, int b) {
  return WmfRecord(0x041B, {b, r, t, l});
}

TEST(WmfPlayer, WindowOriginAndExtentMapOntoThePicture) {
  // 96 × 64 pixels showing the window from (100, 200), 720 × 480 units wide.
  RecordingCanvas canvas;
  ASSERT_TRUE(Play(Wmf({WmfRecord(0x020B, {200, 100}), WmfRecord(0x020C, {480, 720}), kNullPen,
                        Select(0), Rectangle(100, 200, 460, 440)}),
                   canvas, false));
  ASSERT_EQ(canvas.fills.size(), 1u);
  // 48 × 32 pixels, less the right column and the bottom row that a shape without a pen leaves.
  EXPECT_EQ(canvas.fills[0].box, (Box{0, 0, 47, 31}));
  EXPECT_EQ(canvas.fills[0].color, 0xFFFFFFu);  // the white stock brush
}

TEST(WmfPlayer, IsotropicMappingKeepsTheAspect) {
  RecordingCanvas canvas;
  // MM_ISOTROPIC over 100 × 100 units on the 96 × 64 picture: 0.64 pixel a unit both ways.
  ASSERT_TRUE(Play(Wmf({WmfRecord(0x0103, {7}), WmfRecord(0x020C, {100, 100}), kNullPen, Select(0),
                        Rectangle(0, 0, 50, 100)}),
                   canvas, false));
  ASSERT_EQ(canvas.fills.size(), 1u);
  EXPECT_EQ(canvas.fills[0].box, (Box{0, 0, 31, 63}));
}

TEST(WmfPlayer, ADeletedObjectsSlotIsTheNextOnesAndSaveRestoreBringsBackTheBrush) {
  RecordingCanvas canvas;
  ASSERT_TRUE(Play(Wmf({kNullPen, Brush(0x0000FF), Brush(0x00FF00),   // slots 0, 1, 2
                        Select(0), Select(1), WmfRecord(0x001E, {}),  // SaveDC
                        WmfRecord(0x01F0, {1}),                       // DeleteObject(1)
                        Brush(0xFF0000),                              // into slot 1
                        Select(1), Rectangle(0, 0, 10, 10), Select(2), Rectangle(0, 0, 10, 10),
                        WmfRecord(0x0127, {-1}),  // RestoreDC: the red brush again
                        Rectangle(0, 0, 10, 10)}),
                   canvas, false));
  ASSERT_EQ(canvas.fills.size(), 3u);
  EXPECT_EQ(canvas.fills[0].color, 0x0000FFu);  // blue, from the slot reused
  EXPECT_EQ(canvas.fills[1].color, 0x00FF00u);
  EXPECT_EQ(canvas.fills[2].color, 0xFF0000u);  // colour refs are 0x00BBGGRR
}

TEST(WmfPlayer, ObjectsPastTheDeclaredTableAreDropped) {
  RecordingCanvas canvas;
  // One slot: the second brush finds none, and selecting slot 1 selects nothing.
  ASSERT_TRUE(
      Play(Wmf({kNullPen, Brush(0x0000FF), Select(0), Select(1), Rectangle(0, 0, 4, 4)}, 96, 64, 1),
           canvas, false));
  ASSERT_EQ(canvas.fills.size(), 1u);
  EXPECT_EQ(canvas.fills[0].color, 0xFFFFFFu);
}

TEST(WmfPlayer, TextIsDecodedFromTheAnsiCodePageAndPlacedByItsAlignment) {
  RecordingCanvas canvas;
  std::string font;
  for (int v : {-20, 0, 0, 0, 700}) Put16(font, v);
  font += std::string(8, '\0') + "Arial";
  ASSERT_TRUE(
      Play(Wmf({WmfRecord(0x02FB, {}, font), Select(0), WmfRecord(0x012E, {24 | 6}),
                WmfRecord(0x0521, {3},
                          std::string("\xC9t\xE9") + '\0' + std::string("\x14\0\x1E\0", 4))}),
           canvas, false));
  ASSERT_EQ(canvas.texts.size(), 1u);
  const formats::TextLine& t = canvas.texts[0];
  EXPECT_EQ(t.utf8, "Été");
  EXPECT_EQ(t.face, "Arial");
  EXPECT_EQ(t.height, -20);
  EXPECT_TRUE(t.bold);
  EXPECT_EQ(t.at.x, 30);
  EXPECT_EQ(t.at.y, 20);
  EXPECT_EQ(t.alignX, formats::TextAlignX::Center);
  EXPECT_EQ(t.alignY, formats::TextAlignY::Baseline);
  EXPECT_TRUE(t.background);  // opaque until told otherwise
}

// A 2 × 1 bitmap of 24 bits: blue, then red.
std::string TwoPixelDib() {
  std::string dib;
  Put32(dib, 40);
  Put32(dib, 2);
  Put32(dib, 1);
  Put16(dib, 1);
  Put16(dib, 24);
  for (int i = 0; i < 6; ++i) Put32(dib, 0);
  return dib + std::string("\xFF\0\0\0\0\xFF\0\0", 8);
}

TEST(EmfPlayer, StretchDibitsDrawsItsBitmapOnTheDestination) {
  const std::string dib = TwoPixelDib();
  RecordingCanvas canvas;
  ASSERT_TRUE(
      Play(Emf({EmfRecord(
               81, {0, 0, 0, 0, 10, 20, 0, 0, 2, 1, 80, 40, 120, 8, 0, 0x00CC0020, 30, 15}, dib)}),
           canvas, true));
  ASSERT_EQ(canvas.images.size(), 1u);
  EXPECT_EQ(canvas.images[0].first, (backend::Size{2, 1}));
  EXPECT_EQ(canvas.images[0].second, (Box{10, 20, 40, 35}));
}

TEST(EmfPlayer, StockObjectsAndDeletedSlots) {
  RecordingCanvas canvas;
  ASSERT_TRUE(Play(Emf({EmfRecord(37, {0x80000008}),             // NULL_PEN
                        EmfRecord(37, {0x80000004}),             // BLACK_BRUSH
                        EmfRecord(43, {0, 0, 10, 10}),           // Rectangle
                        EmfRecord(39, {3, 0, 0x0000FF, 0}),      // red brush in slot 3
                        EmfRecord(37, {3}), EmfRecord(40, {3}),  // selected, then deleted
                        EmfRecord(37, {3}),                      // nothing left to select
                        EmfRecord(42, {0, 0, 10, 10})}),         // Ellipse
                   canvas, true));
  ASSERT_EQ(canvas.fills.size(), 2u);
  EXPECT_EQ(canvas.fills[0].color, 0u);
  EXPECT_EQ(canvas.fills[1].color, 0xFF0000u);  // a deleted object stays selected
  EXPECT_TRUE(canvas.strokes.empty());
}

// EMR_EXTTEXTOUTW at (x, y) of two UTF-16 characters, with their advances when given.
std::string EmfText(int x, int y, const std::u16string& text, std::vector<int> advances) {
  std::string tail;
  for (char16_t c : text) Put16(tail, c);
  while (tail.size() % 4) tail += '\0';
  const std::int64_t dxAt = advances.empty() ? 0 : 76 + static_cast<std::int64_t>(tail.size());
  for (int a : advances) Put32(tail, a);
  return EmfRecord(
      84,
      {0, 0, 0, 0, 1, 0, 0, x, y, static_cast<std::int64_t>(text.size()), 76, 0, 0, 0, 0, 0, dxAt},
      tail);
}

TEST(EmfPlayer, TextTakesItsAdvancesAndUpdatesThePositionWhenAligned) {
  RecordingCanvas canvas;
  ASSERT_TRUE(
      Play(Emf({EmfText(5, 6, u"AB", {30, 40}), EmfRecord(22, {1}),  // TA_UPDATECP
                EmfRecord(27, {10, 20}), EmfText(0, 0, u"C", {25}), EmfText(0, 0, u"D", {})}),
           canvas, true));
  ASSERT_EQ(canvas.texts.size(), 3u);
  ASSERT_EQ(canvas.texts[0].advances.size(), 2u);
  EXPECT_NEAR(canvas.texts[0].advances[0], 30, 0.1);
  EXPECT_NEAR(canvas.texts[0].advances[1], 40, 0.1);
  EXPECT_NEAR(canvas.texts[0].at.x, 5, 0.5);
  // From the current position, which the text then moves on.
  EXPECT_NEAR(canvas.texts[1].at.x, 10, 0.5);
  EXPECT_NEAR(canvas.texts[1].at.y, 20, 0.5);
  EXPECT_NEAR(canvas.texts[2].at.x, 35, 0.5);
  EXPECT_TRUE(canvas.texts[2].advances.empty());
}

TEST(WmfPlayer, ExtTextOutTakesTheAdvancesAfterItsString) {
  RecordingCanvas canvas;
  std::string tail = "abc";
  tail += '\0';
  for (int a : {7, 8, 9}) Put16(tail, a);
  ASSERT_TRUE(Play(Wmf({WmfRecord(0x0A32, {10, 20, 3, 0}, tail)}), canvas, false));
  ASSERT_EQ(canvas.texts.size(), 1u);
  EXPECT_EQ(canvas.texts[0].utf8, "abc");
  EXPECT_EQ(canvas.texts[0].advances, (std::vector<double>{7, 8, 9}));
}

TEST(EmfPlayer, PathFiguresGoOnFromTheCurrentPositionUntilMovedOrClosed) {
  RecordingCanvas canvas;
  ASSERT_TRUE(Play(Emf({EmfRecord(37, {0x80000008}), EmfRecord(37, {0x80000004}), EmfRecord(59, {}),
                        EmfRecord(27, {10, 10}), EmfRecord(54, {50, 10}),
                        EmfRecord(6, {0, 0, 0, 0, 1, 50, 50}),  // PolylineTo
                        EmfRecord(88, {0, 0, 0, 0, 3, Point16(30, 60), Point16(20, 60),
                                       Point16(10, 50)}),  // PolyBezierTo16
                        EmfRecord(61, {}),                 // CloseFigure
                        EmfRecord(54, {5, 5}),             // a new figure from (10, 50)
                        EmfRecord(27, {60, 60}), EmfRecord(54, {70, 60}),  // and another
                        EmfRecord(60, {}), EmfRecord(62, {0, 0, 0, 0}),    // FillPath
                        EmfRecord(59, {}), EmfRecord(27, {1, 1}), EmfRecord(54, {9, 1}),
                        EmfRecord(68, {}),              // AbortPath
                        EmfRecord(62, {0, 0, 0, 0})}),  // nothing left to fill
                   canvas, true));
  ASSERT_EQ(canvas.filled.size(), 1u);
  const std::vector<formats::Figure>& figures = canvas.filled[0];
  ASSERT_EQ(figures.size(), 3u);
  EXPECT_TRUE(figures[0].closed);
  EXPECT_GT(figures[0].points.size(), 4u);
  EXPECT_NEAR(figures[0].points.back().x, 10, 0.5);
  EXPECT_NEAR(figures[0].points.back().y, 50, 0.5);
  ASSERT_EQ(figures[1].points.size(), 2u);
  EXPECT_NEAR(figures[1].points[0].y, 50, 0.5);
  EXPECT_FALSE(figures[1].closed);
  ASSERT_EQ(figures[2].points.size(), 2u);
  EXPECT_NEAR(figures[2].points[0].x, 60, 0.5);
}

TEST(EmfPlayer, HatchedAndPatternBrushesReachTheCanvas) {
  RecordingCanvas canvas;
  const std::string dib = TwoPixelDib();
  ASSERT_TRUE(Play(Emf({EmfRecord(39, {1, 2, 0x0000FF, 3}), EmfRecord(37, {1}),
                        EmfRecord(43, {0, 0, 10, 10}), EmfRecord(94, {2, 0, 32, 40, 72, 8}, dib),
                        EmfRecord(37, {2}), EmfRecord(43, {0, 0, 10, 10})}),
                   canvas, true));
  ASSERT_EQ(canvas.paints.size(), 2u);
  EXPECT_EQ(canvas.paints[0].hatch, formats::Hatch::BackwardDiagonal);
  EXPECT_EQ(canvas.paints[0].color, 0xFF0000u);
  EXPECT_EQ(canvas.paints[0].hatchBackground, 0xFFFFFFu);  // opaque background, white
  ASSERT_TRUE(canvas.paints[1].pattern);
  EXPECT_EQ(canvas.paints[1].pattern->width, 2);
}

std::string Message(const std::string& bytes, const char* ext) {
  try {
    LoadPictureBytes(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(), ext);
  } catch (const Exception& e) {
    return e.Message();
  }
  return "(loaded)";
}

struct DamagedCase {
  const char* name;
  std::function<std::string()> file;
  const char* ext;
};

void PrintTo(const DamagedCase& c, std::ostream* os) {
  *os << c.name;
}

class DamagedMetafile : public testing::TestWithParam<DamagedCase> {};

// Every size, count and offset is checked against its record: a record that does not fit
// makes the picture a damaged one, never a read past it.
TEST_P(DamagedMetafile, IsAnIncorrectMetafile) {
  EXPECT_EQ(Message(GetParam().file(), GetParam().ext), "Métafichier incorrect");
}

std::string DibWith(int bits, int width, int height, int colors, std::size_t dataBytes) {
  std::string dib;
  Put32(dib, 40);
  Put32(dib, width);
  Put32(dib, height);
  Put16(dib, 1);
  Put16(dib, bits);
  for (int v : {0, 0, 0, 0, colors, 0}) Put32(dib, v);
  return dib + std::string(static_cast<std::size_t>(colors) * 4 + dataBytes, '\0');
}

std::string StretchDib(const std::string& dib) {
  return WmfRecord(0x0F43, {0x0020, 0x00CC, 0, 1, 1, 0, 0, 8, 8, 0, 0}, dib);
}

std::string EmfStretchDibits(std::int64_t bitsOffset, std::int64_t bitsBytes) {
  const std::string dib = TwoPixelDib();
  return EmfRecord(
      81, {0, 0, 0, 0, 0, 0, 0, 0, 2, 1, 80, 40, bitsOffset, bitsBytes, 0, 0x00CC0020, 8, 8}, dib);
}

INSTANTIATE_TEST_SUITE_P(
    Records, DamagedMetafile,
    testing::Values(
        DamagedCase{"WmfPolygonCountPastItsRecord",
                    [] {
                      return Wmf({WmfRecord(0x0324, {1000, 0, 0, 10, 10})});
                    },
                    "wmf"},
        DamagedCase{"WmfPolyPolygonCountsPastItsRecord",
                    [] {
                      return Wmf({WmfRecord(0x0538, {2, 1, 900, 0, 0, 5, 5})});
                    },
                    "wmf"},
        DamagedCase{"WmfTextLongerThanItsRecord",
                    [] { return Wmf({WmfRecord(0x0521, {200}, "ab")}); }, "wmf"},
        DamagedCase{"WmfExtTextOutCountPastItsRecord",
                    [] {
                      return Wmf({WmfRecord(0x0A32, {0, 0, 300, 0}, "ab")});
                    },
                    "wmf"},
        DamagedCase{"WmfDibPaletteBeyondItsBitDepth",
                    [] { return Wmf({StretchDib(DibWith(1, 8, 8, 3, 32))}); }, "wmf"},
        DamagedCase{"WmfDibRowsPastItsRecord",
                    [] { return Wmf({StretchDib(DibWith(24, 100, 100, 0, 12))}); }, "wmf"},
        DamagedCase{"WmfDibOverTheLargestSide",
                    [] { return Wmf({StretchDib(DibWith(1, 5000, 1, 0, 640))}); }, "wmf"},
        DamagedCase{"WmfSavesWithoutEnd",
                    [] { return Wmf(std::vector<std::string>(1100, WmfRecord(0x001E, {}))); },
                    "wmf"},
        DamagedCase{"WmfMoreDrawingThanAPictureMayTake",
                    [] {
                      return Wmf(std::vector<std::string>(100, Rectangle(0, 0, 1024, 1024)), 1024,
                                 1024);
                    },
                    "wmf"},
        DamagedCase{"EmfRecordPastTheFile",
                    [] {
                      std::string f = Emf({EmfRecord(43, {0, 0, 5, 5})});
                      f[88 + 4] = 100;  // the rectangle's size
                      return f;
                    },
                    "emf"},
        DamagedCase{"EmfPolygonCountPastItsRecord",
                    [] {
                      return Emf({EmfRecord(86, {0, 0, 0, 0, 5000, 0})});
                    },
                    "emf"},
        DamagedCase{"EmfPolyPolygonCountsPastItsRecord",
                    [] {
                      return Emf({EmfRecord(91, {0, 0, 0, 0, 3, 4, 4})});
                    },
                    "emf"},
        DamagedCase{"EmfBitsOffsetPastItsRecord", [] { return Emf({EmfStretchDibits(4000, 8)}); },
                    "emf"},
        DamagedCase{
            "EmfTextPastItsRecord",
            [] {
              return Emf({EmfRecord(84, {0, 0, 0, 0, 1, 0, 0, 0, 0, 50, 76, 0, 0, 0, 0, 0, 0})});
            },
            "emf"}),
    [](const testing::TestParamInfo<DamagedCase>& info) { return info.param.name; });

TEST(EmfPlayer, AbsurdFontHeightsAndOversizedCommentsLeaveTheRestOfThePicture) {
  std::string logfont;
  Put32(logfont, -2000000000);
  logfont += std::string(88, '\0');
  std::string text = std::string("A\0\0\0", 4);
  const std::string file =
      Emf({EmfRecord(70, {0x7FFFFFF0, 1, 2}),  // a comment whose own size is far past its record
           EmfRecord(82, {1}, logfont), EmfRecord(37, {1}),
           EmfRecord(84, {0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 76, 0, 0, 0, 0, 0, 0}, text),
           EmfRecord(37, {0x80000004}), EmfRecord(43, {0, 0, 10, 10})});
  RecordingCanvas canvas;
  ASSERT_TRUE(Play(file, canvas, true));
  EXPECT_TRUE(canvas.texts.empty());
  EXPECT_EQ(canvas.fills.size(), 1u);
  EXPECT_EQ(Message(file, "emf"), "(loaded)");
}

}  // namespace
