#include "vcl/formats/EmfFile.h"

#include "vcl/formats/EmfRecords.h"
#include "vcl/formats/PictureHeaders.h"

namespace formats {
namespace {

// Where the chain of records from the data's start ends: after the end record, when each
// record up to it holds 8 bytes or more, a multiple of 4, inside the data.
std::optional<std::size_t> EmfRecordsEnd(const ByteReader& file) {
  for (std::size_t at = 0; file.Holds(at, emr::kRecordHeaderBytes);) {
    const std::uint32_t bytes = file.U32(at + emr::kSizeAt);
    if (bytes < emr::kRecordHeaderBytes || bytes % 4 != 0 || !file.Holds(at, bytes))
      return std::nullopt;
    if (file.U32(at + emr::kTypeAt) == emr::kEof) return at + bytes;
    at += bytes;
  }
  return std::nullopt;
}

}  // namespace

EmfRecord EmfRecords::Iterator::operator*() const {
  return {records_->U32(at_ + emr::kTypeAt),
          records_->Part(at_, records_->U32(at_ + emr::kSizeAt))};
}

EmfRecords::Iterator& EmfRecords::Iterator::operator++() {
  at_ += records_->U32(at_ + emr::kSizeAt);
  return *this;
}

std::optional<EmfFile> EmfFile::Check(const unsigned char* data, std::size_t size) try {
  using emr::Header;
  const ByteReader file(data, size);
  if (!file.Holds(0, Header::kBytes) || file.U32(emr::kTypeAt) != emr::kHeader ||
      file.U32(Header::kSignature) != Header::kEmfSignature)
    return std::nullopt;
  const std::optional<std::size_t> end = EmfRecordsEnd(file);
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
