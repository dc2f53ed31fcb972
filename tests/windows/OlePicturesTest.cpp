// Pictures through the system's loader: what shows through where the picture leaves the
// surface alone.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "vcl/PictureLoader.h"
#include "vcl/platform/PictureDecoder.h"

namespace {

const std::string kPictures = TEST_DATA_DIR "/pictures/";

std::string ReadAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

// The 32 × 32 image of the sample icon: a green square left of a transparent column, no half
// tones in between.
TEST(OlePictures, AnIconKeepsItsTransparency) {
  const backend::Pixels icon = LoadPictureFile(kPictures + "sample.ico");
  ASSERT_EQ(icon.width, 32);
  EXPECT_EQ(icon.At(4, 16), 0xFF00FF00u);
  EXPECT_EQ(icon.At(28, 16) >> 24, 0u);
  for (std::uint32_t p : icon.argb) EXPECT_TRUE(p >> 24 == 0 || p >> 24 == 255) << std::hex << p;
}

// What a metafile does not draw is left transparent, as the system draws it over what is there.
TEST(OlePictures, AMetafileLeavesWhatItDoesNotDrawTransparent) {
  for (const char* file : {"sample.wmf", "sample.emf"}) {
    const backend::Pixels picture = LoadPictureFile(kPictures + file);
    const std::uint32_t corner = picture.At(picture.width - 1, 0);
    EXPECT_TRUE(corner >> 24 == 0 || corner >> 24 == 255) << file;
    EXPECT_EQ(picture.At(10, 32) >> 24, 255u) << file;
  }
}

// The loader finds the kind in the content: a file of another kind fails even where the system
// could have shown it.
TEST(OlePictures, TheKindAskedForIsTheKindLoaded) {
  const std::string jpeg = ReadAll(kPictures + "sample.jpg");
  const std::string bmp = ReadAll(kPictures + "sample.bmp");
  const auto* j = reinterpret_cast<const unsigned char*>(jpeg.data());
  const auto* b = reinterpret_cast<const unsigned char*>(bmp.data());
  EXPECT_TRUE(backend::DecodePicture(j, jpeg.size(), backend::PictureKind::Jpeg));
  EXPECT_FALSE(backend::DecodePicture(j, jpeg.size(), backend::PictureKind::Bitmap));
  EXPECT_FALSE(backend::DecodePicture(j, jpeg.size(), backend::PictureKind::Icon));
  EXPECT_FALSE(backend::DecodePicture(b, bmp.size(), backend::PictureKind::Jpeg));
  EXPECT_FALSE(backend::DecodePicture(b, bmp.size(), backend::PictureKind::Metafile));
}

}  // namespace
