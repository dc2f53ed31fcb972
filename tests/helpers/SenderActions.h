#pragma once
// A handler that frees, hides or unparents its own sender, or frees the whole form, attached to one
// of the three mouse events of a control, then clicked as a person would: the library must
// neither touch the freed control or form nor lose its way afterwards (run under
// AddressSanitizer to see the first).
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "tests/helpers/Offscreen.h"
#include "vcl/Control.h"

namespace sender {

enum class Event { MouseDown, Click, MouseUp };
enum class Action { Free, Hide, Unparent, FreeForm };

struct Case {
  std::string kind;  // names the control factory in the suite's table
  Event event;
  Action action;
};
std::string Name(const Case& c);
void PrintTo(const Case& c, std::ostream* os);
// Every event with every action, for each kind.
std::vector<Case> Cases(const std::vector<std::string>& kinds);

using Handler = std::function<void(TObject* sender)>;
// Makes the `event` of a control of class T run the handler, through T's members of those names
// (a class may raise events of its own apart from TControl's).
template <class T>
void AttachEvents(TControl* control, Event event, Handler handler) {
  auto* c = static_cast<T*>(control);
  auto mouse = [handler](TObject* s, TMouseButton, TShiftState, int, int) { handler(s); };
  switch (event) {
    case Event::MouseDown:
      c->OnMouseDown = mouse;
      break;
    case Event::Click:
      c->OnClick = handler;
      break;
    case Event::MouseUp:
      c->OnMouseUp = mouse;
      break;
  }
}
using Attach = std::function<void(TControl* control, Event event, Handler handler)>;

// Puts the control made by `make` on a form, makes its `event` do `action` on the sender, clicks
// it twice, moves over it and paints (as long as the form is there); checks with gtest that the
// handler ran once and what it did holds.
void Check(const Case& c, const std::function<TControl*(TForm* form)>& make,
           const Attach& attach = AttachEvents<TControl>);

}  // namespace sender
