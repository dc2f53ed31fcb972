#pragma once
// The lines a message box shows: its text wrapped to the box's width, and no more lines than the
// screen holds. A long list keeps its first items and says how many more there are.
#include <string>
#include <vector>

#include "vcl/Canvas.h"

// The text's lines ("\n" separates its items), each no wider than width: wrapped at blanks, and
// a word too wide for a line broken between its characters. When they are more than maxLines,
// the first items that fit whole are kept and a last line says how many are left out:
// "… et 1 autre", "… et 12 autres".
std::vector<std::string> MessageLines(const TCanvas& canvas, const std::string& text, int width,
                                      int maxLines);

// The last line of a cut list: how many items are left out, in French.
std::string MoreItemsLine(int count);
