#include "vcl/Memo.h"

#include "vcl/CaptionText.h"
#include "vcl/Edges.h"

namespace {
constexpr int kTextMargin = 1;
}

TMemo::TMemo(TComponent* owner) : TCustomControl(owner) {
  SetBounds(0, 0, 185, 89);
  SetColor(clWindow);
  SetTabStop(true);
  SetCursor(crIBeam);
}

void TMemo::SetBorderStyle(TBorderStyle v) {
  borderStyle_ = v;
  Invalidate();
}

void TMemo::SetAlignment(TAlignment v) {
  alignment_ = v;
  Invalidate();
}

void TMemo::SetWordWrap(bool v) {
  wordWrap_ = v;
  Invalidate();
}

void TMemo::Paint() {
  TCanvas& c = *Canvas();
  TRect r = ClientRect();
  if (borderStyle_ != bsNone) DrawEdge(c, r, EdgeKind::SunkenField);
  c.Brush = {Color(), bsSolid};
  c.FillRect(r);
  c.Font.Assign(Font());
  const TRect text{r.left + kTextMargin, r.top, r.right - kTextMargin, r.bottom};
  const int lineHeight = c.TextHeight("W");
  int y = text.top;
  for (const std::string& line : lines_.Items()) {
    const std::vector<std::string> parts =
        wordWrap_ ? WrapText(c, line, text.Width()) : std::vector<std::string>{line};
    for (const std::string& part : parts) {
      const int w = c.TextWidth(part);
      const int x = alignment_ == taCenter         ? text.left + (text.Width() - w) / 2
                    : alignment_ == taRightJustify ? text.right - w
                                                   : text.left;
      c.TextRect(text, x, y, part);
      y += lineHeight;
    }
  }
}
