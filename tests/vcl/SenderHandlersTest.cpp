/*
 * Runs one shared check on five kinds of control, once for each case that sender::Cases makes for
 * the listed kind names. A case carries its kind as a string, and the test uses that string to
 * pick a factory from a table and hands the factory to the check. The kind names in the list and
 * the keys of the table must therefore agree.
 */
#include <gtest/gtest.h>

#include <map>

#include "tests/helpers/SenderActions.h"
#include "vcl/Button.h"
#include "vcl/Label.h"
#include "vcl/Panel.h"
#include "vcl/SpeedButton.h"

namespace {

const std::map<std::string, std::function<TControl*(TForm*)>> kControls = {
    {"Panel", [](TForm* f) -> TControl* { return new TPanel(f); }},
    {"Label",
     [](TForm* f) -> TControl* {
       auto* label = new TLabel(f);
       label->SetCaption("Étiquette");  // a label sizes itself to its caption
       return label;
     }},
    {"SpeedButton", [](TForm* f) -> TControl* { return new TSpeedButton(f); }},
    {"Button", [](TForm* f) -> TControl* { return new TButton(f); }},
    {"BitBtn", [](TForm* f) -> TControl* { return new TBitBtn(f); }},
};

class SenderHandlers : public OffscreenTest, public testing::WithParamInterface<sender::Case> {};

TEST_P(SenderHandlers, FreeHideOrUnparentTheSenderInItsOwnHandler) {
  // at() throws for a kind that has no factory, so a name added to the list alone fails its test.
  sender::Check(GetParam(), kControls.at(GetParam().kind));
}

INSTANTIATE_TEST_SUITE_P(Controls, SenderHandlers,
                         testing::ValuesIn(sender::Cases({"Panel", "Label", "SpeedButton", "Button",
                                                          "BitBtn"})),
                         [](const auto& info) { return sender::Name(info.param); });

}  // namespace
