/*
 * Runs each sender case against one of three button controls, built by a factory table keyed by
 * the case's kind. The kinds listed for the suite must also be keys of the table, since at()
 * throws for an unknown one.
 */
#include <gtest/gtest.h>

#include <map>

#include "controls/Boutons.h"
#include "controls/ButtonComps.h"
#include "tests/helpers/SenderActions.h"

namespace {

const std::map<std::string, std::function<TControl*(TForm*)>> kControls = {
    {"AOLButton", [](TForm* f) -> TControl* { return new TAOLButton(f); }},
    {"BoutonCouleur", [](TForm* f) -> TControl* { return new TBoutonCouleur(f); }},
    {"BoutonImage", [](TForm* f) -> TControl* { return new TBoutonImage(f); }},
};

class SenderHandlers : public OffscreenTest, public testing::WithParamInterface<sender::Case> {};

TEST_P(SenderHandlers, FreeHideOrUnparentTheSenderInItsOwnHandler) {
  const sender::Case& c = GetParam();
  // Only this kind passes AttachEvents as a third argument; the other two use the shorter call.
  if (c.kind == "AOLButton")
    sender::Check(c, kControls.at(c.kind), sender::AttachEvents<TAOLButton>);
  else
    sender::Check(c, kControls.at(c.kind));
}

INSTANTIATE_TEST_SUITE_P(LauncherControls, SenderHandlers,
                         testing::ValuesIn(sender::Cases({"AOLButton", "BoutonCouleur",
                                                          "BoutonImage"})),
                         [](const auto& info) { return sender::Name(info.param); });

}  // namespace
