#include "vcl/formats/EmfFile.h"

#include "vcl/formats/EmfRecords.h"
#include "vcl/formats/PictureHeaders.h"

namespace formats {

static_assert(EmfLayout::kHeaderBytes == emr::kRecordHeaderBytes);

std::uint64_t EmfLayout::Bytes(const ByteReader& records, std::size_t at) {
  return records.U32(at + emr::kSizeAt);
}

bool EmfLayout::IsEnd(const ByteReader& records, std::size_t at) {
  return records.U32(at + emr::kTypeAt) == emr::kEof;
}

EmfRecord EmfLayout::Read(const ByteReader& records, std::size_t at, std::size_t bytes) {
  return {records.U32(at + emr::kTypeAt), records.Part(at, bytes)};
}

std::optional<EmfFile> EmfFile::Check(const unsigned char* data, std::size_t size) try {
  using emr::Header;
  const ByteReader file(data, size);
  if (!file.Holds(0, Header::kBytes) || file.U32(emr::kTypeAt) != emr::kHeader ||
      file.U32(Header::kSignature) != Header::kEmfSignature)
    return std::nullopt;
  const std::optional<std::size_t> end = EmfRecords::End(file, 0);
  if (!end) return std::nullopt;
  const std::size_t recordsAt = file.U32(emr::kSizeAt);  // after the header record
  EmfHeader header;
  header.frameLeft = file.S32(Header::kFrameLeft);
  header.frameTop = file.S32(Header::kFrameTop);
  header.frameRight = file.S32(Header::kFrameRight);
  header.frameBottom = file.S32(Header::kFrameBottom);
  header.deviceWidth = file.S32(Header::kDeviceWidth);
  header.deviceHeight = file.S32(Header::kDeviceHeight);
  header.millimetresWidth = file.S32(Header::kMillimetresWidth);
  header.millimetresHeight = file.S32(Header::kMillimetresHeight);
  header.handles = file.U16(Header::kHandles);
  const std::optional<backend::Size> natural =
      PictureSize((double(header.frameRight) - header.frameLeft) * 96 / 2540,
                  (double(header.frameBottom) - header.frameTop) * 96 / 2540);
  if (!natural) return std::nullopt;
  return EmfFile(*natural, header, file.Part(recordsAt, *end - recordsAt));
} catch (const Malformed&) {
  return std::nullopt;
}

}  // namespace formats
