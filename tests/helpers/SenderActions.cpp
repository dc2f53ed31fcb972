/*
 * Drives a control whose own mouse handler destroys, hides or detaches it, or destroys its form,
 * then checks what remains. Cases combines kinds, events and actions, and Name turns each
 * combination into readable text. Check puts a panel on a form and the factory's control on the
 * panel, then hooks the action to one event through the caller's attach function. It plays two
 * clicks at the same spot: the first should run the handler, the second should land on the panel.
 * A watch on the form guards each step, since the handler may have deleted the form.
 */
#include "tests/helpers/SenderActions.h"

#include <gtest/gtest.h>

#include "vcl/Panel.h"

namespace sender {

std::string Name(const Case& c) {
  // Both tables are indexed by the enum values, so their order must follow Event and Action: kind
  // "Panel" with Click and Free gives Panel_Click_Free.
  static const char* const kEvents[] = {"MouseDown", "Click", "MouseUp"};
  static const char* const kActions[] = {"Free", "Hide", "Unparent", "FreeForm"};
  return c.kind + "_" + kEvents[static_cast<int>(c.event)] + "_" +
         kActions[static_cast<int>(c.action)];
}

void PrintTo(const Case& c, std::ostream* os) {
  *os << Name(c);
}

std::vector<Case> Cases(const std::vector<std::string>& kinds) {
  std::vector<Case> cases;
  for (const std::string& kind : kinds)
    for (Event e : {Event::MouseDown, Event::Click, Event::MouseUp})
      for (Action a : {Action::Free, Action::Hide, Action::Unparent, Action::FreeForm})
        cases.push_back({kind, e, a});
  return cases;
}

void Check(const Case& c, const std::function<TControl*(TForm* form)>& make, const Attach& attach) {
  auto* form = new TForm(Application);
  const TComponentWatch formLife(form);
  // Counted once the form has joined the application, so freeing the form must leave one less.
  const int forms = Application->ComponentCount();
  form->SetBorderStyle(bsNone);
  form->SetBounds(0, 0, 300, 200);
  // What lies under the control once it is gone: its parent, since a windowless control is never
  // above a windowed sibling.
  auto* below = new TPanel(form);
  below->SetBounds(0, 0, 300, 200);
  below->SetParent(form);
  int belowClicks = 0;
  below->OnClick = [&](TObject*) { ++belowClicks; };

  TControl* control = make(form);
  control->SetBounds(100, 80, 90, 30);
  control->SetParent(below);
  form->Show();
  // Kept by value before any click, because the control may be gone when later steps need the
  // position.
  const TPoint at = ui::Center(control);

  int runs = 0;
  auto act = [&](TObject* s) {
    ++runs;
    auto* self = static_cast<TControl*>(s);
    switch (c.action) {
      case Action::Free:
        delete self;
        break;
      case Action::Hide:
        self->Hide();
        break;
      case Action::Unparent:
        self->SetParent(nullptr);
        break;
      case Action::FreeForm:
        delete self->GetParentForm();
        break;
    }
  };
  attach(control, c.event, act);

  // Each step of the person's, while the form is there.
  auto step = [&](const std::function<void(TForm&)>& s) {
    if (!formLife.Freed()) s(*form);
  };
  for (int i = 0; i < 2; ++i) {
    step([&](TForm& f) { ui::MoveTo(f, at.x, at.y); });
    step([&](TForm& f) { ui::Press(f, at.x, at.y); });
    step([&](TForm& f) { ui::MoveTo(f, at.x + 1, at.y); });
    step([&](TForm& f) { ui::Release(f, at.x + 1, at.y); });
    step([&](TForm& f) { ui::Frame(f); });
  }
  // Outside the control's bounds, which start at (100, 80), but still over the panel.
  step([&](TForm& f) { ui::MoveTo(f, 5, 5); });
  step([&](TForm& f) { ui::LeaveWindow(f); });
  step([&](TForm& f) { ui::Frame(f); });

  EXPECT_EQ(runs, 1) << "the handler runs once: after it, the control is no longer under the mouse";
  // Here form is a dangling pointer, so this branch must return before the checks and the delete
  // below.
  if (c.action == Action::FreeForm) {
    EXPECT_TRUE(formLife.Freed());
    EXPECT_EQ(Application->ComponentCount(), forms - 1) << "the freed form left the application";
    return;
  }
  // The second click reaches what lies below.
  EXPECT_EQ(belowClicks, 1);
  if (c.action == Action::Free) {
    EXPECT_EQ(form->ComponentCount(), 1) << "the freed control left its owner's list";
    EXPECT_EQ(below->ControlCount(), 0) << "the freed control left its parent";
  } else {
    EXPECT_EQ(control->Visible(), c.action != Action::Hide);
    EXPECT_EQ(control->Parent() == nullptr, c.action == Action::Unparent);
  }
  delete form;
}

}  // namespace sender
