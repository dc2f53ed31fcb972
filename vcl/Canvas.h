#pragma once
// TCanvas: the drawing surface of a control, in the control's own coordinates.
#include <optional>
#include <string>

#include "vcl/Bitmap.h"
#include "vcl/Font.h"
#include "vcl/Types.h"
#include "vcl/platform/Painter.h"

enum TBrushStyle { bsSolid, bsClear };

struct TBrush {
  TColor Color = clWhite;
  TBrushStyle Style = bsSolid;
};

struct TPen {
  TColor Color = clBlack;
  int Width = 1;
};

class TCanvas {
 public:
  virtual ~TCanvas() = default;

  TBrush Brush;
  TPen Pen;
  TFont Font;

  // Rectangles whose first corner lies right of or below the second cover the columns (rows)
  // from the second coordinate + 1 up to the first, as the Windows fill does.
  void FillRect(const TRect& r);
  // A one-pixel frame in the brush colour.
  void FrameRect(const TRect& r);
  // Outline with the pen, inside filled with the brush.
  void Rectangle(int x1, int y1, int x2, int y2);
  void MoveTo(int x, int y) { penX_ = x, penY_ = y; }
  // Draws with the pen up to, not including, (x, y).
  void LineTo(int x, int y);
  // Text in the font's colour; with a solid brush, on the brush colour.
  void TextOut(int x, int y, const std::string& text);
  // As TextOut, limited to r.
  void TextRect(const TRect& r, int x, int y, const std::string& text);
  int TextWidth(const std::string& text) const { return TextExtent(text).cx; }
  int TextHeight(const std::string& text) const { return TextExtent(text).cy; }
  backend::Size TextExtent(const std::string& text) const;
  // Honours the bitmap's Transparent setting.
  void Draw(int x, int y, const TBitmap& bitmap);
  void StretchDraw(const TRect& r, const TBitmap& bitmap);
  // Leaves out the pixels of the given colour.
  void DrawTransparent(int x, int y, const TBitmap& bitmap, TColor transparent);

  // Binds the canvas to a surface: (originX, originY) is the canvas's (0, 0) on it.
  void Bind(backend::Painter* painter, int originX, int originY, std::optional<backend::Rect> clip);
  void Unbind() { painter_ = nullptr; }
  bool Bound() const { return painter_ != nullptr; }

 protected:
  // Drawing while unbound: a control canvas binds itself to its window for one operation.
  virtual bool BeginDirect() { return false; }
  virtual void EndDirect(const backend::Rect& touchedOnSurface) { (void)touchedOnSurface; }

 private:
  template <class F>
  void Paint(const TRect& touched, F&& draw);
  void FillNormalized(const TRect& r, TColor color);
  void DrawBitmap(const TRect& dst, const TBitmap& bitmap, std::optional<TColor> transparent);

  backend::Painter* painter_ = nullptr;
  int originX_ = 0, originY_ = 0;
  std::optional<backend::Rect> clip_;
  int penX_ = 0, penY_ = 0;
};
