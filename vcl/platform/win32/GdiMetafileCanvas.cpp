#include "vcl/platform/win32/GdiMetafileCanvas.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <type_traits>

#include "vcl/platform/win32/WinText.h"

namespace backend::win32 {
namespace {

// Within GDI's 27-bit coordinates, far beyond any picture.
constexpr int kFar = 1 << 20;

struct ObjectDeleter {
  void operator()(HGDIOBJ object) const {
    if (object) DeleteObject(object);
  }
};
using Object = std::unique_ptr<std::remove_pointer_t<HGDIOBJ>, ObjectDeleter>;

// An object selected into the device context for as long as it lives.
class Selected {
 public:
  Selected(HDC dc, HGDIOBJ object) : dc_(dc), previous_(SelectObject(dc, object)) {}
  ~Selected() { SelectObject(dc_, previous_); }
  Selected(const Selected&) = delete;
  Selected& operator=(const Selected&) = delete;

 private:
  HDC dc_;
  HGDIOBJ previous_;
};

COLORREF ColorRef(Rgb rgb) {
  return RGB((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF);
}

int Whole(double v) {
  return static_cast<int>(std::floor(std::clamp<double>(v, -kFar, kFar)));
}

// The figures as GDI's points, whole pixels of the point's pixel; a closed figure ends where it
// started.
struct PolyPoints {
  std::vector<POINT> points;
  std::vector<INT> counts;
  std::vector<DWORD> lineCounts;
};

PolyPoints PointsOf(const std::vector<formats::Figure>& figures, bool closeOutlines) {
  PolyPoints out;
  for (const formats::Figure& f : figures) {
    if (f.points.empty()) continue;
    for (const formats::PointF& p : f.points) out.points.push_back({Whole(p.x), Whole(p.y)});
    std::size_t count = f.points.size();
    if (closeOutlines && f.closed) {
      out.points.push_back(out.points[out.points.size() - count]);
      ++count;
    }
    out.counts.push_back(static_cast<INT>(count));
    out.lineCounts.push_back(static_cast<DWORD>(count));
  }
  return out;
}

// A top-down 32-bit DIB's header for pixels.
BITMAPINFO InfoOf(const Pixels& pixels) {
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof info.bmiHeader;
  info.bmiHeader.biWidth = pixels.width;
  info.bmiHeader.biHeight = -pixels.height;
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  info.bmiHeader.biCompression = BI_RGB;
  return info;
}

// The brush of a paint: solid, hatched or a pattern.
Object BrushOf(HDC dc, const formats::Paint& paint) {
  if (paint.hatch) {
    SetBkMode(dc, paint.hatchBackground ? OPAQUE : TRANSPARENT);
    if (paint.hatchBackground) SetBkColor(dc, ColorRef(*paint.hatchBackground));
    return Object(CreateHatchBrush(static_cast<int>(*paint.hatch), ColorRef(paint.color)));
  }
  if (paint.pattern && !paint.pattern->Empty()) {
    const Pixels& p = *paint.pattern;
    std::vector<unsigned char> packed(sizeof(BITMAPINFOHEADER) + p.argb.size() * 4);
    const BITMAPINFO info = InfoOf(p);
    std::copy_n(reinterpret_cast<const unsigned char*>(&info.bmiHeader), sizeof info.bmiHeader,
                packed.begin());
    std::copy_n(reinterpret_cast<const unsigned char*>(p.argb.data()), p.argb.size() * 4,
                packed.begin() + sizeof info.bmiHeader);
    SetBrushOrgEx(dc, Whole(paint.origin.x), Whole(paint.origin.y), nullptr);
    return Object(CreateDIBPatternBrushPt(packed.data(), DIB_RGB_COLORS));
  }
  return Object(CreateSolidBrush(ColorRef(paint.color)));
}

DWORD CapOf(formats::LineCap cap) {
  switch (cap) {
    case formats::LineCap::Square:
      return PS_ENDCAP_SQUARE;
    case formats::LineCap::Flat:
      return PS_ENDCAP_FLAT;
    case formats::LineCap::Round:
      break;
  }
  return PS_ENDCAP_ROUND;
}

DWORD JoinOf(formats::LineJoin join) {
  switch (join) {
    case formats::LineJoin::Bevel:
      return PS_JOIN_BEVEL;
    case formats::LineJoin::Miter:
      return PS_JOIN_MITER;
    case formats::LineJoin::Round:
      break;
  }
  return PS_JOIN_ROUND;
}

DWORD DashOf(formats::Dash dash) {
  switch (dash) {
    case formats::Dash::Dash:
      return PS_DASH;
    case formats::Dash::Dot:
      return PS_DOT;
    case formats::Dash::DashDot:
      return PS_DASHDOT;
    case formats::Dash::DashDotDot:
      return PS_DASHDOTDOT;
    case formats::Dash::Solid:
      break;
  }
  return PS_SOLID;
}

// The characters of a UTF-8 line as UTF-16, each with the advance of its UTF-8 character.
std::vector<INT> WideAdvances(const std::string& utf8, const std::vector<double>& advances,
                              std::wstring& wide) {
  std::vector<INT> out;
  std::size_t character = 0;
  for (std::size_t at = 0; at < utf8.size();) {
    std::size_t end = at + 1;
    while (end < utf8.size() && (static_cast<unsigned char>(utf8[end]) & 0xC0) == 0x80) ++end;
    const std::wstring part = Wide(std::string_view(utf8).substr(at, end - at));
    const double advance = character < advances.size() ? advances[character] : 0;
    for (std::size_t i = 0; i < part.size(); ++i)
      out.push_back(i == 0 ? static_cast<INT>(std::lround(std::clamp<double>(advance, -kFar, kFar)))
                           : 0);
    wide += part;
    at = end, ++character;
  }
  return out;
}

}  // namespace

GdiMetafileCanvas::GdiMetafileCanvas(HDC dc) : dc_(dc), saved_(SaveDC(dc)) {}

GdiMetafileCanvas::~GdiMetafileCanvas() {
  RestoreDC(dc_, saved_);
}

void GdiMetafileCanvas::Fill(const std::vector<formats::Figure>& figures, formats::FillRule rule,
                             const formats::Paint& paint) {
  if (paint.gradient && paint.gradient->at.size() == paint.gradient->colors.size()) {
    const formats::Gradient& g = *paint.gradient;
    std::vector<TRIVERTEX> vertices;
    for (std::size_t i = 0; i < g.at.size(); ++i)
      vertices.push_back({Whole(g.at[i].x), Whole(g.at[i].y),
                          static_cast<COLOR16>(((g.colors[i] >> 16) & 0xFF) << 8),
                          static_cast<COLOR16>(((g.colors[i] >> 8) & 0xFF) << 8),
                          static_cast<COLOR16>((g.colors[i] & 0xFF) << 8), 0});
    if (vertices.size() == 3) {
      GRADIENT_TRIANGLE triangle{0, 1, 2};
      GdiGradientFill(dc_, vertices.data(), 3, &triangle, 1, GRADIENT_FILL_TRIANGLE);
    } else if (vertices.size() == 2 && !figures.empty() && figures[0].points.size() == 4) {
      // The rectangle's corners, the gradient along one of its sides.
      const auto& box = figures[0].points;
      const bool vertical = g.at[1].x == g.at[0].x;
      vertices[0].x = Whole(box[0].x), vertices[0].y = Whole(box[0].y);
      vertices[1].x = Whole(box[2].x), vertices[1].y = Whole(box[2].y);
      GRADIENT_RECT rect{0, 1};
      GdiGradientFill(dc_, vertices.data(), 2, &rect, 1,
                      vertical ? GRADIENT_FILL_RECT_V : GRADIENT_FILL_RECT_H);
    }
    return;
  }
  const PolyPoints p = PointsOf(figures, false);
  if (p.counts.empty()) return;
  const Object brush = BrushOf(dc_, paint);
  const Selected selectBrush(dc_, brush.get());
  const Selected selectPen(dc_, GetStockObject(NULL_PEN));
  SetPolyFillMode(dc_, rule == formats::FillRule::Winding ? WINDING : ALTERNATE);
  PolyPolygon(dc_, p.points.data(), p.counts.data(), static_cast<int>(p.counts.size()));
}

void GdiMetafileCanvas::Stroke(const std::vector<formats::Figure>& figures,
                               const formats::StrokeStyle& style) {
  const PolyPoints p = PointsOf(figures, true);
  if (p.counts.empty()) return;
  LOGBRUSH brush{BS_SOLID, ColorRef(style.color), 0};
  const bool cosmetic = style.width <= 1;
  const Object pen(
      cosmetic ? ExtCreatePen(PS_COSMETIC | DashOf(style.dash), 1, &brush, 0, nullptr)
               : ExtCreatePen(PS_GEOMETRIC | PS_SOLID | CapOf(style.cap) | JoinOf(style.join),
                              static_cast<DWORD>(std::lround(style.width)), &brush, 0, nullptr));
  const Selected selectPen(dc_, pen.get());
  SetMiterLimit(dc_, static_cast<FLOAT>(style.miterLimit), nullptr);
  SetBkMode(dc_, TRANSPARENT);
  PolyPolyline(dc_, p.points.data(), p.lineCounts.data(), static_cast<DWORD>(p.lineCounts.size()));
}

double GdiMetafileCanvas::Text(const formats::TextLine& line) {
  const int height = static_cast<int>(std::lround(line.height));
  if (height == 0) return 0;
  const int tenths = static_cast<int>(std::lround(std::fmod(line.angle, 360) * 10));
  const Object font(CreateFontW(height, 0, tenths, tenths, line.bold ? FW_BOLD : FW_NORMAL,
                                line.italic, line.underline, line.strikeout, DEFAULT_CHARSET,
                                OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                                DEFAULT_PITCH, Wide(line.face).c_str()));
  const Selected selectFont(dc_, font.get());
  UINT align = line.alignX == formats::TextAlignX::Center  ? TA_CENTER
               : line.alignX == formats::TextAlignX::Right ? TA_RIGHT
                                                           : TA_LEFT;
  align |= line.alignY == formats::TextAlignY::Baseline ? TA_BASELINE
           : line.alignY == formats::TextAlignY::Bottom ? TA_BOTTOM
                                                        : TA_TOP;
  SetTextAlign(dc_, align);
  SetTextColor(dc_, ColorRef(line.color));
  SetBkMode(dc_, line.background ? OPAQUE : TRANSPARENT);
  if (line.background) SetBkColor(dc_, ColorRef(*line.background));
  std::wstring wide;
  std::vector<INT> dx;
  if (line.advances.empty()) {
    wide = Wide(line.utf8);
  } else {
    dx = WideAdvances(line.utf8, line.advances, wide);
  }
  RECT clip{};
  if (line.clip)
    clip = {Whole(line.clip->topLeft.x), Whole(line.clip->topLeft.y),
            Whole(line.clip->bottomRight.x), Whole(line.clip->bottomRight.y)};
  ExtTextOutW(dc_, Whole(line.at.x), Whole(line.at.y), line.clip ? ETO_CLIPPED : 0,
              line.clip ? &clip : nullptr, wide.data(), static_cast<UINT>(wide.size()),
              dx.empty() ? nullptr : dx.data());
  if (!dx.empty()) {
    double advance = 0;
    for (INT d : dx) advance += d;
    return advance;
  }
  SIZE extent{};
  GetTextExtentPoint32W(dc_, wide.data(), static_cast<int>(wide.size()), &extent);
  return extent.cx;
}

void GdiMetafileCanvas::Image(const Pixels& pixels, formats::PointF topLeft,
                              formats::PointF bottomRight, double opacity) {
  if (pixels.Empty()) return;
  const int x = Whole(topLeft.x), y = Whole(topLeft.y);
  const int w = Whole(bottomRight.x) - x, h = Whole(bottomRight.y) - y;
  if (w == 0 || h == 0) return;
  const bool opaque =
      opacity >= 1 && std::all_of(pixels.argb.begin(), pixels.argb.end(),
                                  [](std::uint32_t p) { return (p >> 24) == 0xFF; });
  const BITMAPINFO info = InfoOf(pixels);
  SetStretchBltMode(dc_, COLORONCOLOR);
  if (opaque) {
    StretchDIBits(dc_, x, y, w, h, 0, 0, pixels.width, pixels.height, pixels.argb.data(), &info,
                  DIB_RGB_COLORS, SRCCOPY);
    return;
  }
  // Blended by its alpha: premultiplied, as the system blends.
  Pixels premultiplied = pixels;
  for (std::uint32_t& p : premultiplied.argb) p = Premultiply(p);
  HDC source = CreateCompatibleDC(dc_);
  void* bits = nullptr;
  const Object bitmap(CreateDIBSection(source, &info, DIB_RGB_COLORS, &bits, nullptr, 0));
  if (bitmap && bits) {
    std::copy(premultiplied.argb.begin(), premultiplied.argb.end(),
              static_cast<std::uint32_t*>(bits));
    const Selected selectBitmap(source, bitmap.get());
    const BLENDFUNCTION blend{AC_SRC_OVER, 0,
                              static_cast<BYTE>(std::lround(std::clamp(opacity, 0.0, 1.0) * 255)),
                              AC_SRC_ALPHA};
    GdiAlphaBlend(dc_, std::min(x, x + w), std::min(y, y + h), std::abs(w), std::abs(h), source, 0,
                  0, pixels.width, pixels.height, blend);
  }
  DeleteDC(source);
}

void GdiMetafileCanvas::Compose(const formats::Composition& c) {
  const int x = Whole(c.box.topLeft.x), y = Whole(c.box.topLeft.y);
  const int w = Whole(c.box.bottomRight.x) - x, h = Whole(c.box.bottomRight.y) - y;
  if (w == 0 || h == 0) return;
  const Object brush = BrushOf(dc_, c.pattern);
  const Selected selectBrush(dc_, brush.get());
  if (!c.source) {
    PatBlt(dc_, std::min(x, x + w), std::min(y, y + h), std::abs(w), std::abs(h), c.rop);
    return;
  }
  // A mask's quaternary operation is left to its foreground half.
  const BITMAPINFO info = InfoOf(*c.source);
  SetStretchBltMode(dc_, COLORONCOLOR);
  StretchDIBits(dc_, x, y, w, h, 0, 0, c.source->width, c.source->height, c.source->argb.data(),
                &info, DIB_RGB_COLORS, c.rop);
}

void GdiMetafileCanvas::Clip(const std::vector<formats::ClipArea>& areas) {
  SelectClipRgn(dc_, nullptr);
  bool first = true;
  for (const formats::ClipArea& area : areas) {
    const PolyPoints p = PointsOf(area.figures, false);
    if (p.counts.empty()) continue;
    if (first && area.outside) {
      // The outside of the first area: the whole device less it.
      const Object all(CreateRectRgn(-kFar, -kFar, kFar, kFar));
      SelectClipRgn(dc_, static_cast<HRGN>(all.get()));
    }
    SetPolyFillMode(dc_, area.rule == formats::FillRule::Winding ? WINDING : ALTERNATE);
    BeginPath(dc_);
    PolyPolygon(dc_, p.points.data(), p.counts.data(), static_cast<int>(p.counts.size()));
    EndPath(dc_);
    SelectClipPath(dc_, area.outside ? RGN_DIFF : first ? RGN_COPY : RGN_AND);
    first = false;
  }
}

}  // namespace backend::win32
