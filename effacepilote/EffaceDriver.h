#pragma once
// The removal of the card's driver from a Windows 9x system: its two files, the card's entries in
// the hardware enumeration, its class and service keys, and two bookkeeping values. On the NT
// family the two service keys outside VxD belong to the system and are kept.
#include <string>
#include <vector>

// What a removal left behind. Something absent is not a failure; something present that could
// not be removed is, with the reason the file or registry service gave.
struct TRemovalReport {
  std::vector<std::string> Failures;  // one line per item that remains: what it is, and why

  bool Complete() const { return Failures.empty(); }
  // The error box's message: a heading, then the lines.
  std::string Text() const;
};

// Runs every step, whatever failed before, then says "Pilote effacé" or shows what remains in the
// application's standard error box. A key that cannot be opened, listed or deleted remains, and
// is listed, as does a file or value the system refuses to delete.
TRemovalReport EffaceDriverORVEX_PCI();
