#pragma once
// What the metafile players draw on, in pixels of the picture: the drawing driver of the
// platform implements it. Shapes arrive already mapped and flattened, so a canvas only fills,
// strokes, writes text, copies pictures and composes raster operations.
#include <cstdint>
#include <memory>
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
enum class LineCap { Round, Square, Flat };
enum class LineJoin { Round, Bevel, Miter };

// The six hatch styles, as their numbers in the files.
enum class Hatch { Horizontal, Vertical, ForwardDiagonal, BackwardDiagonal, Cross, DiagonalCross };

// A gradient's points and their colours: two, the colour going from one to the other along the
// line between them; or three, the corners of a triangle, shaded between them.
struct Gradient {
  std::vector<PointF> at;
  std::vector<backend::Rgb> colors;
};

// What a fill is painted with: a colour, the lines of a hatch in that colour (over the
// background colour when the background mode is opaque), a picture repeated from the brush
// origin, or a gradient.
struct Paint {
  backend::Rgb color = 0;
  std::optional<Hatch> hatch;
  std::optional<backend::Rgb> hatchBackground;
  std::shared_ptr<const backend::Pixels> pattern;
  PointF origin;
  std::optional<Gradient> gradient;
};

struct StrokeStyle {
  double width = 1;
  backend::Rgb color = 0;
  // Honoured on cosmetic (one-pixel) pens only, as the system does.
  Dash dash = Dash::Solid;
  LineCap cap = LineCap::Round;
  LineJoin join = LineJoin::Round;
  double miterLimit = 10;
};

enum class TextAlignX { Left, Center, Right };
enum class TextAlignY { Top, Baseline, Bottom };

struct BoxF {
  PointF topLeft, bottomRight;
};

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
  // The pixels from each character's start to the next one's, when the record gives them.
  std::vector<double> advances;
  std::optional<BoxF> clip;
};

// A raster operation on the pixels under a rectangle: each result bit is the ternary operation
// (its number's third byte, a truth table over pattern, source and destination) of the
// pattern's, the stretched source's and the destination's bits. Where a mask is given, its
// black pixels take backgroundRop instead.
struct Composition {
  BoxF box;
  std::uint32_t rop = 0;
  std::optional<backend::Pixels> source;
  std::optional<backend::Pixels> mask;
  std::uint32_t backgroundRop = 0;
  Paint pattern;
};

// A clipping area: the inside of figures, or their outside.
struct ClipArea {
  std::vector<Figure> figures;
  FillRule rule = FillRule::Alternate;
  bool outside = false;
};

class MetafileCanvas {
 public:
  virtual ~MetafileCanvas() = default;
  virtual void Fill(const std::vector<Figure>& figures, FillRule rule, const Paint& paint) = 0;
  virtual void Stroke(const std::vector<Figure>& figures, const StrokeStyle& style) = 0;
  // Returns the pixels the reference point moves by, along the text.
  virtual double Text(const TextLine& line) = 0;
  // The picture stretched onto the rectangle from (left, top) to (right, bottom), blended by
  // its alpha times opacity; a negative width or height mirrors it.
  virtual void Image(const backend::Pixels& pixels, PointF topLeft, PointF bottomRight,
                     double opacity = 1) = 0;
  virtual void Compose(const Composition& composition) = 0;
  // Later drawing stays inside every area (none: the whole picture).
  virtual void Clip(const std::vector<ClipArea>& areas) = 0;
};

}  // namespace formats
