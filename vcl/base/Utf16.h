#pragma once
// UTF-16 text as Windows stores it (little-endian), turned into the program's UTF-8.
#include <string>
#include <string_view>

// A trailing odd byte is dropped; a lone surrogate becomes U+FFFD.
std::string Utf16LeToUtf8(std::string_view bytes);
