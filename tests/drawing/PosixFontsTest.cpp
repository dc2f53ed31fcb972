// The names the forms use resolve to the faces the programs carry, whatever the machine has.
#ifndef _WIN32
#include <gtest/gtest.h>
#include <pango/pango.h>

#include <string>

#include "tests/drawing/SurfaceHelpers.h"
#include "vcl/platform/posix/Fonts.h"

namespace {

using drawing_test::Installed;

struct Face {
  const char* family;
  bool bold, italic;
};

class CarriedFace : public ::testing::TestWithParam<Face> {};

// What pango loads for the name is one of the programs' faces, in the weight and slant asked.
TEST_P(CarriedFace, IsTheProgramsOwn) {
  const Face face = GetParam();
  backend::FontSpec spec;
  spec.name = face.family;
  spec.height = -13;
  spec.bold = face.bold;
  spec.italic = face.italic;
  PangoContext* context = backend::posix::TextContext(face.family);
  PangoFont* font = pango_context_load_font(context, backend::posix::FontDescription(spec));
  ASSERT_NE(font, nullptr) << face.family;
  PangoFontDescription* loaded = pango_font_describe(font);
  EXPECT_STREQ(pango_font_description_get_family(loaded), "Nordale Sans") << face.family;
  EXPECT_EQ(pango_font_description_get_weight(loaded) >= PANGO_WEIGHT_BOLD, face.bold);
  EXPECT_EQ(pango_font_description_get_style(loaded) != PANGO_STYLE_NORMAL, face.italic);
  pango_font_description_free(loaded);
  g_object_unref(font);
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
  EXPECT_NE(backend::posix::TextContext("DejaVu Sans"), backend::posix::TextContext("Arial"));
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
