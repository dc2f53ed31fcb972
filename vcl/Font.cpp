#include "vcl/Font.h"

void TFont::Changed() {
  if (OnChange) OnChange();
}

void TFont::SetName(const std::string& v) {
  if (name_ == v) return;
  name_ = v;
  Changed();
}

void TFont::SetHeight(int v) {
  if (height_ == v) return;
  height_ = v;
  Changed();
}

int TFont::Size() const {
  return -MulDiv(height_, 72, PixelsPerInch);
}

void TFont::SetSize(int points) {
  SetHeight(-MulDiv(points, PixelsPerInch, 72));
}

void TFont::SetColor(TColor v) {
  if (color_ == v) return;
  color_ = v;
  Changed();
}

void TFont::SetStyle(TFontStyles v) {
  if (style_ == v) return;
  style_ = v;
  Changed();
}

void TFont::SetCharset(int v) {
  if (charset_ == v) return;
  charset_ = v;
  Changed();
}

void TFont::Assign(const TFont& source) {
  if (SameAs(source)) return;
  name_ = source.name_;
  height_ = source.height_;
  color_ = source.color_;
  style_ = source.style_;
  charset_ = source.charset_;
  Changed();
}

bool TFont::SameAs(const TFont& o) const {
  return name_ == o.name_ && height_ == o.height_ && color_ == o.color_ && style_ == o.style_ &&
         charset_ == o.charset_;
}

backend::FontSpec TFont::Description() const {
  backend::FontSpec s;
  s.name = name_;
  s.height = height_;
  s.bold = style_ & fsBold;
  s.italic = style_ & fsItalic;
  s.underline = style_ & fsUnderline;
  s.strikeout = style_ & fsStrikeOut;
  return s;
}
