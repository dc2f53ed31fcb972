// The pictures and icons built into the programs: present, byte for byte as drawn, and of the
// sizes and depths the pages are laid out for.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "assets/Assets.h"
#include "tests/assets/EmbeddedFile.h"
#include "tests/assets/PictureFileHeaders.h"

namespace {

using pictures::EmbeddedFile;

std::vector<unsigned char> Checked(const std::string& name) {
  const auto dir = std::filesystem::path(TEST_DATA_DIR).parent_path().parent_path() / "assets";
  std::ifstream in(dir / name, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

template <typename T>
std::string NameOf(const testing::TestParamInfo<T>& info) {
  std::string name = info.param.name;
  for (char& c : name)
    if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
  return name;
}

TEST(AssetsFind, AnswersNothingForANameNotEmbedded) {
  for (const char* name : {"", "absent.bmp", "fond_accueil", "assets/fond_accueil.bmp"}) {
    const assets::Blob blob = assets::Find(name);
    EXPECT_EQ(blob.data, nullptr) << name;
    EXPECT_EQ(blob.size, 0u) << name;
  }
}

struct Bitmap {
  const char* name;
  int width, height;
};

void PrintTo(const Bitmap& bitmap, std::ostream* os) {
  *os << bitmap.name;
}

class EmbeddedBitmap : public testing::TestWithParam<Bitmap> {};

TEST_P(EmbeddedBitmap, IsTheCheckedInFile) {
  const auto file = EmbeddedFile(GetParam().name);
  ASSERT_NE(file.data(), nullptr) << GetParam().name << " is not embedded";
  const auto expected = Checked(GetParam().name);
  ASSERT_FALSE(expected.empty());
  EXPECT_TRUE(std::equal(file.begin(), file.end(), expected.begin(), expected.end()));
}

// What start-up reads from the medium: the program holds a bitmap in a fraction of its size.
TEST_P(EmbeddedBitmap, IsStoredCompressedToHalfItsSizeAtMost) {
  const assets::Blob blob = assets::Find(GetParam().name);
  ASSERT_NE(blob.data, nullptr) << GetParam().name << " is not embedded";
  EXPECT_TRUE(blob.gzip);
  EXPECT_LE(blob.size * 2, EmbeddedFile(GetParam().name).size()) << blob.size << " bytes stored";
}

TEST(AssetsContents, RefusesADamagedStream) {
  const assets::Blob blob = assets::Find("label_dll.bmp");
  ASSERT_TRUE(blob.gzip);
  std::vector<unsigned char> damaged(blob.data, blob.data + blob.size);
  damaged[damaged.size() / 2] ^= 0x55;
  for (const std::size_t size : {damaged.size(), damaged.size() / 2, std::size_t{3}})
    EXPECT_THROW(assets::Contents({damaged.data(), size, true}), std::runtime_error) << size;
}

TEST_P(EmbeddedBitmap, Is8BitsWithA256ColourPaletteAtItsSize) {
  const Bitmap& want = GetParam();
  const auto file = EmbeddedFile(want.name);
  const auto header = pictures::ReadBmpHeader(file);
  ASSERT_TRUE(header) << want.name << " is no BMP";
  EXPECT_EQ(header->file_size, file.size());
  EXPECT_EQ(header->width, want.width);
  EXPECT_EQ(std::abs(header->height), want.height);
  EXPECT_EQ(header->bits, 8);
  EXPECT_EQ(header->compression, 0u);
  EXPECT_TRUE(header->colours_used == 0 || header->colours_used == 256) << header->colours_used;
  EXPECT_TRUE(pictures::Bmp8::Parse(file)) << "palette or pixels cut short";
}

INSTANTIATE_TEST_SUITE_P(
    Pictures, EmbeddedBitmap,
    testing::Values(Bitmap{"fond_accueil.bmp", 996, 662}, Bitmap{"fond_orvexpci.bmp", 1600, 1200},
                    Bitmap{"glyph_logiciels.bmp", 88, 88},
                    Bitmap{"glyph_logiciels_over.bmp", 88, 88},
                    Bitmap{"glyph_orvexpci.bmp", 88, 88}, Bitmap{"glyph_orvexpci_over.bmp", 88, 88},
                    Bitmap{"glyph_catalogue.bmp", 88, 88},
                    Bitmap{"glyph_catalogue_over.bmp", 88, 88}, Bitmap{"label_dll.bmp", 100, 26},
                    Bitmap{"label_dll_over.bmp", 100, 26}, Bitmap{"label_pilote.bmp", 99, 26},
                    Bitmap{"label_pilote_over.bmp", 99, 26}),
    NameOf<Bitmap>);

struct Icon {
  const char* name;
};

void PrintTo(const Icon& icon, std::ostream* os) {
  *os << icon.name;
}

class EmbeddedIcon : public testing::TestWithParam<Icon> {};

// Read from the tree: each program has its own in its resources, and the launcher's in its
// pictures too.
TEST_P(EmbeddedIcon, IsOne32By32SixteenColourImage) {
  const auto bytes = Checked(GetParam().name);
  const pictures::Bytes file = bytes;
  const auto icon = pictures::ReadIconHeader(file);
  ASSERT_TRUE(icon) << GetParam().name << " is no icon";
  EXPECT_EQ(icon->count, 1);
  EXPECT_EQ(icon->width, 32);
  EXPECT_EQ(icon->height, 32);
  EXPECT_EQ(icon->dib_width, 32);
  EXPECT_EQ(icon->dib_height, 64);  // the colour bits and the mask, one above the other
  EXPECT_EQ(icon->dib_bits, 4);
  EXPECT_TRUE(icon->dib_colours_used == 0 || icon->dib_colours_used == 16);
  // header, 16 colours, 4-bit pixels, then the 1-bit mask with its rows padded to 32 bits
  EXPECT_EQ(icon->image_size, 40u + 16 * 4 + 32 * 16 + 32 * 4);
  EXPECT_EQ(icon->image_offset + icon->image_size, file.size());
}

INSTANTIATE_TEST_SUITE_P(Icons, EmbeddedIcon,
                         testing::Values(Icon{"install.ico"}, Icon{"effacepilote.ico"}),
                         NameOf<Icon>);

TEST(EmbeddedTemplateIcon, IsA45By45Jpeg) {
  const auto size = pictures::ReadJpegSize(EmbeddedFile("exemple.jpg"));
  ASSERT_TRUE(size) << "exemple.jpg missing or no JPEG";
  EXPECT_EQ(size->width, 45);
  EXPECT_EQ(size->height, 45);
}

}  // namespace
