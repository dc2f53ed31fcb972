/*
 * Checks how the URL label builds its link text, copies it into the hint, changes its font under
 * the mouse and passes the text to the shell on a click. Tests of plain state use a label with no
 * owner or parent; the hover tests need one on a shown form, because they drive it with mouse
 * moves and read its pixels.
 */
#include <gtest/gtest.h>

#include "controls/UrlLabel.h"
#include "tests/controls/ControlsFixture.h"
#include "vcl/Shell.h"

namespace {

using UrlLabelTest = ControlsTest;

TEST_F(UrlLabelTest, ConstructionValues) {
  TURLLabel l(nullptr);
  EXPECT_EQ(l.Font().Color(), clNavy);
  EXPECT_EQ(l.Cursor(), crHandPoint);
  EXPECT_TRUE(l.DetectMouse());
  EXPECT_EQ(l.Font().Style(), 0u);  // DetectMouse is set without its setter
  EXPECT_EQ(l.ActiveColor(), clBlue);
  EXPECT_EQ(l.InactiveColor(), clNavy);
  EXPECT_TRUE(l.ShowUrlHint());
  EXPECT_EQ(l.URLType(), utCustom);
  EXPECT_EQ(l.URL(), "");
  EXPECT_EQ(l.CustomURLType(), "");
  EXPECT_EQ(l.Hint(), "");
}

struct FontCase {
  const char* name;
  std::vector<std::string> installed;
  const char* expected;
};

class UrlLabelFontTest : public UrlLabelTest, public ::testing::WithParamInterface<FontCase> {};

TEST_P(UrlLabelFontTest, VerdanaWhenTheScreenListsItOtherwiseArial) {
  // The list is read once per screen; this test's screen gets the fonts it names.
  Screen->SetFonts(GetParam().installed);
  // Built after SetFonts, because the font name is chosen during construction.
  TURLLabel l(nullptr);
  EXPECT_EQ(l.Font().Name(), GetParam().expected);
}

// A match ignores case but needs the whole name: "VERDANA" counts, "Verdana Pro" does not. The
// label then uses its own spelling, "Verdana".
INSTANTIATE_TEST_SUITE_P(
    Lists, UrlLabelFontTest,
    ::testing::Values(FontCase{"Listed", {"Arial", "Tahoma", "Verdana"}, "Verdana"},
                      FontCase{"OtherCase", {"VERDANA"}, "Verdana"},
                      FontCase{"Missing", {"Arial", "Tahoma"}, "Arial"},
                      FontCase{"OnlyALongerName", {"Verdana Pro"}, "Arial"},
                      FontCase{"Empty", {}, "Arial"}),
    [](const auto& info) { return std::string(info.param.name); });

struct UrlCase {
  TUrlType type;
  const char* subject;
  const char* body;
  const char* expected;
};

class BuildUrlTest : public UrlLabelTest, public ::testing::WithParamInterface<UrlCase> {};

TEST_P(BuildUrlTest, LinkTextByKind) {
  TURLLabel l(nullptr);
  l.SetURLType(GetParam().type);
  // The prefix, subject and body are set whatever the kind, so the cases also show which kinds
  // ignore them.
  l.SetCustomURLType("app:");
  l.SetURL("x y&z");
  l.SetMailSubject(GetParam().subject);
  l.SetMailBody(GetParam().body);
  EXPECT_EQ(l.BuildURL(), GetParam().expected);
}

// The space and the & in the path come through unescaped for every kind. Subject and body matter
// to utMail alone, and an empty one is left out together with its key.
INSTANTIATE_TEST_SUITE_P(
    Kinds, BuildUrlTest,
    ::testing::Values(
        UrlCase{utCustom, "s", "b", "app:x y&z"}, UrlCase{utFile, "s", "b", "file://x y&z"},
        UrlCase{utFtp, "s", "b", "ftp://x y&z"}, UrlCase{utGopher, "s", "b", "gopher://x y&z"},
        UrlCase{utHttp, "s", "b", "http://x y&z"}, UrlCase{utHttps, "s", "b", "https://x y&z"},
        UrlCase{utMail, "s", "b", "mailto:x y&z?Subject=s&Body=b"},
        UrlCase{utMail, "", "b", "mailto:x y&z&Body=b"},
        UrlCase{utMail, "s", "", "mailto:x y&z?Subject=s"}, UrlCase{utMail, "", "", "mailto:x y&z"},
        UrlCase{utNews, "s", "b", "news:x y&z"}, UrlCase{utTelnet, "s", "b", "telnet:x y&z"},
        UrlCase{utWais, "s", "b", "wais:x y&z"}));

// Checks the first kind, the last and one between, so a kind inserted ahead of utMail or utWais
// shifts a number and fails here.
TEST_F(UrlLabelTest, KindsAreInTheirDeclaredOrder) {
  EXPECT_EQ(utCustom, 0);
  EXPECT_EQ(utMail, 6);
  EXPECT_EQ(utWais, 9);
}

TEST_F(UrlLabelTest, CustomKindWithoutPrefixIsThePathItself) {
  TURLLabel l(nullptr);
  l.SetURL("C:\\a\\b.exe");
  EXPECT_EQ(l.BuildURL(), "C:\\a\\b.exe");
  EXPECT_EQ(l.Hint(), "C:\\a\\b.exe");
}

TEST_F(UrlLabelTest, UrlAndMailSettersRefreshTheHintKindAndPrefixDoNot) {
  TURLLabel l(nullptr);
  l.SetURL("x");
  l.SetURLType(utMail);
  l.SetCustomURLType("app:");
  // Still the text from SetURL, although BuildURL would now give "mailto:x".
  EXPECT_EQ(l.Hint(), "x");
  l.SetMailSubject("s");
  EXPECT_EQ(l.Hint(), "mailto:x?Subject=s");
  l.SetURLType(utHttp);
  // An http link has no body, yet this setter still rebuilds the hint, which picks up the new
  // kind.
  l.SetMailBody("b");
  EXPECT_EQ(l.Hint(), "http://x");
  l.SetURLType(utFtp);
  // The option was already on; setting it again refreshes the hint all the same.
  l.SetShowUrlHint(true);
  EXPECT_EQ(l.Hint(), "ftp://x");
}

TEST_F(UrlLabelTest, WithoutShowUrlHintTheSettersLeaveTheHint) {
  TURLLabel l(nullptr);
  l.SetShowUrlHint(false);
  l.SetHint("aide");
  l.SetURL("x");
  l.SetMailSubject("s");
  l.SetMailBody("b");
  EXPECT_EQ(l.Hint(), "aide");
}

TEST_F(UrlLabelTest, SwitchingShowUrlHintOffClearsOnlyAHintThatIsStillTheLinkText) {
  TURLLabel l(nullptr);
  l.SetURLType(utHttp);
  l.SetURL("x");
  l.SetShowUrlHint(false);
  EXPECT_EQ(l.Hint(), "");

  l.SetShowUrlHint(true);
  l.SetHint("aide");
  l.SetShowUrlHint(false);
  EXPECT_EQ(l.Hint(), "aide");

  // Stale after a change of kind: no longer the link text, so it stays.
  l.SetShowUrlHint(true);
  l.SetURLType(utFtp);
  l.SetShowUrlHint(false);
  EXPECT_EQ(l.Hint(), "http://x");
}

TEST_F(UrlLabelTest, DetectMouseTogglesTheUnderlineAndKeepsTheOtherStyles) {
  TURLLabel l(nullptr);
  l.Font().SetStyle(fsBold | fsItalic);
  // Turning detection off adds the underline bit and turning it on removes that bit, leaving bold
  // and italic alone.
  l.SetDetectMouse(false);
  EXPECT_EQ(l.Font().Style(), fsBold | fsItalic | fsUnderline);
  l.SetDetectMouse(true);
  EXPECT_EQ(l.Font().Style(), fsBold | fsItalic);
}

class UrlLabelHoverTest : public UrlLabelTest {
 protected:
  UrlLabelHoverTest() {
    label_ = new TURLLabel(form_);
    label_->SetBounds(10, 10, 0, 0);
    label_->SetCaption("Catalogue");
    // Bold is set so that the tests can see whether a hover keeps or drops the earlier style.
    label_->Font().SetStyle(fsBold);
    label_->SetActiveColor(clRed);
    label_->SetInactiveColor(clGreen);
    label_->OnMouseEnter = [this](TObject*) { Log("enter"); };
    label_->OnMouseLeave = [this](TObject*) { Log("leave"); };
    label_->SetParent(form_);
    form_->Show();
  }
  // The event, with the font as the handler sees it.
  void Log(const char* event) {
    // Colours are logged as decimal numbers with red in the low byte: clRed is 255 and clGreen,
    // 0x008000, is 32768.
    log_.push_back(std::string(event) + " " + std::to_string(label_->Font().Color()) + " " +
                   std::to_string(label_->Font().Style()));
  }
  void Enter() { ui::Hover(label_); }
  // The point is inside the 320 x 120 form but away from the label at (10, 10).
  void Leave() { ui::MoveTo(*form_, 300, 100); }
  std::vector<std::string> log_;
  TURLLabel* label_;
};

TEST_F(UrlLabelHoverTest, EnterUnderlinesAloneInTheActiveColourLeaveClearsTheStyle) {
  Enter();
  Leave();
  Enter();
  // Style 4 is the underline without the fixture's bold, and leaving gives 0 rather than bold
  // again. The handlers already see the new font, so it is changed before the events are raised.
  EXPECT_EQ(log_, (std::vector<std::string>{"enter 255 4", "leave 32768 0", "enter 255 4"}));
}

TEST_F(UrlLabelHoverTest, WithoutDetectMouseTheFontStaysAndTheEventsAreRaised) {
  label_->SetDetectMouse(false);
  Enter();
  Leave();
  // Navy is the colour from construction: setting the inactive colour to green in the fixture did
  // not recolour the font.
  const std::string font = std::to_string(clNavy) + " " + std::to_string(fsBold | fsUnderline);
  EXPECT_EQ(log_, (std::vector<std::string>{"enter " + font, "leave " + font}));
}

TEST_F(UrlLabelHoverTest, HoverRepaintsTheTextInTheActiveColour) {
  const TRect area = label_->BoundsRect();
  EXPECT_EQ(CountColour(ui::Frame(*form_), area, MakeRgb(255, 0, 0)), 0);
  Enter();
  // The bounds are read again instead of reusing area, since the change of style may alter the
  // label's size.
  EXPECT_GT(CountColour(ui::Frame(*form_), label_->BoundsRect(), MakeRgb(255, 0, 0)), 0);
}

TEST_F(UrlLabelHoverTest, AClickHandsTheLinkTextToTheShellAndRaisesNoOnClick) {
  bool clicked = false;
  label_->OnClick = [&](TObject*) { clicked = true; };
  label_->SetURL("D:\\Logiciels\\Setup Oscilia.exe");
  // Created before the click so that it can record the request.
  TShellRecorder shell;
  ui::Click(label_);
  EXPECT_EQ(shell.Requests(), std::vector<std::string>{"D:\\Logiciels\\Setup Oscilia.exe"});
  EXPECT_FALSE(clicked);
}

TEST_F(UrlLabelTest, AHiddenLabelOpensByCodeAndAFailureIsIgnored) {
  TURLLabel l(nullptr);
  l.SetURLType(utMail);
  l.SetURL("x");
  l.SetMailBody("a b");
  // With false the recorder makes the request fail, and Click must not let that out as an
  // exception.
  TShellRecorder shell(false);
  EXPECT_NO_THROW(l.Click());
  EXPECT_EQ(shell.Requests(), std::vector<std::string>{"mailto:x&Body=a b"});
}

}  // namespace
