#pragma once
// Paths written in a catalogue ("Logiciels\Oscilia\Setup.exe"), looked for on the medium's
// folder the way a case-sensitive copy of the medium would see them.
#include <filesystem>
#include <string>

#include "vcl/base/Utf8Path.h"

enum class Presence { Exact, OtherCase, Missing };

struct Located {
  Presence presence = Presence::Missing;
  // The path as the medium spells it ("/" separated), when found.
  std::string actual;
};

// relative is "\" or "/" separated; "." and ".." are taken as they come.
Located Locate(const std::filesystem::path& root, const std::string& relative);

// Starts with a separator or a drive ("\x", "d:x").
bool IsAbsoluteTarget(const std::string& target);
// Climbs above the medium's root with "..".
bool GoesAboveRoot(const std::string& target);
