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

}  // namespace
