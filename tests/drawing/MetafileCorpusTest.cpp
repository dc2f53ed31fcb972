// Our players on cairo, through the picture loader the Linux launcher uses, against the system's
// drawing of each file of the corpus of real metafiles (GDI under wine, with wine's own faults set
// right: tests/helpers/MetafileCorpus.h, tests/windows/corpus/SystemMetafileDrawing.h).
//
// The tolerance: cairo and the system do not rasterise alike. Cairo takes a pixel when its centre
// is inside a shape, the system by its own rules for each kind of shape; the system flattens its
// own curves and widens its own pens; text comes from other fonts. An edge may so lie a pixel or
// two apart. A pixel therefore differs only when a channel of it is more than kTolerance outside
// the range that channel takes within kReach pixels of it in the other drawing, measured both
// ways (tests/helpers/PictureDifference.h). kTolerance takes in how two players round a
// gradient's steps and a blended bitmap's colours, far less than two colours one tells apart. A
// wrong colour differs, and a shape or a line missing from either drawing differs over its whole
// area, however thin it is. A file passes when at most kShare of its pixels differ: what edges a
// pixel or two apart leave, less than any shape of an icon that one would miss.
#ifndef _WIN32
#include <cairo.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>

#include "tests/helpers/MetafileCorpus.h"
#include "tests/helpers/PictureDifference.h"
#include "vcl/PictureLoader.h"

namespace {

constexpr int kReach = 2;
constexpr int kTolerance = 40;
constexpr double kShare = 0.01;

// Faults of our players still open, each held to what it draws now.
const std::map<std::string, picture_test::Excuse> kExcused = {
    {"gnuplot-emf/histogram.emf", {0.02, picture_test::kMonoBrushFault}},
    {"inkscape-emf/x-office-document-template.emf", {0.025, picture_test::kUserDashFault}},
    {"libreoffice-emf/edit-select-all.emf", {0.02, picture_test::kStretchedBitmapRowFault}},
    {"libreoffice-emf/input-keyboard.emf", {0.02, picture_test::kCosmeticPathLineFault}},
    {"libreoffice-wmf/dialog-warning.wmf", {0.02, picture_test::kStretchedBitmapRowFault}},
};

std::optional<backend::Pixels> ReadPng(const std::string& path) {
  cairo_surface_t* surface = cairo_image_surface_create_from_png(path.c_str());
  std::optional<backend::Pixels> pixels;
  if (cairo_surface_status(surface) == CAIRO_STATUS_SUCCESS) {
    pixels.emplace(cairo_image_surface_get_width(surface), cairo_image_surface_get_height(surface));
    const unsigned char* data = cairo_image_surface_get_data(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    for (int y = 0; y < pixels->height; ++y)
      for (int x = 0; x < pixels->width; ++x)
        pixels->At(x, y) =
            reinterpret_cast<const std::uint32_t*>(data + y * stride)[x] | 0xFF000000u;
  }
  cairo_surface_destroy(surface);
  return pixels;
}

TEST(MetafileCorpus, OurPlayersDrawWhatTheSystemDraws) {
  const auto corpus = picture_test::MetafileCorpus();
  ASSERT_GE(corpus.size(), 100u) << "the corpus is missing from " TEST_DATA_DIR "/metafiles/real";
  picture_test::CorpusComparison comparison(TEST_BINARY_DIR "/metafile-corpus", kReach, kTolerance,
                                            kShare, kExcused);
  for (const auto& file : corpus) {
    const auto reference = ReadPng(file.path.string() + ".png");
    ASSERT_TRUE(reference) << file.name << ": no reference drawing";
    try {
      comparison.Compare(file, picture_test::OverWhite(LoadPictureFile(file.path.string())),
                         *reference);
    } catch (const std::exception& e) {
      comparison.NotDrawn(file, e.what());
    }
  }
  const std::string failures = comparison.Failures();
  EXPECT_TRUE(failures.empty()) << failures;
}

}  // namespace
#endif
