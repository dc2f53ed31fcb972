#include "vcl/platform/posix/CairoMetafileCanvas.h"

#include <pango/pangocairo.h>

#include <algorithm>
#include <cmath>
#include <numbers>

#include "vcl/formats/CosmeticLines.h"
#include "vcl/formats/RasterOperation.h"
#include "vcl/platform/posix/CairoPixels.h"
#include "vcl/platform/posix/TextLayouts.h"

namespace backend::posix {
namespace {

// Within the range of cairo's fixed-point coordinates, far beyond any picture.
constexpr double kFar = 1 << 20;

cairo_line_cap_t CapOf(formats::LineCap cap) {
  switch (cap) {
    case formats::LineCap::Square:
      return CAIRO_LINE_CAP_SQUARE;
    case formats::LineCap::Flat:
      return CAIRO_LINE_CAP_BUTT;
    case formats::LineCap::Round:
      break;
  }
  return CAIRO_LINE_CAP_ROUND;
}

cairo_line_join_t JoinOf(formats::LineJoin join) {
  switch (join) {
    case formats::LineJoin::Bevel:
      return CAIRO_LINE_JOIN_BEVEL;
    case formats::LineJoin::Miter:
      return CAIRO_LINE_JOIN_MITER;
    case formats::LineJoin::Round:
      break;
  }
  return CAIRO_LINE_JOIN_ROUND;
}

// The characters of a UTF-8 line, each its own string.
std::vector<std::string> Characters(const std::string& utf8) {
  std::vector<std::string> out;
  for (unsigned char c : utf8) {
    if ((c & 0xC0) != 0x80 || out.empty()) out.emplace_back();
    out.back() += static_cast<char>(c);
  }
  return out;
}

// The surface's pixels inside the user-space box, as a pixel rectangle of the device.
struct DeviceRect {
  int x = 0, y = 0, width = 0, height = 0;
  bool mirrorX = false, mirrorY = false;
};

DeviceRect DeviceRectOf(cairo_t* cr, formats::BoxF box) {
  double x0 = box.topLeft.x, y0 = box.topLeft.y, x1 = box.bottomRight.x, y1 = box.bottomRight.y;
  cairo_user_to_device(cr, &x0, &y0);
  cairo_user_to_device(cr, &x1, &y1);
  DeviceRect r;
  r.mirrorX = x1 < x0, r.mirrorY = y1 < y0;
  auto pixel = [](double v) { return static_cast<int>(std::clamp(std::round(v), -kFar, kFar)); };
  r.x = pixel(std::min(x0, x1)), r.y = pixel(std::min(y0, y1));
  r.width = pixel(std::max(x0, x1)) - r.x, r.height = pixel(std::max(y0, y1)) - r.y;
  return r;
}

}  // namespace

CairoMetafileCanvas::CairoMetafileCanvas(cairo_t* cr) : cr_(cr) {
  cairo_set_antialias(cr_, CAIRO_ANTIALIAS_NONE);
}

void CairoMetafileCanvas::SetColor(Rgb color) {
  cairo_set_source_rgb(cr_, ((color >> 16) & 0xFF) / 255.0, ((color >> 8) & 0xFF) / 255.0,
                       (color & 0xFF) / 255.0);
}

void CairoMetafileCanvas::SetPaint(const formats::Paint& paint) {
  if (paint.gradient && paint.gradient->at.size() == paint.gradient->colors.size()) {
    SetGradient(*paint.gradient);
    return;
  }
  Pixels tile;
  if (paint.hatch) {
    tile = formats::HatchTile(*paint.hatch, paint.color, paint.hatchBackground);
  } else if (paint.pattern && !paint.pattern->Empty()) {
    tile = *paint.pattern;
  } else {
    SetColor(paint.color);
    return;
  }
  const SurfacePtr surface = SurfaceFromPixels(tile);
  cairo_pattern_t* pattern = cairo_pattern_create_for_surface(surface.get());
  cairo_pattern_set_extend(pattern, CAIRO_EXTEND_REPEAT);
  cairo_pattern_set_filter(pattern, CAIRO_FILTER_NEAREST);
  cairo_matrix_t m;
  cairo_matrix_init_translate(&m, -paint.origin.x, -paint.origin.y);
  cairo_pattern_set_matrix(pattern, &m);
  cairo_set_source(cr_, pattern);
  cairo_pattern_destroy(pattern);
}

void CairoMetafileCanvas::SetGradient(const formats::Gradient& g) {
  auto channel = [](Rgb c, int shift) { return ((c >> shift) & 0xFF) / 255.0; };
  auto near = [](double v) { return std::clamp(v, -kFar, kFar); };
  cairo_pattern_t* pattern = nullptr;
  if (g.at.size() == 2) {
    pattern = cairo_pattern_create_linear(near(g.at[0].x), near(g.at[0].y), near(g.at[1].x),
                                          near(g.at[1].y));
    for (int i = 0; i < 2; ++i)
      cairo_pattern_add_color_stop_rgb(pattern, i, channel(g.colors[i], 16),
                                       channel(g.colors[i], 8), channel(g.colors[i], 0));
  } else if (g.at.size() == 3) {
    pattern = cairo_pattern_create_mesh();
    cairo_mesh_pattern_begin_patch(pattern);
    cairo_mesh_pattern_move_to(pattern, near(g.at[0].x), near(g.at[0].y));
    for (int i = 1; i < 3; ++i)
      cairo_mesh_pattern_line_to(pattern, near(g.at[i].x), near(g.at[i].y));
    for (int i = 0; i < 3; ++i)
      cairo_mesh_pattern_set_corner_color_rgb(pattern, i, channel(g.colors[i], 16),
                                              channel(g.colors[i], 8), channel(g.colors[i], 0));
    cairo_mesh_pattern_end_patch(pattern);
  } else {
    return;
  }
  cairo_set_source(cr_, pattern);
  cairo_pattern_destroy(pattern);
}

void CairoMetafileCanvas::AddFigures(const std::vector<formats::Figure>& figures) {
  // Points past cairo's coordinates would wrap round: kept at its edge.
  auto near = [](double v) { return std::clamp(v, -kFar, kFar); };
  cairo_new_path(cr_);
  for (const formats::Figure& f : figures) {
    if (f.points.empty()) continue;
    cairo_move_to(cr_, near(f.points[0].x), near(f.points[0].y));
    for (std::size_t i = 1; i < f.points.size(); ++i)
      cairo_line_to(cr_, near(f.points[i].x), near(f.points[i].y));
    if (f.closed) cairo_close_path(cr_);
  }
}

void CairoMetafileCanvas::Fill(const std::vector<formats::Figure>& figures, formats::FillRule rule,
                               const formats::Paint& paint) {
  AddFigures(figures);
  cairo_set_fill_rule(
      cr_, rule == formats::FillRule::Winding ? CAIRO_FILL_RULE_WINDING : CAIRO_FILL_RULE_EVEN_ODD);
  SetPaint(paint);
  cairo_fill(cr_);
}

void CairoMetafileCanvas::Stroke(const std::vector<formats::Figure>& figures,
                                 const formats::StrokeStyle& style) {
  SetColor(style.color);
  if (style.width <= 1) {
    // One pixel a step, as the system sets thin lines: a stroke one pixel wide would take two
    // pixels on diagonals.
    double x0, y0, x1, y1;
    cairo_clip_extents(cr_, &x0, &y0, &x1, &y1);
    const auto runs = formats::CosmeticLinePixels(
        figures, style.dash, {{std::floor(x0), std::floor(y0)}, {std::ceil(x1), std::ceil(y1)}});
    cairo_new_path(cr_);
    for (const formats::PixelRun& run : runs) cairo_rectangle(cr_, run.x, run.y, run.length, 1);
    cairo_set_fill_rule(cr_, CAIRO_FILL_RULE_WINDING);
    cairo_fill(cr_);
    return;
  }
  AddFigures(figures);
  cairo_set_dash(cr_, nullptr, 0, 0);
  cairo_set_line_cap(cr_, CapOf(style.cap));
  cairo_set_line_join(cr_, JoinOf(style.join));
  cairo_set_miter_limit(cr_, style.miterLimit);
  cairo_set_line_width(cr_, style.width);
  cairo_stroke(cr_);
}

double CairoMetafileCanvas::Text(const formats::TextLine& line) {
  const int height = static_cast<int>(std::lround(line.height));
  if (height == 0) return 0;
  const FontSpec font{line.face, height, line.bold, line.italic, line.underline, line.strikeout};
  const std::vector<std::string> characters =
      line.advances.empty() ? std::vector<std::string>{line.utf8} : Characters(line.utf8);
  PangoLayout* layout = LineLayout(line.utf8, font);
  int width = 0, cell = 0;
  pango_layout_get_pixel_size(layout, &width, &cell);
  const double baseline = pango_layout_get_baseline(layout) / double(PANGO_SCALE);
  double advance = width;
  if (!line.advances.empty()) {
    advance = 0;
    for (std::size_t i = 0; i < characters.size() && i < line.advances.size(); ++i)
      advance = std::clamp(advance + line.advances[i], -kFar, kFar);
  }
  const double dx = line.alignX == formats::TextAlignX::Left     ? 0
                    : line.alignX == formats::TextAlignX::Center ? -advance / 2
                                                                 : -advance;
  const double dy = line.alignY == formats::TextAlignY::Top        ? 0
                    : line.alignY == formats::TextAlignY::Baseline ? -baseline
                                                                   : -cell;
  cairo_save(cr_);
  if (line.clip) {
    const formats::BoxF& c = *line.clip;
    cairo_rectangle(cr_, c.topLeft.x, c.topLeft.y, c.bottomRight.x - c.topLeft.x,
                    c.bottomRight.y - c.topLeft.y);
    cairo_clip(cr_);
  }
  cairo_translate(cr_, line.at.x, line.at.y);
  cairo_rotate(cr_, -line.angle * std::numbers::pi / 180);
  if (line.background) {
    cairo_rectangle(cr_, dx, dy, advance, cell);
    SetColor(*line.background);
    cairo_fill(cr_);
  }
  SetColor(line.color);
  if (line.advances.empty()) {
    cairo_move_to(cr_, dx, dy);
    pango_cairo_show_layout(cr_, layout);
  } else {
    double x = dx;
    for (std::size_t i = 0; i < characters.size(); ++i) {
      cairo_move_to(cr_, x, dy);
      pango_cairo_show_layout(cr_, LineLayout(characters[i], font));
      x = std::clamp(x + (i < line.advances.size() ? line.advances[i] : 0), -kFar, kFar);
    }
  }
  cairo_restore(cr_);
  cairo_new_path(cr_);
  return advance;
}

void CairoMetafileCanvas::Image(const Pixels& pixels, formats::PointF topLeft,
                                formats::PointF bottomRight, double opacity) {
  const double w = bottomRight.x - topLeft.x, h = bottomRight.y - topLeft.y;
  if (pixels.Empty() || w == 0 || h == 0) return;
  const SurfacePtr surface = SurfaceFromPixels(pixels);
  cairo_save(cr_);
  cairo_translate(cr_, topLeft.x, topLeft.y);
  cairo_scale(cr_, w / pixels.width, h / pixels.height);
  cairo_set_source_surface(cr_, surface.get(), 0, 0);
  cairo_pattern_set_filter(cairo_get_source(cr_), CAIRO_FILTER_NEAREST);
  cairo_rectangle(cr_, 0, 0, pixels.width, pixels.height);
  cairo_clip(cr_);
  cairo_paint_with_alpha(cr_, opacity);
  cairo_restore(cr_);
}

void CairoMetafileCanvas::Compose(const formats::Composition& c) {
  cairo_surface_t* target = cairo_get_target(cr_);
  if (cairo_surface_get_type(target) != CAIRO_SURFACE_TYPE_IMAGE) return;
  cairo_surface_flush(target);
  const int surfaceWidth = cairo_image_surface_get_width(target);
  const int surfaceHeight = cairo_image_surface_get_height(target);
  const DeviceRect full = DeviceRectOf(cr_, c.box);
  // Only the part on the surface is worked out.
  const int left = std::max(full.x, 0), top = std::max(full.y, 0);
  const int right = std::min<long long>(surfaceWidth, 0LL + full.x + full.width);
  const int bottom = std::min<long long>(surfaceHeight, 0LL + full.y + full.height);
  if (right <= left || bottom <= top) return;
  const unsigned char* data = cairo_image_surface_get_data(target);
  const int stride = cairo_image_surface_get_stride(target);
  // The pattern's pixels are the device's: its origin moves with the drawing's scale.
  double ox = c.pattern.origin.x, oy = c.pattern.origin.y;
  cairo_user_to_device(cr_, &ox, &oy);
  formats::Paint pattern = c.pattern;
  pattern.origin = {ox, oy};
  Pixels result(right - left, bottom - top, 0);
  auto sample = [&](const Pixels& from, int x, int y) {
    long long u = (static_cast<long long>(x - full.x) * from.width) / full.width;
    long long v = (static_cast<long long>(y - full.y) * from.height) / full.height;
    if (full.mirrorX) u = from.width - 1 - u;
    if (full.mirrorY) v = from.height - 1 - v;
    return from.At(static_cast<int>(std::clamp<long long>(u, 0, from.width - 1)),
                   static_cast<int>(std::clamp<long long>(v, 0, from.height - 1)));
  };
  for (int y = top; y < bottom; ++y) {
    const auto* row = reinterpret_cast<const std::uint32_t*>(data + y * stride);
    for (int x = left; x < right; ++x) {
      const std::uint32_t below = row[x];
      const std::uint32_t a = below >> 24;
      // What is not drawn yet is the white the picture is shown on.
      std::uint32_t d = 0xFFFFFF;
      if (a == 255) {
        d = below & 0xFFFFFF;
      } else if (a > 0) {
        d = formats::OverWhite(below);
      }
      const std::uint32_t s = c.source ? sample(*c.source, x, y) & 0xFFFFFF : 0;
      const std::uint32_t p = formats::PaintPixel(pattern, x, y);
      std::uint32_t rop = c.rop;
      if (c.mask && !(sample(*c.mask, x, y) & 0xFFFFFF)) rop = c.backgroundRop;
      const std::uint32_t out = formats::Ternary(rop, p, s, d);
      // Untouched white over nothing stays nothing.
      std::uint32_t& r = result.At(x - left, y - top);
      r = a == 0 && out == 0xFFFFFF ? 0 : 0xFF000000u | out;
    }
  }
  const SurfacePtr surface = SurfaceFromPixels(result);
  cairo_save(cr_);
  cairo_identity_matrix(cr_);
  cairo_set_operator(cr_, CAIRO_OPERATOR_SOURCE);
  cairo_set_source_surface(cr_, surface.get(), left, top);
  cairo_rectangle(cr_, left, top, right - left, bottom - top);
  cairo_fill(cr_);
  cairo_restore(cr_);
}

void CairoMetafileCanvas::Clip(const std::vector<formats::ClipArea>& areas) {
  cairo_reset_clip(cr_);
  for (const formats::ClipArea& area : areas) {
    AddFigures(area.figures);
    if (area.outside) {
      cairo_rectangle(cr_, -2 * kFar, -2 * kFar, 4 * kFar, 4 * kFar);
      cairo_set_fill_rule(cr_, CAIRO_FILL_RULE_EVEN_ODD);
    } else {
      cairo_set_fill_rule(cr_, area.rule == formats::FillRule::Winding ? CAIRO_FILL_RULE_WINDING
                                                                       : CAIRO_FILL_RULE_EVEN_ODD);
    }
    cairo_clip(cr_);
  }
}

}  // namespace backend::posix
