#include "LinuxBaseline.h"

#include <algorithm>
#include <charconv>

namespace {

// The C library of Debian 11 and Ubuntu 20.04.
constexpr int kNewestGlibc[] = {2, 31};

bool IsDesktopLibrary(std::string_view library) {
  const auto& list = DesktopLibraries();
  return std::find(list.begin(), list.end(), library) != list.end();
}

// "GLIBC_2.29" → within; "GLIBC_2.34", "GLIBC_PRIVATE", "GLIBCXX_3.4.29" → not.
bool WithinBaseline(std::string_view version) {
  constexpr std::string_view kPrefix = "GLIBC_";
  if (version.substr(0, kPrefix.size()) != kPrefix) return false;
  std::string_view rest = version.substr(kPrefix.size());
  int parts[2] = {0, 0};
  for (int i = 0; i < 2; ++i) {
    const auto [end, status] = std::from_chars(rest.data(), rest.data() + rest.size(), parts[i]);
    if (status != std::errc{}) return false;
    rest.remove_prefix(static_cast<std::size_t>(end - rest.data()));
    if (i == 0 && (rest.empty() || rest.front() != '.')) return false;
    if (i == 0) rest.remove_prefix(1);
  }
  if (!rest.empty() && rest.front() != '.') return false;
  return parts[0] < kNewestGlibc[0] || (parts[0] == kNewestGlibc[0] && parts[1] <= kNewestGlibc[1]);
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
                                                          "libfreetype.so.6"};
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
