/*
 * Builds a form full of controls, saves one frame of it as a picture and checks five pixels of a
 * second capture. The checked points follow from the bounds given to the controls, so moving a
 * control means moving its point too. The form has to be shown and the pointer placed before the
 * frames are taken.
 */
#include <gtest/gtest.h>

#include "tests/helpers/Offscreen.h"
#include "vcl/Button.h"
#include "vcl/Image.h"
#include "vcl/Label.h"
#include "vcl/Memo.h"
#include "vcl/Panel.h"
#include "vcl/SpeedButton.h"
#include "vcl/StockGlyphs.h"

namespace {

using ShowcaseTest = OffscreenTest;

// Opaque picture with green growing from left to right and blue from top to bottom. The division
// is whole and x stays below w, so the top value is not reached: at x = 15 of 16, green is 40 +
// 1800 / 16 = 152.
backend::Pixels Gradient(int w, int h) {
  backend::Pixels p(w, h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      p.At(x, y) = 0xFF000000u | backend::MakeRgb(0, 40 + 120 * x / w, 90 + 120 * y / h);
  return p;
}

// Every standard control on one classic grey window, saved as frames/showcase.png.
TEST_F(ShowcaseTest, AClassicWindowOfEveryStandardControl) {
  TForm form(Application);
  form.SetCaption("Démonstration");
  form.SetBorderStyle(bsSingle);
  form.SetClientWidth(420);
  form.SetClientHeight(230);
  auto* lowered = new TPanel(&form);
  lowered->SetBounds(8, 8, 200, 100);
  lowered->SetBevelOuter(bvLowered);
  lowered->SetCaption("Panneau creux");
  lowered->SetParent(&form);
  auto* raised = new TPanel(&form);
  raised->SetBounds(216, 8, 196, 100);
  raised->SetBevelInner(bvLowered);
  raised->SetParent(&form);
  auto* picture = new TImage(&form);
  picture->SetBounds(8, 8, 180, 84);
  picture->SetStretch(true);
  picture->Picture().Bitmap().SetPixels(Gradient(16, 16));
  picture->SetParent(raised);
  auto* label = new TLabel(&form);
  label->SetCaption("Étiquette : texte noir");
  label->SetBounds(8, 116, 0, 0);
  label->SetParent(&form);
  auto* speed = new TSpeedButton(&form);
  speed->SetBounds(8, 140, 80, 28);
  speed->SetFlat(true);
  speed->SetCaption("Plat");
  speed->Glyph().SetPixels(MakeStockGlyph(StockGlyph::Ok));
  speed->SetParent(&form);
  auto* no = new TBitBtn(&form);
  no->SetBounds(8, 180, 180, 36);
  no->SetKind(bkNo);
  no->SetCaption("Ne pas continuer");
  no->SetParent(&form);
  auto* memo = new TMemo(&form);
  memo->SetBounds(216, 116, 196, 100);
  memo->SetReadOnly(true);
  memo->SetBorderStyle(bsNone);
  memo->SetAlignment(taCenter);
  memo->SetColor(clBtnFace);
  memo->Lines().Add("Mémo en lecture seule,");
  memo->Lines().Add("lignes centrées");
  memo->SetParent(&form);
  form.Show();
  // Comes before both captures, because the pixel checked at (8, 140) is that of the flat button
  // under the pointer.
  ui::Hover(speed);
  const std::string path = ui::SaveFrame(form, "showcase");
  const backend::Pixels f = ui::Frame(form);
  EXPECT_EQ(ui::PixelAt(f, 2, 2), backend::MakeRgb(192, 192, 192));    // grey face
  EXPECT_EQ(ui::PixelAt(f, 8, 8), backend::MakeRgb(128, 128, 128));    // lowered: dark top-left
  EXPECT_EQ(ui::PixelAt(f, 216, 8), backend::MakeRgb(255, 255, 255));  // raised: white top-left
  EXPECT_EQ(ui::PixelAt(f, 8, 140), backend::MakeRgb(255, 255, 255));  // hovered flat frame
  // The point lies at (100, 50) in the raised panel. The picture starts at (8, 8) there and covers
  // 180 × 84 only because it is stretched; at its own 16 × 16 it would end well short of the
  // point.
  EXPECT_NE(ui::PixelAt(f, 216 + 100, 8 + 50), backend::MakeRgb(192, 192, 192));  // the picture
  std::cout << "showcase: " << path << "\n";
}

}  // namespace
