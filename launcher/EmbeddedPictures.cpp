#include "launcher/EmbeddedPictures.h"

#include "assets/Assets.h"
#include "vcl/Exception.h"
#include "vcl/PictureLoader.h"
#include "vcl/SysUtils.h"

TBitmap EmbeddedBitmap(const std::string& name) {
  const assets::Blob blob = assets::Find(name);
  if (!blob.data) throw Exception("Image intégrée absente : " + name);
  TBitmap bitmap;
  // Inflated at the first use too, and let go once decoded.
  bitmap.SetPixelsLater([blob, ext = ExtractFileExt(name)] {
    const std::vector<unsigned char> file = assets::Contents(blob);
    return LoadPictureBytes(file.data(), file.size(), ext);
  });
  return bitmap;
}
