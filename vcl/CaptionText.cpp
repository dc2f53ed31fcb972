#include "vcl/CaptionText.h"

#include <cctype>

AccelText ParseAccel(const std::string& caption) {
  AccelText r;
  for (std::size_t i = 0; i < caption.size(); ++i) {
    if (caption[i] == '&' && i + 1 < caption.size()) {
      ++i;
      if (caption[i] != '&' && r.underline < 0) {
        r.underline = static_cast<int>(r.text.size());
        const unsigned char c = static_cast<unsigned char>(caption[i]);
        if (std::isalnum(c)) r.key = static_cast<char>(std::toupper(c));
      }
    }
    r.text += caption[i];
  }
  return r;
}

void DrawAccelText(TCanvas& canvas, int x, int y, const AccelText& text) {
  canvas.TextOut(x, y, text.text);
  if (text.underline < 0) return;
  const std::size_t at = static_cast<std::size_t>(text.underline);
  std::size_t len = 1;
  while (at + len < text.text.size() &&
         (static_cast<unsigned char>(text.text[at + len]) & 0xC0) == 0x80)
    ++len;
  const int x0 = x + canvas.TextWidth(text.text.substr(0, at));
  const int x1 = x + canvas.TextWidth(text.text.substr(0, at + len));
  const int baseline = y + canvas.TextHeight(text.text) - 2;
  const TBrush saved = canvas.Brush;
  canvas.Brush = {canvas.Font.Color(), bsSolid};
  canvas.FillRect({x0, baseline, x1, baseline + 1});
  canvas.Brush = saved;
}

std::vector<std::string> WrapText(const TCanvas& canvas, const std::string& text, int width) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start <= text.size()) {
    std::size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    std::string paragraph = text.substr(start, end - start);
    if (!paragraph.empty() && paragraph.back() == '\r') paragraph.pop_back();
    std::string line;
    std::size_t pos = 0;
    while (pos < paragraph.size()) {
      std::size_t next = paragraph.find(' ', pos);
      next = next == std::string::npos ? paragraph.size() : next + 1;
      const std::string word = paragraph.substr(pos, next - pos);
      if (!line.empty() && canvas.TextWidth(line + word) > width &&
          canvas.TextWidth(line + word.substr(0, word.find_last_not_of(' ') + 1)) > width) {
        lines.push_back(line);
        line.clear();
      }
      line += word;
      pos = next;
    }
    lines.push_back(line);
    start = end + 1;
  }
  return lines;
}
