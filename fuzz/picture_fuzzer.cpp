// libFuzzer target for one picture kind (PICTURE_EXT, chosen at build time): the bytes are
// written to icon.<ext> and go through the launcher's own path, the picture loaded from the file
// and then drawn into the 32 × 32 icon cell. A damaged file must end in the kind's message,
// never a crash, a sanitizer report, or a picture past the limits.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <fstream>
#include <string>

#include "vcl/Bitmap.h"
#include "vcl/base/Exception.h"
#include "vcl/formats/PictureHeaders.h"
#include "vcl/platform/Drawing.h"

namespace {

void Check(bool rule) {
  if (!rule) __builtin_trap();
}

const std::string& IconPath() {
  static const std::string path =
      "/tmp/fuzz-" + std::to_string(getpid()) + "-icon." + std::string(PICTURE_EXT);
  return path;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  {
    std::ofstream out(IconPath(), std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  }
  TPicture picture;
  try {
    picture.LoadFromFile(IconPath());
  } catch (const EInvalidGraphic&) {
    return 0;
  }
  const int width = picture.Width(), height = picture.Height();
  Check(width > 0 && height > 0 && width <= formats::kMaxPictureSide &&
        height <= formats::kMaxPictureSide &&
        static_cast<long long>(width) * height <= formats::kMaxPicturePixels);
  const auto cell = backend::CreateMemorySurface(32, 32);
  cell->GetPainter().DrawImage(*picture.Bitmap().Native(), {0, 0, 32, 32});
  return 0;
}
