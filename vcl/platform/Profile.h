#pragma once
// The profile (INI) functions of the platform. Names, values and paths are UTF-8. A file that
// does not exist or cannot be read has no sections, and every look-up gives the default.
#include <string>
#include <vector>

namespace backend {

// The section names as the 16384-byte list of the profile functions holds them (bytes of the
// ANSI code page): names that do not fit whole are left out.
std::vector<std::string> ProfileSectionNames(const std::string& path);

// The value, cut to 2047 bytes of the ANSI code page, or def when the section or key is absent.
std::string ProfileString(const std::string& path, const std::string& section,
                          const std::string& key, const std::string& def);

}  // namespace backend
