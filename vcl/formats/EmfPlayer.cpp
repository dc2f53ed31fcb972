#include "vcl/formats/EmfPlayer.h"

#include "vcl/base/Ansi.h"
#include "vcl/base/Utf16.h"
#include "vcl/formats/DibPixels.h"
#include "vcl/formats/EmfRecords.h"
#include "vcl/formats/MetafilePlayback.h"

namespace formats {
namespace {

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

// A record's fields, by their offsets from the record's start.
class EmfFields {
 public:
  explicit EmfFields(const ByteReader& bytes) : b_(bytes) {}
  const ByteReader& Bytes() const { return b_; }
  double S32(std::size_t at) const { return b_.S32(at); }
  std::uint32_t U32(std::size_t at) const { return b_.U32(at); }
  PointF Point(std::size_t at) const { return {S32(at), S32(at + 4)}; }
  // count points from at, 32-bit or 16-bit ones.
  std::vector<PointF> Points(std::size_t at, std::size_t count, bool small) const {
    const std::size_t bytes = small ? 4 : 8;
    b_.Items(at, count, bytes);  // all there before any is read
    std::vector<PointF> points(count);
    for (std::size_t i = 0; i < count; ++i) {
      const std::size_t p = at + i * bytes;
      points[i] = small ? PointF{double(b_.S16(p)), double(b_.S16(p + 2))} : Point(p);
    }
    return points;
  }
  // The info and the bits of the bitmap whose place in the record is at placeAt.
  ByteReader DibInfo(std::size_t placeAt) const {
    return b_.Part(U32(placeAt + emr::BitmapPlace::kInfoOffset),
                   U32(placeAt + emr::BitmapPlace::kInfoBytes));
  }
  ByteReader DibBits(std::size_t placeAt) const {
    return b_.Part(U32(placeAt + emr::BitmapPlace::kBitsOffset),
                   U32(placeAt + emr::BitmapPlace::kBitsBytes));
  }
  // That bitmap's picture, its colours as the usage at usageAt says.
  std::optional<backend::Pixels> Dib(std::size_t placeAt, std::size_t usageAt) const {
    return DecodeDib(DibInfo(placeAt), DibBits(placeAt), U32(usageAt) == kPaletteIndices);
  }

 private:
  ByteReader b_;
};

class EmfPlayer {
 public:
  EmfPlayer(MetafileCanvas& canvas, backend::Size size, PointF pixelsPerMm, std::size_t objects)
      : playback_(canvas, size, pixelsPerMm), objects_(objects) {}

  MetafilePlayback& Playback() { return playback_; }
  void Play(std::uint32_t type, const EmfFields& r);

 private:
  void Select(std::uint32_t index);
  void Create(std::uint32_t index, GdiObject object);
  void Poly(std::uint32_t type, const EmfFields& r, bool small);
  void PolyPoly(std::uint32_t type, const EmfFields& r, bool small);
  void Text(const EmfFields& r, bool wide);
  void Blt(const EmfFields& r, bool stretch);
  void StretchDiBits(const EmfFields& r);
  void SetDiBitsToDevice(const EmfFields& r);
  // The source part of pixels, counted from the bitmap's bottom, drawn on the destination.
  void DrawFromBottom(const backend::Pixels& pixels, PointF src, PointF srcSize, PointF dest,
                      PointF destSize);

  MetafilePlayback playback_;
  ObjectTable objects_;
};

void EmfPlayer::Select(std::uint32_t index) {
  if (index & emr::ObjectIndex::kStockObject) {
    if (const auto stock = StockObject(index & ~emr::ObjectIndex::kStockObject))
      playback_.Select(*stock);
  } else if (const GdiObject* object = objects_.Find(index)) {
    playback_.Select(*object);
  }
}

void EmfPlayer::Create(std::uint32_t index, GdiObject object) {
  if (index != 0) objects_.Put(index, std::move(object));  // slot 0 is the metafile's own
}

void EmfPlayer::Poly(std::uint32_t type, const EmfFields& r, bool small) {
  const std::vector<PointF> points = r.Points(emr::Poly::kPoints, r.U32(emr::Poly::kCount), small);
  switch (type) {
    case emr::kPolygon:
      playback_.PolyPolygon({points});
      break;
    case emr::kPolyline:
      playback_.Polyline(points);
      break;
    case emr::kPolylineTo:
      playback_.PolylineTo(points);
      break;
    case emr::kPolyBezier:
    case emr::kPolyBezierTo:
      playback_.PolyBezier(points, type == emr::kPolyBezierTo);
      break;
  }
}

void EmfPlayer::PolyPoly(std::uint32_t type, const EmfFields& r, bool small) {
  using emr::PolyPoly;
  const std::size_t count = r.U32(PolyPoly::kShapes);
  r.Bytes().Items(PolyPoly::kCounts, count, 4);
  std::size_t at = PolyPoly::kCounts + count * 4;
  std::vector<std::vector<PointF>> shapes;
  for (std::size_t i = 0; i < count; ++i) {
    const std::size_t points = r.U32(PolyPoly::kCounts + i * 4);
    shapes.push_back(r.Points(at, points, small));
    at += points * (small ? 4 : 8);
  }
  if (type == emr::kPolyPolygon) {
    playback_.PolyPolygon(shapes);
  } else {
    for (const auto& line : shapes) playback_.Polyline(line);
  }
}

void EmfPlayer::Text(const EmfFields& r, bool wide) {
  using emr::ExtTextOut;
  const PointF at = r.Point(ExtTextOut::kReference);
  const std::size_t count = r.U32(ExtTextOut::kChars);
  const std::size_t offset = r.U32(ExtTextOut::kStringOffset);
  const unsigned options = r.U32(ExtTextOut::kOptions);
  if (options & kTextOpaque)
    playback_.FillRectangle(r.Point(ExtTextOut::kRectTopLeft),
                            r.Point(ExtTextOut::kRectBottomRight),
                            playback_.State().backgroundColor);
  const ByteReader chars = r.Bytes().Items(offset, count, wide ? 2 : 1);
  const std::string_view text = chars.Text(0, chars.Size());
  playback_.TextOut(at, wide ? Utf16LeToUtf8(text) : AnsiToUtf8(text));
}

void EmfPlayer::DrawFromBottom(const backend::Pixels& pixels, PointF src, PointF srcSize,
                               PointF dest, PointF destSize) {
  src.y = pixels.height - src.y - srcSize.y;
  playback_.Bitmap(pixels, src, srcSize, dest, destSize);
}

void EmfPlayer::Blt(const EmfFields& r, bool stretch) {
  using emr::Blt;
  const PointF dest = r.Point(Blt::kDest), destSize = r.Point(Blt::kDestSize);
  const std::uint32_t rop = r.U32(Blt::kRop);
  const PointF end{dest.x + destSize.x, dest.y + destSize.y};
  if (r.U32(Blt::kSourceInfoBytes) == 0) {  // no source bitmap: the brush or a fixed colour
    if (rop == kPatternCopy) playback_.FillRectangle(dest, end, std::nullopt);
    if (rop == kWhiteness) playback_.FillRectangle(dest, end, 0xFFFFFF);
    if (rop == kBlackness) playback_.FillRectangle(dest, end, 0);
    return;
  }
  if (rop != kSourceCopy) return;
  if (const auto pixels = r.Dib(Blt::kSourceBitmap, Blt::kSourceUsage))
    playback_.Bitmap(*pixels, r.Point(Blt::kSource), stretch ? r.Point(Blt::kSourceSize) : destSize,
                     dest, destSize);
}

void EmfPlayer::StretchDiBits(const EmfFields& r) {
  using emr::StretchDiBits;
  if (r.U32(StretchDiBits::kRop) != kSourceCopy) return;
  const PointF src = r.Point(StretchDiBits::kSource), srcSize = r.Point(StretchDiBits::kSourceSize);
  const PointF dest = r.Point(StretchDiBits::kDest), destSize = r.Point(StretchDiBits::kDestSize);
  if (const auto pixels = r.Dib(StretchDiBits::kBitmap, StretchDiBits::kUsage))
    DrawFromBottom(*pixels, src, srcSize, dest, destSize);
}

void EmfPlayer::SetDiBitsToDevice(const EmfFields& r) {
  using emr::SetDiBitsToDevice;
  // Only a record that holds every row of its bitmap is played.
  if (r.U32(SetDiBitsToDevice::kStartScan) != 0) return;
  if (r.U32(SetDiBitsToDevice::kScans) != DibRows(r.DibInfo(SetDiBitsToDevice::kBitmap))) return;
  const PointF src = r.Point(SetDiBitsToDevice::kSource), size = r.Point(SetDiBitsToDevice::kSize);
  const PointF dest = r.Point(SetDiBitsToDevice::kDest);
  if (const auto pixels = r.Dib(SetDiBitsToDevice::kBitmap, SetDiBitsToDevice::kUsage))
    DrawFromBottom(*pixels, src, size, dest, size);
}

void EmfPlayer::Play(std::uint32_t type, const EmfFields& r) {
  DeviceState& s = playback_.State();
  switch (type) {
    case emr::kSaveDc:
      playback_.Save();
      break;
    case emr::kRestoreDc:
      playback_.Restore(static_cast<int>(r.S32(emr::RestoreDc::kSavedState)));
      break;
    case emr::kSetBkMode:
      s.opaqueBackground = r.U32(emr::SetMode::kMode) == kOpaqueBackground;
      break;
    case emr::kSetMapMode:
      s.mapMode = static_cast<int>(r.U32(emr::SetMode::kMode));
      break;
    case emr::kSetPolyFillMode:
      s.fillRule =
          r.U32(emr::SetMode::kMode) == kWindingFill ? FillRule::Winding : FillRule::Alternate;
      break;
    case emr::kSetTextAlign:
      s.textAlign = r.U32(emr::SetMode::kMode);
      break;
    case emr::kSetBkColor:
      s.backgroundColor = FromColorRef(r.U32(emr::SetColor::kColor));
      break;
    case emr::kSetTextColor:
      s.textColor = FromColorRef(r.U32(emr::SetColor::kColor));
      break;
    case emr::kSetWindowExt:
      s.windowExt = r.Point(emr::SetPoint::kPoint);
      break;
    case emr::kSetWindowOrg:
      s.windowOrg = r.Point(emr::SetPoint::kPoint);
      break;
    case emr::kSetViewportExt:
      s.viewportExt = r.Point(emr::SetPoint::kPoint);
      break;
    case emr::kSetViewportOrg:
      s.viewportOrg = r.Point(emr::SetPoint::kPoint);
      break;
    case emr::kMoveTo:
      playback_.MoveTo(r.Point(emr::SetPoint::kPoint));
      break;
    case emr::kLineTo:
      playback_.LineTo(r.Point(emr::SetPoint::kPoint));
      break;
    case emr::kSelectObject:
      Select(r.U32(emr::ObjectIndex::kIndex));
      break;
    case emr::kDeleteObject:
      objects_.Remove(r.U32(emr::ObjectIndex::kIndex));
      break;
    case emr::kCreatePen: {
      using emr::CreatePen;
      Create(r.U32(CreatePen::kIndex),
             LogPen{static_cast<int>(r.U32(CreatePen::kStyle) & 0xF), r.S32(CreatePen::kWidth),
                    FromColorRef(r.U32(CreatePen::kColor))});
      break;
    }
    case emr::kCreatePenEx: {
      using emr::CreatePenEx;
      const std::uint32_t style = r.U32(CreatePenEx::kStyle);
      const double width =
          style & CreatePenEx::kGeometric ? double(r.U32(CreatePenEx::kWidth)) : 0.0;
      Create(r.U32(CreatePenEx::kIndex), LogPen{static_cast<int>(style & 0xF), width,
                                                FromColorRef(r.U32(CreatePenEx::kColor))});
      break;
    }
    case emr::kCreateBrush: {
      using emr::CreateBrush;
      const std::uint32_t style = r.U32(CreateBrush::kStyle);
      const bool drawn = style == kBrushSolid || style == kBrushHatched;
      Create(r.U32(CreateBrush::kIndex),
             LogBrush{drawn ? kBrushSolid : kBrushNull, FromColorRef(r.U32(CreateBrush::kColor))});
      break;
    }
    case emr::kCreateFont: {
      using emr::CreateFont;
      LogFont font;
      font.height = r.S32(CreateFont::kHeight);
      font.escapement = r.S32(CreateFont::kEscapement);
      font.weight = static_cast<int>(r.S32(CreateFont::kWeight));
      const ByteReader& b = r.Bytes();
      font.italic = b.U8(CreateFont::kItalic), font.underline = b.U8(CreateFont::kUnderline),
      font.strikeout = b.U8(CreateFont::kStrikeOut);
      const std::string face =
          Utf16LeToUtf8(b.Text(CreateFont::kFaceName, CreateFont::kFaceNameBytes));
      font.face = face.substr(0, face.find('\0'));
      Create(r.U32(CreateFont::kIndex), font);
      break;
    }
    case emr::kRectangle:
      playback_.Rectangle(r.Point(emr::Box::kTopLeft), r.Point(emr::Box::kBottomRight));
      break;
    case emr::kEllipse:
      playback_.Ellipse(r.Point(emr::Box::kTopLeft), r.Point(emr::Box::kBottomRight));
      break;
    case emr::kRoundRect:
      playback_.RoundRect(r.Point(emr::Box::kTopLeft), r.Point(emr::Box::kBottomRight),
                          r.Point(emr::Box::kCorner));
      break;
    case emr::kArc:
    case emr::kPie:
    case emr::kChord: {
      const auto shape = type == emr::kArc   ? MetafilePlayback::ArcShape::Open
                         : type == emr::kPie ? MetafilePlayback::ArcShape::Pie
                                             : MetafilePlayback::ArcShape::Chord;
      playback_.Arc(shape, r.Point(emr::Box::kTopLeft), r.Point(emr::Box::kBottomRight),
                    r.Point(emr::Box::kArcStart), r.Point(emr::Box::kArcEnd));
      break;
    }
    case emr::kPolygon:
    case emr::kPolyline:
    case emr::kPolylineTo:
    case emr::kPolyBezier:
    case emr::kPolyBezierTo:
      Poly(type, r, false);
      break;
    case emr::kPolygon16:
    case emr::kPolyline16:
    case emr::kPolylineTo16:
    case emr::kPolyBezier16:
    case emr::kPolyBezierTo16:
      Poly(type - (emr::kPolyBezier16 - emr::kPolyBezier), r, true);
      break;
    case emr::kPolyPolygon:
    case emr::kPolyPolyline:
      PolyPoly(type, r, false);
      break;
    case emr::kPolyPolygon16:
    case emr::kPolyPolyline16:
      PolyPoly(type - (emr::kPolyPolygon16 - emr::kPolyPolygon), r, true);
      break;
    case emr::kBeginPath:
      playback_.BeginPath();
      break;
    case emr::kEndPath:
      playback_.EndPath();
      break;
    case emr::kCloseFigure:
      playback_.CloseFigure();
      break;
    case emr::kFillPath:
      playback_.FillPath();
      break;
    case emr::kStrokePath:
      playback_.StrokePath();
      break;
    case emr::kStrokeAndFillPath:
      playback_.StrokeAndFillPath();
      break;
    case emr::kExtTextOutA:
    case emr::kExtTextOutW:
      Text(r, type == emr::kExtTextOutW);
      break;
    case emr::kBitBlt:
    case emr::kStretchBlt:
      Blt(r, type == emr::kStretchBlt);
      break;
    case emr::kStretchDiBits:
      StretchDiBits(r);
      break;
    case emr::kSetDiBitsToDevice:
      SetDiBitsToDevice(r);
      break;
  }
}

}  // namespace

bool PlayEmf(const EmfFile& emf, MetafileCanvas& canvas) try {
  const EmfHeader& h = emf.Header();
  // The reference device's resolution; the frame, in hundredths of a millimetre, maps onto the
  // whole picture.
  const double deviceX = h.deviceWidth, deviceY = h.deviceHeight;
  const double mmX = h.millimetresWidth, mmY = h.millimetresHeight;
  const PointF perMm{deviceX > 0 && mmX > 0 ? deviceX / mmX : 96 / 25.4,
                     deviceY > 0 && mmY > 0 ? deviceY / mmY : 96 / 25.4};
  const PointF frameAt{h.frameLeft / 100.0 * perMm.x, h.frameTop / 100.0 * perMm.y};
  const PointF frameSize{(h.frameRight - double(h.frameLeft)) / 100.0 * perMm.x,
                         (h.frameBottom - double(h.frameTop)) / 100.0 * perMm.y};
  const backend::Size natural = emf.Size();
  const PointF scale{natural.cx / frameSize.x, natural.cy / frameSize.y};
  EmfPlayer player(canvas, natural, perMm, h.handles);
  player.Playback().SetOutputTransform(scale, {-frameAt.x * scale.x, -frameAt.y * scale.y});
  player.Playback().SetInclusiveBoxes();
  // The end record, last, draws nothing.
  for (const EmfRecord& record : emf.Records()) player.Play(record.type, EmfFields(record.bytes));
  return true;
} catch (const Malformed&) {
  return false;
}

}  // namespace formats
