#pragma once
// A profile file as Notepad saves it as "Unicode": UTF-16LE after its byte order mark.
#include <string>
#include <string_view>

inline std::string Utf16File(std::u16string_view text) {
  std::string bytes = "\xFF\xFE";
  for (char16_t c : text) {
    bytes += static_cast<char>(c & 0xFF);
    bytes += static_cast<char>(c >> 8);
  }
  return bytes;
}
