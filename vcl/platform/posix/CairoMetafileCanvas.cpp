#include "vcl/platform/posix/CairoMetafileCanvas.h"

#include <pango/pangocairo.h>

#include <cmath>
#include <numbers>

#include "vcl/platform/posix/CairoPixels.h"
#include "vcl/platform/posix/PangoLayoutCache.h"

namespace backend::posix {
namespace {

// The dash patterns of the system's one-pixel pens, in pixels.
std::vector<double> DashPattern(formats::Dash dash) {
  switch (dash) {
    case formats::Dash::Dash:
      return {18, 6};
    case formats::Dash::Dot:
      return {3, 3};
    case formats::Dash::DashDot:
      return {9, 6, 3, 6};
    case formats::Dash::DashDotDot:
      return {9, 3, 3, 3, 3, 3};
    case formats::Dash::Solid:
      break;
  }
  return {};
}

}  // namespace

CairoMetafileCanvas::CairoMetafileCanvas(cairo_t* cr) : cr_(cr) {
  cairo_set_antialias(cr_, CAIRO_ANTIALIAS_NONE);
}

void CairoMetafileCanvas::SetColor(Rgb color) {
  cairo_set_source_rgb(cr_, ((color >> 16) & 0xFF) / 255.0, ((color >> 8) & 0xFF) / 255.0,
                       (color & 0xFF) / 255.0);
}

void CairoMetafileCanvas::AddFigures(const std::vector<formats::Figure>& figures) {
  cairo_new_path(cr_);
  for (const formats::Figure& f : figures) {
    if (f.points.empty()) continue;
    cairo_move_to(cr_, f.points[0].x, f.points[0].y);
    for (std::size_t i = 1; i < f.points.size(); ++i)
      cairo_line_to(cr_, f.points[i].x, f.points[i].y);
    if (f.closed) cairo_close_path(cr_);
  }
}

void CairoMetafileCanvas::Fill(const std::vector<formats::Figure>& figures, formats::FillRule rule,
                               Rgb color) {
  AddFigures(figures);
  cairo_set_fill_rule(
      cr_, rule == formats::FillRule::Winding ? CAIRO_FILL_RULE_WINDING : CAIRO_FILL_RULE_EVEN_ODD);
  SetColor(color);
  cairo_fill(cr_);
}

void CairoMetafileCanvas::Stroke(const std::vector<formats::Figure>& figures,
                                 const formats::StrokeStyle& style) {
  AddFigures(figures);
  // Wide pens draw solid, as the system's do.
  const std::vector<double> dashes =
      style.width > 1 ? std::vector<double>{} : DashPattern(style.dash);
  cairo_set_dash(cr_, dashes.data(), static_cast<int>(dashes.size()), 0);
  cairo_set_line_cap(cr_, dashes.empty() ? CAIRO_LINE_CAP_ROUND : CAIRO_LINE_CAP_BUTT);
  cairo_set_line_join(cr_, CAIRO_LINE_JOIN_ROUND);
  cairo_set_line_width(cr_, style.width);
  SetColor(style.color);
  cairo_stroke(cr_);
}

void CairoMetafileCanvas::Text(const formats::TextLine& line) {
  const int height = static_cast<int>(std::lround(line.height));
  if (height == 0) return;
  const FontSpec font{line.face, height, line.bold, line.italic, line.underline, line.strikeout};
  PangoLayout* layout = LineLayout(line.utf8, font);
  int width = 0, cell = 0;
  pango_layout_get_pixel_size(layout, &width, &cell);
  const double baseline = pango_layout_get_baseline(layout) / double(PANGO_SCALE);
  const double dx = line.alignX == formats::TextAlignX::Left     ? 0
                    : line.alignX == formats::TextAlignX::Center ? -width / 2.0
                                                                 : -width;
  const double dy = line.alignY == formats::TextAlignY::Top        ? 0
                    : line.alignY == formats::TextAlignY::Baseline ? -baseline
                                                                   : -cell;
  cairo_save(cr_);
  cairo_translate(cr_, line.at.x, line.at.y);
  cairo_rotate(cr_, -line.angle * std::numbers::pi / 180);
  if (line.background) {
    cairo_rectangle(cr_, dx, dy, width, cell);
    SetColor(*line.background);
    cairo_fill(cr_);
  }
  cairo_move_to(cr_, dx, dy);
  SetColor(line.color);
  pango_cairo_show_layout(cr_, layout);
  cairo_restore(cr_);
  cairo_new_path(cr_);
}

void CairoMetafileCanvas::Image(const Pixels& pixels, formats::PointF topLeft,
                                formats::PointF bottomRight) {
  const double w = bottomRight.x - topLeft.x, h = bottomRight.y - topLeft.y;
  if (pixels.Empty() || w == 0 || h == 0) return;
  const SurfacePtr surface = SurfaceFromPixels(pixels);
  cairo_save(cr_);
  cairo_translate(cr_, topLeft.x, topLeft.y);
  cairo_scale(cr_, w / pixels.width, h / pixels.height);
  cairo_set_source_surface(cr_, surface.get(), 0, 0);
  cairo_pattern_set_filter(cairo_get_source(cr_), CAIRO_FILTER_NEAREST);
  cairo_rectangle(cr_, 0, 0, pixels.width, pixels.height);
  cairo_fill(cr_);
  cairo_restore(cr_);
}

}  // namespace backend::posix
