// What the corpus tests' measure lets pass and what it counts (tests/helpers/PictureDifference.h):
// edges a pixel apart and the mixed pixels of an antialiased edge pass; a missing line, a missing
// shape and a wrong colour count over their whole area.
#include <gtest/gtest.h>

#include "tests/helpers/PictureDifference.h"

namespace picture_difference_test {

constexpr std::uint32_t kWhite = 0xFFFFFFFFu, kBlack = 0xFF000000u, kRed = 0xFFFF0000u,
                        kBlue = 0xFF0000FFu, kBlueOverWhite = 0xFF8080FFu;

// A 12 x 12 white picture with a vertical line of that colour at column x, or none when x < 0,
// and a 4 x 4 square of that colour at its bottom right corner.
backend::Pixels Drawn(int lineX, std::uint32_t line, std::uint32_t square) {
  backend::Pixels p(12, 12, kWhite);
  for (int y = 0; y < 12; ++y)
    if (lineX >= 0) p.At(lineX, y) = line;
  for (int y = 7; y < 11; ++y)
    for (int x = 7; x < 11; ++x) p.At(x, y) = square;
  return p;
}

struct Case {
  const char* what;
  backend::Pixels other;
  int differing;
};

TEST(PictureDifference, CountsWhatIsMissingOrWrongOverItsWholeArea) {
  const backend::Pixels reference = Drawn(3, kBlack, kBlue);
  const Case cases[] = {
      {"the same", Drawn(3, kBlack, kBlue), 0},
      {"the line a pixel to the right", Drawn(4, kBlack, kBlue), 0},
      {"the square's left edge antialiased",
       [] {
         auto p = Drawn(3, kBlack, kBlue);
         for (int y = 7; y < 11; ++y) p.At(6, y) = kBlueOverWhite;
         return p;
       }(),
       0},
      {"the line missing", Drawn(-1, kBlack, kBlue), 12},
      {"the line three pixels away", Drawn(6, kBlack, kBlue), 24},
      {"the square missing", Drawn(3, kBlack, kWhite), 16},
      {"the square red", Drawn(3, kBlack, kRed), 16},
  };
  for (const Case& c : cases)
    EXPECT_EQ(picture_test::MeasureDifference(c.other, reference, 1, 16).differing, c.differing)
        << c.what;
}

}  // namespace picture_difference_test
