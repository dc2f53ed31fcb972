// The names the forms use resolve to the faces the programs carry, whatever the machine has.
#ifndef _WIN32
#include <gtest/gtest.h>
#include <pango/pango.h>

#include <iterator>
#include <string>
#include <vector>

#include "tests/drawing/SurfaceHelpers.h"
#include "vcl/platform/posix/Fonts.h"

namespace {

using drawing_test::Installed;

struct Face {
  const char* family;
  bool bold, italic;
};

backend::FontSpec SpecOf(const Face& face) {
  backend::FontSpec wanted;
  wanted.name = face.family;
  wanted.height = -13;
  wanted.bold = face.bold;
  wanted.italic = face.italic;
  return wanted;
}

// What pango loads for the name is one of the programs' faces, in the weight and slant asked
// (not another style made bold or slanted).
void ExpectTheProgramsOwn(const Face& face) {
  const backend::FontSpec wanted = SpecOf(face);
  PangoFont* font = pango_context_load_font(backend::posix::TextContext(wanted),
                                            backend::posix::FontDescription(wanted));
  ASSERT_NE(font, nullptr) << face.family;
  PangoFontDescription* loaded = pango_font_describe(font);
  EXPECT_STREQ(pango_font_description_get_family(loaded), "Nordale Sans") << face.family;
  EXPECT_EQ(pango_font_description_get_weight(loaded) >= PANGO_WEIGHT_BOLD, face.bold)
      << face.family << (face.italic ? " italic" : "");
  EXPECT_EQ(pango_font_description_get_style(loaded) != PANGO_STYLE_NORMAL, face.italic)
      << face.family << (face.bold ? " bold" : "");
  pango_font_description_free(loaded);
  g_object_unref(font);
}

backend::Pixels Drawn(const Face& face) {
  auto surface = drawing_test::Canvas(120, 24, drawing_test::kWhite);
  surface->GetPainter().DrawText(2, 2, "Logiciels", SpecOf(face), drawing_test::kBlack);
  return surface->Read();
}

// The styles asked for bold italic first and regular last, then again: each is its own face and
// draws the same word the same way both times. A font set-up that kept what it found before a
// face was given to it would answer a later style with an earlier one's face.
TEST(PosixFonts, EachStyleIsItsOwnFaceWhateverCameFirst) {
  const Face order[] = {{"Arial", true, true},
                        {"Arial", false, true},
                        {"Arial", true, false},
                        {"Arial", false, false}};
  std::vector<backend::Pixels> first;
  for (const Face& face : order) {
    ExpectTheProgramsOwn(face);
    const backend::Pixels pixels = Drawn(face);
    for (std::size_t i = 0; i < first.size(); ++i)
      EXPECT_NE(pixels, first[i]) << "style " << first.size() << " draws as style " << i;
    first.push_back(pixels);
  }
  for (std::size_t i = 0; i < std::size(order); ++i) {
    ExpectTheProgramsOwn(order[i]);
    EXPECT_EQ(Drawn(order[i]), first[i]) << "style " << i << " drawn again differs";
  }
}

class CarriedFace : public ::testing::TestWithParam<Face> {};

TEST_P(CarriedFace, IsTheProgramsOwn) {
  ExpectTheProgramsOwn(GetParam());
}

INSTANTIATE_TEST_SUITE_P(Names, CarriedFace,
                         ::testing::Values(Face{"Arial", false, false}, Face{"Arial", true, false},
                                           Face{"Arial", false, true}, Face{"Arial", true, true},
                                           Face{"MS Sans Serif", false, false},
                                           Face{"MS Sans Serif", true, false},
                                           Face{"ms sans serif", false, false},
                                           Face{"Verdana", false, false}));

TEST(PosixFonts, OtherNamesGoToTheSystemsFonts) {
  EXPECT_FALSE(backend::posix::CarriedFamily("DejaVu Sans"));
  backend::FontSpec system, carried;
  system.name = "DejaVu Sans";
  carried.name = "Arial";
  EXPECT_NE(backend::posix::TextContext(system), backend::posix::TextContext(carried));
}

TEST(PosixFonts, TheMetricNamesAreListedAndNoAlias) {
  // Arial and MS Sans Serif are there whatever is installed; a program that picks "Verdana" only
  // when the list holds it must not be misled into taking a face of other metrics for it.
  EXPECT_TRUE(Installed("Arial"));
  EXPECT_TRUE(Installed("MS Sans Serif"));
  EXPECT_FALSE(Installed("sans-serif"));
}

}  // namespace
#endif
