#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

#include "tests/effacepilote/RemovalFixture.h"

using namespace fixture;

namespace {

const char* const kQuestion = "Voulez vous effacer le pilote de ORVEX-PCI";

class FichePrincipaleTest : public FicheTest {
 protected:
  bool Closed() const { return !fiche_->Visible() && Application->Terminated(); }
  void ExpectConfirmation(const TDialogResponder::Shown& box) {
    EXPECT_EQ(box.title, "Confirmation");
    EXPECT_EQ(box.text, kQuestion);
    EXPECT_EQ(box.type, mtConfirmation);
    EXPECT_EQ(box.buttons, (std::vector<std::string>{"&Oui", "&Non"}));
  }
};

// A designed value, in one of the few shapes the remover's properties take; enumerations and
// colours as their numbers.
struct Value {
  std::variant<bool, long long, std::string, TRect, std::vector<std::string>> v;
  Value(bool b) : v(b) {}
  template <class I>
  requires(std::is_integral_v<I> || std::is_enum_v<I>) Value(I i) : v(static_cast<long long>(i)) {}
  Value(const char* s) : v(std::string(s)) {}
  Value(std::string s) : v(std::move(s)) {}
  Value(TRect r) : v(r) {}
  Value(std::vector<std::string> lines) : v(std::move(lines)) {}
  bool operator==(const Value&) const = default;
};
using Names = std::vector<std::string>;

std::string Text(const Value& value) {
  struct {
    std::string operator()(bool b) const { return b ? "true" : "false"; }
    std::string operator()(long long i) const { return std::to_string(i); }
    std::string operator()(const std::string& s) const { return '"' + s + '"'; }
    std::string operator()(const TRect& r) const {
      return "{" + std::to_string(r.left) + ", " + std::to_string(r.top) + ", " +
             std::to_string(r.right) + ", " + std::to_string(r.bottom) + "}";
    }
    std::string operator()(const std::vector<std::string>& lines) const {
      std::string t = "{";
      for (const std::string& l : lines) t += (t.size() > 1 ? ", \"" : "\"") + l + '"';
      return t + "}";
    }
  } text;
  return std::visit(text, value.v);
}

// A property read from a component of class T; nothing when the component is of another class.
using Reader = std::function<std::optional<Value>(TComponent&)>;
template <class T, class Get>
Reader Of(Get get) {
  return [get](TComponent& c) -> std::optional<Value> {
    auto* t = dynamic_cast<T*>(&c);
    if (!t) return std::nullopt;
    return Value(get(*t));
  };
}

// The properties the table names, by name; one name may belong to several classes.
const std::vector<std::pair<std::string, Reader>> kProperties = {
    {"Components", Of<TComponent>([](TComponent& c) {
       Names names;
       for (int i = 0; i < c.ComponentCount(); ++i) names.push_back(c.Components(i)->Name());
       return names;
     })},
    {"Parent",
     Of<TControl>([](TControl& c) { return c.Parent() ? c.Parent()->Name() : std::string(); })},
    {"BoundsRect", Of<TControl>([](TControl& c) { return c.BoundsRect(); })},
    {"ClientWidth", Of<TControl>([](TControl& c) { return c.ClientWidth(); })},
    {"ClientHeight", Of<TControl>([](TControl& c) { return c.ClientHeight(); })},
    {"Caption", Of<TControl>([](TControl& c) { return c.Caption(); })},
    {"Color", Of<TControl>([](TControl& c) { return c.Color(); })},
    {"Enabled", Of<TControl>([](TControl& c) { return c.Enabled(); })},
    {"Font.Name", Of<TControl>([](TControl& c) { return c.Font().Name(); })},
    {"Font.Height", Of<TControl>([](TControl& c) { return c.Font().Height(); })},
    {"Font.Color", Of<TControl>([](TControl& c) { return c.Font().Color(); })},
    {"BorderStyle", Of<TForm>([](TForm& f) { return f.BorderStyle(); })},
    {"BorderStyle", Of<TMemo>([](TMemo& m) { return m.BorderStyle(); })},
    {"BorderIcons", Of<TForm>([](TForm& f) { return f.BorderIcons(); })},
    {"Position", Of<TForm>([](TForm& f) { return f.Position(); })},
    // The client area the window really has, as the platform reports it.
    {"Window.ClientWidth", Of<TForm>([](TForm& f) { return ui::Host(f).ClientSize().cx; })},
    {"Window.ClientHeight", Of<TForm>([](TForm& f) { return ui::Host(f).ClientSize().cy; })},
    {"Kind", Of<TBitBtn>([](TBitBtn& b) { return b.Kind(); })},
    {"Cancel", Of<TButton>([](TButton& b) { return b.Cancel(); })},
    {"Default", Of<TButton>([](TButton& b) { return b.Default(); })},
    {"ModalResult", Of<TButton>([](TButton& b) { return b.ModalResult(); })},
    {"Glyph.Empty", Of<TBitBtn>([](TBitBtn& b) { return b.Glyph().Empty(); })},
    {"BevelOuter", Of<TPanel>([](TPanel& p) { return p.BevelOuter(); })},
    {"ReadOnly", Of<TMemo>([](TMemo& m) { return m.ReadOnly(); })},
    {"Alignment", Of<TMemo>([](TMemo& m) { return m.Alignment(); })},
    {"Lines", Of<TMemo>([](TMemo& m) { return m.Lines().Items(); })},
};

struct Designed {
  const char* control;  // the component's name; the form's own, FichePrincipale, for the form
  const char* property;
  Value expected;
};

// The remover's window as designed: the form, then its controls in creation order.
const Designed kDesigned[] = {
    {"FichePrincipale", "Caption", " Effacement du pilote ORVEX-PCI"},
    {"FichePrincipale", "BorderStyle", bsSingle},
    {"FichePrincipale", "BorderIcons", TBorderIcons{biSystemMenu}},
    {"FichePrincipale", "Position", poScreenCenter},
    {"FichePrincipale", "ClientWidth", 309},
    {"FichePrincipale", "ClientHeight", 204},
    {"FichePrincipale", "Window.ClientWidth", 309},
    {"FichePrincipale", "Window.ClientHeight", 204},
    {"FichePrincipale", "Color", clBtnFace},
    {"FichePrincipale", "Font.Name", "MS Sans Serif"},
    {"FichePrincipale", "Font.Height", -11},
    {"FichePrincipale", "Components", Names{"BoutonEfface", "Panel1", "MemoInfo"}},

    // A cancel button with the "No" glyph.
    {"BoutonEfface", "Parent", "FichePrincipale"},
    {"BoutonEfface", "BoundsRect", TRect{32, 152, 32 + 241, 152 + 41}},
    {"BoutonEfface", "Caption", "Effacer le pilote de ORVEX-PCI"},
    {"BoutonEfface", "Kind", bkNo},
    {"BoutonEfface", "Cancel", true},
    {"BoutonEfface", "Default", false},
    {"BoutonEfface", "ModalResult", mrNo},
    {"BoutonEfface", "Glyph.Empty", false},
    {"BoutonEfface", "Font.Name", "MS Sans Serif"},
    {"BoutonEfface", "Font.Height", -13},

    // The red warning lies on a disabled panel.
    {"Panel1", "Parent", "FichePrincipale"},
    {"Panel1", "BoundsRect", TRect{0, 0, 313, 145}},
    {"Panel1", "BevelOuter", bvNone},
    {"Panel1", "Enabled", false},
    {"Panel1", "Caption", "PanelFond"},

    {"MemoInfo", "Parent", "Panel1"},
    {"MemoInfo", "BoundsRect", TRect{2, 8, 2 + 305, 8 + 121}},
    {"MemoInfo", "ReadOnly", true},
    {"MemoInfo", "BorderStyle", bsNone},
    {"MemoInfo", "Alignment", taCenter},
    {"MemoInfo", "Color", clBtnFace},
    {"MemoInfo", "Font.Name", "Arial"},
    {"MemoInfo", "Font.Height", -13},
    {"MemoInfo", "Font.Color", clRed},
    {"MemoInfo", "Lines",
     Names{
         "",
         "ATTENTION !!!",
         "",
         "Vous êtes sur le point d'effacer le pilote de ",
         "ORVEX-PCI.",
         "ORVEX-PCI ne sera donc plus accessible tant que ",
         "le pilote n'aura pas été ré-installé",
     }},
};

TEST_F(FichePrincipaleTest, EveryPropertyAsDesigned) {
  for (const Designed& row : kDesigned) {
    const std::string name = std::string(row.control) + "." + row.property;
    TComponent* c = fiche_->Name() == row.control ? fiche_ : fiche_->FindComponent(row.control);
    if (!c) {
      ADD_FAILURE() << name << ": the window has no component " << row.control;
      continue;
    }
    std::optional<Value> actual;
    for (const auto& [property, read] : kProperties)
      if (!actual && property == row.property) actual = read(*c);
    if (!actual) {
      ADD_FAILURE() << name << ": no such property of " << row.control;
      continue;
    }
    if (*actual != row.expected)
      ADD_FAILURE() << name << " is " << Text(*actual) << ", designed " << Text(row.expected);
  }
}

// The table reaches the controls by name; the program, through the form's fields.
TEST_F(FichePrincipaleTest, TheFieldsHoldTheControlsOfTheirNames) {
  EXPECT_EQ(fiche_->FindComponent("BoutonEfface"), fiche_->BoutonEfface);
  EXPECT_EQ(fiche_->FindComponent("Panel1"), fiche_->Panel1);
  EXPECT_EQ(fiche_->FindComponent("MemoInfo"), fiche_->MemoInfo);
}

TEST_F(FichePrincipaleTest, OnlyTheButtonTakesTheFocus) {
  EXPECT_EQ(fiche_->ActiveControl(), fiche_->BoutonEfface);
  fiche_->MemoInfo->SetFocus();
  EXPECT_EQ(fiche_->ActiveControl(), fiche_->BoutonEfface);
  ui::Key(*fiche_, backend::kVkTab);
  EXPECT_EQ(fiche_->ActiveControl(), fiche_->BoutonEfface);
}

TEST_F(FichePrincipaleTest, NonRemovesNothingAndCloses) {
  InstallDriver();
  responder_.Answer("&Non");
  ui::Click(fiche_->BoutonEfface);
  ASSERT_EQ(responder_.Boxes().size(), 1u);
  ExpectConfirmation(responder_.Boxes()[0]);
  EXPECT_TRUE(registry_.Deletions().empty());
  EXPECT_TRUE(FileThere(kVxd));
  EXPECT_TRUE(FileThere(kInf));
  EXPECT_TRUE(Closed());
}

class AnswerOuiTest : public FichePrincipaleTest, public ::testing::WithParamInterface<bool> {};

TEST_P(AnswerOuiTest, RemovesSaysPiloteEffaceThenCloses) {
  const bool installed = GetParam();
  if (installed) InstallDriver();
  responder_.Answer("&Oui");
  responder_.Answer("OK");
  ui::Click(fiche_->BoutonEfface);
  ASSERT_EQ(responder_.Boxes().size(), 2u);
  ExpectConfirmation(responder_.Boxes()[0]);
  EXPECT_EQ(responder_.Boxes()[1].text, "Pilote effacé");
  EXPECT_EQ(registry_.Deletions().empty(), !installed);
  EXPECT_FALSE(KeyExists(kCard));
  EXPECT_FALSE(FileThere(kVxd));
  EXPECT_TRUE(Closed());
}

INSTANTIATE_TEST_SUITE_P(InstalledOrNot, AnswerOuiTest, ::testing::Bool());

class KeyPressTest : public FichePrincipaleTest, public ::testing::WithParamInterface<int> {};

TEST_P(KeyPressTest, OpensTheSameConfirmationAsAClick) {
  responder_.Answer("&Non");
  ui::Key(*fiche_, GetParam());
  ASSERT_EQ(responder_.Boxes().size(), 1u);
  ExpectConfirmation(responder_.Boxes()[0]);
  EXPECT_TRUE(Closed());
}

INSTANTIATE_TEST_SUITE_P(EscapeEnterSpace, KeyPressTest,
                         ::testing::Values(backend::kVkEscape, backend::kVkReturn,
                                           backend::kVkSpace));

TEST_F(FichePrincipaleTest, ARefusedDeletionIsShownAndTheWindowStaysForAnotherTry) {
  InstallDriver();
  registry_.RefuseValueDeletion(kRoot, kOemName, kInfValue);
  responder_.Answer("&Oui");
  responder_.Answer("OK");
  ui::Click(fiche_->BoutonEfface);
  ASSERT_EQ(responder_.Boxes().size(), 2u);
  EXPECT_EQ(responder_.Boxes()[1].type, mtError);
  EXPECT_TRUE(responder_.Boxes()[1].text.starts_with("Le pilote n'a pas pu être effacé"));
  EXPECT_NE(responder_.Boxes()[1].text.find(kOemName), std::string::npos);
  EXPECT_TRUE(fiche_->Visible());
  EXPECT_FALSE(Application->Terminated());

  responder_.Answer("&Non");
  ui::Click(fiche_->BoutonEfface);
  ASSERT_EQ(responder_.Boxes().size(), 3u);
  ExpectConfirmation(responder_.Boxes()[2]);
  EXPECT_TRUE(Closed());
}

// The confirmation stays above the remover's window, even when another window came later, and
// the button behind it is not left drawn pressed.
TEST_F(FichePrincipaleTest, TheConfirmationIsOwnedByTheWindowWhoseButtonIsDrawnReleased) {
  auto* later = new TForm(Application);
  later->Show();
  backend::WindowHost* owner = nullptr;
  bool pressed = true;
  const auto respond = Application->OnModalStart;
  Application->OnModalStart = [&](TForm& box) {
    owner = ui::Host(box).owner;
    pressed = fiche_->BoutonEfface->Pressed();
    respond(box);
  };
  responder_.Answer("&Non");
  ui::Click(fiche_->BoutonEfface);
  ASSERT_EQ(responder_.Boxes().size(), 1u);
  EXPECT_EQ(owner, &ui::Host(*fiche_));
  EXPECT_FALSE(pressed);
}

TEST_F(FichePrincipaleTest, TheCloseBoxEndsWithoutAskingOrRemoving) {
  InstallDriver();
  fiche_->HostCloseRequested();
  EXPECT_TRUE(responder_.Boxes().empty());
  EXPECT_TRUE(registry_.Deletions().empty());
  EXPECT_TRUE(FileThere(kVxd));
  EXPECT_TRUE(Closed());
}

}  // namespace
