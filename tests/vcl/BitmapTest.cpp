#include <gtest/gtest.h>

#include "vcl/Bitmap.h"

namespace {

TEST(Bitmap, APictureGivenLaterIsDecodedAtItsFirstUseOnceForAllItsCopies) {
  int decoded = 0;
  TBitmap original;
  original.SetPixelsLater([&] {
    ++decoded;
    return backend::Pixels(3, 2, 0xFF123456u);
  });
  TBitmap copy(original);
  EXPECT_EQ(decoded, 0);
  EXPECT_EQ(copy.Width(), 3);
  EXPECT_EQ(original.Height(), 2);
  EXPECT_EQ(copy.TransparentColor(), 0x563412);
  EXPECT_EQ(decoded, 1);
  original.SetPixels(backend::Pixels(1, 1));
  EXPECT_EQ(copy.Width(), 3);  // a copy keeps the picture it was given
}

// An opaque picture's pixels move to the backend when it is first drawn; a picture with alpha
// keeps its own, since the backend holds them premultiplied. Either way it reads back exactly.
TEST(Bitmap, APictureReadsBackExactlyAfterTheBackendTookIt) {
  for (const std::uint32_t alpha : {0xFF000000u, 0x40000000u}) {
    backend::Pixels picture(7, 5);
    for (int y = 0; y < 5; ++y)
      for (int x = 0; x < 7; ++x)
        picture.At(x, y) = alpha | static_cast<std::uint32_t>(x * 37 << 16 | y * 51 << 8 | 3);
    TBitmap bitmap;
    bitmap.SetPixels(picture);
    TBitmap copy(bitmap);
    ASSERT_NE(bitmap.Native(), nullptr);
    EXPECT_EQ(copy.Native(), bitmap.Native()) << "copies share one native image";
    EXPECT_EQ(bitmap.Native()->Opaque(), alpha == 0xFF000000u);
    EXPECT_EQ(copy.Width(), 7);
    EXPECT_EQ(copy.Height(), 5);
    EXPECT_EQ(copy.Opaque(), alpha == 0xFF000000u);
    EXPECT_EQ(copy.TransparentColor(), 0x03CC00);  // bottom-left 0x00CC03, as a TColor
    EXPECT_EQ(copy.Pixels(), picture);
  }
}

}  // namespace
