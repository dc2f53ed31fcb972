#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>

#include "tests/helpers/Exceptions.h"
#include "vcl/Exception.h"
#include "vcl/PictureLoader.h"

namespace {

const std::string kPictures = TEST_DATA_DIR "/pictures/";

struct Rgba {
  int r, g, b, a;
};

Rgba Split(std::uint32_t argb) {
  return {static_cast<int>((argb >> 16) & 0xFF), static_cast<int>((argb >> 8) & 0xFF),
          static_cast<int>(argb & 0xFF), static_cast<int>(argb >> 24)};
}

// Close enough for JPEG's losses and the renderers' edges.
testing::AssertionResult Near(std::uint32_t actual, std::uint32_t expected) {
  const Rgba a = Split(actual), e = Split(expected);
  if (std::abs(a.r - e.r) <= 12 && std::abs(a.g - e.g) <= 12 && std::abs(a.b - e.b) <= 12 &&
      std::abs(a.a - e.a) <= 12)
    return testing::AssertionSuccess();
  return testing::AssertionFailure() << std::hex << "0x" << actual << " instead of 0x" << expected;
}

struct Probe {
  int x, y;
  std::uint32_t argb;
};

struct SampleCase {
  const char* file;
  int width, height;
  std::vector<Probe> probes;
};

void PrintTo(const SampleCase& c, std::ostream* os) {
  *os << c.file;
}

class PictureSample : public testing::TestWithParam<SampleCase> {};

TEST_P(PictureSample, LoadsAtItsNaturalSizeWithItsColours) {
  const SampleCase& c = GetParam();
  const backend::Pixels pixels = LoadPictureFile(kPictures + c.file);
  ASSERT_EQ(pixels.width, c.width);
  ASSERT_EQ(pixels.height, c.height);
  for (const Probe& p : c.probes)
    EXPECT_TRUE(Near(pixels.At(p.x, p.y), p.argb)) << "at " << p.x << "," << p.y;
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, PictureSample,
    testing::Values(
        SampleCase{"sample.bmp", 40, 30, {{5, 5, 0xFFFF0000}, {35, 25, 0xFF0000FF}}},
        SampleCase{"sample.jpg", 48, 32, {{4, 16, 0xFF00C000}, {44, 16, 0xFFFFFFFF}}},
        SampleCase{"Sample.JPEG", 48, 32, {{4, 16, 0xFF00C000}}},
        // The 32 × 32 image of three (16 red, 32 green and transparent, 48 blue).
        SampleCase{"sample.ico", 32, 32, {{4, 16, 0xFF00FF00}, {28, 16, 0x00000000}}},
        // Its one image PNG-compressed, as icon editors write them now.
        SampleCase{"png-entry.ico", 32, 32, {{4, 16, 0xFF00C000}, {28, 16, 0x00000000}}},
        // A bitmap image without its mask, as some icon writers leave it: shown whole.
        SampleCase{"no-mask.ico", 32, 32, {{4, 16, 0xFF00FF00}, {28, 16, 0xFF0000FF}}},
        // One of each record the players draw with (make_metafiles.py): played whole, the
        // disk of a path's four curves and the outline of a rectangle where they show.
        SampleCase{"records.emf", 96, 64, {{48, 20, 0xFF000000}}},
        SampleCase{"records.wmf", 96, 64, {{50, 50, 0xFF000000}}},
        // 65535 objects declared, 2000 created: the last brush created fills.
        SampleCase{"objects-65535.wmf", 96, 64, {{10, 10, 0xFFCF0000}}},
        // 1440 × 960 twips: 96 × 64 pixels; red, with a blue diamond on the right.
        SampleCase{"sample.wmf", 96, 64, {{10, 32, 0xFFFF0000}, {72, 32, 0xFF0000FF}}},
        // A 25.40 × 16.93 mm frame: 96 × 64 pixels; yellow, with a green ellipse on the right.
        SampleCase{"sample.emf", 96, 64, {{10, 32, 0xFFFFFF00}, {72, 32, 0xFF00A000}}},
        // Drawn the same way by both kinds (make_metafiles.py): a rounded rectangle with a
        // 3-pixel navy outline, an orange ellipse, a teal pie of 45 degrees from the right, a
        // teal frame around a hole, a 4 × 2 bitmap stretched five times (red, green, blue,
        // white over black), and after a restore of the saved state a green rectangle
        // outlined with the first pen again (black).
        SampleCase{"shapes.wmf",
                   120,
                   80,
                   {{30, 20, 0xFFC8C8FF},
                    {5, 20, 0xFF000080},
                    {72, 20, 0xFFFF8000},
                    {110, 16, 0xFF00A0A0},
                    {102, 10, 0xFFFFFFFF},
                    {15, 60, 0xFF00A0A0},
                    {30, 62, 0xFFFFFFFF},
                    {97, 37, 0xFFFF0000},
                    {102, 37, 0xFF00FF00},
                    {107, 37, 0xFF0000FF},
                    {100, 42, 0xFF000000},
                    {110, 78, 0xFF00C800},
                    {100, 78, 0xFF000000}}},
        SampleCase{"shapes.emf",
                   120,
                   80,
                   {{30, 20, 0xFFC8C8FF},
                    {6, 20, 0xFF000080},
                    {72, 20, 0xFFFF8000},
                    {110, 16, 0xFF00A0A0},
                    {102, 8, 0xFFFFFFFF},
                    {15, 60, 0xFF00A0A0},
                    {30, 62, 0xFFFFFFFF},
                    {62, 37, 0xFFFF0000},
                    {67, 37, 0xFF00FF00},
                    {72, 37, 0xFF0000FF},
                    {70, 42, 0xFF000000},
                    {110, 77, 0xFF00C800},
                    {100, 77, 0xFF000000}}}),
    [](const testing::TestParamInfo<SampleCase>& info) {
      std::string name = info.param.file;
      for (char& c : name)
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
      return name;
    });

// The message names the file as it was looked up, in the system's own separators: on Linux "/"
// throughout, the folders in the case they have on the disc, the missing name as asked.
TEST(PictureLoader, MissingFileCannotBeOpened) {
#ifdef _WIN32
  std::string named = kPictures + "absent.bmp";
  std::replace(named.begin(), named.end(), '/', '\\');
  const std::pair<std::string, std::string> cases[] = {{kPictures + "absent.bmp", named}};
#else
  const std::string data = TEST_DATA_DIR;
  const std::pair<std::string, std::string> cases[] = {
      {kPictures + "absent.bmp", kPictures + "absent.bmp"},
      {data + "\\PICTURES\\Absente.BMP", kPictures + "Absente.BMP"},
      {data + "/pictures\\absent\\x.jpg", kPictures + "absent/x.jpg"}};
#endif
  for (const auto& [path, named] : cases) {
    EXPECT_THROW(LoadPictureFile(path), EFOpenError);
    EXPECT_EQ(MessageOf([&] { LoadPictureFile(path); }), "Impossible d'ouvrir le fichier " + named);
  }
}

// The kind comes from the extension before the file is opened, as the VCL picture class looks
// it up: an unknown extension is reported even for a file that does not exist.
TEST(PictureLoader, UnknownExtensionIsReportedBeforeTheFile) {
  EXPECT_EQ(MessageOf([] { LoadPictureFile(kPictures + "absent.png"); }),
            "Extension de fichier graphique inconnue (.png)");
  EXPECT_EQ(MessageOf([] { LoadPictureFile(kPictures + "sample"); }),
            "Extension de fichier graphique inconnue (.)");
  EXPECT_EQ(MessageOf([] { LoadPictureFile(kPictures + "sample.bmp.GIF"); }),
            "Extension de fichier graphique inconnue (.GIF)");
  EXPECT_THROW(LoadPictureFile(kPictures + "absent.png"), EInvalidGraphic);
}

struct InvalidCase {
  const char* file;
  const char* message;
};

void PrintTo(const InvalidCase& c, std::ostream* os) {
  *os << c.file;
}

class InvalidPicture : public testing::TestWithParam<InvalidCase> {};

TEST_P(InvalidPicture, FailsWithTheMessageOfItsKind) {
  const std::string path = kPictures + GetParam().file;
  EXPECT_THROW(LoadPictureFile(path), EInvalidGraphic);
  EXPECT_EQ(MessageOf([&] { LoadPictureFile(path); }), GetParam().message);
}

INSTANTIATE_TEST_SUITE_P(
    Files, InvalidPicture,
    testing::Values(InvalidCase{"truncated.bmp", "Image bitmap incorrecte"},
                    InvalidCase{"png-named.bmp", "Image bitmap incorrecte"},
                    InvalidCase{"truncated.ico", "Image icône incorrecte"},
                    InvalidCase{"bmp-named.ico", "Image icône incorrecte"},
                    InvalidCase{"truncated.jpg", "Image JPEG incorrecte"},
                    InvalidCase{"png-named.jpg", "Image JPEG incorrecte"},
                    InvalidCase{"truncated.wmf", "Métafichier incorrect"},
                    InvalidCase{"emf-named.wmf", "Métafichier incorrect"},
                    InvalidCase{"truncated.emf", "Métafichier incorrect"},
                    InvalidCase{"wmf-named.emf", "Métafichier incorrect"},
                    // Headers asking for more than a picture may have.
                    InvalidCase{"rle-4096.bmp", "Image bitmap incorrecte"},
                    InvalidCase{"palette-over-depth.bmp", "Image bitmap incorrecte"},
                    InvalidCase{"rle-palette-over-depth.bmp", "Image bitmap incorrecte"},
                    InvalidCase{"frame-60000.jpg", "Image JPEG incorrecte"},
                    InvalidCase{"entry-60000.ico", "Image icône incorrecte"},
                    InvalidCase{"frame-4096.emf", "Métafichier incorrect"},
                    InvalidCase{"bogus-dib.wmf", "Métafichier incorrect"}),
    [](const testing::TestParamInfo<InvalidCase>& info) {
      std::string name = info.param.file;
      for (char& c : name)
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
      return name;
    });

std::string ReadAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

TEST(PictureLoader, BytesInMemoryLoadByTheirExtension) {
  const std::string bmp = ReadAll(kPictures + "sample.bmp");
  const auto* data = reinterpret_cast<const unsigned char*>(bmp.data());
  EXPECT_EQ(LoadPictureBytes(data, bmp.size(), ".BMP"), LoadPictureFile(kPictures + "sample.bmp"));
  EXPECT_EQ(LoadPictureBytes(data, bmp.size(), "bmp").width, 40);
  EXPECT_EQ(MessageOf([&] { LoadPictureBytes(data, bmp.size(), "jpg"); }), "Image JPEG incorrecte");
  EXPECT_EQ(MessageOf([&] { LoadPictureBytes(data, bmp.size(), "gif"); }),
            "Extension de fichier graphique inconnue (.gif)");
  EXPECT_EQ(MessageOf([&] { LoadPictureBytes(data, 0, "bmp"); }), "Image bitmap incorrecte");
}

}  // namespace
