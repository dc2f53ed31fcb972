#include "vcl/formats/EmfPlayer.h"

#include <cmath>
#include <cstring>

#include "vcl/base/Ansi.h"
#include "vcl/base/Utf16.h"
#include "vcl/formats/DeviceStateRecords.h"
#include "vcl/formats/DibPixels.h"
#include "vcl/formats/EmfRecords.h"
#include "vcl/formats/MetafilePlayback.h"

namespace formats {
namespace {

std::optional<GdiObject> StockObject(std::uint32_t index) {
  switch (index) {
    case emr::kWhiteBrush:
      return LogBrush{kBrushSolid, 0xFFFFFF};
    case emr::kLightGreyBrush:
      return LogBrush{kBrushSolid, 0xC0C0C0};
    case emr::kGreyBrush:
      return LogBrush{kBrushSolid, 0x808080};
    case emr::kDarkGreyBrush:
      return LogBrush{kBrushSolid, 0x404040};
    case emr::kBlackBrush:
    case emr::kDcBrush:
      return LogBrush{kBrushSolid, 0};
    case emr::kNullBrush:
      return LogBrush{kBrushNull, 0};
    case emr::kWhitePen:
      return LogPen{kPenSolid, 0, 0xFFFFFF};
    case emr::kBlackPen:
    case emr::kDcPen:
      return LogPen{kPenSolid, 0, 0};
    case emr::kNullPen:
      return LogPen{kPenNull, 0, 0};
  }
  if (index >= emr::kOemFixedFont && index <= emr::kDefaultGuiFont) return LogFont{};
  return std::nullopt;
}

// A record's fields, by their offsets from the record's start.
class EmfFields {
 public:
  explicit EmfFields(const ByteReader& bytes) : b_(bytes) {}
  const ByteReader& Bytes() const { return b_; }
  double S32(std::size_t at) const { return b_.S32(at); }
  double Float(std::size_t at) const {
    const std::uint32_t bits = U32(at);
    float f;
    std::memcpy(&f, &bits, sizeof f);
    return std::isfinite(f) ? f : 0;
  }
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
  std::optional<backend::Pixels> Dib(std::size_t placeAt, std::size_t usageAt,
                                     bool premultipliedAlpha = false) const {
    if (U32(placeAt + emr::BitmapPlace::kInfoBytes) == 0) return std::nullopt;
    return DecodeDib(DibInfo(placeAt), DibBits(placeAt), U32(usageAt) == kPaletteIndices,
                     premultipliedAlpha);
  }
  // The rectangles of the region of bytes bytes at at, in the reference device's pixels.
  std::vector<std::pair<PointF, PointF>> Region(std::size_t bytesAt, std::size_t at) const {
    using emr::RegionData;
    const ByteReader region = b_.Part(at, U32(bytesAt));
    const std::size_t header = region.U32(RegionData::kHeaderBytes);
    const std::size_t count = region.U32(RegionData::kCount);
    const ByteReader rects = region.Items(header, count, RegionData::kRectBytes);
    std::vector<std::pair<PointF, PointF>> out(count);
    for (std::size_t i = 0; i < count; ++i) {
      const std::size_t r = i * RegionData::kRectBytes;
      out[i] = {{double(rects.S32(r)), double(rects.S32(r + 4))},
                {double(rects.S32(r + 8)), double(rects.S32(r + 12))}};
    }
    return out;
  }

 private:
  ByteReader b_;
};

constexpr StateRecordNumber kStateRecords[] = {
    {emr::kSaveDc, StateRecord::kSaveDc},
    {emr::kRestoreDc, StateRecord::kRestoreDc},
    {emr::kSetBkMode, StateRecord::kBackgroundMode},
    {emr::kSetMapMode, StateRecord::kMapMode},
    {emr::kSetPolyFillMode, StateRecord::kPolyFillMode},
    {emr::kSetTextAlign, StateRecord::kTextAlign},
    {emr::kSetRop2, StateRecord::kRop2},
    {emr::kSetBkColor, StateRecord::kBackgroundColor},
    {emr::kSetTextColor, StateRecord::kTextColor},
    {emr::kSetWindowOrg, StateRecord::kWindowOrg},
    {emr::kSetWindowExt, StateRecord::kWindowExt},
    {emr::kSetViewportOrg, StateRecord::kViewportOrg},
    {emr::kSetViewportExt, StateRecord::kViewportExt},
};

// A monochrome brush's bitmap header, and the black and white that its bits index.
constexpr std::size_t kMonoHeaderBytes = 40;
constexpr std::string_view kMonoColours("\0\0\0\0\xFF\xFF\xFF\0", 8);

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
  void PolyDraw(const EmfFields& r, bool small);
  void Blt(std::uint32_t type, const EmfFields& r);
  void PatternBrush(const EmfFields& r, bool monochrome);
  void PenEx(const EmfFields& r);
  void Transform(const EmfFields& r, bool modify);
  void FillRegion(const EmfFields& r, bool withBrush);
  void ScaleExt(PointF& ext, const EmfFields& r);
  void GradientFill(const EmfFields& r);
  void StretchDiBits(const EmfFields& r);
  void SetDiBitsToDevice(const EmfFields& r);
  // The source part of pixels, counted from the bitmap's bottom, drawn on the destination.
  void DrawFromBottom(const std::optional<backend::Pixels>& pixels, PointF src, PointF srcSize,
                      PointF dest, PointF destSize, std::uint32_t rop);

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
      playback_.PolyBezier(points);
      break;
    case emr::kPolyBezierTo:
      playback_.PolyBezierTo(points);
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
  TextRecord text;
  text.at = r.Point(ExtTextOut::kReference);
  const std::size_t count = r.U32(ExtTextOut::kChars);
  const std::size_t offset = r.U32(ExtTextOut::kStringOffset);
  text.options = r.U32(ExtTextOut::kOptions);
  text.rectTopLeft = r.Point(ExtTextOut::kRectTopLeft);
  text.rectBottomRight = r.Point(ExtTextOut::kRectBottomRight);
  const ByteReader chars = r.Bytes().Items(offset, count, wide ? 2 : 1);
  const std::string_view bytes = chars.Text(0, chars.Size());
  text.utf8 = wide ? Utf16LeToUtf8(bytes) : AnsiToUtf8(bytes);
  if (const std::size_t dxAt = r.U32(ExtTextOut::kAdvances)) {
    // Pairs of x and y advances when the options say so; the x ones are played.
    const std::size_t step = text.options & ExtTextOut::kAdvancePairs ? 8 : 4;
    const ByteReader dx = r.Bytes().Items(dxAt, count, step);
    for (std::size_t i = 0; i < count; ++i) text.advances.push_back(dx.S32(i * step));
  }
  playback_.TextOut(std::move(text));
}

void EmfPlayer::DrawFromBottom(const std::optional<backend::Pixels>& pixels, PointF src,
                               PointF srcSize, PointF dest, PointF destSize, std::uint32_t rop) {
  if (pixels) src.y = pixels->height - src.y - srcSize.y;
  playback_.Bitmap(pixels, src, srcSize, dest, destSize, rop);
}

void EmfPlayer::Blt(std::uint32_t type, const EmfFields& r) {
  using emr::Blt;
  const PointF dest = r.Point(Blt::kDest), destSize = r.Point(Blt::kDestSize);
  const PointF src = r.Point(Blt::kSource);
  const bool stretch = type != emr::kBitBlt && type != emr::kMaskBlt;
  const PointF srcSize = stretch ? r.Point(Blt::kSourceSize) : destSize;
  if (type == emr::kAlphaBlend) {
    using emr::BlendBlt;
    const bool ownAlpha = r.Bytes().U8(BlendBlt::kAlphaFormat) & BlendBlt::kSourceAlpha;
    if (const auto pixels = r.Dib(Blt::kSourceBitmap, Blt::kSourceUsage, ownAlpha))
      playback_.Blend(*pixels, src, srcSize, dest, destSize,
                      r.Bytes().U8(BlendBlt::kConstantAlpha) / 255.0);
    return;
  }
  std::optional<backend::Pixels> pixels = r.Dib(Blt::kSourceBitmap, Blt::kSourceUsage);
  if (type == emr::kTransparentBlt) {
    // The transparent colour's pixels let the destination show.
    const backend::Rgb key = FromColorRef(r.U32(emr::BlendBlt::kTransparent));
    if (!pixels) return;
    for (std::uint32_t& p : pixels->argb)
      if ((p & 0xFFFFFF) == key) p = 0;
    playback_.Blend(*pixels, src, srcSize, dest, destSize, 1);
    return;
  }
  const std::uint32_t rop = r.U32(Blt::kRop);
  if (type == emr::kMaskBlt) {
    using emr::MaskBlt;
    std::optional<backend::Pixels> mask;
    if (r.U32(MaskBlt::kMaskBitmap + emr::BitmapPlace::kInfoBytes) != 0) {
      mask = r.Dib(MaskBlt::kMaskBitmap, MaskBlt::kMaskUsage);
      if (mask) {
        const PointF at = r.Point(MaskBlt::kMask);
        auto whole = [](double v) { return static_cast<long long>(std::clamp(v, -1e9, 1e9)); };
        mask = CropPixels(*mask, whole(at.x), whole(at.y), whole(srcSize.x), whole(srcSize.y));
      }
    }
    const std::uint32_t foreground = MaskBlt::Foreground(rop),
                        background = MaskBlt::Background(rop);
    if (mask) {
      playback_.Bitmap(pixels, src, srcSize, dest, destSize, foreground, mask, background);
    } else {
      playback_.Bitmap(pixels, src, srcSize, dest, destSize, foreground);
    }
    return;
  }
  playback_.Bitmap(pixels, src, srcSize, dest, destSize, rop);
}

void EmfPlayer::PatternBrush(const EmfFields& r, bool monochrome) {
  using emr::CreatePatternBrush;
  LogBrush brush{kBrushPattern, 0};
  std::optional<backend::Pixels> pixels;
  if (monochrome) {
    // Its bits choose the text or the background colour: its header comes without colours, and
    // is read with black and white ones.
    const ByteReader info = r.DibInfo(CreatePatternBrush::kBitmap);
    std::string withColours(info.Text(0, std::min<std::size_t>(info.Size(), kMonoHeaderBytes)));
    withColours.resize(kMonoHeaderBytes, '\0');
    withColours[0] = static_cast<char>(kMonoHeaderBytes),
    withColours[1] = withColours[2] = withColours[3] = '\0';
    withColours.append(kMonoColours);
    pixels = DecodeDib(ByteReader(withColours), r.DibBits(CreatePatternBrush::kBitmap), false);
  } else {
    pixels = r.Dib(CreatePatternBrush::kBitmap, CreatePatternBrush::kUsage);
  }
  if (pixels) brush.pattern = std::make_shared<const backend::Pixels>(std::move(*pixels));
  brush.monochrome = monochrome;
  if (!brush.pattern) brush.style = kBrushNull;
  Create(r.U32(CreatePatternBrush::kIndex), std::move(brush));
}

void EmfPlayer::PenEx(const EmfFields& r) {
  using emr::CreatePenEx;
  const std::uint32_t style = r.U32(CreatePenEx::kStyle);
  LogPen pen;
  pen.style = static_cast<int>(style & kPenStyleMask);
  pen.geometric = style & kPenGeometric;
  pen.width = pen.geometric ? double(r.U32(CreatePenEx::kWidth)) : 0.0;
  pen.color = FromColorRef(r.U32(CreatePenEx::kColor));
  pen.capJoin = style & (kPenCapMask | kPenJoinMask);
  Create(r.U32(CreatePenEx::kIndex), pen);
}

void EmfPlayer::Transform(const EmfFields& r, bool modify) {
  using emr::WorldTransform;
  const std::size_t m = WorldTransform::kM11;
  const formats::WorldTransform given{r.Float(m),      r.Float(m + 4),  r.Float(m + 8),
                                      r.Float(m + 12), r.Float(m + 16), r.Float(m + 20)};
  formats::WorldTransform& world = playback_.State().world;
  switch (modify ? r.U32(WorldTransform::kMode) : WorldTransform::kSet) {
    case WorldTransform::kIdentity:
      world = {};
      break;
    case WorldTransform::kLeftMultiply:
      world = world.After(given);
      break;
    case WorldTransform::kRightMultiply:
      world = given.After(world);
      break;
    case WorldTransform::kSet:
      world = given;
      break;
  }
}

void EmfPlayer::FillRegion(const EmfFields& r, bool withBrush) {
  using emr::FillRgn;
  const auto rects = withBrush ? r.Region(FillRgn::kRegionBytes, FillRgn::kRegion)
                               : r.Region(FillRgn::kRegionBytes, FillRgn::kPaintRegion);
  DeviceState& s = playback_.State();
  const LogBrush brush = s.brush;
  if (withBrush) Select(r.U32(FillRgn::kBrush));
  // The region is in the reference device's pixels: drawn with the logical mapping lifted.
  const DeviceState mapping = s;
  s.world = {};
  s.mapMode = kMapText;
  s.windowOrg = s.viewportOrg = {};
  for (const auto& [a, b] : rects) playback_.FillRectangle(a, {b.x - 1, b.y - 1}, std::nullopt);
  s.world = mapping.world;
  s.mapMode = mapping.mapMode;
  s.windowOrg = mapping.windowOrg, s.viewportOrg = mapping.viewportOrg;
  s.brush = brush;
}

void EmfPlayer::ScaleExt(PointF& ext, const EmfFields& r) {
  using emr::ScaleExt;
  if (r.S32(ScaleExt::kXDenom) && r.S32(ScaleExt::kYDenom))
    ext = {ext.x * r.S32(ScaleExt::kXNum) / r.S32(ScaleExt::kXDenom),
           ext.y * r.S32(ScaleExt::kYNum) / r.S32(ScaleExt::kYDenom)};
}

void EmfPlayer::GradientFill(const EmfFields& r) {
  using emr::GradientFill;
  const std::size_t vertices = r.U32(GradientFill::kVertices);
  const std::size_t shapes = r.U32(GradientFill::kShapes);
  const std::uint32_t mode = r.U32(GradientFill::kMode);
  const std::size_t corners = mode == GradientFill::kTriangle ? 3 : 2;
  if (mode > GradientFill::kTriangle) return;
  const ByteReader v =
      r.Bytes().Items(GradientFill::kFirstVertex, vertices, GradientFill::kVertexBytes);
  const ByteReader s = r.Bytes().Items(GradientFill::kFirstVertex + v.Size(), shapes, corners * 4);
  auto point = [&](std::size_t i) {
    return PointF{double(v.S32(i * GradientFill::kVertexBytes)),
                  double(v.S32(i * GradientFill::kVertexBytes + 4))};
  };
  auto color = [&](std::size_t i) {
    const std::size_t at = i * GradientFill::kVertexBytes + 8;
    return backend::MakeRgb(v.U16(at) >> 8, v.U16(at + 2) >> 8, v.U16(at + 4) >> 8);
  };
  for (std::size_t shape = 0; shape < shapes; ++shape) {
    std::size_t index[3] = {};
    for (std::size_t c = 0; c < corners; ++c) {
      index[c] = s.U32((shape * corners + c) * 4);
      if (index[c] >= vertices) throw Malformed{};
    }
    if (mode == GradientFill::kTriangle) {
      playback_.GradientTriangle({point(index[0]), point(index[1]), point(index[2])},
                                 {color(index[0]), color(index[1]), color(index[2])});
    } else {
      playback_.GradientRectangle(point(index[0]), point(index[1]), color(index[0]),
                                  color(index[1]), mode == GradientFill::kVertical);
    }
  }
}

void EmfPlayer::PolyDraw(const EmfFields& r, bool small) {
  using emr::PolyDraw;
  const std::size_t count = r.U32(PolyDraw::kCount);
  const std::vector<PointF> points = r.Points(PolyDraw::kPoints, count, small);
  const ByteReader kinds = r.Bytes().Items(PolyDraw::kPoints + count * (small ? 4 : 8), count, 1);
  std::vector<unsigned char> k(count);
  for (std::size_t i = 0; i < count; ++i) k[i] = kinds.U8(i);
  playback_.PolyDraw(points, k);
}

void EmfPlayer::StretchDiBits(const EmfFields& r) {
  using emr::StretchDiBits;
  const PointF src = r.Point(StretchDiBits::kSource), srcSize = r.Point(StretchDiBits::kSourceSize);
  const PointF dest = r.Point(StretchDiBits::kDest), destSize = r.Point(StretchDiBits::kDestSize);
  DrawFromBottom(r.Dib(StretchDiBits::kBitmap, StretchDiBits::kUsage), src, srcSize, dest, destSize,
                 r.U32(StretchDiBits::kRop));
}

void EmfPlayer::SetDiBitsToDevice(const EmfFields& r) {
  using emr::SetDiBitsToDevice;
  // Only a record that holds every row of its bitmap is played.
  if (r.U32(SetDiBitsToDevice::kStartScan) != 0) return;
  if (r.U32(SetDiBitsToDevice::kScans) != DibRows(r.DibInfo(SetDiBitsToDevice::kBitmap))) return;
  const PointF src = r.Point(SetDiBitsToDevice::kSource), size = r.Point(SetDiBitsToDevice::kSize);
  const PointF dest = r.Point(SetDiBitsToDevice::kDest);
  if (const auto pixels = r.Dib(SetDiBitsToDevice::kBitmap, SetDiBitsToDevice::kUsage))
    DrawFromBottom(pixels, src, size, dest, size, kSourceCopy);
}

void EmfPlayer::Play(std::uint32_t type, const EmfFields& r) {
  if (const auto state = StateRecordOf(type, kStateRecords)) {
    // Each holds one 32-bit value or one point after the record's header.
    const bool point = TakesPoint(*state);
    PlayStateRecord(playback_, *state,
                    point || *state == StateRecord::kSaveDc
                        ? 0
                        : static_cast<std::int64_t>(r.S32(emr::SetMode::kMode)),
                    point ? r.Point(emr::SetPoint::kPoint) : PointF{});
    return;
  }
  DeviceState& s = playback_.State();
  switch (type) {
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
             LogPen{static_cast<int>(r.U32(CreatePen::kStyle) & kPenStyleMask),
                    r.S32(CreatePen::kWidth), FromColorRef(r.U32(CreatePen::kColor))});
      break;
    }
    case emr::kCreatePenEx:
      PenEx(r);
      break;
    case emr::kCreateBrush: {
      using emr::CreateBrush;
      const std::uint32_t style = r.U32(CreateBrush::kStyle);
      LogBrush brush{kBrushNull, FromColorRef(r.U32(CreateBrush::kColor))};
      if (style == kBrushSolid || style == kBrushHatched) brush.style = static_cast<int>(style);
      brush.hatch = static_cast<int>(r.U32(CreateBrush::kHatch));
      Create(r.U32(CreateBrush::kIndex), std::move(brush));
      break;
    }
    case emr::kCreateMonoBrush:
    case emr::kCreateDibPatternBrush:
      PatternBrush(r, type == emr::kCreateMonoBrush);
      break;
    case emr::kCreatePalette:
      Create(r.U32(emr::ObjectIndex::kIndex), OtherObject{});
      break;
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
      Poly(type - emr::kSmallPolyDistance, r, true);
      break;
    case emr::kPolyPolygon:
    case emr::kPolyPolyline:
      PolyPoly(type, r, false);
      break;
    case emr::kPolyPolygon16:
    case emr::kPolyPolyline16:
      PolyPoly(type - emr::kSmallPolyPolyDistance, r, true);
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
    case emr::kMaskBlt:
    case emr::kAlphaBlend:
    case emr::kTransparentBlt:
      Blt(type, r);
      break;
    case emr::kGradientFill:
      GradientFill(r);
      break;
    case emr::kPolyDraw:
    case emr::kPolyDraw16:
      PolyDraw(r, type == emr::kPolyDraw16);
      break;
    case emr::kArcTo:
      playback_.Arc(MetafilePlayback::ArcShape::To, r.Point(emr::Box::kTopLeft),
                    r.Point(emr::Box::kBottomRight), r.Point(emr::Box::kArcStart),
                    r.Point(emr::Box::kArcEnd));
      break;
    case emr::kAngleArc: {
      using emr::AngleArc;
      playback_.AngleArc(r.Point(AngleArc::kCentre), r.U32(AngleArc::kRadius),
                         r.Float(AngleArc::kStart), r.Float(AngleArc::kSweep));
      break;
    }
    case emr::kSetMiterLimit:
      // Below 1 a miter could never be drawn: the system refuses such a limit.
      if (const double limit = r.U32(emr::SetMode::kMode); limit >= 1) s.miterLimit = limit;
      break;
    case emr::kSetArcDirection:
      s.clockwiseArcs = r.U32(emr::SetArcDirection::kDirection) == emr::SetArcDirection::kClockwise;
      break;
    case emr::kSetPixelV:
      playback_.SetPixel(r.Point(emr::SetPixelV::kPoint),
                         FromColorRef(r.U32(emr::SetPixelV::kColor)));
      break;
    case emr::kSetBrushOrg:
      s.brushOrigin = r.Point(emr::SetPoint::kPoint);
      break;
    case emr::kSetWorldTransform:
    case emr::kModifyWorldTransform:
      Transform(r, type == emr::kModifyWorldTransform);
      break;
    case emr::kScaleViewportExt:
      ScaleExt(s.viewportExt, r);
      break;
    case emr::kScaleWindowExt:
      ScaleExt(s.windowExt, r);
      break;
    case emr::kAbortPath:
      playback_.AbortPath();
      break;
    case emr::kSelectClipPath:
      playback_.SelectClipPath(static_cast<int>(r.U32(emr::SelectClip::kPathMode)));
      break;
    case emr::kIntersectClipRect:
    case emr::kExcludeClipRect: {
      const PointF a = r.Point(emr::ClipRect::kTopLeft), b = r.Point(emr::ClipRect::kBottomRight);
      if (type == emr::kIntersectClipRect) {
        playback_.IntersectClipRect(a, b);
      } else {
        playback_.ExcludeClipRect(a, b);
      }
      break;
    }
    case emr::kOffsetClipRgn:
      playback_.OffsetClip(r.Point(emr::SetPoint::kPoint));
      break;
    case emr::kExtSelectClipRgn: {
      using emr::SelectClip;
      const int mode = static_cast<int>(r.U32(SelectClip::kRegionMode));
      if (r.U32(SelectClip::kRegionBytes) == 0) {
        playback_.SelectClipRects({}, mode);
      } else {
        playback_.SelectClipRects(r.Region(SelectClip::kRegionBytes, SelectClip::kRegion), mode);
      }
      break;
    }
    case emr::kFillRgn:
    case emr::kPaintRgn:
      FillRegion(r, type == emr::kFillRgn);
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
