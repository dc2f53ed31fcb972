/*
 * Sizes a label to its text and draws it. Setters that can change the text's measure go through
 * AdjustBounds, which measures the string from Shown and hands the result to SetBounds. Paint
 * takes the same string and wraps it at the same width, so the lines drawn match the lines
 * measured.
 */
#include "vcl/Label.h"

#include <algorithm>

TLabel::TLabel(TComponent* owner) : TGraphicControl(owner) {
  SetBounds(0, 0, 65, 17);
}

void TLabel::SetCaption(const std::string& v) {
  TControl::SetCaption(v);
  AdjustBounds();
}

void TLabel::SetBounds(int left, int top, int width, int height) {
  TGraphicControl::SetBounds(left, top, width, height);
  if (!adjusting_) AdjustBounds();
}

void TLabel::SetAutoSize(bool v) {
  autoSize_ = v;
  AdjustBounds();
}

void TLabel::SetTransparent(bool v) {
  transparent_ = v;
  Invalidate();
}

void TLabel::SetAlignment(TAlignment v) {
  alignment_ = v;
  Invalidate();
}

void TLabel::SetWordWrap(bool v) {
  wordWrap_ = v;
  AdjustBounds();
}

void TLabel::FontChanged() {
  TGraphicControl::FontChanged();
  AdjustBounds();
}

void TLabel::SetShowAccelChar(bool v) {
  showAccelChar_ = v;
  AdjustBounds();
  Invalidate();
}

AccelText TLabel::Shown() const {
  return showAccelChar_ ? ParseAccel(Caption()) : AccelText{Caption()};
}

void TLabel::AdjustBounds() {
  if (!autoSize_ || adjusting_) return;
  TCanvas& c = *Canvas();
  c.Font.Assign(Font());
  const std::string text = Shown().text;
  backend::Size size = c.TextExtent(text);
  if (wordWrap_) {
    const std::vector<std::string> lines = WrapText(c, text, Width());
    size = {Width(), c.TextHeight("W") * static_cast<int>(lines.size())};
  }
  // SetBounds calls AdjustBounds unless this flag is set; without it the two would call each other
  // endlessly.
  adjusting_ = true;
  SetBounds(Left(), Top(), size.cx, size.cy);
  adjusting_ = false;
}

void TLabel::Paint() {
  TCanvas& c = *Canvas();
  if (!transparent_) {
    c.Brush = {Color(), bsSolid};
    c.FillRect(ClientRect());
  }
  c.Brush.Style = bsClear;
  c.Font.Assign(Font());
  const AccelText caption = Shown();
  const std::vector<std::string> lines =
      wordWrap_ ? WrapText(c, caption.text, Width()) : std::vector<std::string>{caption.text};
  int y = 0;
  for (const std::string& line : lines) {
    const int w = c.TextWidth(line);
    // In a label 65 wide, a line of 40 starts at 12 when centred, (65 - 40) / 2, and at 25 when
    // right-justified.
    const int x = alignment_ == taCenter         ? (Width() - w) / 2
                  : alignment_ == taRightJustify ? Width() - w
                                                 : 0;
    if (lines.size() == 1)
      DrawAccelText(c, x, y, caption);
    else
      c.TextOut(x, y, line);
    y += c.TextHeight("W");
  }
}
