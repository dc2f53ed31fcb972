// A window the system refuses is an Exception that says why: a handler's reaches the application's
// error box, and where no window at all can be shown the message goes to standard error.
#include <gtest/gtest.h>

#include "tests/helpers/Exceptions.h"
#include "tests/helpers/Offscreen.h"
#include "vcl/Button.h"
#include "vcl/DialogResponder.h"

namespace {

class WindowFailureTest : public OffscreenTest {
 protected:
  ~WindowFailureTest() override { backend::RefuseNextWindows(0); }
};

TEST_F(WindowFailureTest, ARefusedWindowIsAnExceptionAndTheNextOneIsMade) {
  auto* form = new TForm(Application);
  backend::RefuseNextWindows(1);
  EXPECT_EQ(MessageOf([&] { form->Show(); }), "Impossible de créer une fenêtre : refusée");
  form->Show();
  EXPECT_TRUE(form->Visible());
}

TEST_F(WindowFailureTest, AWindowRefusedToAHandlerReachesTheErrorBox) {
  auto* main = new TForm(Application);
  main->SetBounds(0, 0, 200, 100);
  auto* second = new TForm(Application);
  auto* button = new TButton(main);
  button->SetBounds(10, 10, 75, 25);
  button->SetParent(main);
  button->OnClick = [second](TObject*) { second->Show(); };
  main->Show();
  TDialogResponder responder;
  responder.Answer("OK");
  backend::RefuseNextWindows(1);
  ui::Click(button);
  ASSERT_EQ(responder.Boxes().size(), 1u);
  EXPECT_EQ(responder.Boxes()[0].text, "Impossible de créer une fenêtre : refusée.");
  EXPECT_EQ(responder.Boxes()[0].type, mtError);
  EXPECT_FALSE(second->Visible());
}

TEST_F(WindowFailureTest, AModalWindowRefusedLeavesTheOthersEnabled) {
  auto* main = new TForm(Application);
  auto* modal = new TForm(Application);
  main->Show();
  backend::RefuseNextWindows(1);
  EXPECT_THROW(modal->ShowModal(), Exception);
  EXPECT_TRUE(ui::Host(*main).Enabled());
}

TEST_F(WindowFailureTest, WhereNoWindowCanBeShownTheMessageGoesToStandardError) {
  Application->SetTitle("Programme");
  backend::RefuseNextWindows(1);  // the error box's own
  testing::internal::CaptureStderr();
  Application->ShowException(Exception("Impossible d'ouvrir l'affichage « :9 »"));
  EXPECT_EQ(testing::internal::GetCapturedStderr(),
            "Programme : Impossible d'ouvrir l'affichage « :9 ».\n");
}

}  // namespace
