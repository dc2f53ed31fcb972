#include "vcl/platform/win32/Resample.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace backend::win32 {
namespace {

constexpr int kWeightBits = 14;
constexpr std::uint32_t kWeightOne = 1u << kWeightBits;

// The source pixels that make one pixel of the result, along one axis, and how much each counts
// (the counts add up to kWeightOne).
struct Taps {
  std::vector<int> first;   // per result pixel, its first entry in source and weight
  std::vector<int> source;  // source index of each entry
  std::vector<std::uint32_t> weight;
};

Taps TapsFor(int from, int to) {
  Taps taps;
  const double ratio = static_cast<double>(from) / to;
  // Growing, the two nearest pixels blend; shrinking, the tent widens to cover a result pixel.
  const double radius = std::max(1.0, ratio);
  std::vector<double> weights;
  for (int i = 0; i < to; ++i) {
    taps.first.push_back(static_cast<int>(taps.source.size()));
    const double centre = (i + 0.5) * ratio - 0.5;  // in source pixels, from the first's centre
    const int low = static_cast<int>(std::ceil(centre - radius));
    const int high = static_cast<int>(std::floor(centre + radius));
    weights.clear();
    double total = 0;
    for (int j = low; j <= high; ++j) {
      const double w = std::max(0.0, 1 - std::abs(j - centre) / radius);
      weights.push_back(w);
      total += w;
    }
    // Whole counts that add up exactly: a flat picture stays flat, an opaque one opaque.
    std::uint32_t given = 0;
    const std::size_t start = taps.weight.size();
    for (int j = low; j <= high; ++j) {
      const auto w = static_cast<std::uint32_t>(std::lround(weights[j - low] / total * kWeightOne));
      if (w == 0) continue;
      taps.source.push_back(std::clamp(j, 0, from - 1));
      taps.weight.push_back(w);
      given += w;
    }
    // Rounding's remainder goes to the heaviest tap.
    auto heaviest = std::max_element(taps.weight.begin() + static_cast<std::ptrdiff_t>(start),
                                     taps.weight.end());
    *heaviest += kWeightOne - given;
  }
  taps.first.push_back(static_cast<int>(taps.source.size()));
  return taps;
}

// One channel of a sum of weighted channels, back to 8 bits.
std::uint32_t Channel(std::uint64_t sum, int shift) {
  return static_cast<std::uint32_t>((sum + (std::uint64_t{1} << (shift - 1))) >> shift);
}

}  // namespace

Pixels Resampled(const Pixels& premultiplied, Size size) {
  const Pixels& from = premultiplied;
  Pixels to(size.cx, size.cy);
  if (from.Empty() || to.Empty()) return to;
  const Taps across = TapsFor(from.width, size.cx), down = TapsFor(from.height, size.cy);
  // Across first, into 16 bits a channel: the second pass rounds only once.
  std::vector<std::uint16_t> rows(static_cast<std::size_t>(size.cx) * from.height * 4);
  for (int y = 0; y < from.height; ++y)
    for (int x = 0; x < size.cx; ++x) {
      std::uint64_t sums[4] = {};
      for (int t = across.first[x]; t < across.first[x + 1]; ++t) {
        const std::uint32_t p = from.At(across.source[t], y);
        for (int c = 0; c < 4; ++c)
          sums[c] += std::uint64_t{(p >> (8 * c)) & 0xFF} * across.weight[t];
      }
      std::uint16_t* out = &rows[(static_cast<std::size_t>(y) * size.cx + x) * 4];
      for (int c = 0; c < 4; ++c)
        out[c] = static_cast<std::uint16_t>(Channel(sums[c], kWeightBits - 8));
    }
  for (int y = 0; y < size.cy; ++y)
    for (int x = 0; x < size.cx; ++x) {
      std::uint64_t sums[4] = {};
      for (int t = down.first[y]; t < down.first[y + 1]; ++t) {
        const std::uint16_t* in =
            &rows[(static_cast<std::size_t>(down.source[t]) * size.cx + x) * 4];
        for (int c = 0; c < 4; ++c) sums[c] += std::uint64_t{in[c]} * down.weight[t];
      }
      std::uint32_t p = 0;
      for (int c = 0; c < 4; ++c)
        p |= std::min<std::uint32_t>(255, Channel(sums[c], kWeightBits + 8)) << (8 * c);
      to.At(x, y) = p;
    }
  return to;
}

}  // namespace backend::win32
