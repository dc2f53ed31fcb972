#pragma once
// What a picture drawn in logical pixels must become at a scale when it is made of fills only:
// each logical pixel covers the device pixels between its rounded edges, whole and alone.
#include "vcl/base/DeviceScale.h"
#include "vcl/base/Pixels.h"

namespace scaled_test {

inline backend::Pixels UpscaledByEdges(const backend::Pixels& logical, double scale) {
  using backend::ToDevice;
  backend::Pixels device(ToDevice(logical.width, scale), ToDevice(logical.height, scale));
  for (int y = 0; y < logical.height; ++y)
    for (int x = 0; x < logical.width; ++x)
      for (int dy = ToDevice(y, scale); dy < ToDevice(y + 1, scale); ++dy)
        for (int dx = ToDevice(x, scale); dx < ToDevice(x + 1, scale); ++dx)
          device.At(dx, dy) = logical.At(x, y);
  return device;
}

// How many pixels of two pictures of one size differ.
inline int DifferingPixels(const backend::Pixels& a, const backend::Pixels& b) {
  int count = 0;
  for (int y = 0; y < a.height; ++y)
    for (int x = 0; x < a.width; ++x) count += a.At(x, y) != b.At(x, y);
  return count;
}

}  // namespace scaled_test
