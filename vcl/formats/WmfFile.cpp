#include "vcl/formats/WmfFile.h"

#include "vcl/formats/PictureHeaders.h"
#include "vcl/formats/WmfRecords.h"

namespace formats {
namespace {

// A record's bytes, from its size in words.
std::uint64_t WmfRecordBytes(const ByteReader& records, std::size_t at) {
  return std::uint64_t{records.U32(at + wmf::kSizeAt)} * 2;
}

// Where the chain of records from at ends: after the end record, when each record up to it
// holds 6 bytes or more inside the data.
std::optional<std::size_t> WmfRecordsEnd(const ByteReader& file, std::size_t at) {
  while (file.Holds(at, wmf::kRecordHeaderBytes)) {
    const std::uint64_t bytes = WmfRecordBytes(file, at);
    if (bytes < wmf::kRecordHeaderBytes || bytes > file.Size() - at) return std::nullopt;
    if (file.U16(at + wmf::kFunctionAt) == wmf::kEof) return at + bytes;
    at += bytes;
  }
  return std::nullopt;
}

}  // namespace

std::size_t WmfRecords::Iterator::Bytes() const {
  return static_cast<std::size_t>(WmfRecordBytes(*records_, at_));
}

WmfRecord WmfRecords::Iterator::operator*() const {
  return {records_->U16(at_ + wmf::kFunctionAt),
          records_->Part(at_ + wmf::kRecordHeaderBytes, Bytes() - wmf::kRecordHeaderBytes)};
}

WmfRecords::Iterator& WmfRecords::Iterator::operator++() {
  at_ += Bytes();
  return *this;
}

std::optional<WmfFile> WmfFile::Check(const unsigned char* data, std::size_t size) try {
  using wmf::Placeable;
  const ByteReader file(data, size);
  if (!file.Holds(0, Placeable::kBytes + wmf::Header::kBytes) ||
      file.U32(Placeable::kKey) != Placeable::kKeyValue)
    return std::nullopt;
  std::uint32_t checksum = 0;
  for (std::size_t at = 0; at < Placeable::kChecksum; at += 2) checksum ^= file.U16(at);
  const std::uint32_t inch = file.U16(Placeable::kInch);
  const ByteReader header = file.Part(Placeable::kBytes, wmf::Header::kBytes);
  const std::size_t recordsAt = Placeable::kBytes + wmf::Header::kBytes;
  const std::optional<std::size_t> end = WmfRecordsEnd(file, recordsAt);
  if (checksum != file.U16(Placeable::kChecksum) || inch == 0 ||
      header.U16(wmf::Header::kHeaderWords) != wmf::Header::kWords || !end)
    return std::nullopt;
  WmfHeader h;
  h.frameLeft = file.S16(Placeable::kFrameLeft);
  h.frameTop = file.S16(Placeable::kFrameTop);
  h.frameRight = file.S16(Placeable::kFrameRight);
  h.frameBottom = file.S16(Placeable::kFrameBottom);
  h.objects = header.U16(wmf::Header::kObjects);
  const std::optional<backend::Size> natural = PictureSize(
      (h.frameRight - h.frameLeft) * 96.0 / inch, (h.frameBottom - h.frameTop) * 96.0 / inch);
  if (!natural) return std::nullopt;
  return WmfFile(*natural, h, file.Part(recordsAt, *end - recordsAt));
} catch (const Malformed&) {
  return std::nullopt;
}

}  // namespace formats
