#pragma once
// An icon file holds several images; the library shows the 32 × 32 one, as Windows does for a
// standard icon.
#include <optional>
#include <string>
#include <string_view>

namespace formats {

// The icon file reduced to its 32 × 32 image (the one with the most bits per pixel), or the whole
// file when it has none; a bitmap image without its mask (or with part of it) gets one that
// hides nothing, as the system shows it; nullopt when it is no icon file, or an image lies outside
// it or has a header that does not fit it (a size over 256, a colour table beyond its depth, rows
// past its end). An image is a bitmap without its file header, or a whole PNG file.
std::optional<std::string> SelectIconImage(std::string_view icoFile);

// The PNG file that is the first image of an icon file, when it is one.
std::optional<std::string_view> IconPng(std::string_view icoFile);

}  // namespace formats
