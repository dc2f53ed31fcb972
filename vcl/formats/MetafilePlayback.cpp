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
constexpr double kPointCost = 8, kCallCost = 64;
constexpr std::size_t kMaxSavedStates = 1024;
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

}  // namespace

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
  state_ = saved_[keep];
  saved_.resize(keep);
}

void MetafilePlayback::Select(const GdiObject& object) {
  if (const auto* pen = std::get_if<LogPen>(&object)) state_.pen = *pen;
  if (const auto* brush = std::get_if<LogBrush>(&object)) state_.brush = *brush;
  if (const auto* font = std::get_if<LogFont>(&object)) state_.font = *font;
}

PointF MetafilePlayback::Scale() const {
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
  return {scale.x * outputScale_.x, scale.y * outputScale_.y};
}

PointF MetafilePlayback::Map(PointF p) const {
  const PointF scale = Scale();
  // Whole pixels, as the system maps points; far-off ones are kept where drawing stays exact.
  auto pixel = [](double v) { return std::clamp(std::floor(v + 0.5), -kFarPixels, kFarPixels); };
  return {pixel((p.x - state_.windowOrg.x) * scale.x + state_.viewportOrg.x * outputScale_.x +
                outputOffset_.x),
          pixel((p.y - state_.windowOrg.y) * scale.y + state_.viewportOrg.y * outputScale_.y +
                outputOffset_.y)};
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

void MetafilePlayback::Charge(double work) {
  work_ += work;
  if (!(work_ <= kWorkBudget)) throw Malformed{};
}

void MetafilePlayback::Charge(const std::vector<Figure>& figures, double margin) {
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
  Charge(kCallCost + points * kPointCost + std::max(0.0, width) * std::max(0.0, height));
}

void MetafilePlayback::Draw(const std::vector<Figure>& fill, const std::vector<Figure>& stroke) {
  if (inPath_) {
    path_.insert(path_.end(), fill.begin(), fill.end());
    return;
  }
  const LogPen& pen = state_.pen;
  const double penWidth = PenPixels();
  Charge(fill, penWidth);
  if (state_.brush.style != kBrushNull) canvas_.Fill(fill, state_.fillRule, state_.brush.color);
  if (pen.style != kPenNull) canvas_.Stroke(stroke, {penWidth, pen.color, DashOf(pen.style)});
}

void MetafilePlayback::DrawLines(const std::vector<Figure>& lines) {
  if (inPath_) {
    path_.insert(path_.end(), lines.begin(), lines.end());
    return;
  }
  const LogPen& pen = state_.pen;
  const double penWidth = PenPixels();
  Charge(lines, penWidth);
  if (pen.style != kPenNull)
    canvas_.Stroke(Shifted(lines, 0.5), {penWidth, pen.color, DashOf(pen.style)});
}

void MetafilePlayback::MoveTo(PointF p) {
  state_.position = p;
  figureOpen_ = false;
}

void MetafilePlayback::LineTo(PointF p) {
  if (inPath_ && figureOpen_ && !path_.empty()) {
    path_.back().points.push_back(Map(p));
  } else {
    DrawLines({{{Map(state_.position), Map(p)}, false}});
    figureOpen_ = inPath_;
  }
  state_.position = p;
}

void MetafilePlayback::Polyline(const std::vector<PointF>& points) {
  Figure f;
  for (const PointF& p : points) f.points.push_back(Map(p));
  DrawLines({f});
}

void MetafilePlayback::PolylineTo(const std::vector<PointF>& points) {
  for (const PointF& p : points) LineTo(p);
}

void MetafilePlayback::PolyBezier(const std::vector<PointF>& points, bool fromPosition) {
  std::size_t next = 0;
  Figure f;
  if (fromPosition) {
    f.points.push_back(Map(state_.position));
  } else if (!points.empty()) {
    f.points.push_back(Map(points[next++]));
  }
  for (; next + 3 <= points.size(); next += 3)
    AppendBezier(f.points, Map(points[next]), Map(points[next + 1]), Map(points[next + 2]));
  if (fromPosition && next > 0) state_.position = points[next - 1];
  DrawLines({f});
}

void MetafilePlayback::PolyPolygon(const std::vector<std::vector<PointF>>& polygons) {
  std::vector<Figure> figures;
  for (const auto& polygon : polygons) {
    Figure f{{}, true};
    for (const PointF& p : polygon) f.points.push_back(Map(p));
    figures.push_back(std::move(f));
  }
  Draw(figures, Shifted(figures, 0.5));
}

void MetafilePlayback::Rectangle(PointF a, PointF b) {
  RoundRect(a, b, {0, 0});
}

void MetafilePlayback::RoundRect(PointF a, PointF b, PointF corner) {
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
  Draw({ellipse(FillBox(a, b))}, {ellipse(DeviceBox(a, b, PenInset()))});
}

void MetafilePlayback::Arc(ArcShape shape, PointF a, PointF b, PointF start, PointF end) {
  const PointF s = Map(start), e = Map(end);
  auto figure = [&](std::pair<PointF, PointF> box) {
    const auto [p, q] = box;
    const PointF centre{(p.x + q.x) / 2, (p.y + q.y) / 2};
    const PointF radius{std::max((q.x - p.x) / 2, 1e-9), std::max((q.y - p.y) / 2, 1e-9)};
    const double from = AngleOn(centre, radius, s);
    double sweep = AngleOn(centre, radius, e) - from;
    if (sweep <= 0) sweep += 2 * std::numbers::pi;
    Figure f{EllipseArc(centre, radius.x, radius.y, from, sweep), shape != ArcShape::Open};
    if (shape == ArcShape::Pie) f.points.push_back(centre);
    return f;
  };
  const Figure fill = figure(FillBox(a, b)), stroke = figure(DeviceBox(a, b, PenInset()));
  if (shape == ArcShape::Open) {
    DrawLines({fill});
  } else {
    Draw({fill}, {stroke});
  }
}

void MetafilePlayback::FillRectangle(PointF a, PointF b, std::optional<backend::Rgb> color) {
  const auto [p, q] = DeviceBox(a, b, 0);
  const std::vector<Figure> box{BoxFigure(p, q, {0, 0})};
  Charge(box, 0);
  if (color) {
    canvas_.Fill(box, FillRule::Alternate, *color);
  } else if (state_.brush.style != kBrushNull) {
    canvas_.Fill(box, FillRule::Alternate, state_.brush.color);
  }
}

void MetafilePlayback::TextOut(PointF at, std::string utf8) {
  if (utf8.empty() || inPath_) return;
  const LogFont& font = state_.font;
  TextLine line;
  line.height = font.height ? font.height * std::abs(Scale().y) : kDefaultTextPixels;
  if (!(std::abs(line.height) <= kMaxTextPixels)) return;
  Charge(kCallCost + utf8.size() * line.height * line.height);
  line.at = Map(at);
  line.face = font.face.empty() ? "MS Sans Serif" : font.face;
  line.bold = font.weight >= 600;
  line.italic = font.italic;
  line.underline = font.underline;
  line.strikeout = font.strikeout;
  line.angle = font.escapement / 10;
  const unsigned align = state_.textAlign;
  line.alignX = (align & 6) == 6 ? TextAlignX::Center
                : (align & 2)    ? TextAlignX::Right
                                 : TextAlignX::Left;
  line.alignY = (align & 24) == 24 ? TextAlignY::Baseline
                : (align & 8)      ? TextAlignY::Bottom
                                   : TextAlignY::Top;
  line.color = state_.textColor;
  if (state_.opaqueBackground) line.background = state_.backgroundColor;
  line.utf8 = std::move(utf8);
  canvas_.Text(line);
}

void MetafilePlayback::Bitmap(const backend::Pixels& pixels, PointF src, PointF srcSize,
                              PointF dest, PointF destSize) {
  if (inPath_ || pixels.Empty()) return;
  const PointF p = Map(dest), q = Map({dest.x + destSize.x, dest.y + destSize.y});
  Charge({{{p, q}, false}}, 0);
  Charge(static_cast<double>(pixels.width) * pixels.height);
  auto whole = [](double v) { return static_cast<long long>(std::clamp(v, -1e9, 1e9)); };
  canvas_.Image(CropPixels(pixels, whole(src.x), whole(src.y), whole(srcSize.x), whole(srcSize.y)),
                p, q);
}

void MetafilePlayback::BeginPath() {
  inPath_ = true;
  figureOpen_ = false;
  path_.clear();
}

void MetafilePlayback::CloseFigure() {
  if (inPath_ && !path_.empty()) path_.back().closed = true;
  figureOpen_ = false;
}

void MetafilePlayback::DrawPath(bool fill, bool stroke) {
  if (inPath_) return;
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

}  // namespace formats
