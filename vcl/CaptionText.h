#pragma once
// Text helpers shared by the controls: captions with access keys, and word wrapping.
#include <string>
#include <vector>

#include "vcl/Canvas.h"

// A caption with its "&" marks resolved: "&Oui" shows "Oui" with "O" underlined; "&&" is "&".
struct AccelText {
  std::string text;
  int underline = -1;  // byte offset of the underlined character, or -1
  char key = 0;        // its upper-case letter or digit, or 0
};
AccelText ParseAccel(const std::string& caption);

// Draws a caption with its access key underlined, top-left at (x, y).
void DrawAccelText(TCanvas& canvas, int x, int y, const AccelText& text);

// Splits text into lines no wider than width, breaking at blanks and at line ends; a word
// wider than the width stays whole on its own line.
std::vector<std::string> WrapText(const TCanvas& canvas, const std::string& text, int width);
