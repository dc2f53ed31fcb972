#pragma once
// File names are UTF-8 inside the program; std::filesystem takes a plain string as the system's
// narrow encoding (ANSI on Windows), so names go through char8_t.
#include <filesystem>
#include <string>

inline std::filesystem::path PathFromUtf8(const std::string& utf8) {
  return std::filesystem::path(std::u8string(utf8.begin(), utf8.end()));
}

inline std::string Utf8FromPath(const std::filesystem::path& path) {
  const std::u8string s = path.u8string();
  return std::string(s.begin(), s.end());
}
