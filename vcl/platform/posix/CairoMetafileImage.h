#pragma once
// A metafile as a picture to draw: its pixels at the natural size, which a painter at scale 1
// draws as any picture's, and the metafile itself, played again at the device size for a painter
// at another scale, so that its edges and text stay sharp.
#include <memory>
#include <utility>

#include "vcl/platform/PlayedSizes.h"
#include "vcl/platform/posix/CairoImage.h"
#include "vcl/platform/posix/MetafileDecoder.h"

namespace backend::posix {

class CairoMetafileImage : public CairoImage {
 public:
  // natural: the metafile played at its natural size, the very surface drawing uses.
  CairoMetafileImage(SurfacePtr natural, std::unique_ptr<CheckedMetafile> metafile)
      : CairoImage(std::move(natural)), metafile_(std::move(metafile)) {}
  // Played at that size the first time it is asked for, then kept (the last few sizes); itself
  // at the natural size, or should the metafile not play.
  const CairoImage& AtDeviceSize(Size device) const override;

 private:
  std::unique_ptr<CheckedMetafile> metafile_;
  mutable PlayedSizes<CairoImage> played_;
};

}  // namespace backend::posix
