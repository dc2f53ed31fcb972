#include "vcl/formats/MetafilePlayback.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "vcl/formats/ByteReader.h"
#include "vcl/formats/CurveFlattening.h"
#include "vcl/formats/DibPixels.h"

namespace formats {
namespace {

// Pixels covered, plus a cost per point, that one picture may draw: far beyond any icon or clip
// art, well within the time a picture may take.
constexpr double kWorkBudget = 64.0 * (1 << 20);
constexpr double kPointCost = 8, kCallCost = 64, kComposeCost = 4;
constexpr std::size_t kMaxSavedStates = 1024, kMaxClipAreas = 1024;
// Taller text is no picture's: not drawn.
constexpr double kMaxTextPixels = 1024;
constexpr double kDefaultTextPixels = -12;
constexpr double kFarPixels = 1 << 22;

double UnitsPerMm(int mapMode) {
  switch (mapMode) {
    case kMapLoMetric:
      return 10;
    case kMapHiMetric:
      return 100;
    case kMapLoEnglish:
      return 100 / 25.4;
    case kMapHiEnglish:
      return 1000 / 25.4;
    case kMapTwips:
      return 1440 / 25.4;
  }
  return 0;
}

std::vector<Figure> Shifted(std::vector<Figure> figures, double by) {
  for (Figure& f : figures)
    for (PointF& p : f.points) p.x += by, p.y += by;
  return figures;
}

Dash DashOf(int style) {
  switch (style) {
    case kPenDash:
      return Dash::Dash;
    case kPenDot:
      return Dash::Dot;
    case kPenDashDot:
      return Dash::DashDot;
    case kPenDashDotDot:
      return Dash::DashDotDot;
  }
  return Dash::Solid;
}

// The rectangle's outline, or its corners rounded by ellipses of the given radii.
Figure BoxFigure(PointF a, PointF b, PointF radius) {
  if (radius.x <= 0 || radius.y <= 0) return {{a, {b.x, a.y}, b, {a.x, b.y}}, true};
  radius.x = std::min(radius.x, (b.x - a.x) / 2);
  radius.y = std::min(radius.y, (b.y - a.y) / 2);
  Figure f{{}, true};
  const PointF centres[] = {{b.x - radius.x, a.y + radius.y},
                            {a.x + radius.x, a.y + radius.y},
                            {a.x + radius.x, b.y - radius.y},
                            {b.x - radius.x, b.y - radius.y}};
  for (int quarter = 0; quarter < 4; ++quarter) {
    const auto corner = EllipseArc(centres[quarter], radius.x, radius.y,
                                   quarter * std::numbers::pi / 2, std::numbers::pi / 2);
    f.points.insert(f.points.end(), corner.begin(), corner.end());
  }
  return f;
}

double AngleOn(PointF centre, PointF radius, PointF p) {
  return std::atan2(-(p.y - centre.y) / radius.y, (p.x - centre.x) / radius.x);
}

// The truth tables of the raster operations that fill without looking at the pixels below.
constexpr unsigned kPatternCopyTable = 0xF0, kBlacknessTable = 0x00, kWhitenessTable = 0xFF;

// The kinds of PolyDraw's points.
constexpr unsigned char kCloseFigure = 1, kKindMask = 6, kLineTo = 2, kBezierTo = 4, kMoveTo = 6;

LineCap CapOf(std::uint32_t capJoin) {
  switch (capJoin & kPenCapMask) {
    case kPenCapSquare:
      return LineCap::Square;
    case kPenCapFlat:
      return LineCap::Flat;
  }
  return LineCap::Round;
}

LineJoin JoinOf(std::uint32_t capJoin) {
  switch (capJoin & kPenJoinMask) {
    case kPenJoinBevel:
      return LineJoin::Bevel;
    case kPenJoinMiter:
      return LineJoin::Miter;
  }
  return LineJoin::Round;
}

// A monochrome pattern in the colours it is drawn with.
std::shared_ptr<const backend::Pixels> Recoloured(const backend::Pixels& pattern,
                                                  backend::Rgb black, backend::Rgb white) {
  auto out = std::make_shared<backend::Pixels>(pattern);
  for (std::uint32_t& p : out->argb) p = 0xFF000000u | ((p & 0xFFFFFF) ? white : black);
  return out;
}

}  // namespace

WorldTransform WorldTransform::After(const WorldTransform& o) const {
  return {o.m11 * m11 + o.m12 * m21, o.m11 * m12 + o.m12 * m22,    o.m21 * m11 + o.m22 * m21,
          o.m21 * m12 + o.m22 * m22, o.dx * m11 + o.dy * m21 + dx, o.dx * m12 + o.dy * m22 + dy};
}

MetafilePlayback::MetafilePlayback(MetafileCanvas& canvas, backend::Size output, PointF pixelsPerMm)
    : canvas_(canvas), output_(output), pixelsPerMm_(pixelsPerMm) {}

void MetafilePlayback::SetOutputTransform(PointF scale, PointF offset) {
  outputScale_ = scale;
  outputOffset_ = offset;
}

void MetafilePlayback::Save() {
  if (saved_.size() >= kMaxSavedStates) throw Malformed{};
  saved_.push_back(state_);
}

void MetafilePlayback::Restore(int which) {
  const long long size = static_cast<long long>(saved_.size());
  const long long keep = which < 0 ? size + which : which - 1;
  if (keep < 0 || keep >= size) return;
  const bool clipChanges = saved_[keep].clip.size() != state_.clip.size() || !state_.clip.empty();
  state_ = saved_[keep];
  saved_.resize(keep);
  if (clipChanges) canvas_.Clip(state_.clip);
}

void MetafilePlayback::Select(const GdiObject& object) {
  if (const auto* pen = std::get_if<LogPen>(&object)) state_.pen = *pen;
  if (const auto* brush = std::get_if<LogBrush>(&object)) state_.brush = *brush;
  if (const auto* font = std::get_if<LogFont>(&object)) state_.font = *font;
}

PointF MetafilePlayback::Scale() const {
  const PointF page = PageScale();
  const double world = WorldScale();
  return {page.x * outputScale_.x * world, page.y * outputScale_.y * world};
}

PointF MetafilePlayback::PageScale() const {
  PointF scale{1, 1};
  if (const double units = UnitsPerMm(state_.mapMode)) {
    scale = {pixelsPerMm_.x / units, -pixelsPerMm_.y / units};
  } else if (state_.mapMode == kMapIsotropic || state_.mapMode == kMapAnisotropic) {
    const PointF& w = state_.windowExt;
    const PointF& v = state_.viewportExt;
    scale = {w.x ? v.x / w.x : 0, w.y ? v.y / w.y : 0};
    if (state_.mapMode == kMapIsotropic) {
      const double both = std::min(std::abs(scale.x), std::abs(scale.y));
      scale = {std::copysign(both, scale.x), std::copysign(both, scale.y)};
    }
  }
  return scale;
}

double MetafilePlayback::WorldScale() const {
  const WorldTransform& w = state_.world;
  const double det = std::abs(w.m11 * w.m22 - w.m12 * w.m21);
  return std::isfinite(det) ? std::sqrt(det) : 0;
}

bool MetafilePlayback::Rotated() const {
  const WorldTransform& w = state_.world;
  return w.m12 != 0 || w.m21 != 0 || w.m11 != w.m22;
}

PointF MetafilePlayback::Map(PointF logical) const {
  const PointF p = state_.world.Apply(logical);
  const PointF page = PageScale();
  return MapDevice({(p.x - state_.windowOrg.x) * page.x + state_.viewportOrg.x,
                    (p.y - state_.windowOrg.y) * page.y + state_.viewportOrg.y});
}

PointF MetafilePlayback::MapDevice(PointF p) const {
  // Whole pixels, as the system maps points; far-off ones are kept where drawing stays exact.
  auto pixel = [](double v) {
    return std::isfinite(v) ? std::clamp(std::floor(v + 0.5), -kFarPixels, kFarPixels) : 0;
  };
  return {pixel(p.x * outputScale_.x + outputOffset_.x),
          pixel(p.y * outputScale_.y + outputOffset_.y)};
}

Figure MetafilePlayback::MapFigure(std::vector<PointF> logical, bool closed) const {
  for (PointF& p : logical) p = Map(p);
  return {std::move(logical), closed};
}

std::pair<PointF, PointF> MetafilePlayback::DeviceBox(PointF a, PointF b, double inset) const {
  const PointF p = Map(a), q = Map(b);
  const double last = inclusiveBoxes_ ? 1 : 0;
  return {{std::min(p.x, q.x) + inset, std::min(p.y, q.y) + inset},
          {std::max(p.x, q.x) + last - inset, std::max(p.y, q.y) + last - inset}};
}

std::pair<PointF, PointF> MetafilePlayback::FillBox(PointF a, PointF b) const {
  auto box = DeviceBox(a, b, 0);
  // Without a pen the system fills one pixel less wide and high than the shape.
  if (state_.pen.style == kPenNull) box.second = {box.second.x - 1, box.second.y - 1};
  return box;
}

double MetafilePlayback::PenInset() const {
  if (state_.pen.style != kPenInsideFrame) return 0.5;
  return PenPixels() / 2;
}

double MetafilePlayback::PenPixels() const {
  // Whole pixels, at least one, as the system widens pens.
  return std::max(1.0,
                  std::floor(std::min(state_.pen.width * std::abs(Scale().x), kFarPixels) + 0.5));
}

StrokeStyle MetafilePlayback::PenStyle() const {
  const LogPen& pen = state_.pen;
  StrokeStyle style;
  style.width = PenPixels();
  style.color = pen.color;
  if (state_.rop2 == kRop2Black) style.color = 0;
  if (state_.rop2 == kRop2White) style.color = 0xFFFFFF;
  if (state_.rop2 == kRop2NotCopyPen) style.color = ~pen.color & 0xFFFFFF;
  // The system draws the styles of one-pixel pens only: wider ones are solid.
  style.dash = style.width > 1 ? Dash::Solid : DashOf(pen.style);
  if (pen.geometric) style.cap = CapOf(pen.capJoin), style.join = JoinOf(pen.capJoin);
  style.miterLimit = state_.miterLimit;
  return style;
}

Paint MetafilePlayback::BrushPaint(const LogBrush& brush) const {
  Paint paint;
  paint.color = brush.color;
  if (state_.rop2 == kRop2Black) paint.color = 0;
  if (state_.rop2 == kRop2White) paint.color = 0xFFFFFF;
  if (state_.rop2 == kRop2NotCopyPen) paint.color = ~brush.color & 0xFFFFFF;
  paint.origin = state_.brushOrigin;
  if (brush.style == kBrushHatched && brush.hatch >= 0 && brush.hatch <= kLastHatch) {
    paint.hatch = static_cast<Hatch>(brush.hatch);
    if (state_.opaqueBackground) paint.hatchBackground = state_.backgroundColor;
  }
  if (brush.style == kBrushPattern && brush.pattern)
    paint.pattern = brush.monochrome
                        ? Recoloured(*brush.pattern, state_.textColor, state_.backgroundColor)
                        : brush.pattern;
  return paint;
}

void MetafilePlayback::SpendWork(double work) {
  work_ += work;
  if (!(work_ <= kWorkBudget)) throw Malformed{};
}

void MetafilePlayback::SpendWorkOn(const std::vector<Figure>& figures, double margin) {
  double left = INFINITY, top = INFINITY, right = -INFINITY, bottom = -INFINITY;
  std::size_t points = 0;
  for (const Figure& f : figures) {
    points += f.points.size();
    for (const PointF& p : f.points) {
      left = std::min(left, p.x), right = std::max(right, p.x);
      top = std::min(top, p.y), bottom = std::max(bottom, p.y);
    }
  }
  const double width = std::clamp(right + margin, 0.0, double(output_.cx)) -
                       std::clamp(left - margin, 0.0, double(output_.cx));
  const double height = std::clamp(bottom + margin, 0.0, double(output_.cy)) -
                        std::clamp(top - margin, 0.0, double(output_.cy));
  SpendWork(kCallCost + points * kPointCost + std::max(0.0, width) * std::max(0.0, height));
}

void MetafilePlayback::Draw(const std::vector<Figure>& fill, const std::vector<Figure>& stroke) {
  if (inPath_) {
    path_.insert(path_.end(), fill.begin(), fill.end());
    figureOpen_ = false;
    return;
  }
  if (state_.rop2 == kRop2Nop) return;
  const StrokeStyle pen = PenStyle();
  SpendWorkOn(fill, pen.width);
  if (state_.brush.style != kBrushNull)
    canvas_.Fill(fill, state_.fillRule, BrushPaint(state_.brush));
  if (state_.pen.style != kPenNull) canvas_.Stroke(stroke, pen);
}

void MetafilePlayback::DrawLines(const std::vector<Figure>& lines, bool continues) {
  if (inPath_) {
    path_.insert(path_.end(), lines.begin(), lines.end());
    figureOpen_ = continues;
    return;
  }
  if (state_.rop2 == kRop2Nop) return;
  const StrokeStyle pen = PenStyle();
  SpendWorkOn(lines, pen.width);
  if (state_.pen.style != kPenNull) canvas_.Stroke(Shifted(lines, 0.5), pen);
}

Figure& MetafilePlayback::OpenFigure() {
  if (!figureOpen_ || path_.empty()) {
    path_.push_back({{Map(state_.position)}, false});
    figureOpen_ = true;
  }
  return path_.back();
}

void MetafilePlayback::MoveTo(PointF p) {
  state_.position = p;
  figureOpen_ = false;
}

void MetafilePlayback::LineTo(PointF p) {
  PolylineTo({p});
}

void MetafilePlayback::Polyline(const std::vector<PointF>& points) {
  DrawLines({MapFigure(points, false)});
}

void MetafilePlayback::PolylineTo(const std::vector<PointF>& points) {
  if (points.empty()) return;
  if (inPath_) {
    Figure& f = OpenFigure();
    for (const PointF& p : points) f.points.push_back(Map(p));
  } else {
    std::vector<PointF> line{state_.position};
    line.insert(line.end(), points.begin(), points.end());
    DrawLines({MapFigure(std::move(line), false)});
  }
  state_.position = points.back();
}

void MetafilePlayback::PolyBezier(const std::vector<PointF>& points) {
  if (points.empty()) return;
  Figure f{{Map(points[0])}, false};
  for (std::size_t next = 1; next + 3 <= points.size(); next += 3)
    AppendBezier(f.points, Map(points[next]), Map(points[next + 1]), Map(points[next + 2]));
  DrawLines({f});
}

void MetafilePlayback::PolyBezierTo(const std::vector<PointF>& points) {
  const std::size_t curves = points.size() / 3;
  if (curves == 0) return;
  Figure line{{Map(state_.position)}, false};
  Figure& f = inPath_ ? OpenFigure() : line;
  for (std::size_t next = 0; next < curves * 3; next += 3)
    AppendBezier(f.points, Map(points[next]), Map(points[next + 1]), Map(points[next + 2]));
  state_.position = points[curves * 3 - 1];
  if (!inPath_) DrawLines({line});
}

void MetafilePlayback::PolyDraw(const std::vector<PointF>& points,
                                const std::vector<unsigned char>& kinds) {
  // Played as the path records it takes, so outside a path each piece is drawn alone.
  for (std::size_t i = 0; i < points.size() && i < kinds.size(); ++i) {
    switch (kinds[i] & kKindMask) {
      case kMoveTo:
        MoveTo(points[i]);
        break;
      case kLineTo:
        LineTo(points[i]);
        break;
      case kBezierTo:
        if (i + 3 > points.size()) return;
        PolyBezierTo({points[i], points[i + 1], points[i + 2]});
        i += 2;
        break;
    }
    if (i < kinds.size() && (kinds[i] & kCloseFigure)) CloseFigure();
  }
}

void MetafilePlayback::PolyPolygon(const std::vector<std::vector<PointF>>& polygons) {
  std::vector<Figure> figures;
  for (const auto& polygon : polygons) figures.push_back(MapFigure(polygon, true));
  Draw(figures, Shifted(figures, 0.5));
}

void MetafilePlayback::Rectangle(PointF a, PointF b) {
  RoundRect(a, b, {0, 0});
}

void MetafilePlayback::RoundRect(PointF a, PointF b, PointF corner) {
  if (Rotated()) {
    const PointF lo{std::min(a.x, b.x), std::min(a.y, b.y)},
        hi{std::max(a.x, b.x), std::max(a.y, b.y)};
    const Figure f = BoxFigure(lo, hi, {std::abs(corner.x) / 2, std::abs(corner.y) / 2});
    PolyPolygon({f.points});
    return;
  }
  const PointF scale = Scale();
  const PointF radius{std::abs(corner.x * scale.x) / 2, std::abs(corner.y * scale.y) / 2};
  const auto [fa, fb] = FillBox(a, b);
  const auto [sa, sb] = DeviceBox(a, b, PenInset());
  Draw({BoxFigure(fa, fb, radius)}, {BoxFigure(sa, sb, radius)});
}

void MetafilePlayback::Ellipse(PointF a, PointF b) {
  auto ellipse = [](std::pair<PointF, PointF> box) {
    const auto [p, q] = box;
    return Figure{EllipseArc({(p.x + q.x) / 2, (p.y + q.y) / 2}, (q.x - p.x) / 2, (q.y - p.y) / 2,
                             0, 2 * std::numbers::pi),
                  true};
  };
  if (Rotated()) {
    PolyPolygon({ellipse({{std::min(a.x, b.x), std::min(a.y, b.y)},
                          {std::max(a.x, b.x), std::max(a.y, b.y)}})
                     .points});
    return;
  }
  Draw({ellipse(FillBox(a, b))}, {ellipse(DeviceBox(a, b, PenInset()))});
}

void MetafilePlayback::Arc(ArcShape shape, PointF a, PointF b, PointF start, PointF end) {
  const PointF s = Map(start), e = Map(end);
  // The system's arcs go counter-clockwise on the picture unless set otherwise.
  const bool clockwise = state_.clockwiseArcs;
  auto figure = [&](std::pair<PointF, PointF> box) {
    const auto [p, q] = box;
    const PointF centre{(p.x + q.x) / 2, (p.y + q.y) / 2};
    const PointF radius{std::max((q.x - p.x) / 2, 1e-9), std::max((q.y - p.y) / 2, 1e-9)};
    const double from = AngleOn(centre, radius, s);
    double sweep = AngleOn(centre, radius, e) - from;
    if (clockwise) {
      if (sweep >= 0) sweep -= 2 * std::numbers::pi;
    } else if (sweep <= 0) {
      sweep += 2 * std::numbers::pi;
    }
    Figure f{EllipseArc(centre, radius.x, radius.y, from, sweep),
             shape == ArcShape::Chord || shape == ArcShape::Pie};
    if (shape == ArcShape::Pie) f.points.push_back(centre);
    return f;
  };
  if (shape == ArcShape::To) {
    // A line from the current position to the arc's start, which then ends at the arc's end.
    const Figure arc = figure(DeviceBox(a, b, 0));
    Figure line{{Map(state_.position)}, false};
    Figure& f = inPath_ ? OpenFigure() : line;
    f.points.insert(f.points.end(), arc.points.begin(), arc.points.end());
    state_.position = end;
    if (!inPath_) DrawLines({line});
    return;
  }
  const Figure fill = figure(FillBox(a, b)), stroke = figure(DeviceBox(a, b, PenInset()));
  if (shape == ArcShape::Open) {
    DrawLines({fill});
  } else {
    Draw({fill}, {stroke});
  }
}

void MetafilePlayback::AngleArc(PointF centre, double radius, double start, double sweep) {
  if (!std::isfinite(start) || !std::isfinite(sweep) || !(std::abs(radius) < kFarPixels)) return;
  const double from = start * std::numbers::pi / 180, by = sweep * std::numbers::pi / 180;
  const double turns = std::clamp(by, -2 * std::numbers::pi, 2 * std::numbers::pi);
  // In logical units, whose y axis points down as the picture's does.
  std::vector<PointF> arc = EllipseArc(centre, radius, radius, from, turns);
  if (arc.empty()) return;
  const PointF endPoint = arc.back();
  PolylineTo(arc);
  state_.position = endPoint;
}

void MetafilePlayback::FillRectangle(PointF a, PointF b, std::optional<backend::Rgb> color) {
  const auto [p, q] = DeviceBox(a, b, 0);
  const std::vector<Figure> box{BoxFigure(p, q, {0, 0})};
  SpendWorkOn(box, 0);
  if (color) {
    Paint paint;
    paint.color = *color;
    canvas_.Fill(box, FillRule::Alternate, paint);
  } else if (state_.brush.style != kBrushNull) {
    canvas_.Fill(box, FillRule::Alternate, BrushPaint(state_.brush));
  }
}

void MetafilePlayback::SetPixel(PointF p, backend::Rgb color) {
  if (inPath_) return;
  const PointF at = Map(p);
  const std::vector<Figure> pixel{BoxFigure(at, {at.x + 1, at.y + 1}, {0, 0})};
  SpendWorkOn(pixel, 0);
  Paint paint;
  paint.color = color;
  canvas_.Fill(pixel, FillRule::Alternate, paint);
}

void MetafilePlayback::GradientRectangle(PointF a, PointF b, backend::Rgb from, backend::Rgb to,
                                         bool vertical) {
  if (inPath_) return;
  const PointF p = Map(a), q = Map(b);
  const std::vector<Figure> box{BoxFigure(p, q, {0, 0})};
  SpendWorkOn(box, 0);
  Paint paint;
  paint.gradient = Gradient{{p, vertical ? PointF{p.x, q.y} : PointF{q.x, p.y}}, {from, to}};
  canvas_.Fill(box, FillRule::Alternate, paint);
}

void MetafilePlayback::GradientTriangle(const PointF (&corners)[3],
                                        const backend::Rgb (&colors)[3]) {
  if (inPath_) return;
  Figure triangle{{Map(corners[0]), Map(corners[1]), Map(corners[2])}, true};
  SpendWorkOn({triangle}, 0);
  Paint paint;
  paint.gradient = Gradient{triangle.points, {colors[0], colors[1], colors[2]}};
  canvas_.Fill({triangle}, FillRule::Alternate, paint);
}

void MetafilePlayback::TextOut(TextRecord text) {
  const bool updatePosition = state_.textAlign & kAlignUpdatePosition;
  if (updatePosition) text.at = state_.position;
  if (text.options & kTextOpaque)
    FillRectangle(text.rectTopLeft, text.rectBottomRight, state_.backgroundColor);
  if (text.utf8.empty() || inPath_) return;
  const LogFont& font = state_.font;
  const PointF scale = Scale();
  TextLine line;
  line.height = font.height ? font.height * std::abs(scale.y) : kDefaultTextPixels;
  if (!(std::abs(line.height) <= kMaxTextPixels)) return;
  SpendWork(kCallCost + text.utf8.size() * line.height * line.height);
  line.at = Map(text.at);
  line.face = font.face.empty() ? "MS Sans Serif" : font.face;
  line.bold = font.weight >= 600;
  line.italic = font.italic;
  line.underline = font.underline;
  line.strikeout = font.strikeout;
  line.angle = font.escapement / 10;
  const unsigned align = state_.textAlign;
  line.alignX = (align & kAlignHorizontal) == kAlignCenter ? TextAlignX::Center
                : (align & kAlignRight)                    ? TextAlignX::Right
                                                           : TextAlignX::Left;
  line.alignY = (align & kAlignVertical) == kAlignBaseline ? TextAlignY::Baseline
                : (align & kAlignBottom)                   ? TextAlignY::Bottom
                                                           : TextAlignY::Top;
  line.color = state_.textColor;
  if (state_.opaqueBackground && !(text.options & kTextOpaque))
    line.background = state_.backgroundColor;
  for (double advance : text.advances)
    line.advances.push_back(std::clamp(advance * std::abs(scale.x), -kFarPixels, kFarPixels));
  if (text.options & kTextClipped) {
    const auto [p, q] = DeviceBox(text.rectTopLeft, text.rectBottomRight, 0);
    line.clip = BoxF{p, q};
  }
  line.utf8 = std::move(text.utf8);
  const double advance = canvas_.Text(line);
  if (updatePosition && scale.x != 0 && line.alignX == TextAlignX::Left)
    state_.position.x += advance / scale.x * WorldScale();
}

void MetafilePlayback::Bitmap(const std::optional<backend::Pixels>& pixels, PointF src,
                              PointF srcSize, PointF dest, PointF destSize, std::uint32_t rop,
                              const std::optional<backend::Pixels>& mask,
                              std::uint32_t backgroundRop) {
  if (inPath_) return;
  const bool usesSource = RopUsesSource(rop) || (mask && RopUsesSource(backgroundRop));
  if (usesSource && (!pixels || pixels->Empty())) return;
  const PointF p = Map(dest), q = Map({dest.x + destSize.x, dest.y + destSize.y});
  SpendWorkOn({{{p, q}, false}}, 0);
  auto whole = [](double v) { return static_cast<long long>(std::clamp(v, -1e9, 1e9)); };
  auto part = [&](const backend::Pixels& all) {
    return CropPixels(all, whole(src.x), whole(src.y), whole(srcSize.x), whole(srcSize.y));
  };
  if (pixels) SpendWork(static_cast<double>(pixels->width) * pixels->height);
  if (!usesSource && !mask) {
    // What a brush or a fixed colour fills alone.
    const PointF end{dest.x + destSize.x, dest.y + destSize.y};
    switch (RopTable(rop)) {
      case kPatternCopyTable:
        FillRectangle(dest, end, std::nullopt);
        return;
      case kBlacknessTable:
        FillRectangle(dest, end, 0);
        return;
      case kWhitenessTable:
        FillRectangle(dest, end, 0xFFFFFF);
        return;
    }
  }
  if (rop == kSourceCopy && !mask) {
    canvas_.Image(part(*pixels), p, q);
    return;
  }
  Composition c;
  c.box = {p, q};
  c.rop = rop;
  if (usesSource) c.source = part(*pixels);
  if (mask) {
    SpendWork(static_cast<double>(mask->width) * mask->height);
    c.mask = CropPixels(*mask, 0, 0, whole(srcSize.x), whole(srcSize.y));
    c.backgroundRop = backgroundRop;
  }
  c.pattern = BrushPaint(state_.brush);
  SpendWork(kComposeCost * std::abs((q.x - p.x) * (q.y - p.y)));
  canvas_.Compose(c);
}

void MetafilePlayback::Blend(const backend::Pixels& pixels, PointF src, PointF srcSize, PointF dest,
                             PointF destSize, double opacity) {
  if (inPath_ || pixels.Empty()) return;
  const PointF p = Map(dest), q = Map({dest.x + destSize.x, dest.y + destSize.y});
  SpendWorkOn({{{p, q}, false}}, 0);
  SpendWork(static_cast<double>(pixels.width) * pixels.height);
  auto whole = [](double v) { return static_cast<long long>(std::clamp(v, -1e9, 1e9)); };
  canvas_.Image(CropPixels(pixels, whole(src.x), whole(src.y), whole(srcSize.x), whole(srcSize.y)),
                p, q, std::clamp(opacity, 0.0, 1.0));
}

void MetafilePlayback::BeginPath() {
  inPath_ = true;
  figureOpen_ = false;
  path_.clear();
}

void MetafilePlayback::CloseFigure() {
  if (inPath_ && figureOpen_ && !path_.empty()) path_.back().closed = true;
  figureOpen_ = false;
}

void MetafilePlayback::AbortPath() {
  inPath_ = false;
  figureOpen_ = false;
  path_.clear();
}

void MetafilePlayback::DrawPath(bool fill, bool stroke) {
  if (inPath_ || path_.empty()) return;
  std::vector<Figure> path = std::move(path_);
  path_.clear();
  const LogBrush brush = state_.brush;
  const LogPen pen = state_.pen;
  if (!fill) state_.brush.style = kBrushNull;
  if (!stroke) state_.pen.style = kPenNull;
  Draw(path, Shifted(path, 0.5));
  state_.brush = brush;
  state_.pen = pen;
}

void MetafilePlayback::AddClip(ClipArea area, int mode) {
  SpendWorkOn(area.figures, 0);
  switch (mode) {
    case kClipCopy:
      state_.clip.clear();
      break;
    case kClipAnd:
      break;
    case kClipDiff:
      area.outside = true;
      break;
    default:
      // A union or exclusive-or with the clip in force: only a first area is kept whole.
      if (!state_.clip.empty()) return;
      break;
  }
  if (state_.clip.size() >= kMaxClipAreas) throw Malformed{};
  state_.clip.push_back(std::move(area));
  canvas_.Clip(state_.clip);
}

void MetafilePlayback::SelectClipPath(int mode) {
  if (inPath_ || path_.empty()) return;
  ClipArea area{std::move(path_), state_.fillRule, false};
  path_.clear();
  AddClip(std::move(area), mode);
}

void MetafilePlayback::IntersectClipRect(PointF a, PointF b) {
  const auto [p, q] = DeviceBox(a, b, 0);
  AddClip({{BoxFigure(p, q, {0, 0})}, FillRule::Alternate, false}, kClipAnd);
}

void MetafilePlayback::ExcludeClipRect(PointF a, PointF b) {
  const auto [p, q] = DeviceBox(a, b, 0);
  AddClip({{BoxFigure(p, q, {0, 0})}, FillRule::Alternate, false}, kClipDiff);
}

void MetafilePlayback::OffsetClip(PointF by) {
  const PointF scale = Scale();
  const PointF shift{std::clamp(by.x * scale.x, -kFarPixels, kFarPixels),
                     std::clamp(by.y * scale.y, -kFarPixels, kFarPixels)};
  for (ClipArea& area : state_.clip)
    for (Figure& f : area.figures)
      for (PointF& p : f.points)
        p = {std::clamp(p.x + shift.x, -kFarPixels, kFarPixels),
             std::clamp(p.y + shift.y, -kFarPixels, kFarPixels)};
  canvas_.Clip(state_.clip);
}

void MetafilePlayback::SelectClipRects(const std::vector<std::pair<PointF, PointF>>& rects,
                                       int mode) {
  if (rects.empty()) {
    if (mode == kClipCopy) {
      state_.clip.clear();
      canvas_.Clip(state_.clip);
    }
    return;
  }
  ClipArea area{{}, FillRule::Winding, false};
  for (const auto& [a, b] : rects)
    area.figures.push_back(BoxFigure(MapDevice(a), MapDevice(b), {0, 0}));
  AddClip(std::move(area), mode);
}

}  // namespace formats
