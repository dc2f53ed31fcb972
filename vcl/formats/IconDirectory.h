#pragma once
// An icon file holds several images; the library shows the 32 × 32 one, as Windows does for a
// standard icon.
#include <optional>
#include <string>
#include <string_view>

// The icon file reduced to its 32 × 32 image (the one with the most bits per pixel), or the whole
// file when it has none; nullopt when it is no icon file or an image lies outside it.
std::optional<std::string> SelectIconImage(std::string_view icoFile);
