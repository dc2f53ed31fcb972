#pragma once
// What a path from a Windows medium names on Linux. Such a medium does not keep the case of its
// names, so a component whose exact case is absent matches one that differs only in case.
#include <string>

namespace backend::posix {

// The Linux path for path ("\" or "/" separated; "x:\..." through the drive roots of
// SetDriveRoot). Empty when it names nothing: a drive letter without a root.
std::string ResolvePath(const std::string& path);

}  // namespace backend::posix
