// The PNG files the backend writes, read back by the system's own decoder.
#include <gtest/gtest.h>
#include <wincodec.h>

#include "tests/windows/WindowsTestSupport.h"
#include "vcl/platform/Drawing.h"
#include "vcl/platform/win32/WinApi.h"
#include "vcl/platform/win32/WinText.h"

namespace {

// Holds one COM reference and gives it back at the end of the scope, so the early returns below
// need no clean-up. The pointer stays null when the call meant to fill it fails. Do not copy an
// instance: both copies would release the same reference.
template <class T>
struct Released {
  T* p = nullptr;
  ~Released() {
    if (p) p->Release();
  }
};

// The file as the system's imaging component decodes it, in straight 32-bit BGRA.
backend::Pixels Decoded(const std::string& path) {
  // Must come first: CoCreateInstance fails on a thread where COM has not been initialised.
  backend::win32::EnsureCom();
  Released<IWICImagingFactory> factory;
  Released<IWICBitmapDecoder> decoder;
  Released<IWICBitmapFrameDecode> frame;
  Released<IWICFormatConverter> converter;
  UINT width = 0, height = 0;
  // The chain stops at the first failure, so no later call goes through a pointer that was not
  // filled. Any failure gives an empty picture, which equals none of the pictures written here.
  if (FAILED(CoCreateInstance(CLSID_WICImagingFactory, nullptr, CLSCTX_INPROC_SERVER,
                              IID_PPV_ARGS(&factory.p))) ||
      FAILED(factory.p->CreateDecoderFromFilename(backend::win32::Wide(path).c_str(), nullptr,
                                                  GENERIC_READ, WICDecodeMetadataCacheOnDemand,
                                                  &decoder.p)) ||
      FAILED(decoder.p->GetFrame(0, &frame.p)) ||
      FAILED(factory.p->CreateFormatConverter(&converter.p)) ||
      FAILED(converter.p->Initialize(frame.p, GUID_WICPixelFormat32bppBGRA, WICBitmapDitherTypeNone,
                                     nullptr, 0, WICBitmapPaletteTypeCustom)) ||
      FAILED(converter.p->GetSize(&width, &height)))
    return {};
  backend::Pixels pixels(static_cast<int>(width), static_cast<int>(height));
  // Rows are packed, width * 4 bytes each, as the pixels lie in argb. In memory B, G, R, A is the
  // little-endian form of 0xAARRGGBB, so no bytes need swapping.
  if (FAILED(converter.p->CopyPixels(nullptr, width * 4, static_cast<UINT>(pixels.argb.size() * 4),
                                     reinterpret_cast<BYTE*>(pixels.argb.data()))))
    return {};
  return pixels;
}

struct PngCase {
  const char* name;
  int width, height;
};

class PngFile : public testing::TestWithParam<PngCase> {};

// Alpha varies with the position, so clear and half-clear pixels are covered. At (36, 4) alpha is
// 256 % 256 = 0 while the colour is (36, 4, 144): the colour under a clear pixel must survive too.
// The 300 × 200 case has 200 rows of 1 + 1200 bytes, 240200 in all, hence at least four blocks.
TEST_P(PngFile, TheSystemReadsBackEveryPixel) {
  backend::Pixels picture(GetParam().width, GetParam().height);
  for (int y = 0; y < picture.height; ++y)
    for (int x = 0; x < picture.width; ++x)
      picture.At(x, y) = (static_cast<std::uint32_t>((x * 7 + y) % 256) << 24) |
                         backend::MakeRgb(x % 256, y % 256, (x * y) % 256);
  wintest::Folder folder;
  const std::string path = folder / "frame.png";
  ASSERT_TRUE(backend::SavePng(picture, path));
  EXPECT_EQ(Decoded(path), picture);
}

// The raw rows of the larger ones take several stored blocks of at most 65535 bytes.
INSTANTIATE_TEST_SUITE_P(Sizes, PngFile,
                         testing::Values(PngCase{"OnePixel", 1, 1}, PngCase{"Small", 7, 3},
                                         PngCase{"SeveralBlocks", 300, 200}),
                         [](const auto& info) { return std::string(info.param.name); });

// Two separate refusals: a folder that does not exist, and a picture without pixels whose path
// could be written.
TEST(PngFile, NothingIsWrittenWhereNoFileCanBe) {
  wintest::Folder folder;
  EXPECT_FALSE(backend::SavePng(backend::Pixels(2, 2), folder / "absent\\frame.png"));
  EXPECT_FALSE(backend::SavePng(backend::Pixels(), folder / "empty.png"));
}

}  // namespace
