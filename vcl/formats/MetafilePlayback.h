#pragma once
// The drawing state a metafile's records change (the mapping from its logical units to the
// picture's pixels, the selected objects, colours and modes, the path, the clip, the saved
// states) and the shapes they draw, passed mapped to a MetafileCanvas. Shared by the WMF and
// EMF players.
#include <optional>
#include <string>
#include <vector>

#include "vcl/formats/GdiObjects.h"
#include "vcl/formats/MetafileCanvas.h"

namespace formats {

enum MapMode {
  kMapText = 1,
  kMapLoMetric,
  kMapHiMetric,
  kMapLoEnglish,
  kMapHiEnglish,
  kMapTwips,
  kMapIsotropic,
  kMapAnisotropic
};

// How a new clip area combines with the one in force (the region modes of the files).
enum ClipMode { kClipAnd = 1, kClipOr, kClipXor, kClipDiff, kClipCopy };

// Line and fill mixes that SetROP2 chooses; the others draw as the pen does.
enum Rop2 {
  kRop2Black = 1,
  kRop2NotCopyPen = 4,
  kRop2Nop = 11,
  kRop2CopyPen = 13,
  kRop2White = 16
};

// Bits of the text alignment.
inline constexpr unsigned kAlignUpdatePosition = 1, kAlignHorizontal = 6, kAlignRight = 2,
                          kAlignCenter = 6, kAlignVertical = 24, kAlignBottom = 8,
                          kAlignBaseline = 24;

// x' = x m11 + y m21 + dx, y' = x m12 + y m22 + dy.
struct WorldTransform {
  double m11 = 1, m12 = 0, m21 = 0, m22 = 1, dx = 0, dy = 0;
  PointF Apply(PointF p) const { return {p.x * m11 + p.y * m21 + dx, p.x * m12 + p.y * m22 + dy}; }
  // This one applied after other.
  WorldTransform After(const WorldTransform& other) const;
};

struct DeviceState {
  int mapMode = kMapText;
  PointF windowOrg, windowExt{1, 1}, viewportOrg, viewportExt{1, 1};
  WorldTransform world;
  LogPen pen;
  LogBrush brush;
  LogFont font;
  backend::Rgb textColor = 0, backgroundColor = 0xFFFFFF;
  bool opaqueBackground = true;
  FillRule fillRule = FillRule::Alternate;
  unsigned textAlign = 0;
  bool clockwiseArcs = false;
  int rop2 = kRop2CopyPen;
  double miterLimit = 10;
  PointF brushOrigin;  // pixels
  PointF position;     // logical
  std::vector<ClipArea> clip;
};

// A text record: its reference point, its characters, the rectangle its options fill or clip
// to, and its characters' advances in logical units (empty when the record gives none).
struct TextRecord {
  PointF at;
  std::string utf8;
  unsigned options = 0;
  PointF rectTopLeft, rectBottomRight;
  std::vector<double> advances;
};

class MetafilePlayback {
 public:
  // pixelsPerMm: the resolution of the device that the fixed map modes are measured on.
  MetafilePlayback(MetafileCanvas& canvas, backend::Size output, PointF pixelsPerMm);

  DeviceState& State() { return state_; }
  // Applied after the device mapping: how an EMF's reference device lands on the picture.
  void SetOutputTransform(PointF scale, PointF offset);
  // Boxes of rectangles and ellipses take in their right and bottom edges, as the system's
  // advanced graphics mode (the one enhanced metafiles play in) draws them.
  void SetInclusiveBoxes() { inclusiveBoxes_ = true; }
  void Save();
  // A negative value goes back that many saves; a positive one to that save.
  void Restore(int which);
  void Select(const GdiObject& object);

  void MoveTo(PointF p);
  void LineTo(PointF p);
  void Polyline(const std::vector<PointF>& points);
  // From the current position through points, which then ends there.
  void PolylineTo(const std::vector<PointF>& points);
  // Cubic curves through groups of three points, from points[0].
  void PolyBezier(const std::vector<PointF>& points);
  // The same from the current position, continuing the path's figure.
  void PolyBezierTo(const std::vector<PointF>& points);
  // Points each with its kind: move, line or curve point, possibly closing the figure.
  void PolyDraw(const std::vector<PointF>& points, const std::vector<unsigned char>& kinds);
  void PolyPolygon(const std::vector<std::vector<PointF>>& polygons);
  void Rectangle(PointF a, PointF b);
  void RoundRect(PointF a, PointF b, PointF corner);
  void Ellipse(PointF a, PointF b);
  enum class ArcShape { Open, Chord, Pie, To };
  void Arc(ArcShape shape, PointF a, PointF b, PointF start, PointF end);
  // A line from the current position to the circle's arc from start through sweep degrees.
  void AngleArc(PointF centre, double radius, double start, double sweep);
  // Fills with a colour, or the selected brush when none is given, without the pen.
  void FillRectangle(PointF a, PointF b, std::optional<backend::Rgb> color);
  void SetPixel(PointF p, backend::Rgb color);
  // A rectangle shaded from its left to its right edge (or top to bottom) between two colours,
  // or a triangle between the colours of its corners.
  void GradientRectangle(PointF a, PointF b, backend::Rgb from, backend::Rgb to, bool vertical);
  void GradientTriangle(const PointF (&corners)[3], const backend::Rgb (&colors)[3]);
  void TextOut(TextRecord text);
  // The part of pixels from src (top-left origin) of srcSize, combined by the raster operation
  // onto the logical rectangle at dest of destSize; no pixels for an operation without source.
  // A mask's black pixels take backgroundRop.
  void Bitmap(const std::optional<backend::Pixels>& pixels, PointF src, PointF srcSize, PointF dest,
              PointF destSize, std::uint32_t rop,
              const std::optional<backend::Pixels>& mask = std::nullopt,
              std::uint32_t backgroundRop = kKeepDestination);
  // The same part blended by its own alpha times opacity.
  void Blend(const backend::Pixels& pixels, PointF src, PointF srcSize, PointF dest,
             PointF destSize, double opacity);

  void BeginPath();
  void CloseFigure();
  void EndPath() { inPath_ = false; }
  void AbortPath();
  void FillPath() { DrawPath(true, false); }
  void StrokePath() { DrawPath(false, true); }
  void StrokeAndFillPath() { DrawPath(true, true); }
  void SelectClipPath(int mode);

  void IntersectClipRect(PointF a, PointF b);
  void ExcludeClipRect(PointF a, PointF b);
  void OffsetClip(PointF by);
  // Rectangles in the reference device's pixels; none with kClipCopy lifts the clip.
  void SelectClipRects(const std::vector<std::pair<PointF, PointF>>& rects, int mode);

 private:
  // Picture pixels per logical unit: the page's, the world's and the output's.
  PointF Scale() const;
  // The window-to-viewport scale alone.
  PointF PageScale() const;
  // How much the world transform stretches lengths.
  double WorldScale() const;
  bool Rotated() const;
  PointF Map(PointF logical) const;
  PointF MapDevice(PointF device) const;
  Figure MapFigure(std::vector<PointF> logical, bool closed) const;
  // A box's corners in pixels, ordered; the stroke follows it half a pen inside.
  std::pair<PointF, PointF> DeviceBox(PointF a, PointF b, double inset) const;
  // The box a shape fills.
  std::pair<PointF, PointF> FillBox(PointF a, PointF b) const;
  double PenInset() const;
  double PenPixels() const;
  StrokeStyle PenStyle() const;
  Paint BrushPaint(const LogBrush& brush) const;
  // The path's figure that the ...To records continue, started at the current position.
  Figure& OpenFigure();
  void Draw(const std::vector<Figure>& fill, const std::vector<Figure>& stroke);
  void DrawLines(const std::vector<Figure>& lines, bool continues = false);
  void DrawPath(bool fill, bool stroke);
  void AddClip(ClipArea area, int mode);
  void SpendWorkOn(const std::vector<Figure>& figures, double margin);
  // Takes work out of the picture's budget; a picture past it is refused.
  void SpendWork(double work);

  MetafileCanvas& canvas_;
  backend::Size output_;
  PointF pixelsPerMm_;
  PointF outputScale_{1, 1}, outputOffset_;
  DeviceState state_;
  std::vector<DeviceState> saved_;
  bool inclusiveBoxes_ = false;
  bool inPath_ = false;
  bool figureOpen_ = false;  // the path's last figure goes on from the current position
  std::vector<Figure> path_;
  double work_ = 0;
};

}  // namespace formats
