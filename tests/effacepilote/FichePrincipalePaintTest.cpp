#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include "tests/effacepilote/RemovalFixture.h"

namespace {

bool Red(backend::Rgb c) {
  const int r = (c >> 16) & 0xFF, g = (c >> 8) & 0xFF, b = c & 0xFF;
  return r > 150 && g < 110 && b < 110;
}

bool Dark(backend::Rgb c) {
  return ((c >> 16) & 0xFF) < 0x60 && ((c >> 8) & 0xFF) < 0x60 && (c & 0xFF) < 0x60;
}

// The columns of red ink in rows [top, bottom) of area; right < left when there is none.
struct Ink {
  int left, right;
};
Ink RedInk(const backend::Pixels& frame, const TRect& area, int top, int bottom) {
  Ink ink{area.right, area.left - 1};
  for (int y = top; y < bottom; ++y)
    for (int x = area.left; x < area.right; ++x)
      if (Red(ui::PixelAt(frame, x, y))) {
        ink.left = std::min(ink.left, x);
        ink.right = std::max(ink.right, x);
      }
  return ink;
}

TRect OnForm(const TControl* c) {
  const TPoint o = c->FormOrigin();
  return {o.x, o.y, o.x + c->Width(), o.y + c->Height()};
}

class FichePrincipalePaintTest : public FicheTest {};

// Each line of the warning sits in its own row, centred on the memo as its measured width (a
// trailing blank included) says; the empty lines stay empty.
TEST_F(FichePrincipalePaintTest, TheWarningIsRedAndCentredLineByLine) {
  ui::SaveFrame(*fiche_, "fiche_principale");
  const backend::Pixels frame = ui::Frame(*fiche_);
  const TRect memo = OnForm(fiche_->MemoInfo);
  TCanvas measure;
  measure.Font.Assign(fiche_->MemoInfo->Font());
  const int lineHeight = measure.TextHeight("W");
  const std::vector<std::string>& lines = fiche_->MemoInfo->Lines().Items();
  for (int i = 0; i < static_cast<int>(lines.size()); ++i) {
    const int top = memo.top + i * lineHeight;
    const Ink ink = RedInk(frame, memo, top, top + lineHeight);
    if (lines[i].empty()) {
      EXPECT_LT(ink.right, ink.left) << "line " << i;
      continue;
    }
    const int width = measure.TextWidth(lines[i]);
    const int left = memo.left + (memo.Width() - width) / 2;
    EXPECT_LE(std::abs(ink.left - left), 2) << lines[i];
    EXPECT_LE(ink.right, left + width + 1) << lines[i];
    // The ink stops short of the advance of the last letters (by how much depends on the font
    // engine: "!!!" ends well before its advance under wine), but the whole line is drawn.
    const std::string inked = lines[i].substr(0, lines[i].find_last_not_of(' ') + 1);
    EXPECT_GE(ink.right, left + measure.TextWidth(inked) * 3 / 4) << lines[i];
  }
}

// The warning's seven lines, as the text measures, each on one row of the memo and all of them
// inside it: a wider face would wrap a line and push the last one out of sight.
TEST_F(FichePrincipalePaintTest, TheWarningsSevenLinesFitTheMemo) {
  TCanvas measure;
  measure.Font.Assign(fiche_->MemoInfo->Font());
  const std::vector<std::string>& lines = fiche_->MemoInfo->Lines().Items();
  ASSERT_EQ(lines.size(), 7u);
  const int width = fiche_->MemoInfo->Width() - 2;  // its text's margins, a pixel on each side
  for (const std::string& line : lines) EXPECT_LE(measure.TextWidth(line), width) << line;
  EXPECT_LE(7 * measure.TextHeight("W"), fiche_->MemoInfo->Height());
}

TEST_F(FichePrincipalePaintTest, TheButtonShowsItsRedGlyphBeforeTheCaption) {
  const backend::Pixels frame = ui::Frame(*fiche_);
  const TRect button = OnForm(fiche_->BoutonEfface);
  // Inside the frame, the bevels and the focus rectangle.
  const TRect face{button.left + 6, button.top + 6, button.right - 6, button.bottom - 6};
  const Ink glyph = RedInk(frame, face, face.top, face.bottom);
  ASSERT_LE(glyph.left, glyph.right);
  EXPECT_GE(glyph.right - glyph.left, 10);
  int captionLeft = face.right;
  for (int y = face.top; y < face.bottom; ++y)
    for (int x = face.left; x < captionLeft; ++x)
      if (Dark(ui::PixelAt(frame, x, y))) captionLeft = x;
  EXPECT_LT(glyph.right, captionLeft);
}

}  // namespace
