// Our metafile players against the system's: the reference pictures in pictures/system were
// drawn by the system's player under wine (OLE picture loading, then PlayMetaFile or
// PlayEnhMetaFile), through the Windows build's own picture loader. Edges of curves and text
// (wine's stand-in fonts) may differ by a few pixels; anything more is a fault of ours.
#ifndef _WIN32
#include <cairo.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "vcl/PictureLoader.h"

namespace {

struct Reference {
  const char* file;
  double differingShare;  // at most
};

void PrintTo(const Reference& r, std::ostream* os) {
  *os << r.file;
}

// A pixel over mid-grey, from straight (ours) or premultiplied (cairo's) alpha.
std::uint32_t OverGrey(std::uint32_t argb, bool premultiplied) {
  const std::uint32_t a = argb >> 24;
  std::uint32_t out = 0;
  for (int shift : {16, 8, 0}) {
    const std::uint32_t c = (argb >> shift) & 0xFF;
    const std::uint32_t over = (premultiplied ? c * 255 : c * a) + 0x80 * (255 - a);
    out |= (over / 255) << shift;
  }
  return out;
}

class SystemMetafile : public testing::TestWithParam<Reference> {};

TEST_P(SystemMetafile, LooksAsTheSystemDrawsIt) {
  const std::string name = GetParam().file;
  const std::string path = name == "enregistreur.wmf"
                               ? TEST_DATA_DIR "/../../demo/medium/Logiciels/Images/" + name
                               : TEST_DATA_DIR "/pictures/" + name;
  const backend::Pixels ours = LoadPictureFile(path);
  const std::string reference = TEST_DATA_DIR "/pictures/system/" + name + ".png";
  cairo_surface_t* system = cairo_image_surface_create_from_png(reference.c_str());
  ASSERT_EQ(cairo_surface_status(system), CAIRO_STATUS_SUCCESS) << reference;
  ASSERT_EQ(ours.width, cairo_image_surface_get_width(system));
  ASSERT_EQ(ours.height, cairo_image_surface_get_height(system));
  const unsigned char* data = cairo_image_surface_get_data(system);
  const int stride = cairo_image_surface_get_stride(system);
  int differing = 0;
  for (int y = 0; y < ours.height; ++y) {
    const auto* row = reinterpret_cast<const std::uint32_t*>(data + y * stride);
    for (int x = 0; x < ours.width; ++x) {
      const std::uint32_t a = OverGrey(ours.At(x, y), false), b = OverGrey(row[x], true);
      for (int shift : {16, 8, 0}) {
        if (std::abs(int((a >> shift) & 0xFF) - int((b >> shift) & 0xFF)) > 31) {
          ++differing;
          break;
        }
      }
    }
  }
  cairo_surface_destroy(system);
  EXPECT_LE(differing, GetParam().differingShare * ours.width * ours.height)
      << differing << " pixels of " << ours.width * ours.height << " differ";
}

INSTANTIATE_TEST_SUITE_P(Pictures, SystemMetafile,
                         testing::Values(Reference{"enregistreur.wmf", 0.03},
                                         Reference{"sample.wmf", 0.015},
                                         Reference{"sample.emf", 0.01},
                                         Reference{"shapes.wmf", 0.03},
                                         Reference{"shapes.emf", 0.05}),
                         [](const testing::TestParamInfo<Reference>& info) {
                           std::string name = info.param.file;
                           for (char& c : name)
                             if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
                           return name;
                         });

}  // namespace
#endif
