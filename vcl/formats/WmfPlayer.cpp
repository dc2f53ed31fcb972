#include "vcl/formats/WmfPlayer.h"

#include "vcl/base/Ansi.h"
#include "vcl/formats/DibPixels.h"
#include "vcl/formats/MetafileBytes.h"
#include "vcl/formats/MetafilePlayback.h"
#include "vcl/formats/PictureHeaders.h"

namespace formats {
namespace {

constexpr std::size_t kPlaceableBytes = 22, kHeaderBytes = 18, kRecordHeaderBytes = 6;
constexpr std::uint32_t kSourceCopy = 0x00CC0020;
constexpr unsigned kTextOpaque = 2, kTextClipped = 4;
constexpr double kDpi = 96;

enum Record : std::uint16_t {
  kEof = 0x0000,
  kSaveDc = 0x001E,
  kCreatePalette = 0x00F7,
  kSetBkMode = 0x0102,
  kSetMapMode = 0x0103,
  kSetPolyFillMode = 0x0106,
  kRestoreDc = 0x0127,
  kSelectObject = 0x012D,
  kSetTextAlign = 0x012E,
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

// Parameters of WMF records come as 16-bit words, points as (x, y) pairs unless said otherwise.
class WmfRecord {
 public:
  explicit WmfRecord(MetafileBytes params) : p_(params) {}
  const MetafileBytes& Bytes() const { return p_; }
  double Word(std::size_t index) const { return p_.S16(index * 2); }
  unsigned Unsigned(std::size_t index) const { return p_.U16(index * 2); }
  std::uint32_t U32(std::size_t index) const { return p_.U32(index * 2); }
  // The point whose y is at word index and x at the next: the order most records use.
  PointF YX(std::size_t index) const { return {Word(index + 1), Word(index)}; }
  std::vector<PointF> Points(std::size_t index, std::size_t count) const {
    p_.Part(index * 2, count * 4);  // all there before any is read
    std::vector<PointF> points(count);
    for (std::size_t i = 0; i < count; ++i)
      points[i] = {Word(index + 2 * i), Word(index + 2 * i + 1)};
    return points;
  }

 private:
  MetafileBytes p_;
};

LogFont ReadFont(const WmfRecord& r) {
  LogFont font;
  font.height = r.Word(0);
  font.escapement = r.Word(2);
  font.weight = r.Word(4);
  const MetafileBytes& b = r.Bytes();
  font.italic = b.U8(10), font.underline = b.U8(11), font.strikeout = b.U8(12);
  const std::size_t faceAt = 18;
  std::string_view face =
      b.Size() > faceAt ? b.Text(faceAt, std::min<std::size_t>(32, b.Size() - faceAt)) : "";
  font.face = AnsiToUtf8(face.substr(0, face.find('\0')));
  return font;
}

LogBrush ReadBrush(const WmfRecord& r) {
  const unsigned style = r.Unsigned(0);
  const bool drawn = style == kBrushSolid || style == kBrushHatched;
  return {drawn ? kBrushSolid : kBrushNull, FromColorRef(r.U32(1))};
}

class WmfPlayer {
 public:
  WmfPlayer(MetafileCanvas& canvas, backend::Size size, std::size_t objects)
      : playback_(canvas, size, {kDpi / 25.4, kDpi / 25.4}), objects_(objects) {}

  MetafilePlayback& Playback() { return playback_; }
  // false at the end record.
  bool Play(std::uint16_t function, const WmfRecord& r);

 private:
  void Text(PointF at, std::string_view ansi) { playback_.TextOut(at, AnsiToUtf8(ansi)); }
  void ExtTextOut(const WmfRecord& r);
  void PolyPolygon(const WmfRecord& r);
  // The bitmap packed at word index, its source part, drawn on the destination.
  void Bitmap(const WmfRecord& r, std::size_t index, std::uint32_t rop, PointF src, PointF srcSize,
              PointF dest, PointF destSize, bool sourceFromBottom, bool paletteIndices);

  MetafilePlayback playback_;
  ObjectTable objects_;
};

void WmfPlayer::ExtTextOut(const WmfRecord& r) {
  const PointF at = r.YX(0);
  const std::size_t count = r.Unsigned(2);
  const unsigned options = r.Unsigned(3);
  std::size_t textAt = 8;
  if (options & (kTextOpaque | kTextClipped)) {
    if (options & kTextOpaque)
      playback_.FillRectangle({r.Word(4), r.Word(5)}, {r.Word(6), r.Word(7)},
                              playback_.State().backgroundColor);
    textAt = 16;
  }
  Text(at, r.Bytes().Text(textAt, count));
}

void WmfPlayer::PolyPolygon(const WmfRecord& r) {
  const std::size_t polygons = r.Unsigned(0);
  std::size_t at = 1 + polygons;
  r.Bytes().Part(2, polygons * 2);
  std::vector<std::vector<PointF>> shapes;
  for (std::size_t i = 0; i < polygons; ++i) {
    const std::size_t count = r.Unsigned(1 + i);
    shapes.push_back(r.Points(at, count));
    at += count * 2;
  }
  playback_.PolyPolygon(shapes);
}

void WmfPlayer::Bitmap(const WmfRecord& r, std::size_t index, std::uint32_t rop, PointF src,
                       PointF srcSize, PointF dest, PointF destSize, bool sourceFromBottom,
                       bool paletteIndices) {
  const MetafileBytes packed = r.Bytes().From(index * 2);
  const std::size_t headerBytes = DibHeaderBytes(packed);
  const auto pixels =
      DecodeDib(packed.Part(0, headerBytes), packed.From(headerBytes), paletteIndices);
  if (!pixels || rop != kSourceCopy) return;
  if (sourceFromBottom) src.y = pixels->height - src.y - srcSize.y;
  playback_.Bitmap(*pixels, src, srcSize, dest, destSize);
}

bool WmfPlayer::Play(std::uint16_t function, const WmfRecord& r) {
  DeviceState& s = playback_.State();
  switch (function) {
    case kEof:
      return false;
    case kSaveDc:
      playback_.Save();
      break;
    case kRestoreDc:
      playback_.Restore(static_cast<int>(r.Word(0)));
      break;
    case kSetBkMode:
      s.opaqueBackground = r.Unsigned(0) == 2;
      break;
    case kSetMapMode:
      s.mapMode = static_cast<int>(r.Unsigned(0));
      break;
    case kSetPolyFillMode:
      s.fillRule = r.Unsigned(0) == 2 ? FillRule::Winding : FillRule::Alternate;
      break;
    case kSetTextAlign:
      s.textAlign = r.Unsigned(0);
      break;
    case kSetBkColor:
      s.backgroundColor = FromColorRef(r.U32(0));
      break;
    case kSetTextColor:
      s.textColor = FromColorRef(r.U32(0));
      break;
    case kSetWindowOrg:
      s.windowOrg = r.YX(0);
      break;
    case kSetWindowExt:
      s.windowExt = r.YX(0);
      break;
    case kSetViewportOrg:
      s.viewportOrg = r.YX(0);
      break;
    case kSetViewportExt:
      s.viewportExt = r.YX(0);
      break;
    case kOffsetWindowOrg:
      s.windowOrg.x += r.Word(1), s.windowOrg.y += r.Word(0);
      break;
    case kOffsetViewportOrg:
      s.viewportOrg.x += r.Word(1), s.viewportOrg.y += r.Word(0);
      break;
    case kScaleWindowExt:
    case kScaleViewportExt: {
      PointF& ext = function == kScaleWindowExt ? s.windowExt : s.viewportExt;
      if (r.Word(0) && r.Word(2))
        ext = {ext.x * r.Word(3) / r.Word(2), ext.y * r.Word(1) / r.Word(0)};
      break;
    }
    case kMoveTo:
      playback_.MoveTo(r.YX(0));
      break;
    case kLineTo:
      playback_.LineTo(r.YX(0));
      break;
    case kSelectObject:
      if (const GdiObject* object = objects_.Find(r.Unsigned(0))) playback_.Select(*object);
      break;
    case kDeleteObject:
      objects_.Remove(r.Unsigned(0));
      break;
    case kCreatePenIndirect:
      objects_.AddToFirstFree(
          LogPen{static_cast<int>(r.Unsigned(0) & 0xF), r.Word(1), FromColorRef(r.U32(3))});
      break;
    case kCreateBrushIndirect:
      objects_.AddToFirstFree(ReadBrush(r));
      break;
    case kCreateFontIndirect:
      objects_.AddToFirstFree(ReadFont(r));
      break;
    case kCreatePatternBrush:
    case kDibCreatePatternBrush:
      objects_.AddToFirstFree(LogBrush{kBrushNull, 0});
      break;
    case kCreatePalette:
    case kCreateRegion:
      objects_.AddToFirstFree(OtherObject{});
      break;
    case kRectangle:
      playback_.Rectangle(r.YX(2), r.YX(0));
      break;
    case kEllipse:
      playback_.Ellipse(r.YX(2), r.YX(0));
      break;
    case kRoundRect:
      playback_.RoundRect(r.YX(4), r.YX(2), r.YX(0));
      break;
    case kArc:
    case kPie:
    case kChord: {
      const auto shape = function == kArc   ? MetafilePlayback::ArcShape::Open
                         : function == kPie ? MetafilePlayback::ArcShape::Pie
                                            : MetafilePlayback::ArcShape::Chord;
      playback_.Arc(shape, r.YX(6), r.YX(4), r.YX(2), r.YX(0));
      break;
    }
    case kPolygon:
      playback_.PolyPolygon({r.Points(1, r.Unsigned(0))});
      break;
    case kPolyline:
      playback_.Polyline(r.Points(1, r.Unsigned(0)));
      break;
    case kPolyPolygon:
      PolyPolygon(r);
      break;
    case kTextOut: {
      const std::size_t length = r.Unsigned(0);
      const std::size_t after = 1 + (length + 1) / 2;
      Text(r.YX(after), r.Bytes().Text(2, length));
      break;
    }
    case kExtTextOut:
      ExtTextOut(r);
      break;
    case kStretchDib:
      Bitmap(r, 11, r.U32(0), r.YX(5), r.YX(3), r.YX(9), r.YX(7), true, r.Unsigned(2) == 1);
      break;
    case kDibStretchBlt:
      if (r.Bytes().Size() > 22)
        Bitmap(r, 10, r.U32(0), r.YX(4), r.YX(2), r.YX(8), r.YX(6), false, false);
      break;
    case kDibBitBlt:
      if (r.Bytes().Size() > 18)
        Bitmap(r, 8, r.U32(0), r.YX(2), r.YX(4), r.YX(6), r.YX(4), false, false);
      break;
    case kSetDibToDev:
      Bitmap(r, 9, kSourceCopy, r.YX(3), r.YX(5), r.YX(7), r.YX(5), true, r.Unsigned(0) == 1);
      break;
  }
  return true;
}

}  // namespace

bool PlayWmf(const unsigned char* data, std::size_t size, MetafileCanvas& canvas) {
  const std::optional<backend::Size> natural = PlaceableWmfSize(data, size);
  if (!natural) return false;
  try {
    const MetafileBytes file(data, size);
    const std::size_t objects = file.U16(kPlaceableBytes + 10);
    WmfPlayer player(canvas, *natural, objects);
    // Until its records say otherwise, the picture's frame fills it.
    DeviceState& s = player.Playback().State();
    s.mapMode = kMapAnisotropic;
    s.windowOrg = {double(file.S16(6)), double(file.S16(8))};
    s.windowExt = {double(file.S16(10) - file.S16(6)), double(file.S16(12) - file.S16(8))};
    s.viewportExt = {double(natural->cx), double(natural->cy)};
    std::size_t pos = kPlaceableBytes + kHeaderBytes;
    for (;;) {
      const std::uint64_t bytes = std::uint64_t{file.U32(pos)} * 2;
      if (bytes < kRecordHeaderBytes || bytes > size - pos) return false;
      const WmfRecord record(file.Part(pos + kRecordHeaderBytes, bytes - kRecordHeaderBytes));
      if (!player.Play(file.U16(pos + 4), record)) return true;
      pos += bytes;
    }
  } catch (const BadMetafile&) {
    return false;
  }
}

}  // namespace formats
