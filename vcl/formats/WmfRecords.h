#pragma once
// The layout of a placeable Windows metafile (WMF, as [MS-WMF] describes it): the placeable
// header, the metafile's header, the record functions, and the parameters of each record the
// player reads. A record's parameters are 16-bit words, most of them in the reverse order of the
// call's arguments: a point's y comes before its x, a rectangle's bottom-right before its
// top-left. They are counted in words from the first parameter, unless said otherwise.
#include <cstddef>
#include <cstdint>

namespace formats::wmf {

// The placeable header: its key, the frame in the metafile's units (left, top, right, bottom),
// the units an inch, and the checksum of the words before it.
struct Placeable {
  static constexpr std::size_t kKey = 0, kFrameLeft = 6, kFrameTop = 8, kFrameRight = 10,
                               kFrameBottom = 12, kInch = 14, kChecksum = 20, kBytes = 22;
  static constexpr std::uint32_t kKeyValue = 0x9AC6CDD7;
};

// The metafile's header, after the placeable one: its size in words (9), the objects its records
// may create at once.
struct Header {
  static constexpr std::size_t kHeaderWords = 2, kObjects = 10, kBytes = 18;
  static constexpr std::uint16_t kWords = 9;
};

// Every record: its size in words, its function, then its parameters.
constexpr std::size_t kSizeAt = 0, kFunctionAt = 4, kRecordHeaderBytes = 6;

enum Function : std::uint16_t {
  kEof = 0x0000,
  kSaveDc = 0x001E,
  kCreatePalette = 0x00F7,
  kSetBkMode = 0x0102,
  kSetMapMode = 0x0103,
  kSetRop2 = 0x0104,
  kSetPolyFillMode = 0x0106,
  kRestoreDc = 0x0127,
  kSelectObject = 0x012D,
  kSetTextAlign = 0x012E,
  kOffsetClipRgn = 0x0220,
  kExcludeClipRect = 0x0415,
  kIntersectClipRect = 0x0416,
  kSetPixel = 0x041F,
  kDibCreatePatternBrush = 0x0142,
  kDeleteObject = 0x01F0,
  kCreatePatternBrush = 0x01F9,
  kSetBkColor = 0x0201,
  kSetTextColor = 0x0209,
  kSetWindowOrg = 0x020B,
  kSetWindowExt = 0x020C,
  kSetViewportOrg = 0x020D,
  kSetViewportExt = 0x020E,
  kOffsetWindowOrg = 0x020F,
  kOffsetViewportOrg = 0x0211,
  kLineTo = 0x0213,
  kMoveTo = 0x0214,
  kCreatePenIndirect = 0x02FA,
  kCreateFontIndirect = 0x02FB,
  kCreateBrushIndirect = 0x02FC,
  kPolygon = 0x0324,
  kPolyline = 0x0325,
  kScaleWindowExt = 0x0410,
  kScaleViewportExt = 0x0412,
  kEllipse = 0x0418,
  kRectangle = 0x041B,
  kTextOut = 0x0521,
  kPolyPolygon = 0x0538,
  kRoundRect = 0x061C,
  kPatBlt = 0x061D,
  kCreateRegion = 0x06FF,
  kArc = 0x0817,
  kPie = 0x081A,
  kChord = 0x0830,
  kDibBitBlt = 0x0940,
  kExtTextOut = 0x0A32,
  kDibStretchBlt = 0x0B41,
  kSetDibToDev = 0x0D33,
  kStretchDib = 0x0F43,
};

// The records of one parameter, by what it is.
// SETBKMODE, SETMAPMODE, SETPOLYFILLMODE, SETTEXTALIGN:
struct SetMode {
  static constexpr std::size_t kMode = 0;
};
// SETBKCOLOR, SETTEXTCOLOR: a 32-bit colour.
struct SetColor {
  static constexpr std::size_t kColor = 0;
};
// SETWINDOWORG, SETWINDOWEXT, SETVIEWPORTORG, SETVIEWPORTEXT, MOVETO, LINETO; OFFSETWINDOWORG,
// OFFSETVIEWPORTORG (by how much):
struct SetPoint {
  static constexpr std::size_t kPoint = 0;
};
// SELECTOBJECT, DELETEOBJECT:
struct ObjectIndex {
  static constexpr std::size_t kIndex = 0;
};
// EXCLUDECLIPRECT, INTERSECTCLIPRECT: the rectangle's corners, bottom-right first.
struct ClipRect {
  static constexpr std::size_t kBottomRight = 0, kTopLeft = 2;
};
// SETPIXEL: a 32-bit colour, then the point.
struct SetPixel {
  static constexpr std::size_t kColor = 0, kPoint = 2;
};
// RESTOREDC: negative, how many saves back; positive, which save.
struct RestoreDc {
  static constexpr std::size_t kSavedState = 0;
};

// SCALEWINDOWEXT, SCALEVIEWPORTEXT: the extent times num / denom, y first.
struct ScaleExt {
  static constexpr std::size_t kYDenom = 0, kYNum = 1, kXDenom = 2, kXNum = 3;
};

// CREATEPENINDIRECT: the style, the width (a point whose x counts) and a 32-bit colour.
struct CreatePen {
  static constexpr std::size_t kStyle = 0, kWidth = 1, kColor = 3;
};
// CREATEBRUSHINDIRECT: the style, a 32-bit colour and the hatch.
struct CreateBrush {
  static constexpr std::size_t kStyle = 0, kColor = 1, kHatch = 3;
};
// DIBCREATEPATTERNBRUSH: the style, the colour usage, then the packed bitmap.
struct DibPatternBrush {
  static constexpr std::size_t kUsage = 1, kBitmap = 2;
};
// PATBLT: the raster operation (32-bit), the size and the destination's origin.
struct PatBlt {
  static constexpr std::size_t kRop = 0, kSize = 2, kDest = 4;
};
// CREATEFONTINDIRECT, counted in bytes: the height, escapement and weight (16-bit), the italic,
// underline and strike-out bytes, and the face name in the code page, up to 32 bytes.
struct CreateFont {
  static constexpr std::size_t kHeight = 0, kEscapement = 4, kWeight = 8, kItalic = 10,
                               kUnderline = 11, kStrikeOut = 12, kFaceName = 18,
                               kFaceNameBytes = 32;
};

// RECTANGLE, ELLIPSE, ROUNDRECT, ARC, PIE, CHORD: the rounded corner's size (ROUNDRECT) or where
// the arc ends and starts (ARC, PIE, CHORD), then the box's corners.
struct Box {
  static constexpr std::size_t kBottomRight = 0, kTopLeft = 2;
};
struct RoundRect {
  static constexpr std::size_t kCorner = 0, kBottomRight = 2, kTopLeft = 4;
};
struct ArcBox {
  static constexpr std::size_t kEnd = 0, kStart = 2, kBottomRight = 4, kTopLeft = 6;
};

// POLYGON, POLYLINE: the number of points, then the points, x first.
struct Poly {
  static constexpr std::size_t kCount = 0, kPoints = 1;
};
// POLYPOLYGON: the number of polygons, the number of points of each, then all the points.
struct PolyPolygon {
  static constexpr std::size_t kPolygons = 0, kCounts = 1;
};

// TEXTOUT: the length in bytes, the string (padded to whole words), then the point.
struct TextOut {
  static constexpr std::size_t kLength = 0, kString = 1;
};
// EXTTEXTOUT: the point, the length in bytes, the options, the rectangle when the options name
// one (left, top, right, bottom: x first), then the string.
struct ExtTextOut {
  static constexpr std::size_t kPoint = 0, kLength = 2, kOptions = 3, kRectTopLeft = 4,
                               kRectBottomRight = 6, kStringWithoutRect = 4, kStringAfterRect = 8;
};

// The bitmap copies; the packed bitmap (its header, colour table and bits) comes last.
// STRETCHDIB: the raster operation (32-bit), the colour usage, the source's size and origin, the
// destination's size and origin.
struct StretchDib {
  static constexpr std::size_t kRop = 0, kUsage = 2, kSourceSize = 3, kSource = 5, kDestSize = 7,
                               kDest = 9, kBitmap = 11;
};
// DIBSTRETCHBLT: the raster operation, the source's size and origin, the destination's size and
// origin. A record of no more parameter bytes than kWithoutBitmapBytes has no bitmap (and its
// fields another order).
struct DibStretchBlt {
  static constexpr std::size_t kRop = 0, kSourceSize = 2, kSource = 4, kDestSize = 6, kDest = 8,
                               kBitmap = 10, kWithoutBitmapBytes = 22, kDestSizeWithoutBitmap = 7,
                               kDestWithoutBitmap = 9;
};
// DIBBITBLT: the raster operation, the source's origin, the size, the destination's origin.
// Without a bitmap, as DIBSTRETCHBLT's.
struct DibBitBlt {
  static constexpr std::size_t kRop = 0, kSource = 2, kSize = 4, kDest = 6, kBitmap = 8,
                               kWithoutBitmapBytes = 18, kSizeWithoutBitmap = 5,
                               kDestWithoutBitmap = 7;
};
// SETDIBTODEV: the colour usage, the rows held (how many, the first), the source's origin, the
// size, the destination's origin.
struct SetDibToDev {
  static constexpr std::size_t kUsage = 0, kScans = 1, kStartScan = 2, kSource = 3, kSize = 5,
                               kDest = 7, kBitmap = 9;
};

}  // namespace formats::wmf
