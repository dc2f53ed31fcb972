#pragma once
// What the metafile players draw on, in pixels of the picture: the drawing driver of the
// platform implements it. Shapes arrive already mapped and flattened, so a canvas only fills,
// strokes, writes text and copies pictures.
#include <optional>
#include <string>
#include <vector>

#include "vcl/base/Geometry.h"
#include "vcl/base/Pixels.h"

namespace formats {

struct PointF {
  double x = 0, y = 0;
};

struct Figure {
  std::vector<PointF> points;
  bool closed = false;
};

enum class FillRule { Alternate, Winding };
enum class Dash { Solid, Dash, Dot, DashDot, DashDotDot };

struct StrokeStyle {
  double width = 1;
  backend::Rgb color = 0;
  Dash dash = Dash::Solid;
};

enum class TextAlignX { Left, Center, Right };
enum class TextAlignY { Top, Baseline, Bottom };

// A line of text: the font as Windows describes it (height in pixels, negative for the character
// height, positive for the cell height), turned angle degrees counter-clockwise about its
// reference point, which the alignment places.
struct TextLine {
  std::string utf8;
  PointF at;
  std::string face;
  double height = 0;
  bool bold = false, italic = false, underline = false, strikeout = false;
  double angle = 0;
  TextAlignX alignX = TextAlignX::Left;
  TextAlignY alignY = TextAlignY::Top;
  backend::Rgb color = 0;
  // Filled behind the text's cell when the background mode is opaque.
  std::optional<backend::Rgb> background;
};

class MetafileCanvas {
 public:
  virtual ~MetafileCanvas() = default;
  virtual void Fill(const std::vector<Figure>& figures, FillRule rule, backend::Rgb color) = 0;
  virtual void Stroke(const std::vector<Figure>& figures, const StrokeStyle& style) = 0;
  virtual void Text(const TextLine& line) = 0;
  // The picture stretched onto the rectangle from (left, top) to (right, bottom); a negative
  // width or height mirrors it.
  virtual void Image(const backend::Pixels& pixels, PointF topLeft, PointF bottomRight) = 0;
};

}  // namespace formats
