#pragma once
// WMF and EMF pictures on Linux: our own players drawing with cairo.
#include <cstddef>
#include <memory>
#include <optional>
#include <vector>

#include "vcl/base/Pixels.h"
#include "vcl/formats/EmfFile.h"
#include "vcl/formats/WmfFile.h"
#include "vcl/platform/PictureDecoder.h"
#include "vcl/platform/posix/CairoPixels.h"

namespace backend::posix {

// A WMF or EMF that passed its check, with a copy of the bytes it reads.
class CheckedMetafile {
 public:
  // null when the bytes are not a valid metafile of that kind (Metafile or EnhancedMetafile).
  static std::unique_ptr<CheckedMetafile> Check(const unsigned char* data, std::size_t size,
                                                PictureKind kind);
  Size NaturalSize() const { return emf_ ? emf_->Size() : wmf_->Size(); }
  // The picture played to fill a transparent ARGB32 surface of size; null when a record does
  // not fit it.
  SurfacePtr Play(Size size) const;

 private:
  CheckedMetafile(const unsigned char* data, std::size_t size) : bytes_(data, data + size) {}
  std::vector<unsigned char> bytes_;
  std::optional<formats::EmfFile> emf_;
  std::optional<formats::WmfFile> wmf_;
};

// kind is Metafile or EnhancedMetafile.
std::optional<Pixels> DecodeMetafile(const unsigned char* data, std::size_t size, PictureKind kind);

// The same with the picture that plays the metafile again at each scale.
std::optional<PictureToDraw> DecodeMetafileToDraw(const unsigned char* data, std::size_t size,
                                                  PictureKind kind);

}  // namespace backend::posix
