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
  kSetBrushOrg = 13,
  kEof = 14,
  kSetPixelV = 15,
  kSetMapMode = 17,
  kSetBkMode = 18,
  kSetPolyFillMode = 19,
  kSetRop2 = 20,
  kSetTextAlign = 22,
  kSetTextColor = 24,
  kSetBkColor = 25,
  kOffsetClipRgn = 26,
  kMoveTo = 27,
  kExcludeClipRect = 29,
  kIntersectClipRect = 30,
  kScaleViewportExt = 31,
  kScaleWindowExt = 32,
  kSaveDc = 33,
  kRestoreDc = 34,
  kSetWorldTransform = 35,
  kModifyWorldTransform = 36,
  kSelectObject = 37,
  kCreatePen = 38,
  kCreateBrush = 39,
  kDeleteObject = 40,
  kAngleArc = 41,
  kEllipse = 42,
  kRectangle = 43,
  kRoundRect = 44,
  kArc = 45,
  kChord = 46,
  kPie = 47,
  kCreatePalette = 49,
  kLineTo = 54,
  kArcTo = 55,
  kPolyDraw = 56,
  kSetArcDirection = 57,
  kSetMiterLimit = 58,
  kBeginPath = 59,
  kEndPath = 60,
  kCloseFigure = 61,
  kFillPath = 62,
  kStrokeAndFillPath = 63,
  kStrokePath = 64,
  kSelectClipPath = 67,
  kAbortPath = 68,
  kComment = 70,
  kFillRgn = 71,
  kPaintRgn = 74,
  kExtSelectClipRgn = 75,
  kBitBlt = 76,
  kStretchBlt = 77,
  kMaskBlt = 78,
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
  kPolyDraw16 = 92,
  kCreateMonoBrush = 93,
  kCreateDibPatternBrush = 94,
  kCreatePenEx = 95,
  kAlphaBlend = 114,
  kTransparentBlt = 116,
  kGradientFill = 118,
};

// A 16-bit record's number past its 32-bit twin's.
constexpr std::uint32_t kSmallPolyDistance = kPolyBezier16 - kPolyBezier,
                        kSmallPolyPolyDistance = kPolyPolygon16 - kPolyPolygon,
                        kSmallPolyDrawDistance = kPolyDraw16 - kPolyDraw;

// The stock objects a selection names with kStockObject set.
enum StockObject : std::uint32_t {
  kWhiteBrush,
  kLightGreyBrush,
  kGreyBrush,
  kDarkGreyBrush,
  kBlackBrush,
  kNullBrush,
  kWhitePen,
  kBlackPen,
  kNullPen,
  kOemFixedFont = 10,
  kDefaultGuiFont = 17,
  kDcBrush = 18,
  kDcPen = 19,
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
// SETPIXELV: the point, then the colour.
struct SetPixelV {
  static constexpr std::size_t kPoint = 8, kColor = 16;
};
// SETARCDIRECTION: clockwise, or the default counter-clockwise.
struct SetArcDirection {
  static constexpr std::size_t kDirection = 8;
  static constexpr std::uint32_t kClockwise = 2;
};
// EXCLUDECLIPRECT, INTERSECTCLIPRECT: the rectangle's corners.
struct ClipRect {
  static constexpr std::size_t kTopLeft = 8, kBottomRight = 16;
};
// SCALEVIEWPORTEXTEX, SCALEWINDOWEXTEX: the extent times num / denom.
struct ScaleExt {
  static constexpr std::size_t kXNum = 8, kXDenom = 12, kYNum = 16, kYDenom = 20;
};
// SETWORLDTRANSFORM, MODIFYWORLDTRANSFORM: the six 32-bit floats of the transform, then how it
// combines with the one in force (MODIFYWORLDTRANSFORM only).
struct WorldTransform {
  static constexpr std::size_t kM11 = 8, kMode = 32;
  enum Mode : std::uint32_t { kIdentity = 1, kLeftMultiply, kRightMultiply, kSet };
};
// SELECTCLIPPATH: the clip mode. EXTSELECTCLIPRGN: the region's bytes, the mode, the region.
struct SelectClip {
  static constexpr std::size_t kPathMode = 8, kRegionBytes = 8, kRegionMode = 12, kRegion = 16;
};
// FILLRGN: the bounds, the region's bytes, the brush, the region; PAINTRGN: no brush.
struct FillRgn {
  static constexpr std::size_t kRegionBytes = 24, kBrush = 28, kRegion = 32, kPaintRegion = 28;
};
// A region's data: its header's size and rectangle count, then the rectangles.
struct RegionData {
  static constexpr std::size_t kHeaderBytes = 0, kCount = 8, kRectBytes = 16;
};
// ANGLEARC: the centre, the radius, the start and sweep angles (32-bit floats, degrees).
struct AngleArc {
  static constexpr std::size_t kCentre = 8, kRadius = 16, kStart = 20, kSweep = 24;
};
// POLYDRAW and POLYDRAW16: the bounds, the number of points, the points, then a kind byte each.
struct PolyDraw {
  static constexpr std::size_t kCount = 24, kPoints = 28;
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
};
// CREATEBRUSHINDIRECT: the brush's index, its style, colour and hatch.
struct CreateBrush {
  static constexpr std::size_t kIndex = 8, kStyle = 12, kColor = 16, kHatch = 20;
};
// CREATEMONOBRUSH, CREATEDIBPATTERNBRUSHPT: the brush's index, its colour usage, its bitmap.
struct CreatePatternBrush {
  static constexpr std::size_t kIndex = 8, kUsage = 12, kBitmap = 16;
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
// point, its number of characters, their offset in the record, the options, the rectangle
// they apply to and the offset of the characters' advances (none when 0).
struct ExtTextOut {
  static constexpr std::size_t kReference = 36, kChars = 44, kStringOffset = 48, kOptions = 52,
                               kRectTopLeft = 56, kRectBottomRight = 64, kAdvances = 72;
  static constexpr std::uint32_t kAdvancePairs = 0x2000;  // in the options: x and y each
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
// ALPHABLEND, TRANSPARENTBLT: as STRETCHBLT, with the blend function (its constant alpha and
// whether the source has its own) or the transparent colour where the raster operation is.
struct BlendBlt {
  static constexpr std::size_t kConstantAlpha = 42, kAlphaFormat = 43, kTransparent = 40;
  static constexpr unsigned kSourceAlpha = 1;
};
// GRADIENTFILL: the bounds, the number of vertices and of rectangles or triangles, the mode,
// then the vertices (x, y, and 16-bit red, green, blue and alpha), then the shapes (the indexes
// of two or three vertices each).
struct GradientFill {
  static constexpr std::size_t kVertices = 24, kShapes = 28, kMode = 32, kFirstVertex = 36,
                               kVertexBytes = 16;
  enum Mode : std::uint32_t { kHorizontal, kVertical, kTriangle };
};
// MASKBLT: as BITBLT (the raster operation a quaternary one), then the mask's origin and
// bitmap.
struct MaskBlt {
  static constexpr std::size_t kMask = 100, kMaskUsage = 108, kMaskBitmap = 112;
  // The quaternary operation's halves, each as a ternary one: the foreground's truth table is
  // its third byte, the background's its fourth.
  static constexpr std::uint32_t Foreground(std::uint32_t rop) { return rop & 0x00FFFFFF; }
  static constexpr std::uint32_t Background(std::uint32_t rop) { return (rop >> 8) & 0x00FF0000; }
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
