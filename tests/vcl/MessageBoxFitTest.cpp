// Message boxes never grow past the screen's work area: a long list is cut with a count of what
// is left out, a long line is wrapped within the width, and the box stays centred with its
// buttons on screen.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "tests/helpers/Offscreen.h"
#include "vcl/DialogResponder.h"
#include "vcl/Dialogs.h"
#include "vcl/MessageLines.h"

namespace {

TEST(MoreItemsLine, FrenchPluralFromTwoOn) {
  EXPECT_EQ(MoreItemsLine(1), "… et 1 autre");
  EXPECT_EQ(MoreItemsLine(2), "… et 2 autres");
  EXPECT_EQ(MoreItemsLine(150), "… et 150 autres");
}

// n items "Impossible d'ouvrir le fichier Logiciels\Images\iconeNNN.bmp".
std::string MissingIcons(int n) {
  std::string text;
  for (int i = 0; i < n; ++i)
    text += (i ? "\n" : "") +
            std::string("Impossible d'ouvrir le fichier Logiciels\\Images\\icone") +
            std::to_string(100 + i) + ".bmp";
  return text;
}

struct FitCase {
  const char* name;
  int screenWidth, screenHeight;
  std::string text;
};

void PrintTo(const FitCase& c, std::ostream* os) {
  *os << c.name;
}

class MessageBoxFit : public OffscreenTest, public testing::WithParamInterface<FitCase> {
 protected:
  TDialogResponder::Shown ShowError() {
    const FitCase& c = GetParam();
    work_ = backend::OffscreenBackend::WorkAreaOfScreen(c.screenWidth, c.screenHeight);
    static_cast<backend::OffscreenBackend&>(backend::CurrentBackend()).SetWorkArea(work_);
    TDialogResponder responder;
    responder.Answer("OK");
    MessageDlg(c.text, mtError, {mbOK}, 0);
    return responder.Boxes().at(0);
  }
  backend::Rect work_;
};

TEST_P(MessageBoxFit, TheBoxAndItsButtonAreOnScreenAndCentred) {
  const TDialogResponder::Shown box = ShowError();
  EXPECT_EQ(box.text, GetParam().text);
  EXPECT_GE(box.bounds.left, work_.left);
  EXPECT_GE(box.bounds.top, work_.top);
  EXPECT_LE(box.bounds.right, work_.right) << "box " << box.bounds.Width() << " wide";
  EXPECT_LE(box.bounds.bottom, work_.bottom) << "box " << box.bounds.Height() << " high";
  EXPECT_LE(std::abs((box.bounds.left - work_.left) - (work_.right - box.bounds.right)), 1);
  EXPECT_LE(std::abs((box.bounds.top - work_.top) - (work_.bottom - box.bounds.bottom)), 1);
  EXPECT_FALSE(box.okButton.Empty());
  EXPECT_GE(box.okButton.left, box.bounds.left);
  EXPECT_LE(box.okButton.right, box.bounds.right);
  EXPECT_GE(box.okButton.top, box.bounds.top);
  EXPECT_LE(box.okButton.bottom, box.bounds.bottom);
}

INSTANTIATE_TEST_SUITE_P(
    Screens, MessageBoxFit,
    testing::Values(FitCase{"TwoHundredItems1024", 1024, 768, MissingIcons(200)},
                    FitCase{"TwoHundredItems800", 800, 600, MissingIcons(200)},
                    FitCase{
                        "OneLongLine800", 800, 600,
                        "Impossible d'ouvrir le fichier C:\\" + std::string(3000, 'x') + ".bmp"},
                    FitCase{"LongWords1024", 1024, 768,
                            std::string(400, 'a') + " " + std::string(400, 'b') + " c"}),
    [](const auto& info) { return std::string(info.param.name); });

// What is shown of a list is its first items, in order, then the count of the rest.
TEST_F(OffscreenTest, AListShowsItsFirstItemsThenHowManyAreLeft) {
  for (const auto& [width, height] : {std::pair{1024, 768}, std::pair{800, 600}}) {
    static_cast<backend::OffscreenBackend&>(backend::CurrentBackend())
        .SetWorkArea(backend::OffscreenBackend::WorkAreaOfScreen(width, height));
    TDialogResponder responder;
    responder.Answer("OK");
    MessageDlg(MissingIcons(200), mtError, {mbOK}, 0);
    const std::vector<std::string>& lines = responder.Boxes().at(0).lines;
    ASSERT_GT(lines.size(), 10u) << height;
    ASSERT_LT(lines.size(), 200u) << height;
    const std::size_t shown = lines.size() - 1;
    for (std::size_t i = 0; i < shown; ++i)
      EXPECT_EQ(lines[i], "Impossible d'ouvrir le fichier Logiciels\\Images\\icone" +
                              std::to_string(100 + i) + ".bmp");
    EXPECT_EQ(lines.back(), MoreItemsLine(static_cast<int>(200 - shown)));
  }
}

// A line with no blank to break at is cut between characters, each line within the width, and
// nothing is lost.
TEST_F(OffscreenTest, ALongLineIsWrappedWithinTheWidthAndKeptWhole) {
  TCanvas canvas;
  const std::string text = "Chemin : " + std::string(300, 'x') + "é" + std::string(300, 'y');
  const std::vector<std::string> lines = MessageLines(canvas, text, 200, 100);
  ASSERT_GT(lines.size(), 2u);
  std::string joined;
  for (const std::string& line : lines) {
    EXPECT_LE(canvas.TextWidth(line), 200) << line;
    joined += line;
  }
  EXPECT_EQ(joined, text);
}

// A list that fits is shown whole; one line more and the last two make way for the count.
TEST_F(OffscreenTest, ACountOnlyWhenTheListDoesNotFit) {
  TCanvas canvas;
  EXPECT_EQ(MessageLines(canvas, "a\nb\nc", 500, 3), (std::vector<std::string>{"a", "b", "c"}));
  EXPECT_EQ(MessageLines(canvas, "a\nb\nc\nd", 500, 3),
            (std::vector<std::string>{"a", "b", "… et 2 autres"}));
  EXPECT_EQ(MessageLines(canvas, "a\nb\nc", 500, 2),
            (std::vector<std::string>{"a", "… et 2 autres"}));
  EXPECT_EQ(MessageLines(canvas, "a\nb\nc\nd", 500, 4),
            (std::vector<std::string>{"a", "b", "c", "d"}));
  EXPECT_EQ(MessageLines(canvas, "\nb\n", 500, 4), (std::vector<std::string>{"", "b", ""}));
}

// The box's label shows exactly its lines, empty ones included.
TEST_F(OffscreenTest, TheBoxShowsItsLinesEmptyOnesIncluded) {
  for (const std::string& text :
       std::vector<std::string>{"\nDeux\n", "Un\n\nTrois", std::string(300, 'x')}) {
    std::unique_ptr<TMessageForm> box(new TMessageForm(text, "Erreur", mtError, {mbOK}));
    const auto* label = dynamic_cast<const TLabel*>(box->FindComponent("Message"));
    ASSERT_NE(label, nullptr);
    std::string joined;
    for (std::size_t i = 0; i < box->Lines().size(); ++i)
      joined += (i > 0 ? "\n" : "") + box->Lines()[i];
    EXPECT_EQ(label->Caption(), joined);
    EXPECT_EQ(box->Text(), text);
  }
  std::unique_ptr<TMessageForm> box(new TMessageForm("\nDeux\n", "Erreur", mtError, {mbOK}));
  EXPECT_EQ(box->Lines(), (std::vector<std::string>{"", "Deux", ""}));
}

}  // namespace
