#pragma once
// The layout of an enhanced metafile (EMF, as [MS-EMF] describes it): the record types, and the
// fields of the header and of each record the player reads, as byte offsets from the record's
// start, its type and size included (as the offsets inside a record count too).
#include <cstddef>
#include <cstdint>

namespace formats::emr {

// Every record starts with its type and its size in bytes, a multiple of 4.
constexpr std::size_t kTypeAt = 0, kSizeAt = 4, kRecordHeaderBytes = 8;

enum Type : std::uint32_t {
  kHeader = 1,
  kPolyBezier = 2,
  kPolygon = 3,
  kPolyline = 4,
  kPolyBezierTo = 5,
  kPolylineTo = 6,
  kPolyPolyline = 7,
  kPolyPolygon = 8,
  kSetWindowExt = 9,
  kSetWindowOrg = 10,
  kSetViewportExt = 11,
  kSetViewportOrg = 12,
  kEof = 14,
  kSetMapMode = 17,
  kSetBkMode = 18,
  kSetPolyFillMode = 19,
  kSetTextAlign = 22,
  kSetTextColor = 24,
  kSetBkColor = 25,
  kMoveTo = 27,
  kSaveDc = 33,
  kRestoreDc = 34,
  kSelectObject = 37,
  kCreatePen = 38,
  kCreateBrush = 39,
  kDeleteObject = 40,
  kEllipse = 42,
  kRectangle = 43,
  kRoundRect = 44,
  kArc = 45,
  kChord = 46,
  kPie = 47,
  kLineTo = 54,
  kBeginPath = 59,
  kEndPath = 60,
  kCloseFigure = 61,
  kFillPath = 62,
  kStrokeAndFillPath = 63,
  kStrokePath = 64,
  kBitBlt = 76,
  kStretchBlt = 77,
  kSetDiBitsToDevice = 80,
  kStretchDiBits = 81,
  kCreateFont = 82,
  kExtTextOutA = 83,
  kExtTextOutW = 84,
  kPolyBezier16 = 85,
  kPolygon16 = 86,
  kPolyline16 = 87,
  kPolyBezierTo16 = 88,
  kPolylineTo16 = 89,
  kPolyPolyline16 = 90,
  kPolyPolygon16 = 91,
  kCreatePenEx = 95,
};

// EMR_HEADER, the first record: its bounds; the frame, in hundredths of a millimetre (left, top,
// right, bottom); the signature; the entries of the object table; the reference device's size
// in pixels and in millimetres.
struct Header {
  static constexpr std::size_t kFrameLeft = 24, kFrameTop = 28, kFrameRight = 32, kFrameBottom = 36,
                               kSignature = 40, kHandles = 56, kDeviceWidth = 72,
                               kDeviceHeight = 76, kMillimetresWidth = 80, kMillimetresHeight = 84,
                               kBytes = 88;
  static constexpr std::uint32_t kEmfSignature = 0x464D4520;  // " EMF"
};

// The records of one field after the record header, by what that field is.
// SETBKMODE, SETMAPMODE, SETPOLYFILLMODE, SETTEXTALIGN:
struct SetMode {
  static constexpr std::size_t kMode = 8;
};
// SETBKCOLOR, SETTEXTCOLOR:
struct SetColor {
  static constexpr std::size_t kColor = 8;
};
// SETWINDOWEXTEX, SETWINDOWORGEX, SETVIEWPORTEXTEX, SETVIEWPORTORGEX, MOVETOEX, LINETO:
struct SetPoint {
  static constexpr std::size_t kPoint = 8;
};
// SELECTOBJECT, DELETEOBJECT: the object's index, or a stock object's.
struct ObjectIndex {
  static constexpr std::size_t kIndex = 8;
  static constexpr std::uint32_t kStockObject = 0x80000000u;
};
// RESTOREDC: negative, how many saves back; positive, which save.
struct RestoreDc {
  static constexpr std::size_t kSavedState = 8;
};

// CREATEPEN: the pen's index in the object table, its style, its width (a point whose x counts)
// and its colour.
struct CreatePen {
  static constexpr std::size_t kIndex = 8, kStyle = 12, kWidth = 16, kColor = 24;
};
// EXTCREATEPEN: the pen's index, where its pattern bitmap lies, then its style, width and colour.
struct CreatePenEx {
  static constexpr std::size_t kIndex = 8, kStyle = 28, kWidth = 32, kColor = 40;
  static constexpr std::uint32_t kGeometric = 0x00010000;  // in the style: the width counts
};
// CREATEBRUSHINDIRECT: the brush's index, its style and colour.
struct CreateBrush {
  static constexpr std::size_t kIndex = 8, kStyle = 12, kColor = 16;
};
// EXTCREATEFONTINDIRECTW: the font's index, then its LOGFONTW: height, escapement, weight, the
// italic, underline and strike-out bytes, and the face name in UTF-16 (zero-padded).
struct CreateFont {
  static constexpr std::size_t kIndex = 8, kHeight = 12, kEscapement = 20, kWeight = 28,
                               kItalic = 32, kUnderline = 33, kStrikeOut = 34, kFaceName = 40,
                               kFaceNameBytes = 64;
};

// RECTANGLE, ELLIPSE, ROUNDRECT, ARC, CHORD, PIE: the box's corners, then the rounded corner's
// size (ROUNDRECT) or where the arc starts and ends (ARC, CHORD, PIE).
struct Box {
  static constexpr std::size_t kTopLeft = 8, kBottomRight = 16, kCorner = 24, kArcStart = 24,
                               kArcEnd = 32;
};

// POLYBEZIER, POLYGON, POLYLINE, POLYBEZIERTO, POLYLINETO and their 16-bit forms: the bounds,
// the number of points, the points.
struct Poly {
  static constexpr std::size_t kCount = 24, kPoints = 28;
};
// POLYPOLYLINE, POLYPOLYGON and their 16-bit forms: the bounds, the number of shapes, the total
// of their points, the number of points of each, then all the points.
struct PolyPoly {
  static constexpr std::size_t kShapes = 24, kTotalPoints = 28, kCounts = 32;
};

// EXTTEXTOUTA, EXTTEXTOUTW: the bounds, the graphics mode and scales, then the text's reference
// point, its number of characters, their offset in the record, the options and the rectangle
// they apply to.
struct ExtTextOut {
  static constexpr std::size_t kReference = 36, kChars = 44, kStringOffset = 48, kOptions = 52,
                               kRectTopLeft = 56, kRectBottomRight = 64;
};

// Where a record's bitmap lies inside it, from the first of these fields: its info's offset and
// bytes, then its bits' offset and bytes.
struct BitmapPlace {
  static constexpr std::size_t kInfoOffset = 0, kInfoBytes = 4, kBitsOffset = 8, kBitsBytes = 12;
};

// BITBLT, STRETCHBLT: the destination and its size, the raster operation, the source's origin,
// its colour usage and bitmap (none when its info has no bytes), and the source's size
// (STRETCHBLT only).
struct Blt {
  static constexpr std::size_t kDest = 24, kDestSize = 32, kRop = 40, kSource = 44,
                               kSourceUsage = 80, kSourceBitmap = 84,
                               kSourceInfoBytes = kSourceBitmap + BitmapPlace::kInfoBytes,
                               kSourceSize = 100;
};
// STRETCHDIBITS: the destination, the source's origin and size, the bitmap, its colour usage,
// the raster operation and the destination's size.
struct StretchDiBits {
  static constexpr std::size_t kDest = 24, kSource = 32, kSourceSize = 40, kBitmap = 48,
                               kUsage = 64, kRop = 68, kDestSize = 72;
};
// SETDIBITSTODEVICE: the destination, the source's origin and size (also the destination's),
// the bitmap, its colour usage, and the rows it holds: the first and how many.
struct SetDiBitsToDevice {
  static constexpr std::size_t kDest = 24, kSource = 32, kSize = 40, kBitmap = 48, kUsage = 64,
                               kStartScan = 68, kScans = 72;
};

}  // namespace formats::emr
