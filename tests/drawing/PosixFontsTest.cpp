// How Windows font names resolve with fontconfig.
#ifndef _WIN32
#include <gtest/gtest.h>

#include <string>

#include "tests/drawing/SurfaceHelpers.h"

namespace {

using drawing_test::Installed;

// The height is the same for each name, so two measurements of one text can differ only through
// the font chosen.
backend::FontSpec Font(const char* name) {
  backend::FontSpec font;
  font.name = name;
  font.height = -13;
  return font;
}

TEST(PosixFonts, WindowsSansSerifNamesDrawWithLiberationSans) {
  // Without this font, the names below and their reference could all fall back to the same other
  // font and still compare equal.
  ASSERT_TRUE(Installed("Liberation Sans")) << "fonts-liberation is missing: run scripts/deps.sh";
  const std::string text = "Effacer le pilote de ORVEX-PCI";
  const backend::Size liberation = backend::MeasureText(text, Font("Liberation Sans"));
  for (const char* name : {"MS Sans Serif", "Arial"})
    EXPECT_EQ(backend::MeasureText(text, Font(name)), liberation) << name;
}

TEST(PosixFonts, VerdanaFallsBackToDejaVuSans) {
  // A real Verdana would be measured as itself, and without DejaVu Sans there is nothing to
  // compare the fallback with.
  if (Installed("Verdana") || !Installed("DejaVu Sans")) GTEST_SKIP() << "fonts differ here";
  const std::string text = "URLLabel";
  EXPECT_EQ(backend::MeasureText(text, Font("Verdana")),
            backend::MeasureText(text, Font("DejaVu Sans")));
}

TEST(PosixFonts, AliasesAreNotListedAsInstalledFamilies) {
  // A program that picks "Verdana" only when the list holds it must not be misled.
  EXPECT_FALSE(Installed("MS Sans Serif"));
  // A generic fontconfig name: it resolves to some font but is not itself a family.
  EXPECT_FALSE(Installed("sans-serif"));
}

}  // namespace
#endif
