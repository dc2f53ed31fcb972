// The JPEG framing check that stands before the system's decoder.
#include <gtest/gtest.h>

#include <string>

#include "vcl/formats/JpegFrame.h"

namespace {

using namespace std::string_literals;

struct FrameCase {
  const char* name;
  std::string bytes;
  bool complete;
};

class JpegFrame : public testing::TestWithParam<FrameCase> {};

// The length is passed beside the pointer, since the bytes hold zeros of their own.
TEST_P(JpegFrame, TellsAWholeImageFromAPart) {
  const std::string& b = GetParam().bytes;
  EXPECT_EQ(formats::JpegComplete(reinterpret_cast<const unsigned char*>(b.data()), b.size()),
            GetParam().complete);
}

// The s suffix takes the length from the literal, so bytes after a zero are kept. Without it kApp0
// would end after its first two bytes.
const std::string kSoi = "\xFF\xD8"s, kEoi = "\xFF\xD9"s;
// The length field counts its own two bytes: 6 is 2 + 4.
const std::string kApp0 = "\xFF\xE0\x00\x06JFIF"s;     // a segment of 4 bytes after its length
const std::string kSos = "\xFF\xDA\x00\x04\x01\x02"s;  // scan header
const std::string kData = "\x12\x34\xFF\x00\x56\xFF\xD0\x78"s;  // stuffed zero, restart marker

// The cut cases stop at chosen places: three bytes of kData end on a lone FF, and five bytes of
// kApp0 leave one of the four bytes its length promises. The overlong segment announces 0x1000 =
// 4096 bytes with only the end marker behind it.
INSTANTIATE_TEST_SUITE_P(
    Files, JpegFrame,
    testing::Values(
        FrameCase{"Whole", kSoi + kApp0 + kSos + kData + kEoi, true},
        FrameCase{"TwoScans", kSoi + kSos + kData + "\xFF\xC4\x00\x02"s + kSos + kData + kEoi,
                  true},
        FrameCase{"FillBytesBeforeAMarker", kSoi + "\xFF\xFF"s + kApp0 + kSos + kEoi, true},
        FrameCase{"TrailingBytesAfterTheEnd", kSoi + kSos + kData + kEoi + "xyz", true},
        FrameCase{"NoEnd", kSoi + kApp0 + kSos + kData, false},
        FrameCase{"CutInTheData", kSoi + kSos + kData.substr(0, 3), false},
        FrameCase{"CutInASegment", kSoi + kApp0.substr(0, 5), false},
        FrameCase{"EndBeforeAnyScan", kSoi + kApp0 + kEoi, false},
        FrameCase{"SegmentLongerThanTheFile", kSoi + "\xFF\xE0\x10\x00"s + kEoi, false},
        FrameCase{"NotAJpeg", "BM" + kSos + kEoi, false}, FrameCase{"Empty", "", false}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
