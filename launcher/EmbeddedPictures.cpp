#include "launcher/EmbeddedPictures.h"

#include "assets/Assets.h"
#include "vcl/PictureLoader.h"
#include "vcl/SysUtils.h"
#include "vcl/base/Exception.h"

TBitmap EmbeddedBitmap(const std::string& name) {
  const assets::Blob blob = assets::Find(name);
  if (!blob.data) throw Exception("Image intégrée absente : " + name);
  TBitmap bitmap;
  bitmap.SetPixelsLater(
      [blob, ext = ExtractFileExt(name)] { return LoadPictureBytes(blob.data, blob.size, ext); });
  return bitmap;
}
