#pragma once
// The classic 3D edges: bevels of panels, frames of buttons.
#include "vcl/Canvas.h"

// Draws width one-pixel rings inside r, top and left in top, bottom and right in bottom, and
// shrinks r by what was drawn.
void Frame3D(TCanvas& canvas, TRect& r, TColor top, TColor bottom, int width);

enum class EdgeKind { RaisedButton, PushedButton, RaisedThin, SunkenThin, SunkenField };
// A Windows edge around r; r shrinks to what is inside it.
void DrawEdge(TCanvas& canvas, TRect& r, EdgeKind kind);
