#include "vcl/formats/WmfFile.h"

#include "vcl/formats/PictureHeaders.h"
#include "vcl/formats/WmfRecords.h"

namespace formats {

static_assert(WmfLayout::kHeaderBytes == wmf::kRecordHeaderBytes);

std::uint64_t WmfLayout::Bytes(const ByteReader& records, std::size_t at) {
  return std::uint64_t{records.U32(at + wmf::kSizeAt)} * 2;
}

bool WmfLayout::IsEnd(const ByteReader& records, std::size_t at) {
  return records.U16(at + wmf::kFunctionAt) == wmf::kEof;
}

WmfRecord WmfLayout::Read(const ByteReader& records, std::size_t at, std::size_t bytes) {
  return {records.U16(at + wmf::kFunctionAt),
          records.Part(at + kHeaderBytes, bytes - kHeaderBytes)};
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
  const std::optional<std::size_t> end = WmfRecords::End(file, recordsAt);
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
