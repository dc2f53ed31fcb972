#include "vcl/Edges.h"

void Frame3D(TCanvas& canvas, TRect& r, TColor top, TColor bottom, int width) {
  const TPen saved = canvas.Pen;
  canvas.Pen.Width = 1;
  --r.bottom;
  --r.right;
  while (width-- > 0) {
    canvas.Pen.Color = top;
    canvas.MoveTo(r.left, r.bottom);
    canvas.LineTo(r.left, r.top);
    canvas.LineTo(r.right, r.top);
    canvas.Pen.Color = bottom;
    canvas.LineTo(r.right, r.bottom);
    canvas.LineTo(r.left - 1, r.bottom);
    r = {r.left + 1, r.top + 1, r.right - 1, r.bottom - 1};
  }
  ++r.bottom;
  ++r.right;
  canvas.Pen = saved;
}

void DrawEdge(TCanvas& canvas, TRect& r, EdgeKind kind) {
  switch (kind) {
    case EdgeKind::RaisedButton:
      Frame3D(canvas, r, clBtnHighlight, cl3DDkShadow, 1);
      Frame3D(canvas, r, cl3DLight, clBtnShadow, 1);
      break;
    case EdgeKind::PushedButton:
      Frame3D(canvas, r, cl3DDkShadow, cl3DDkShadow, 1);
      Frame3D(canvas, r, clBtnShadow, clBtnShadow, 1);
      break;
    case EdgeKind::RaisedThin:
      Frame3D(canvas, r, clBtnHighlight, clBtnShadow, 1);
      break;
    case EdgeKind::SunkenThin:
      Frame3D(canvas, r, clBtnShadow, clBtnHighlight, 1);
      break;
    case EdgeKind::SunkenField:
      Frame3D(canvas, r, clBtnShadow, clBtnHighlight, 1);
      Frame3D(canvas, r, cl3DDkShadow, cl3DLight, 1);
      break;
  }
}
