#include "support/LinuxBaseline.h"

#include <algorithm>
#include <cstdio>

namespace {

bool IsDesktopLibrary(std::string_view library) {
  const auto& list = DesktopLibraries();
  return std::find(list.begin(), list.end(), library) != list.end();
}

// "GLIBC_2.29", "GLIBC_2.2.5" → within; "GLIBC_2.34", "GLIBC_PRIVATE", "GLIBCXX_3.4.29" → not.
// 2.31 is the C library of Debian 11 and Ubuntu 20.04.
bool WithinBaseline(const std::string& version) {
  int major = 0, minor = 0, length = 0;
  if (std::sscanf(version.c_str(), "GLIBC_%d.%d%n", &major, &minor, &length) != 2) return false;
  if (version[length] != '\0' && version[length] != '.') return false;
  return major < 2 || (major == 2 && minor <= 31);
}

}  // namespace

const std::vector<std::string_view>& DesktopLibraries() {
  static const std::vector<std::string_view> libraries = {"libc.so.6",
                                                          "libm.so.6",
                                                          "libpthread.so.0",
                                                          "libdl.so.2",
                                                          "librt.so.1",
                                                          "ld-linux-x86-64.so.2",
                                                          "libX11.so.6",
                                                          "libcairo.so.2",
                                                          "libpango-1.0.so.0",
                                                          "libpangocairo-1.0.so.0",
                                                          "libpangoft2-1.0.so.0",
                                                          "libgdk_pixbuf-2.0.so.0",
                                                          "libglib-2.0.so.0",
                                                          "libgobject-2.0.so.0",
                                                          "libgio-2.0.so.0",
                                                          "libfontconfig.so.1",
                                                          "libfreetype.so.6",
                                                          "libz.so.1"};
  return libraries;
}

std::vector<std::string> OutsideBaseline(const ElfNeeds& needs) {
  std::vector<std::string> outside;
  for (const std::string& library : needs.libraries)
    if (!IsDesktopLibrary(library)) outside.push_back(library);
  // A library outside is named once, without the versions it would need.
  for (const VersionNeed& need : needs.versions)
    if (IsDesktopLibrary(need.library) && !WithinBaseline(need.version))
      outside.push_back(need.version + " (" + need.library + ")");
  return outside;
}
