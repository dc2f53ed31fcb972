#include "vcl/formats/EmfPlayer.h"

#include "vcl/base/Ansi.h"
#include "vcl/base/Utf16.h"
#include "vcl/formats/DibPixels.h"
#include "vcl/formats/MetafileBytes.h"
#include "vcl/formats/MetafilePlayback.h"
#include "vcl/formats/PictureHeaders.h"

namespace formats {
namespace {

constexpr std::size_t kRecordHeaderBytes = 8;
constexpr std::uint32_t kStockObject = 0x80000000u;
constexpr std::uint32_t kSourceCopy = 0x00CC0020, kPatternCopy = 0x00F00021,
                        kWhiteness = 0x00FF0062, kBlackness = 0x00000042;
constexpr std::uint32_t kGeometricPen = 0x00010000;
constexpr unsigned kTextOpaque = 2;

enum Record : std::uint32_t {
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

std::optional<GdiObject> StockObject(std::uint32_t index) {
  switch (index) {
    case 0:
      return LogBrush{kBrushSolid, 0xFFFFFF};
    case 1:
      return LogBrush{kBrushSolid, 0xC0C0C0};
    case 2:
      return LogBrush{kBrushSolid, 0x808080};
    case 3:
      return LogBrush{kBrushSolid, 0x404040};
    case 4:
      return LogBrush{kBrushSolid, 0};
    case 5:
      return LogBrush{kBrushNull, 0};
    case 6:
      return LogPen{kPenSolid, 0, 0xFFFFFF};
    case 7:
      return LogPen{kPenSolid, 0, 0};
    case 8:
      return LogPen{kPenNull, 0, 0};
    case 10:
    case 11:
    case 12:
    case 13:
    case 14:
    case 16:
    case 17:
      return LogFont{};
  }
  return std::nullopt;
}

// A record's fields, by byte offset from the record's start (its type and size included, as
// the offsets inside records count).
class EmfRecord {
 public:
  explicit EmfRecord(MetafileBytes bytes) : b_(bytes) {}
  const MetafileBytes& Bytes() const { return b_; }
  double S32(std::size_t at) const { return b_.S32(at); }
  std::uint32_t U32(std::size_t at) const { return b_.U32(at); }
  PointF Point(std::size_t at) const { return {S32(at), S32(at + 4)}; }
  // count points from at, 32-bit or 16-bit ones.
  std::vector<PointF> Points(std::size_t at, std::size_t count, bool small) const {
    const std::size_t bytes = small ? 4 : 8;
    b_.Part(at, count * bytes);  // all there before any is read
    std::vector<PointF> points(count);
    for (std::size_t i = 0; i < count; ++i) {
      const std::size_t p = at + i * bytes;
      points[i] = small ? PointF{double(b_.S16(p)), double(b_.S16(p + 2))} : Point(p);
    }
    return points;
  }

 private:
  MetafileBytes b_;
};

class EmfPlayer {
 public:
  EmfPlayer(MetafileCanvas& canvas, backend::Size size, PointF pixelsPerMm, std::size_t objects)
      : playback_(canvas, size, pixelsPerMm), objects_(objects) {}

  MetafilePlayback& Playback() { return playback_; }
  // false at the end record.
  bool Play(std::uint32_t type, const EmfRecord& r);

 private:
  void Select(std::uint32_t index);
  void Create(std::uint32_t index, GdiObject object);
  void Poly(std::uint32_t type, const EmfRecord& r, bool small);
  void PolyPoly(std::uint32_t type, const EmfRecord& r, bool small);
  void Text(const EmfRecord& r, bool wide);
  void Blt(const EmfRecord& r, bool stretch);
  // The bitmap whose offsets and sizes are at infoAt, its source part counted from its bottom.
  void DibBits(const EmfRecord& r, std::size_t infoAt, std::size_t usageAt, PointF src,
               PointF srcSize, PointF dest, PointF destSize);
  std::optional<backend::Pixels> Dib(const EmfRecord& r, std::size_t infoAt,
                                     std::size_t usageAt) const;

  MetafilePlayback playback_;
  ObjectTable objects_;
};

void EmfPlayer::Select(std::uint32_t index) {
  if (index & kStockObject) {
    if (const auto stock = StockObject(index & ~kStockObject)) playback_.Select(*stock);
  } else if (const GdiObject* object = objects_.Find(index)) {
    playback_.Select(*object);
  }
}

void EmfPlayer::Create(std::uint32_t index, GdiObject object) {
  if (index != 0) objects_.Put(index, std::move(object));  // slot 0 is the metafile's own
}

void EmfPlayer::Poly(std::uint32_t type, const EmfRecord& r, bool small) {
  const std::vector<PointF> points = r.Points(28, r.U32(24), small);
  switch (type) {
    case kPolygon:
      playback_.PolyPolygon({points});
      break;
    case kPolyline:
      playback_.Polyline(points);
      break;
    case kPolylineTo:
      playback_.PolylineTo(points);
      break;
    case kPolyBezier:
    case kPolyBezierTo:
      playback_.PolyBezier(points, type == kPolyBezierTo);
      break;
  }
}

void EmfPlayer::PolyPoly(std::uint32_t type, const EmfRecord& r, bool small) {
  const std::size_t count = r.U32(24);
  r.Bytes().Part(32, count * 4);
  std::size_t at = 32 + count * 4;
  std::vector<std::vector<PointF>> shapes;
  for (std::size_t i = 0; i < count; ++i) {
    const std::size_t points = r.U32(32 + i * 4);
    shapes.push_back(r.Points(at, points, small));
    at += points * (small ? 4 : 8);
  }
  if (type == kPolyPolygon) {
    playback_.PolyPolygon(shapes);
  } else {
    for (const auto& line : shapes) playback_.Polyline(line);
  }
}

void EmfPlayer::Text(const EmfRecord& r, bool wide) {
  // The text's fields follow the bounds, the graphics mode and the two scales.
  constexpr std::size_t kText = 36;
  const PointF at = r.Point(kText);
  const std::size_t count = r.U32(kText + 8), offset = r.U32(kText + 12);
  const unsigned options = r.U32(kText + 16);
  if (options & kTextOpaque)
    playback_.FillRectangle(r.Point(kText + 20), r.Point(kText + 28),
                            playback_.State().backgroundColor);
  if (!wide) {
    playback_.TextOut(at, AnsiToUtf8(r.Bytes().Text(offset, count)));
    return;
  }
  const std::string utf8 = Utf16LeToUtf8(r.Bytes().Text(offset, count * 2));
  playback_.TextOut(at, utf8);
}

std::optional<backend::Pixels> EmfPlayer::Dib(const EmfRecord& r, std::size_t infoAt,
                                              std::size_t usageAt) const {
  const std::uint32_t infoOffset = r.U32(infoAt), infoBytes = r.U32(infoAt + 4);
  const std::uint32_t bitsOffset = r.U32(infoAt + 8), bitsBytes = r.U32(infoAt + 12);
  return DecodeDib(r.Bytes().Part(infoOffset, infoBytes), r.Bytes().Part(bitsOffset, bitsBytes),
                   r.U32(usageAt) == 1);
}

void EmfPlayer::DibBits(const EmfRecord& r, std::size_t infoAt, std::size_t usageAt, PointF src,
                        PointF srcSize, PointF dest, PointF destSize) {
  if (const auto pixels = Dib(r, infoAt, usageAt)) {
    src.y = pixels->height - src.y - srcSize.y;
    playback_.Bitmap(*pixels, src, srcSize, dest, destSize);
  }
}

void EmfPlayer::Blt(const EmfRecord& r, bool stretch) {
  const PointF dest = r.Point(24), destSize = r.Point(32);
  const std::uint32_t rop = r.U32(40);
  const PointF end{dest.x + destSize.x, dest.y + destSize.y};
  if (r.U32(88) == 0) {  // no source bitmap: the brush or a fixed colour
    if (rop == kPatternCopy) playback_.FillRectangle(dest, end, std::nullopt);
    if (rop == kWhiteness) playback_.FillRectangle(dest, end, 0xFFFFFF);
    if (rop == kBlackness) playback_.FillRectangle(dest, end, 0);
    return;
  }
  if (rop != kSourceCopy) return;
  if (const auto pixels = Dib(r, 84, 80))
    playback_.Bitmap(*pixels, r.Point(44), stretch ? r.Point(100) : destSize, dest, destSize);
}

bool EmfPlayer::Play(std::uint32_t type, const EmfRecord& r) {
  DeviceState& s = playback_.State();
  switch (type) {
    case kEof:
      return false;
    case kSaveDc:
      playback_.Save();
      break;
    case kRestoreDc:
      playback_.Restore(static_cast<int>(r.S32(8)));
      break;
    case kSetBkMode:
      s.opaqueBackground = r.U32(8) == 2;
      break;
    case kSetMapMode:
      s.mapMode = static_cast<int>(r.U32(8));
      break;
    case kSetPolyFillMode:
      s.fillRule = r.U32(8) == 2 ? FillRule::Winding : FillRule::Alternate;
      break;
    case kSetTextAlign:
      s.textAlign = r.U32(8);
      break;
    case kSetBkColor:
      s.backgroundColor = FromColorRef(r.U32(8));
      break;
    case kSetTextColor:
      s.textColor = FromColorRef(r.U32(8));
      break;
    case kSetWindowExt:
      s.windowExt = r.Point(8);
      break;
    case kSetWindowOrg:
      s.windowOrg = r.Point(8);
      break;
    case kSetViewportExt:
      s.viewportExt = r.Point(8);
      break;
    case kSetViewportOrg:
      s.viewportOrg = r.Point(8);
      break;
    case kMoveTo:
      playback_.MoveTo(r.Point(8));
      break;
    case kLineTo:
      playback_.LineTo(r.Point(8));
      break;
    case kSelectObject:
      Select(r.U32(8));
      break;
    case kDeleteObject:
      objects_.Remove(r.U32(8));
      break;
    case kCreatePen:
      Create(r.U32(8),
             LogPen{static_cast<int>(r.U32(12) & 0xF), r.S32(16), FromColorRef(r.U32(24))});
      break;
    case kCreatePenEx: {
      const std::uint32_t style = r.U32(28);
      Create(r.U32(8),
             LogPen{static_cast<int>(style & 0xF), style & kGeometricPen ? double(r.U32(32)) : 0.0,
                    FromColorRef(r.U32(40))});
      break;
    }
    case kCreateBrush: {
      const std::uint32_t style = r.U32(12);
      const bool drawn = style == kBrushSolid || style == kBrushHatched;
      Create(r.U32(8), LogBrush{drawn ? kBrushSolid : kBrushNull, FromColorRef(r.U32(16))});
      break;
    }
    case kCreateFont: {
      LogFont font;
      font.height = r.S32(12);
      font.escapement = r.S32(20);
      font.weight = static_cast<int>(r.S32(28));
      const MetafileBytes& b = r.Bytes();
      font.italic = b.U8(32), font.underline = b.U8(33), font.strikeout = b.U8(34);
      const std::string face = Utf16LeToUtf8(b.Text(40, 64));
      font.face = face.substr(0, face.find('\0'));
      Create(r.U32(8), font);
      break;
    }
    case kRectangle:
      playback_.Rectangle(r.Point(8), r.Point(16));
      break;
    case kEllipse:
      playback_.Ellipse(r.Point(8), r.Point(16));
      break;
    case kRoundRect:
      playback_.RoundRect(r.Point(8), r.Point(16), r.Point(24));
      break;
    case kArc:
    case kPie:
    case kChord: {
      const auto shape = type == kArc   ? MetafilePlayback::ArcShape::Open
                         : type == kPie ? MetafilePlayback::ArcShape::Pie
                                        : MetafilePlayback::ArcShape::Chord;
      playback_.Arc(shape, r.Point(8), r.Point(16), r.Point(24), r.Point(32));
      break;
    }
    case kPolygon:
    case kPolyline:
    case kPolylineTo:
    case kPolyBezier:
    case kPolyBezierTo:
      Poly(type, r, false);
      break;
    case kPolygon16:
    case kPolyline16:
    case kPolylineTo16:
    case kPolyBezier16:
    case kPolyBezierTo16:
      Poly(type - (kPolyBezier16 - kPolyBezier), r, true);
      break;
    case kPolyPolygon:
    case kPolyPolyline:
      PolyPoly(type, r, false);
      break;
    case kPolyPolygon16:
    case kPolyPolyline16:
      PolyPoly(type - (kPolyPolygon16 - kPolyPolygon), r, true);
      break;
    case kBeginPath:
      playback_.BeginPath();
      break;
    case kEndPath:
      playback_.EndPath();
      break;
    case kCloseFigure:
      playback_.CloseFigure();
      break;
    case kFillPath:
      playback_.FillPath();
      break;
    case kStrokePath:
      playback_.StrokePath();
      break;
    case kStrokeAndFillPath:
      playback_.StrokeAndFillPath();
      break;
    case kExtTextOutA:
    case kExtTextOutW:
      Text(r, type == kExtTextOutW);
      break;
    case kBitBlt:
    case kStretchBlt:
      Blt(r, type == kStretchBlt);
      break;
    case kStretchDiBits:
      if (r.U32(68) == kSourceCopy)
        DibBits(r, 48, 64, r.Point(32), r.Point(40), r.Point(24), r.Point(72));
      break;
    case kSetDiBitsToDevice:
      // Only a record that holds every row of its bitmap is played.
      if (r.U32(68) == 0 && r.U32(72) == DibRows(r.Bytes().Part(r.U32(48), r.U32(52))))
        DibBits(r, 48, 64, r.Point(32), r.Point(40), r.Point(24), r.Point(40));
      break;
  }
  return true;
}

}  // namespace

bool PlayEmf(const unsigned char* data, std::size_t size, MetafileCanvas& canvas) {
  const std::optional<backend::Size> natural = EmfSize(data, size);
  if (!natural) return false;
  try {
    const MetafileBytes file(data, size);
    // The reference device's resolution; the frame, in hundredths of a millimetre, maps onto
    // the whole picture.
    const double deviceX = file.S32(72), deviceY = file.S32(76);
    const double mmX = file.S32(80), mmY = file.S32(84);
    const PointF perMm{deviceX > 0 && mmX > 0 ? deviceX / mmX : 96 / 25.4,
                       deviceY > 0 && mmY > 0 ? deviceY / mmY : 96 / 25.4};
    const PointF frameAt{file.S32(24) / 100.0 * perMm.x, file.S32(28) / 100.0 * perMm.y};
    const PointF frameSize{(file.S32(32) - double(file.S32(24))) / 100.0 * perMm.x,
                           (file.S32(36) - double(file.S32(28))) / 100.0 * perMm.y};
    const PointF scale{natural->cx / frameSize.x, natural->cy / frameSize.y};
    EmfPlayer player(canvas, *natural, perMm, file.U16(56));
    player.Playback().SetOutputTransform(scale, {-frameAt.x * scale.x, -frameAt.y * scale.y});
    player.Playback().SetInclusiveBoxes();
    std::size_t pos = file.U32(4);
    for (;;) {
      const std::uint32_t type = file.U32(pos), bytes = file.U32(pos + 4);
      if (bytes < kRecordHeaderBytes || bytes % 4 != 0 || bytes > size - pos) return false;
      if (!player.Play(type, EmfRecord(file.Part(pos, bytes)))) return true;
      pos += bytes;
    }
  } catch (const BadMetafile&) {
    return false;
  }
}

}  // namespace formats
