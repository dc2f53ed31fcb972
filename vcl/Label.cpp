#include "Label.h"

#include <algorithm>

#include "TextLayout.h"

TLabel::TLabel(TComponent* owner) : TGraphicControl(owner) {
  SetBounds(0, 0, 65, 17);
}

void TLabel::SetCaption(const std::string& v) {
  TControl::SetCaption(v);
  AdjustBounds();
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

void TLabel::AdjustBounds() {
  if (!autoSize_) return;
  TCanvas& c = *Canvas();
  c.Font.Assign(Font());
  const std::string text = ParseAccel(Caption()).text;
  if (!wordWrap_) {
    const backend::Size ext = c.TextExtent(text);
    SetBounds(Left(), Top(), ext.cx, ext.cy);
    return;
  }
  const std::vector<std::string> lines = WrapText(c, text, Width());
  int widest = 0;
  for (const std::string& line : lines) widest = std::max(widest, c.TextWidth(line));
  SetBounds(Left(), Top(), std::max(widest, Width()),
            c.TextHeight("W") * static_cast<int>(lines.size()));
}

void TLabel::Paint() {
  TCanvas& c = *Canvas();
  if (!transparent_) {
    c.Brush = {Color(), bsSolid};
    c.FillRect(ClientRect());
  }
  c.Brush.Style = bsClear;
  c.Font.Assign(Font());
  const AccelText caption = ParseAccel(Caption());
  const std::vector<std::string> lines =
      wordWrap_ ? WrapText(c, caption.text, Width()) : std::vector<std::string>{caption.text};
  int y = 0;
  for (const std::string& line : lines) {
    const int w = c.TextWidth(line);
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
