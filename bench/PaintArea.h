#pragma once
// Where the paint benchmarks draw: a full-HD client and, in it, the hovered 125 × 125 button where
// the launcher's layout puts "Logiciels" (centred, a tenth of the height down).
// The floor benchmarks fill the same places, so that the two are compared area for area.
namespace bench {

constexpr int kClientWidth = 1920, kClientHeight = 1080;
constexpr int kButtonLeft = (kClientWidth - 125) / 2, kButtonTop = kClientHeight / 10,
              kButtonSide = 125;

}  // namespace bench
