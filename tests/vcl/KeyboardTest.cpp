/*
 * Sends key events to an offscreen form with two buttons and checks where the focus goes and which
 * clicks follow. The fixture builds the form without showing it, so the focus and click tests call
 * Show first; clicks are logged by caption, in order. The message box tests queue their answers in
 * a TDialogResponder before a box opens.
 */
#include <gtest/gtest.h>

#include "tests/helpers/Offscreen.h"
#include "vcl/Button.h"
#include "vcl/DialogResponder.h"
#include "vcl/Panel.h"

namespace {

class KeyboardTest : public OffscreenTest {
 protected:
  KeyboardTest() {
    form_ = new TForm(Application);
    form_->SetBounds(0, 0, 300, 120);
    ok_ = MakeButton("&Oui", 10);
    cancel_ = MakeButton("&Non", 100);
    ok_->SetDefault(true);
    cancel_->SetCancel(true);
  }
  // The handler keeps the caption pointer, not a copy of the text, so pass a string that outlives
  // the button, such as a literal.
  TButton* MakeButton(const char* caption, int x) {
    auto* b = new TButton(form_);
    b->SetCaption(caption);
    b->SetBounds(x, 10, 75, 25);
    b->SetParent(form_);
    b->OnClick = [this, caption](TObject*) { clicks_.push_back(caption); };
    return b;
  }
  TForm* form_;
  TButton* ok_;
  TButton* cancel_;
  std::vector<std::string> clicks_;
};

TEST_F(KeyboardTest, ShowingFocusesTheFirstTabStopAndTabMovesOn) {
  form_->Show();
  EXPECT_EQ(form_->ActiveControl(), ok_);
  ui::Key(*form_, backend::kVkTab);
  EXPECT_EQ(form_->ActiveControl(), cancel_);
  ui::Key(*form_, backend::kVkTab);
  EXPECT_EQ(form_->ActiveControl(), ok_);
}

// Enter clicks cancel_ while it has the focus, although ok_ is the default button. Escape then
// gives the second "&Non", and Enter gives "&Oui" only once ok_ is focused.
TEST_F(KeyboardTest, EnterPressesTheFocusedButtonEscapeTheCancelOne) {
  form_->Show();
  cancel_->SetFocus();
  ui::Key(*form_, backend::kVkReturn);
  ui::Key(*form_, backend::kVkEscape);
  ok_->SetFocus();
  ui::Key(*form_, backend::kVkReturn);
  EXPECT_EQ(clicks_, (std::vector<std::string>{"&Non", "&Non", "&Oui"}));
}

TEST_F(KeyboardTest, SpacePressesOnReleaseAndAccessKeysChooseTheirButton) {
  form_->Show();
  cancel_->SetFocus();
  // Key down and key up are sent apart so that the pressed state, still without a click, can be
  // checked between them.
  form_->HostKey(backend::kVkSpace, true, 0);
  EXPECT_TRUE(cancel_->Pressed());
  EXPECT_TRUE(clicks_.empty());
  form_->HostKey(backend::kVkSpace, false, 0);
  ui::Key(*form_, 'O', ssAlt);
  EXPECT_EQ(clicks_, (std::vector<std::string>{"&Non", "&Oui"}));
  EXPECT_EQ(form_->ActiveControl(), ok_);
}

// Only the panel is disabled, not the button in it. With two stops outside the panel, three Tabs
// make a full round and one step more.
TEST_F(KeyboardTest, NothingInsideADisabledPanelTakesTheFocus) {
  auto* panel = new TPanel(form_);
  panel->SetBounds(0, 50, 300, 60);
  panel->SetParent(form_);
  auto* inside = new TButton(form_);
  inside->SetParent(panel);
  panel->SetEnabled(false);
  form_->Show();
  inside->SetFocus();
  EXPECT_NE(form_->ActiveControl(), inside);
  for (int i = 0; i < 3; ++i) {
    ui::Key(*form_, backend::kVkTab);
    EXPECT_NE(form_->ActiveControl(), inside);
  }
}

TEST_F(KeyboardTest, ModalBoxRecordsItsTextsAndReturnsTheChosenButton) {
  // Answers are used in the order queued, one for each box: "&Non" gives mrNo, Enter gives mrYes,
  // and "OK" closes the ShowMessage box.
  TDialogResponder responder;
  responder.Answer("&Non");
  responder.AnswerWithKey(backend::kVkReturn);
  responder.Answer("OK");
  EXPECT_EQ(MessageDlg("Continuer ?", mtConfirmation, {mbYes, mbNo}, 0), mrNo);
  EXPECT_EQ(MessageDlg("Continuer ?", mtConfirmation, {mbYes, mbNo}, 0), mrYes);
  ShowMessage("Fini");
  ASSERT_EQ(responder.Boxes().size(), 3u);
  const auto& first = responder.Boxes()[0];
  EXPECT_EQ(first.title, "Confirmation");
  EXPECT_EQ(first.text, "Continuer ?");
  EXPECT_EQ(first.type, mtConfirmation);
  EXPECT_EQ(first.buttons, (std::vector<std::string>{"&Oui", "&Non"}));
  EXPECT_EQ(responder.Boxes()[2].title, Application->Title());
  EXPECT_EQ(responder.Boxes()[2].buttons, std::vector<std::string>{"OK"});
}

TEST_F(KeyboardTest, EscapeInAConfirmationAnswersNo) {
  TDialogResponder responder;
  responder.AnswerWithKey(backend::kVkEscape);
  EXPECT_EQ(MessageDlg("?", mtConfirmation, {mbYes, mbNo}, 0), mrNo);
}

TEST_F(KeyboardTest, ErrorsReachingEventHandlingShowTheErrorBoxAndGoOn) {
  TDialogResponder responder;
  responder.Answer("OK");
  ok_->OnClick = [](TObject*) { throw Exception("Impossible d'ouvrir le fichier x.bmp"); };
  form_->Show();
  ui::Click(ok_);
  ASSERT_EQ(responder.Boxes().size(), 1u);
  // The box text ends with a full stop that the thrown message does not have.
  EXPECT_EQ(responder.Boxes()[0].text, "Impossible d'ouvrir le fichier x.bmp.");
  EXPECT_EQ(responder.Boxes()[0].type, mtError);
  EXPECT_EQ(responder.Boxes()[0].title, Application->Title());
}

}  // namespace
