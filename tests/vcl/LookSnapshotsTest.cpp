#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "tests/helpers/Offscreen.h"
#include "tests/helpers/RecordingPainter.h"
#include "vcl/Image.h"
#include "vcl/Panel.h"
#include "vcl/SpeedButton.h"

namespace {

using backend::MakeRgb;
using backend::Pixels;
using backend::Rgb;

TBitmap Picture(int w, int h, Rgb base) {
  Pixels p(w, h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) p.At(x, y) = 0xFF000000u | (base ^ MakeRgb(x * 4, y * 4, 0));
  // The bottom-left pixel is a glyph's transparent colour.
  p.At(0, h - 1) = 0xFFFF00FFu;
  TBitmap b;
  b.SetPixels(p);
  return b;
}

int Differences(const Pixels& a, const Pixels& b) {
  if (a.width != b.width || a.height != b.height) return -1;
  int n = 0;
  for (std::size_t i = 0; i < a.argb.size(); ++i)
    n += (a.argb[i] & 0xFFFFFF) != (b.argb[i] & 0xFFFFFF);
  return n;
}

// A page with a picture, a small panel and a flat picture button over them, and a second button
// overlapping the first one's right edge, on a form of its own. The mouse moves between the first
// button and a bare part of the page.
struct Page {
  Page() {
    form_ = new TForm(Application);
    form_->SetBorderStyle(bsNone);
    form_->SetBounds(0, 0, 160, 100);
    page_ = Make<TPanel>(form_, 0, 0, 160, 100);
    page_->SetBevelOuter(bvNone);
    page_->SetColor(clYellow);
    picture_ = Make<TImage>(page_, 10, 10, 60, 60);
    picture_->Picture().Assign(Picture(60, 60, MakeRgb(0, 0, 200)));
    patch_ = Make<TPanel>(page_, 120, 70, 20, 20);
    patch_->SetBevelOuter(bvNone);
    patch_->SetColor(clGreen);
    button_ = Make<TSpeedButton>(page_, 30, 20, 50, 50);
    button_->SetFlat(true);
    button_->SetLayout(blGlyphBottom);
    button_->SetGlyph(Picture(16, 16, MakeRgb(200, 0, 0)));
    button_->SetCaption("Ok");
    button_->Font().SetName("Arial");
    button_->Font().SetHeight(-12);
    upper_ = Make<TSpeedButton>(page_, 70, 30, 30, 30);
    upper_->SetFlat(true);
    upper_->SetGlyph(Picture(10, 10, MakeRgb(0, 200, 0)));
    form_->Show();
  }
  template <class T>
  T* Make(TWinControl* parent, int left, int top, int width, int height) {
    T* c = new T(form_);
    c->SetBounds(left, top, width, height);
    c->SetParent(parent);
    return c;
  }
  // The button under the mouse, or not.
  void Hover(bool inside) {
    if (inside)
      ui::Hover(button_);
    else
      ui::MoveTo(*form_, 150, 10);
  }
  // In and out twice, each state painted, so that the button keeps a snapshot of both.
  void HoverTwice(TControl* c) {
    for (int i = 0; i < 2; ++i) {
      ui::Hover(c);
      ui::Frame(*form_);
      Hover(false);
      ui::Frame(*form_);
    }
  }
  Pixels Frame() { return ui::Frame(*form_); }

  TForm* form_;
  TPanel* page_;
  TImage* picture_;
  TPanel* patch_;
  TSpeedButton* button_;
  TSpeedButton* upper_;
};

struct Change {
  const char* name;
  std::function<void(Page&)> apply;
};

// What a page given the change shows in that state, painted from nothing: a new page, whose
// button has never been drawn in any state before.
Pixels Reference(const Change& change, bool inside) {
  Page fresh;
  change.apply(fresh);
  fresh.Hover(inside);
  return fresh.Frame();
}

using LookSnapshots = OffscreenTest;

TEST_F(LookSnapshots, AHoverRepaintsTheButtonAloneWithOneCopyOfItsSnapshot) {
  Page p;
  p.upper_->SetVisible(false);
  p.HoverTwice(p.button_);
  p.Hover(true);
  ASSERT_TRUE(p.button_->Opaque());
  const TPoint o = p.button_->FormOrigin();
  const TRect area{o.x, o.y, o.x + 50, o.y + 50};
  RecordingPainter drawn;
  p.form_->PaintTree(drawn, {0, 0}, area);
  EXPECT_TRUE(drawn.fills.empty());
  EXPECT_TRUE(drawn.texts.empty());
  EXPECT_EQ(drawn.images, std::vector<TRect>{area});
  const Change hidden{"UpperHidden", [](Page& q) { q.upper_->SetVisible(false); }};
  EXPECT_EQ(Differences(p.Frame(), Reference(hidden, true)), 0);
}

// Each form keeps the snapshots of its own controls: what changes on another form, even at the same
// place, leaves them.
TEST_F(LookSnapshots, AChangeOnAnotherFormLeavesTheSnapshots) {
  Page p;
  p.HoverTwice(p.button_);
  Page other;
  other.picture_->Picture().Assign(Picture(60, 60, MakeRgb(90, 90, 0)));
  other.page_->SetColor(clAqua);
  other.button_->SetLeft(20);
  EXPECT_TRUE(p.button_->Opaque());
  p.Hover(true);
  EXPECT_TRUE(p.button_->Opaque());
  const Change none{"None", [](Page&) {}};
  EXPECT_EQ(Differences(p.Frame(), Reference(none, true)), 0);
}

class AChangeDropsTheSnapshots : public OffscreenTest,
                                 public ::testing::WithParamInterface<Change> {};

// Every change that alters what the button shows, made while it keeps snapshots of both states:
// each state must then look exactly as on a page that never drew it before.
TEST_P(AChangeDropsTheSnapshots, AndEachStateShowsWhatAFreshPageShows) {
  Page p;
  p.HoverTwice(p.button_);
  ASSERT_TRUE(p.button_->Opaque());
  GetParam().apply(p);
  const Pixels off = Reference(GetParam(), false), on = Reference(GetParam(), true);
  for (int i = 0; i < 4; ++i) {
    const bool inside = i % 2 == 1;
    p.Hover(inside);
    EXPECT_EQ(Differences(p.Frame(), inside ? on : off), 0)
        << (inside ? "under the mouse, " : "off it, ") << i;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Each, AChangeDropsTheSnapshots,
    ::testing::Values(
        Change{"PictureBeneath",
               [](Page& p) { p.picture_->Picture().Assign(Picture(60, 60, MakeRgb(90, 90, 0))); }},
        Change{"ParentColour", [](Page& p) { p.page_->SetColor(clAqua); }},
        Change{"ControlMovedBeneath", [](Page& p) { p.patch_->SetBounds(25, 50, 20, 20); }},
        Change{"Moved", [](Page& p) { p.button_->SetLeft(20); }},
        Change{"Resized", [](Page& p) { p.button_->SetHeight(44); }},
        Change{"Glyph", [](Page& p) { p.button_->SetGlyph(Picture(12, 12, MakeRgb(0, 90, 90))); }},
        Change{"Caption", [](Page& p) { p.button_->SetCaption("Non"); }},
        Change{"FontColour", [](Page& p) { p.button_->Font().SetColor(clBlue); }},
        Change{"FontHeight", [](Page& p) { p.button_->Font().SetHeight(-16); }},
        Change{"ParentFont",
               [](Page& p) {
                 p.button_->SetParentFont(true);
                 p.page_->Font().SetColor(clRed);
               }},
        Change{"Disabled", [](Page& p) { p.button_->SetEnabled(false); }},
        Change{"Layout", [](Page& p) { p.button_->SetLayout(blGlyphTop); }},
        Change{"Opaque",
               [](Page& p) {
                 p.button_->SetTransparent(false);
                 p.button_->SetColor(clSilver);
               }},
        Change{"Reparented",
               [](Page& p) {
                 TPanel* other = p.Make<TPanel>(p.page_, 20, 10, 90, 80);
                 other->SetColor(clFuchsia);
                 p.button_->SetParent(other);
               }},
        Change{"ChangedBeneathWhileHidden",
               [](Page& p) {
                 p.page_->SetVisible(false);
                 p.picture_->Picture().Assign(Picture(60, 60, MakeRgb(0, 90, 0)));
                 p.page_->SetVisible(true);
               }},
        // Out of its form and back: snapshots belong to the form the button was on.
        Change{"ChangedBeneathWhileOnAnotherForm",
               [](Page& p) {
                 auto* away = new TForm(Application);
                 TPanel* there = p.Make<TPanel>(away, 0, 0, 100, 100);
                 p.button_->SetParent(there);
                 p.picture_->Picture().Assign(Picture(60, 60, MakeRgb(90, 0, 90)));
                 p.button_->SetParent(p.page_);
               }},
        Change{"PageChangedWhileOffTheForm",
               [](Page& p) {
                 p.page_->SetParent(nullptr);
                 p.picture_->Picture().Assign(Picture(60, 60, MakeRgb(0, 90, 90)));
                 p.page_->SetParent(p.form_);
               }},
        // The second button's snapshot holds the first one's edge, as it looked then.
        Change{"ButtonAboveKeepsSnapshots",
               [](Page& p) {
                 p.HoverTwice(p.upper_);
                 ASSERT_TRUE(p.upper_->Opaque());
               }}),
    [](const ::testing::TestParamInfo<Change>& info) { return std::string(info.param.name); });

}  // namespace
