#pragma once
// The drawing state a metafile's records change (the mapping from its logical units to the
// picture's pixels, the selected objects, colours and modes, the saved states) and the shapes
// they draw, passed mapped to a MetafileCanvas. Shared by the WMF and EMF players.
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

struct DeviceState {
  int mapMode = kMapText;
  PointF windowOrg, windowExt{1, 1}, viewportOrg, viewportExt{1, 1};
  LogPen pen;
  LogBrush brush;
  LogFont font;
  backend::Rgb textColor = 0, backgroundColor = 0xFFFFFF;
  bool opaqueBackground = true;
  FillRule fillRule = FillRule::Alternate;
  unsigned textAlign = 0;
  PointF position;  // logical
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
  // Cubic curves through groups of three points, from points[0] or from the current position.
  void PolyBezier(const std::vector<PointF>& points, bool fromPosition);
  void PolyPolygon(const std::vector<std::vector<PointF>>& polygons);
  void Rectangle(PointF a, PointF b);
  void RoundRect(PointF a, PointF b, PointF corner);
  void Ellipse(PointF a, PointF b);
  enum class ArcShape { Open, Chord, Pie };
  void Arc(ArcShape shape, PointF a, PointF b, PointF start, PointF end);
  // Fills with a colour, or the selected brush when none is given, without the pen.
  void FillRectangle(PointF a, PointF b, std::optional<backend::Rgb> color);
  void TextOut(PointF at, std::string utf8);
  // The part of pixels from src (top-left origin) of srcSize, stretched onto the logical
  // rectangle at dest of destSize.
  void Bitmap(const backend::Pixels& pixels, PointF src, PointF srcSize, PointF dest,
              PointF destSize);

  void BeginPath();
  void CloseFigure();
  void EndPath() { inPath_ = false; }
  void FillPath() { DrawPath(true, false); }
  void StrokePath() { DrawPath(false, true); }
  void StrokeAndFillPath() { DrawPath(true, true); }

 private:
  PointF Scale() const;
  PointF Map(PointF logical) const;
  // A box's corners in pixels, ordered; the stroke follows it half a pen inside.
  std::pair<PointF, PointF> DeviceBox(PointF a, PointF b, double inset) const;
  // The box a shape fills.
  std::pair<PointF, PointF> FillBox(PointF a, PointF b) const;
  double PenInset() const;
  double PenPixels() const;
  void Draw(const std::vector<Figure>& fill, const std::vector<Figure>& stroke);
  void DrawLines(const std::vector<Figure>& lines);
  void DrawPath(bool fill, bool stroke);
  void Charge(const std::vector<Figure>& figures, double margin);
  void Charge(double work);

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
