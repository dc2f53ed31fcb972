#pragma once
// A metafile as a picture to draw: its pixels at the natural size, which a painter at scale 1
// draws as any picture's, and the metafile itself, played again at the device size for a painter
// at another scale, so that its edges and text stay sharp.

#include <functional>
#include <memory>
#include <utility>

#include "vcl/platform/PlayedSizes.h"
#include "vcl/platform/win32/GdiImage.h"

namespace backend::win32 {

class GdiMetafileImage : public GdiImage {
 public:
  // The metafile's pixels played at a size.
  using Player = std::function<Pixels(Size)>;
  // natural: the metafile played at its natural size.
  GdiMetafileImage(Pixels&& natural, Player play)
      : GdiImage(std::move(natural)), play_(std::move(play)) {}
  // Played at that size the first time it is asked for, then kept (the last few sizes); itself
  // at the natural size.
  const GdiImage& AtDeviceSize(Size device) const override;

 private:
  Player play_;
  mutable PlayedSizes<GdiImage> played_;
};

}  // namespace backend::win32
