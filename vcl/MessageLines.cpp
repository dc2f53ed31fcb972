#include "vcl/MessageLines.h"

#include <algorithm>

#include "vcl/CaptionText.h"

namespace {

std::size_t Utf8Length(const std::string& s, std::size_t at) {
  const auto lead = static_cast<unsigned char>(s[at]);
  const std::size_t n = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
  return std::min(n, s.size() - at);
}

// A line wider than width, which has no blank to break at, is cut between characters (a long
// path, say); each piece holds at least one character.
void AppendBroken(const TCanvas& canvas, const std::string& line, int width,
                  std::vector<std::string>& out) {
  std::string piece;
  for (std::size_t i = 0; i < line.size();) {
    const std::string ch = line.substr(i, Utf8Length(line, i));
    if (!piece.empty() && canvas.TextWidth(piece + ch) > width) {
      out.push_back(piece);
      piece.clear();
    }
    piece += ch;
    i += ch.size();
  }
  out.push_back(piece);
}

// One item's lines.
std::vector<std::string> ItemLines(const TCanvas& canvas, const std::string& item, int width) {
  std::vector<std::string> lines;
  for (const std::string& line : WrapText(canvas, item, width)) {
    if (canvas.TextWidth(line) <= width)
      lines.push_back(line);
    else
      AppendBroken(canvas, line, width, lines);
  }
  return lines;
}

}  // namespace

std::string MoreItemsLine(int count) {
  return "… et " + std::to_string(count) + (count == 1 ? " autre" : " autres");
}

std::vector<std::string> MessageLines(const TCanvas& canvas, const std::string& text, int width,
                                      int maxLines) {
  std::vector<std::vector<std::string>> items;
  std::size_t total = 0;
  for (std::size_t start = 0; start <= text.size();) {
    const std::size_t end = std::min(text.find('\n', start), text.size());
    items.push_back(ItemLines(canvas, text.substr(start, end - start), width));
    total += items.back().size();
    start = end + 1;
  }
  std::vector<std::string> lines;
  const std::size_t room = static_cast<std::size_t>(std::max(maxLines, 2));
  if (total <= room) {
    for (const auto& item : items) lines.insert(lines.end(), item.begin(), item.end());
    return lines;
  }
  // One line is kept for the count.
  std::size_t shown = 0;
  while (shown < items.size() && lines.size() + items[shown].size() <= room - 1) {
    lines.insert(lines.end(), items[shown].begin(), items[shown].end());
    ++shown;
  }
  if (shown == 0) {  // a first item longer than the screen: as much of it as fits
    lines.assign(items[0].begin(), items[0].begin() + static_cast<std::ptrdiff_t>(room - 1));
    shown = 1;
  }
  const int left = static_cast<int>(items.size() - shown);
  lines.push_back(left > 0 ? MoreItemsLine(left) : "…");
  return lines;
}
