#pragma once
// The drive roots tests set with SetDriveRoot (Files.h), as both backends' path lookups read them.
#include <optional>
#include <string>

namespace backend {

// The folder that drive letter `drive` (either case) stands for, when a test mapped one.
std::optional<std::string> DriveRootOf(char drive);

}  // namespace backend
