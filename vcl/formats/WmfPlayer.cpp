#include "vcl/formats/WmfPlayer.h"

#include "vcl/base/Ansi.h"
#include "vcl/formats/DeviceStateRecords.h"
#include "vcl/formats/DibPixels.h"
#include "vcl/formats/MetafilePlayback.h"
#include "vcl/formats/WmfRecords.h"

namespace formats {
namespace {

constexpr double kWmfDpi = 96;

// A record's parameters, by their index in 16-bit words (wmf:: names them).
class WmfParameters {
 public:
  explicit WmfParameters(const ByteReader& params) : p_(params) {}
  const ByteReader& Bytes() const { return p_; }
  double Word(std::size_t index) const { return p_.S16(index * 2); }
  unsigned Unsigned(std::size_t index) const { return p_.U16(index * 2); }
  std::uint32_t U32(std::size_t index) const { return p_.U32(index * 2); }
  // The point whose y is at word index and x at the next: the order most records use.
  PointF YX(std::size_t index) const { return {Word(index + 1), Word(index)}; }
  // count points from word index, x first.
  std::vector<PointF> Points(std::size_t index, std::size_t count) const {
    p_.Items(index * 2, count, 4);  // all there before any is read
    std::vector<PointF> points(count);
    for (std::size_t i = 0; i < count; ++i)
      points[i] = {Word(index + 2 * i), Word(index + 2 * i + 1)};
    return points;
  }
  // bytes bytes of text from word index.
  std::string_view Text(std::size_t index, std::size_t bytes) const {
    return p_.Text(index * 2, bytes);
  }

 private:
  ByteReader p_;
};

LogFont ReadFont(const WmfParameters& r) {
  using wmf::CreateFont;
  const ByteReader& b = r.Bytes();
  LogFont font;
  font.height = b.S16(CreateFont::kHeight);
  font.escapement = b.S16(CreateFont::kEscapement);
  font.weight = b.S16(CreateFont::kWeight);
  font.italic = b.U8(CreateFont::kItalic), font.underline = b.U8(CreateFont::kUnderline),
  font.strikeout = b.U8(CreateFont::kStrikeOut);
  // The face name may end with the record.
  const std::string_view face =
      b.Size() > CreateFont::kFaceName
          ? b.Text(CreateFont::kFaceName,
                   std::min(CreateFont::kFaceNameBytes, b.Size() - CreateFont::kFaceName))
          : "";
  font.face = AnsiToUtf8(face.substr(0, face.find('\0')));
  return font;
}

LogBrush ReadBrush(const WmfParameters& r) {
  const unsigned style = r.Unsigned(wmf::CreateBrush::kStyle);
  LogBrush brush{kBrushNull, FromColorRef(r.U32(wmf::CreateBrush::kColor))};
  if (style == kBrushSolid || style == kBrushHatched) brush.style = static_cast<int>(style);
  // A solid brush's record may end before its hatch.
  if (r.Bytes().Size() > wmf::CreateBrush::kHatch * 2)
    brush.hatch = r.Unsigned(wmf::CreateBrush::kHatch);
  return brush;
}

// The packed bitmap at word index: its header, colour table and bits.
std::optional<backend::Pixels> PackedDib(const WmfParameters& r, std::size_t index,
                                         bool paletteIndices) {
  const ByteReader packed = r.Bytes().From(index * 2);
  const std::size_t headerBytes = DibHeaderBytes(packed);
  return DecodeDib(packed.Part(0, headerBytes), packed.From(headerBytes), paletteIndices);
}

LogBrush ReadPatternBrush(const WmfParameters& r) {
  using wmf::DibPatternBrush;
  LogBrush brush{kBrushNull, 0};
  if (auto pixels = PackedDib(r, DibPatternBrush::kBitmap,
                              r.Unsigned(DibPatternBrush::kUsage) == kPaletteIndices)) {
    brush.style = kBrushPattern;
    brush.pattern = std::make_shared<const backend::Pixels>(std::move(*pixels));
  }
  return brush;
}

constexpr StateRecordNumber kStateRecords[] = {
    {wmf::kSaveDc, StateRecord::kSaveDc},
    {wmf::kRestoreDc, StateRecord::kRestoreDc},
    {wmf::kSetBkMode, StateRecord::kBackgroundMode},
    {wmf::kSetMapMode, StateRecord::kMapMode},
    {wmf::kSetPolyFillMode, StateRecord::kPolyFillMode},
    {wmf::kSetTextAlign, StateRecord::kTextAlign},
    {wmf::kSetRop2, StateRecord::kRop2},
    {wmf::kSetBkColor, StateRecord::kBackgroundColor},
    {wmf::kSetTextColor, StateRecord::kTextColor},
    {wmf::kSetWindowOrg, StateRecord::kWindowOrg},
    {wmf::kSetWindowExt, StateRecord::kWindowExt},
    {wmf::kSetViewportOrg, StateRecord::kViewportOrg},
    {wmf::kSetViewportExt, StateRecord::kViewportExt},
};

class WmfPlayer {
 public:
  WmfPlayer(MetafileCanvas& canvas, backend::Size size, std::size_t objects)
      : playback_(canvas, size, {kWmfDpi / 25.4, kWmfDpi / 25.4}), objects_(objects) {}

  MetafilePlayback& Playback() { return playback_; }
  void Play(std::uint16_t function, const WmfParameters& r);

 private:
  void TextOut(const WmfParameters& r);
  void ExtTextOut(const WmfParameters& r);
  void PolyPolygon(const WmfParameters& r);
  void ScaleExt(PointF& ext, const WmfParameters& r);
  // The bitmap packed at word index, its source part, drawn on the destination.
  void Bitmap(const WmfParameters& r, std::size_t index, std::uint32_t rop, PointF src,
              PointF srcSize, PointF dest, PointF destSize, bool sourceFromBottom,
              bool paletteIndices);

  MetafilePlayback playback_;
  ObjectTable objects_;
};

void WmfPlayer::TextOut(const WmfParameters& r) {
  using wmf::TextOut;
  const std::size_t length = r.Unsigned(TextOut::kLength);
  const std::size_t pointAt = TextOut::kString + (length + 1) / 2;  // after the padded string
  TextRecord text;
  text.utf8 = AnsiToUtf8(r.Text(TextOut::kString, length));
  text.at = r.YX(pointAt);
  playback_.TextOut(std::move(text));
}

void WmfPlayer::ExtTextOut(const WmfParameters& r) {
  using wmf::ExtTextOut;
  TextRecord text;
  text.at = r.YX(ExtTextOut::kPoint);
  const std::size_t count = r.Unsigned(ExtTextOut::kLength);
  text.options = r.Unsigned(ExtTextOut::kOptions);
  std::size_t textAt = ExtTextOut::kStringWithoutRect;
  if (text.options & (kTextOpaque | kTextClipped)) {
    // The rectangle's corners, x first.
    text.rectTopLeft = {r.Word(ExtTextOut::kRectTopLeft), r.Word(ExtTextOut::kRectTopLeft + 1)};
    text.rectBottomRight = {r.Word(ExtTextOut::kRectBottomRight),
                            r.Word(ExtTextOut::kRectBottomRight + 1)};
    textAt = ExtTextOut::kStringAfterRect;
  }
  text.utf8 = AnsiToUtf8(r.Text(textAt, count));
  const std::size_t dxAt = (textAt + (count + 1) / 2) * 2;
  if (r.Bytes().Holds(dxAt, count * 2))
    for (std::size_t i = 0; i < count; ++i) text.advances.push_back(r.Bytes().S16(dxAt + i * 2));
  playback_.TextOut(std::move(text));
}

void WmfPlayer::PolyPolygon(const WmfParameters& r) {
  using wmf::PolyPolygon;
  const std::size_t polygons = r.Unsigned(PolyPolygon::kPolygons);
  std::size_t at = PolyPolygon::kCounts + polygons;
  r.Bytes().Items(PolyPolygon::kCounts * 2, polygons, 2);
  std::vector<std::vector<PointF>> shapes;
  for (std::size_t i = 0; i < polygons; ++i) {
    const std::size_t count = r.Unsigned(PolyPolygon::kCounts + i);
    shapes.push_back(r.Points(at, count));
    at += count * 2;
  }
  playback_.PolyPolygon(shapes);
}

void WmfPlayer::ScaleExt(PointF& ext, const WmfParameters& r) {
  using wmf::ScaleExt;
  if (r.Word(ScaleExt::kYDenom) && r.Word(ScaleExt::kXDenom))
    ext = {ext.x * r.Word(ScaleExt::kXNum) / r.Word(ScaleExt::kXDenom),
           ext.y * r.Word(ScaleExt::kYNum) / r.Word(ScaleExt::kYDenom)};
}

void WmfPlayer::Bitmap(const WmfParameters& r, std::size_t index, std::uint32_t rop, PointF src,
                       PointF srcSize, PointF dest, PointF destSize, bool sourceFromBottom,
                       bool paletteIndices) {
  const auto pixels = PackedDib(r, index, paletteIndices);
  if (pixels && sourceFromBottom) src.y = pixels->height - src.y - srcSize.y;
  playback_.Bitmap(pixels, src, srcSize, dest, destSize, rop);
}

void WmfPlayer::Play(std::uint16_t function, const WmfParameters& r) {
  if (const auto state = StateRecordOf(function, kStateRecords)) {
    // A 16-bit value (a 32-bit one for colours) or a point, y first.
    std::int64_t value = 0;
    if (*state == StateRecord::kBackgroundColor || *state == StateRecord::kTextColor) {
      value = r.U32(wmf::SetColor::kColor);
    } else if (*state == StateRecord::kRestoreDc) {
      value = static_cast<std::int64_t>(r.Word(wmf::RestoreDc::kSavedState));
    } else if (*state != StateRecord::kSaveDc && !TakesPoint(*state)) {
      value = r.Unsigned(wmf::SetMode::kMode);
    }
    PlayStateRecord(playback_, *state, value,
                    TakesPoint(*state) ? r.YX(wmf::SetPoint::kPoint) : PointF{});
    return;
  }
  DeviceState& s = playback_.State();
  switch (function) {
    case wmf::kOffsetWindowOrg:
    case wmf::kOffsetViewportOrg: {
      PointF& origin = function == wmf::kOffsetWindowOrg ? s.windowOrg : s.viewportOrg;
      const PointF by = r.YX(wmf::SetPoint::kPoint);
      origin.x += by.x, origin.y += by.y;
      break;
    }
    case wmf::kScaleWindowExt:
      ScaleExt(s.windowExt, r);
      break;
    case wmf::kScaleViewportExt:
      ScaleExt(s.viewportExt, r);
      break;
    case wmf::kMoveTo:
      playback_.MoveTo(r.YX(wmf::SetPoint::kPoint));
      break;
    case wmf::kLineTo:
      playback_.LineTo(r.YX(wmf::SetPoint::kPoint));
      break;
    case wmf::kSelectObject:
      if (const GdiObject* object = objects_.Find(r.Unsigned(wmf::ObjectIndex::kIndex)))
        playback_.Select(*object);
      break;
    case wmf::kDeleteObject:
      objects_.Remove(r.Unsigned(wmf::ObjectIndex::kIndex));
      break;
    case wmf::kCreatePenIndirect:
      objects_.AddToFirstFree(
          LogPen{static_cast<int>(r.Unsigned(wmf::CreatePen::kStyle) & kPenStyleMask),
                 r.Word(wmf::CreatePen::kWidth), FromColorRef(r.U32(wmf::CreatePen::kColor))});
      break;
    case wmf::kCreateBrushIndirect:
      objects_.AddToFirstFree(ReadBrush(r));
      break;
    case wmf::kCreateFontIndirect:
      objects_.AddToFirstFree(ReadFont(r));
      break;
    case wmf::kDibCreatePatternBrush:
      objects_.AddToFirstFree(ReadPatternBrush(r));
      break;
    case wmf::kCreatePatternBrush:
      // A device-dependent bitmap of Windows 3.0: played as no brush.
      objects_.AddToFirstFree(LogBrush{kBrushNull, 0});
      break;
    case wmf::kIntersectClipRect:
      playback_.IntersectClipRect(r.YX(wmf::ClipRect::kTopLeft), r.YX(wmf::ClipRect::kBottomRight));
      break;
    case wmf::kExcludeClipRect:
      playback_.ExcludeClipRect(r.YX(wmf::ClipRect::kTopLeft), r.YX(wmf::ClipRect::kBottomRight));
      break;
    case wmf::kOffsetClipRgn:
      playback_.OffsetClip(r.YX(wmf::SetPoint::kPoint));
      break;
    case wmf::kSetPixel:
      playback_.SetPixel(r.YX(wmf::SetPixel::kPoint), FromColorRef(r.U32(wmf::SetPixel::kColor)));
      break;
    case wmf::kPatBlt:
      playback_.Bitmap(std::nullopt, {}, {}, r.YX(wmf::PatBlt::kDest), r.YX(wmf::PatBlt::kSize),
                       r.U32(wmf::PatBlt::kRop));
      break;
    case wmf::kCreatePalette:
    case wmf::kCreateRegion:
      objects_.AddToFirstFree(OtherObject{});
      break;
    case wmf::kRectangle:
      playback_.Rectangle(r.YX(wmf::Box::kTopLeft), r.YX(wmf::Box::kBottomRight));
      break;
    case wmf::kEllipse:
      playback_.Ellipse(r.YX(wmf::Box::kTopLeft), r.YX(wmf::Box::kBottomRight));
      break;
    case wmf::kRoundRect:
      playback_.RoundRect(r.YX(wmf::RoundRect::kTopLeft), r.YX(wmf::RoundRect::kBottomRight),
                          r.YX(wmf::RoundRect::kCorner));
      break;
    case wmf::kArc:
    case wmf::kPie:
    case wmf::kChord: {
      using wmf::ArcBox;
      const auto shape = function == wmf::kArc   ? MetafilePlayback::ArcShape::Open
                         : function == wmf::kPie ? MetafilePlayback::ArcShape::Pie
                                                 : MetafilePlayback::ArcShape::Chord;
      playback_.Arc(shape, r.YX(ArcBox::kTopLeft), r.YX(ArcBox::kBottomRight), r.YX(ArcBox::kStart),
                    r.YX(ArcBox::kEnd));
      break;
    }
    case wmf::kPolygon:
      playback_.PolyPolygon({r.Points(wmf::Poly::kPoints, r.Unsigned(wmf::Poly::kCount))});
      break;
    case wmf::kPolyline:
      playback_.Polyline(r.Points(wmf::Poly::kPoints, r.Unsigned(wmf::Poly::kCount)));
      break;
    case wmf::kPolyPolygon:
      PolyPolygon(r);
      break;
    case wmf::kTextOut:
      TextOut(r);
      break;
    case wmf::kExtTextOut:
      ExtTextOut(r);
      break;
    case wmf::kStretchDib: {
      using wmf::StretchDib;
      Bitmap(r, StretchDib::kBitmap, r.U32(StretchDib::kRop), r.YX(StretchDib::kSource),
             r.YX(StretchDib::kSourceSize), r.YX(StretchDib::kDest), r.YX(StretchDib::kDestSize),
             true, r.Unsigned(StretchDib::kUsage) == kPaletteIndices);
      break;
    }
    case wmf::kDibStretchBlt: {
      using wmf::DibStretchBlt;
      if (r.Bytes().Size() > DibStretchBlt::kWithoutBitmapBytes) {
        Bitmap(r, DibStretchBlt::kBitmap, r.U32(DibStretchBlt::kRop), r.YX(DibStretchBlt::kSource),
               r.YX(DibStretchBlt::kSourceSize), r.YX(DibStretchBlt::kDest),
               r.YX(DibStretchBlt::kDestSize), false, false);
      } else {
        playback_.Bitmap(std::nullopt, {}, {}, r.YX(DibStretchBlt::kDestWithoutBitmap),
                         r.YX(DibStretchBlt::kDestSizeWithoutBitmap), r.U32(DibStretchBlt::kRop));
      }
      break;
    }
    case wmf::kDibBitBlt: {
      using wmf::DibBitBlt;
      if (r.Bytes().Size() > DibBitBlt::kWithoutBitmapBytes) {
        Bitmap(r, DibBitBlt::kBitmap, r.U32(DibBitBlt::kRop), r.YX(DibBitBlt::kSource),
               r.YX(DibBitBlt::kSize), r.YX(DibBitBlt::kDest), r.YX(DibBitBlt::kSize), false,
               false);
      } else {
        playback_.Bitmap(std::nullopt, {}, {}, r.YX(DibBitBlt::kDestWithoutBitmap),
                         r.YX(DibBitBlt::kSizeWithoutBitmap), r.U32(DibBitBlt::kRop));
      }
      break;
    }
    case wmf::kSetDibToDev: {
      using wmf::SetDibToDev;
      Bitmap(r, SetDibToDev::kBitmap, kSourceCopy, r.YX(SetDibToDev::kSource),
             r.YX(SetDibToDev::kSize), r.YX(SetDibToDev::kDest), r.YX(SetDibToDev::kSize), true,
             r.Unsigned(SetDibToDev::kUsage) == kPaletteIndices);
      break;
    }
  }
}

}  // namespace

bool PlayWmf(const WmfFile& wmf, MetafileCanvas& canvas) try {
  const WmfHeader& h = wmf.Header();
  const backend::Size natural = wmf.Size();
  WmfPlayer player(canvas, natural, h.objects);
  // Until its records say otherwise, the picture's frame fills it.
  DeviceState& s = player.Playback().State();
  s.mapMode = kMapAnisotropic;
  s.windowOrg = {double(h.frameLeft), double(h.frameTop)};
  s.windowExt = {double(h.frameRight - h.frameLeft), double(h.frameBottom - h.frameTop)};
  s.viewportExt = {double(natural.cx), double(natural.cy)};
  // The end record, last, draws nothing.
  for (const WmfRecord& record : wmf.Records())
    player.Play(record.function, WmfParameters(record.parameters));
  return true;
} catch (const Malformed&) {
  return false;
}

}  // namespace formats
