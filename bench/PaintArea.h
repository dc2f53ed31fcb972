#pragma once
// Where the paint benchmarks draw: a full-HD client and, in it, the hovered 125 × 125 button.
// The floor benchmarks fill the same places, so that the two are compared area for area.
namespace bench {

constexpr int kClientWidth = 1920, kClientHeight = 1080;
constexpr int kButtonLeft = 880, kButtonTop = 420, kButtonSide = 125;

}  // namespace bench
