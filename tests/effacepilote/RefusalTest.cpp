// The remover's window on a registry whose keys refuse, one at a time, what access rights can
// refuse: to be opened, listed or deleted. The error box must name exactly what remains, and the
// window stay open; what is absent never appears.
#include <gtest/gtest.h>

#include "tests/effacepilote/RemovalFixture.h"

using namespace fixture;

namespace {

using Refusal = TMemoryRegistry::Refusal;

// What remains, as the error box says it.
struct Remains {
  enum Why { Refused, Unlisted, SubkeysLeft, Unopened, EnumUnlisted } why;
  std::string key;

  // Whether the item stays with this key: the key alone, or its whole tree when it could not be
  // seen into.
  bool Keeps(const std::string& item) const {
    if (why == Refused || why == SubkeysLeft) return item == key;
    return item == key || item.starts_with(key + "\\") || item.starts_with(key + "=");
  }

  std::string Line() const {
    const std::string name = "HKEY_LOCAL_MACHINE\\" + key;
    switch (why) {
      case Refused:
        return "Impossible de supprimer la clé " + name + " : accès refusé";
      case Unlisted:
        return "Impossible de supprimer la clé " + name +
               ", ses sous-clés ne peuvent pas être lues : accès refusé";
      case SubkeysLeft:
        return "Impossible de supprimer la clé " + name + " : des sous-clés restent";
      case Unopened:
        return "Impossible d'ouvrir la clé " + name + " : accès refusé";
      case EnumUnlisted:
        return "Impossible de lire les sous-clés de la clé " + name + " : accès refusé";
    }
    return {};
  }
};

struct Case {
  const char* name;
  std::string key;
  Refusal refusal;
  std::vector<Remains> remains;
};

void PrintTo(const Case& c, std::ostream* os) {
  *os << c.name;
}

const std::string kCardA = Under(kCard, "BUS_00&DEV_0A&FUNC_00");
const std::string kCardB = Under(kCard, "BUS_00&DEV_0B&FUNC_00");
const std::string kClass0 = Under(kClass, "0000");
const std::string kServiceEnum = Under(kServicePci, "Enum");

// A key that cannot be opened cannot be listed either: for a key that goes with its tree, both
// refusals leave the same.
const Case kCases[] = {
    {"CardEntryDelete", kCard, Refusal::RefuseDeletion, {{Remains::Refused, kCard}}},
    {"CardEntryList", kCard, Refusal::RefuseListing, {{Remains::Unlisted, kCard}}},
    {"CardEntryOpen", kCard, Refusal::RefuseOpening, {{Remains::Unlisted, kCard}}},
    // The last subkey goes first; the refusal of the second does not stop the first.
    {"CardDeviceBDelete",
     kCardB,
     Refusal::RefuseDeletion,
     {{Remains::Refused, kCardB}, {Remains::SubkeysLeft, kCard}}},
    {"CardDeviceADelete",
     kCardA,
     Refusal::RefuseDeletion,
     {{Remains::Refused, kCardA}, {Remains::SubkeysLeft, kCard}}},
    {"CardDeviceAList",
     kCardA,
     Refusal::RefuseListing,
     {{Remains::Unlisted, kCardA}, {Remains::SubkeysLeft, kCard}}},
    {"CardDeviceBOpen",
     kCardB,
     Refusal::RefuseOpening,
     {{Remains::Unlisted, kCardB}, {Remains::SubkeysLeft, kCard}}},
    // The enumeration's own key is never deleted, only read.
    {"EnumDelete", kEnum, Refusal::RefuseDeletion, {}},
    {"EnumList", kEnum, Refusal::RefuseListing, {{Remains::EnumUnlisted, kEnum}}},
    {"EnumOpen", kEnum, Refusal::RefuseOpening, {{Remains::Unopened, kEnum}}},
    {"ClassDelete", kClass, Refusal::RefuseDeletion, {{Remains::Refused, kClass}}},
    {"ClassList", kClass, Refusal::RefuseListing, {{Remains::Unlisted, kClass}}},
    {"ClassOpen", kClass, Refusal::RefuseOpening, {{Remains::Unlisted, kClass}}},
    {"ClassSubkeyDelete",
     kClass0,
     Refusal::RefuseDeletion,
     {{Remains::Refused, kClass0}, {Remains::SubkeysLeft, kClass}}},
    {"ClassSubkeyOpen",
     kClass0,
     Refusal::RefuseOpening,
     {{Remains::Unlisted, kClass0}, {Remains::SubkeysLeft, kClass}}},
    {"VxdPciDelete", kVxdPci, Refusal::RefuseDeletion, {{Remains::Refused, kVxdPci}}},
    {"VxdPciOpen", kVxdPci, Refusal::RefuseOpening, {{Remains::Unlisted, kVxdPci}}},
    {"VxdDriverDelete", kVxdDriver, Refusal::RefuseDeletion, {{Remains::Refused, kVxdDriver}}},
    {"VxdDriverList", kVxdDriver, Refusal::RefuseListing, {{Remains::Unlisted, kVxdDriver}}},
    {"ServicePciDelete", kServicePci, Refusal::RefuseDeletion, {{Remains::Refused, kServicePci}}},
    {"ServicePciList", kServicePci, Refusal::RefuseListing, {{Remains::Unlisted, kServicePci}}},
    {"ServiceEnumDelete",
     kServiceEnum,
     Refusal::RefuseDeletion,
     {{Remains::Refused, kServiceEnum}, {Remains::SubkeysLeft, kServicePci}}},
    {"ServiceDriverDelete",
     kServiceDriver,
     Refusal::RefuseDeletion,
     {{Remains::Refused, kServiceDriver}}},
    {"ServiceDriverOpen",
     kServiceDriver,
     Refusal::RefuseOpening,
     {{Remains::Unlisted, kServiceDriver}}},
    // The two values' keys are opened, never listed or deleted.
    {"InstalledFilesOpen",
     kInstalledFiles,
     Refusal::RefuseOpening,
     {{Remains::Unopened, kInstalledFiles}}},
    {"InstalledFilesList", kInstalledFiles, Refusal::RefuseListing, {}},
    {"InstalledFilesDelete", kInstalledFiles, Refusal::RefuseDeletion, {}},
    {"OemNameOpen", kOemName, Refusal::RefuseOpening, {{Remains::Unopened, kOemName}}},
    {"OemNameList", kOemName, Refusal::RefuseListing, {}},
    // Refusals of keys that are not there: absent is absent.
    {"AbsentEntryOpen", Under(kEnum, "VEN_1556&DEV_2000"), Refusal::RefuseOpening, {}},
    {"AbsentServiceOpen",
     "System\\CurrentControlSet\\Services\\VxD\\WinDriver\\Parameters",
     Refusal::RefuseOpening,
     {}},
};

// The driver's keys and values that InstallDriver puts in place ("key=value" for a value).
const std::vector<std::string> kDriverItems = {
    kCardB,
    kCardA,
    kCard,
    kClass0,
    kClass,
    kVxdPci,
    kVxdDriver,
    kServiceEnum,
    kServicePci,
    kServiceDriver,
    std::string(kInstalledFiles) + "=windrvr.vxd",
    std::string(kOemName) + "=" + kInfValue,
};

class RefusalTest : public FicheTest, public ::testing::WithParamInterface<Case> {
 protected:
  bool ItemThere(const std::string& item) {
    const std::size_t equals = item.find('=');
    return equals == std::string::npos
               ? KeyExists(item)
               : ValueExists(item.substr(0, equals), item.substr(equals + 1));
  }
};

TEST_P(RefusalTest, TheErrorBoxNamesExactlyWhatRemains) {
  const Case& c = GetParam();
  InstallDriver();
  registry_.Refuse(kRoot, c.key, c.refusal);
  responder_.Answer("&Oui");
  responder_.Answer("OK");
  ui::Click(fiche_->BoutonEfface);

  ASSERT_EQ(responder_.Boxes().size(), 2u);
  const TDialogResponder::Shown& box = responder_.Boxes()[1];
  if (c.remains.empty()) {
    EXPECT_EQ(box.text, "Pilote effacé");
    EXPECT_TRUE(Application->Terminated());
  } else {
    std::string expected = "Le pilote n'a pas pu être effacé entièrement :";
    for (const Remains& r : c.remains) expected += "\n" + r.Line();
    EXPECT_EQ(box.type, mtError);
    EXPECT_EQ(box.title, Application->Title());
    EXPECT_EQ(box.text, expected + ".");
    EXPECT_TRUE(fiche_->Visible());
    EXPECT_FALSE(Application->Terminated());
  }
  // What the box names is there; the rest of the driver is gone.
  for (const std::string& item : kDriverItems) {
    bool named = false;
    for (const Remains& r : c.remains) named = named || r.Keeps(item);
    EXPECT_EQ(ItemThere(item), named) << item;
  }
  EXPECT_FALSE(FileThere(kVxd));
  EXPECT_FALSE(FileThere(kInf));
}

INSTANTIATE_TEST_SUITE_P(EachKeyOfTheCard, RefusalTest, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Fifty refused card entries: the error box keeps to the screen, whatever its size, showing the
// heading and the first entries whole, then how many more remain.
TEST_F(FicheTest, FiftyRefusedKeysFitOnTheScreen) {
  for (int i = 0; i < 50; ++i) {
    const std::string entry =
        Under(kEnum, "VEN_1556&DEV_2000&SUBSYS_2000" + std::to_string(1000 + i));
    AddKey(entry);
    registry_.Refuse(kRoot, entry, Refusal::RefuseDeletion);
  }
  for (const auto& [width, height] : {std::pair{1024, 768}, std::pair{800, 600}}) {
    const backend::Rect work = backend::OffscreenBackend::WorkAreaOfScreen(width, height);
    static_cast<backend::OffscreenBackend&>(backend::CurrentBackend()).SetWorkArea(work);
    responder_.Answer("&Oui");
    responder_.Answer("OK");
    ui::Click(fiche_->BoutonEfface);
    const TDialogResponder::Shown& box = responder_.Boxes().back();
    ASSERT_EQ(box.type, mtError);
    EXPECT_TRUE(box.bounds.left >= work.left && box.bounds.top >= work.top &&
                box.bounds.right <= work.right && box.bounds.bottom <= work.bottom)
        << width << " x " << height << ": box " << box.bounds.Width() << " x "
        << box.bounds.Height() << " at " << box.bounds.left << ", " << box.bounds.top;
    EXPECT_TRUE(box.okButton.top >= box.bounds.top && box.okButton.bottom <= box.bounds.bottom)
        << width << " x " << height;
    ASSERT_GT(box.lines.size(), 2u);
    EXPECT_EQ(box.lines.front(), "Le pilote n'a pas pu être effacé entièrement :");
    EXPECT_TRUE(box.lines.back().starts_with("… et ")) << box.lines.back();
    EXPECT_TRUE(fiche_->Visible());
  }
}

}  // namespace
