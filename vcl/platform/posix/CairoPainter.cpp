#include "vcl/platform/posix/CairoPainter.h"

#include <pango/pangocairo.h>

#include "vcl/base/DeviceScale.h"
#include "vcl/platform/posix/CairoImage.h"
#include "vcl/platform/posix/PangoLayoutCache.h"

namespace backend::posix {

namespace {

void AddRectangle(cairo_t* cr, const Rect& r) {
  cairo_rectangle(cr, r.left, r.top, r.Width(), r.Height());
}

}  // namespace

CairoPainter::CairoPainter(cairo_t* cr, std::optional<Rect> limit, double scale)
    : cr_(cr), scale_(scale), limit_(limit) {
  // Integer rectangles then cover whole pixels and nothing else.
  cairo_set_antialias(cr_, CAIRO_ANTIALIAS_NONE);
  SetClip(std::nullopt);
}

void CairoPainter::SetClip(const std::optional<Rect>& r) {
  clip_ = r;
  if (limit_) clip_ = clip_ ? clip_->Intersect(*limit_) : *limit_;
}

Rect CairoPainter::Device(const Rect& r) const {
  return ToDevice(r, scale_);
}

void CairoPainter::ApplyClip() {
  if (applied_ && *applied_ == clip_) return;
  cairo_reset_clip(cr_);
  if (clip_) {
    AddRectangle(cr_, Device(*clip_));
    cairo_clip(cr_);
  }
  applied_ = clip_;
}

void CairoPainter::SetColor(Rgb color) {
  cairo_set_source_rgb(cr_, ((color >> 16) & 0xFF) / 255.0, ((color >> 8) & 0xFF) / 255.0,
                       (color & 0xFF) / 255.0);
}

void CairoPainter::FillRect(const Rect& r, Rgb color) {
  if (r.Empty()) return;
  ApplyClip();
  SetColor(color);
  AddRectangle(cr_, Device(r));
  cairo_fill(cr_);
}

void CairoPainter::DrawText(int x, int y, std::string_view utf8, const FontSpec& font, Rgb color) {
  if (utf8.empty()) return;
  ApplyClip();
  SetColor(color);
  // Laid out in logical pixels, as it was measured, but its glyphs drawn at device resolution
  // from a corner on a whole device pixel.
  cairo_save(cr_);
  cairo_translate(cr_, ToDevice(x, scale_), ToDevice(y, scale_));
  cairo_scale(cr_, scale_, scale_);
  cairo_move_to(cr_, 0, 0);
  pango_cairo_show_layout(cr_, LineLayout(utf8, font));
  cairo_restore(cr_);
  cairo_new_path(cr_);
}

void CairoPainter::DrawImage(const NativeImage& image, const Rect& dst,
                             std::optional<Rgb> transparent) {
  const Rect device = Device(dst);
  if (device.Empty() || image.Width() <= 0 || image.Height() <= 0) return;
  ApplyClip();
  // Every NativeImage of this platform is a CairoImage: CreateNativeImage and the metafile
  // decoder make no other kind.
  const auto& given = static_cast<const CairoImage&>(image);
  // At scale 1 every picture is drawn from its pixels, as a plain 96-dpi program draws it.
  const CairoImage& picture =
      scale_ == 1 ? given : given.AtDeviceSize({device.Width(), device.Height()});
  if (transparent) {
    // Resampled once from the source at the device size: a scaled screen gets smooth edges.
    cairo_set_source_surface(
        cr_, picture.Masked({device.Width(), device.Height()}, *transparent, scale_ != 1),
        device.left, device.top);
    cairo_pattern_set_filter(cairo_get_source(cr_), CAIRO_FILTER_NEAREST);
  } else {
    cairo_set_source_surface(cr_, picture.Original(), 0, 0);
    cairo_pattern_t* pattern = cairo_get_source(cr_);
    cairo_matrix_t toPicture;
    cairo_matrix_init_scale(&toPicture, static_cast<double>(picture.Width()) / device.Width(),
                            static_cast<double>(picture.Height()) / device.Height());
    cairo_matrix_translate(&toPicture, -device.left, -device.top);
    cairo_pattern_set_matrix(pattern, &toPicture);
    const bool natural = device.Width() == picture.Width() && device.Height() == picture.Height();
    cairo_pattern_set_filter(pattern, natural ? CAIRO_FILTER_NEAREST : CAIRO_FILTER_GOOD);
    cairo_pattern_set_extend(pattern, CAIRO_EXTEND_PAD);
  }
  AddRectangle(cr_, device);
  cairo_fill(cr_);
}

// The picture holds device pixels: drawn back over r it is copied pixel for pixel.
std::shared_ptr<NativeImage> CairoPainter::Snapshot(const Rect& logical) {
  const Rect r = Device(logical);
  cairo_surface_t* target = cairo_get_target(cr_);
  if (r.Empty() || cairo_surface_get_type(target) != CAIRO_SURFACE_TYPE_IMAGE) return nullptr;
  // A control laid out for a size the window has not taken yet lies partly off its surface.
  const Rect whole{0, 0, cairo_image_surface_get_width(target),
                   cairo_image_surface_get_height(target)};
  if (r.Intersect(whole) != r) return nullptr;
  SurfacePtr copy(cairo_image_surface_create(CAIRO_FORMAT_RGB24, r.Width(), r.Height()));
  ContextPtr cr(cairo_create(copy.get()));
  cairo_set_source_surface(cr.get(), target, -r.left, -r.top);
  cairo_set_operator(cr.get(), CAIRO_OPERATOR_SOURCE);
  cairo_paint(cr.get());
  cr.reset();
  cairo_surface_flush(copy.get());
  return std::make_shared<CairoImage>(std::move(copy));
}

}  // namespace backend::posix
