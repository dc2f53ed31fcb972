/*
 * Turns drawing calls in the canvas's own coordinates into painter calls on a surface, shifted by
 * the origin given to Bind. Shapes are reduced to filled rectangles, and every fill, text and
 * image ends in Paint, which sets the clip around one painter call. While a painter is bound,
 * Paint uses it directly; otherwise it asks BeginDirect to bind one for that single operation and
 * lets go of it afterwards. Brush, Pen, Font and the pen position are state that carries over from
 * call to call.
 */
#include "vcl/Canvas.h"

#include <cstdlib>

#include "vcl/platform/Drawing.h"

namespace {

// Corner order of a Windows fill: reversed corners cover (second + 1 .. first].
TRect Normalize(const TRect& r) {
  // Left 10 and right 4 become left 5 and right 11, so columns 5 to 10 are filled. Equal
  // coordinates stay as they are and give an empty rectangle. The result is in order, so
  // normalizing it again changes nothing.
  TRect n = r;
  if (r.left > r.right) n.left = r.right + 1, n.right = r.left + 1;
  if (r.top > r.bottom) n.top = r.bottom + 1, n.bottom = r.top + 1;
  return n;
}

}  // namespace

void TCanvas::Bind(backend::Painter* painter, int originX, int originY,
                   std::optional<backend::Rect> clip) {
  painter_ = painter;
  originX_ = originX;
  originY_ = originY;
  clip_ = clip;
}

// Touched is in canvas coordinates, while draw has to add the origin itself.
template <class F>
void TCanvas::Paint(const TRect& touched, F&& draw) {
  const bool direct = !painter_;
  // The base BeginDirect returns false, so drawing on a plain unbound canvas does nothing. An
  // override that returns true must have called Bind, because painter_ is used right after.
  if (direct && !BeginDirect()) return;
  painter_->SetClip(clip_);
  draw(*painter_);
  painter_->SetClip(std::nullopt);
  if (direct) {
    EndDirect(touched.Offset(originX_, originY_));
    // Back to unbound, so that the next operation goes through BeginDirect again and picks up the
    // origin and visible area of that moment.
    painter_ = nullptr;
  }
}

void TCanvas::FillNormalized(const TRect& r, TColor color) {
  if (r.Empty()) return;
  Paint(r,
        [&](backend::Painter& p) { p.FillRect(r.Offset(originX_, originY_), ColorToRGB(color)); });
}

void TCanvas::FillRect(const TRect& r) {
  if (Brush.Style == bsClear) return;
  FillNormalized(Normalize(r), Brush.Color);
}

void TCanvas::FrameRect(const TRect& r) {
  const TRect n = Normalize(r);
  if (n.Empty()) return;
  // The four strips overlap at the corners, which does not show in a solid colour. The brush style
  // is not consulted here: a clear brush still gives a frame.
  FillNormalized({n.left, n.top, n.right, n.top + 1}, Brush.Color);
  FillNormalized({n.left, n.bottom - 1, n.right, n.bottom}, Brush.Color);
  FillNormalized({n.left, n.top, n.left + 1, n.bottom}, Brush.Color);
  FillNormalized({n.right - 1, n.top, n.right, n.bottom}, Brush.Color);
}

void TCanvas::Rectangle(int x1, int y1, int x2, int y2) {
  const TRect n = Normalize({x1, y1, x2, y2});
  if (Brush.Style != bsClear) FillNormalized(n, Brush.Color);
  // FrameRect takes its colour from the brush, so the pen's colour is lent to it and the caller's
  // brush put back. The outline is one pixel wide whatever Pen.Width says.
  const TBrush saved = Brush;
  Brush.Color = Pen.Color;
  Brush.Style = bsSolid;
  FrameRect(n);
  Brush = saved;
}

void TCanvas::LineTo(int x, int y) {
  const int x0 = penX_, y0 = penY_;
  const int w = std::max(1, Pen.Width);
  if (y0 == y) {
    // Going left, the rectangle shifts by one to keep the start and leave out the end: from 10 to
    // 4 it covers columns 5 to 10. A wider pen grows downwards here, and to the right on vertical
    // lines.
    FillNormalized(x >= x0 ? TRect{x0, y, x, y + w} : TRect{x + 1, y, x0 + 1, y + w}, Pen.Color);
  } else if (x0 == x) {
    FillNormalized(y >= y0 ? TRect{x, y0, x + w, y} : TRect{x, y + 1, x + w, y0 + 1}, Pen.Color);
  } else {
    // Bresenham, end point excluded.
    int cx = x0, cy = y0;
    const int dx = std::abs(x - x0), sx = x0 < x ? 1 : -1;
    const int dy = -std::abs(y - y0), sy = y0 < y ? 1 : -1;
    // From (0, 0) to (2, 1), dx is 2, dy is -1 and err starts at 1. The loop paints (0, 0), steps
    // both ways to (1, 1), paints it, then steps in x alone to (2, 1) and stops before painting
    // it.
    int err = dx + dy;
    while (cx != x || cy != y) {
      FillNormalized({cx, cy, cx + w, cy + w}, Pen.Color);
      const int e2 = 2 * err;
      if (e2 >= dy) err += dy, cx += sx;
      if (e2 <= dx) err += dx, cy += sy;
    }
  }
  // The end point left out here is the start of the next LineTo, so joined segments paint it once.
  MoveTo(x, y);
}

backend::Size TCanvas::TextExtent(const std::string& text) const {
  if (text.empty()) {
    // An empty string has no width but keeps the height of a line, so layouts that stack lines by
    // TextHeight still work.
    const backend::Size one = backend::MeasureText("W", Font.Description());
    return {0, one.cy};
  }
  return backend::MeasureText(text, Font.Description());
}

void TCanvas::TextOut(int x, int y, const std::string& text) {
  // The limits are wide enough not to cut text, yet far enough from the range of int that adding
  // the origin does not overflow.
  TextRect({-(1 << 28), -(1 << 28), 1 << 28, 1 << 28}, x, y, text);
}

void TCanvas::TextRect(const TRect& r, int x, int y, const std::string& text) {
  const backend::Size ext = TextExtent(text);
  // Empty text has zero width, so it leaves here without painting any background.
  const TRect area = TRect{x, y, x + ext.cx, y + ext.cy}.Intersect(r);
  if (area.Empty()) return;
  const std::optional<backend::Rect> outer = clip_;
  const backend::Rect limit = r.Offset(originX_, originY_);
  clip_ = outer ? outer->Intersect(limit) : limit;
  if (Brush.Style != bsClear) FillNormalized(area, Brush.Color);
  Paint(area, [&](backend::Painter& p) {
    p.DrawText(x + originX_, y + originY_, text, Font.Description(), ColorToRGB(Font.Color()));
  });
  clip_ = outer;
}

void TCanvas::DrawBitmap(const TRect& dst, const TBitmap& bitmap,
                         std::optional<TColor> transparent) {
  const backend::NativeImage* image = bitmap.Native();
  // A bitmap without an image is skipped, as is an empty target.
  if (!image || dst.Empty()) return;
  std::optional<backend::Rgb> key;
  if (transparent) key = ColorToRGB(*transparent);
  Paint(dst,
        [&](backend::Painter& p) { p.DrawImage(*image, dst.Offset(originX_, originY_), key); });
}

void TCanvas::Draw(int x, int y, const TBitmap& bitmap) {
  std::optional<TColor> key;
  if (bitmap.Transparent()) key = bitmap.TransparentColor();
  DrawBitmap({x, y, x + bitmap.Width(), y + bitmap.Height()}, bitmap, key);
}

void TCanvas::StretchDraw(const TRect& r, const TBitmap& bitmap) {
  std::optional<TColor> key;
  if (bitmap.Transparent()) key = bitmap.TransparentColor();
  // A reversed rectangle is put in order first, so it does not mirror the picture.
  DrawBitmap(Normalize(r), bitmap, key);
}

void TCanvas::DrawTransparent(int x, int y, const TBitmap& bitmap, TColor transparent) {
  DrawBitmap({x, y, x + bitmap.Width(), y + bitmap.Height()}, bitmap, transparent);
}
