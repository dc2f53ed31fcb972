#pragma once
// A placeable Windows metafile (WMF) checked whole before anything reads it further: its
// placeable header and the metafile's, and the chain of its records up to the end record. The
// player plays what the check let through.
#include <cstddef>
#include <cstdint>
#include <optional>

#include "vcl/base/Geometry.h"
#include "vcl/formats/ByteReader.h"
#include "vcl/formats/RecordChain.h"

namespace formats {

// What the headers say of the picture.
struct WmfHeader {
  // The placeable header's frame, in the metafile's units.
  std::int16_t frameLeft = 0, frameTop = 0, frameRight = 0, frameBottom = 0;
  std::uint16_t objects = 0;  // entries of the object table
};

// A record of a checked file: its function and its parameters, after its 6-byte header.
struct WmfRecord {
  std::uint16_t function = 0;
  ByteReader parameters;
};

// How WMF records lie: their size in 16-bit words (3 or more), then their function.
struct WmfLayout {
  using Record = WmfRecord;
  static constexpr std::size_t kHeaderBytes = 6, kMultiple = 2;
  static std::uint64_t Bytes(const ByteReader& records, std::size_t at);
  static bool IsEnd(const ByteReader& records, std::size_t at);
  static Record Read(const ByteReader& records, std::size_t at, std::size_t bytes);
};

// The records of a checked file after its headers, in file order, the end record last.
using WmfRecords = RecordChain<WmfLayout>;

// A WMF that passed the check. It reads the data it was checked on, which must outlive it.
class WmfFile {
 public:
  // The data, checked: a placeable header with its key, checksum and a frame whose size at 96
  // pixels an inch is within the picture limits, the metafile's header, then records that each
  // hold 6 bytes or more inside the data, up to an end record. nullopt for anything else.
  static std::optional<WmfFile> Check(const unsigned char* data, std::size_t size);

  // The natural size: the frame's, in pixels at 96 an inch.
  backend::Size Size() const { return size_; }
  const WmfHeader& Header() const { return header_; }
  const WmfRecords& Records() const { return records_; }

 private:
  WmfFile(backend::Size size, const WmfHeader& header, ByteReader records)
      : size_(size), header_(header), records_(records) {}

  backend::Size size_;
  WmfHeader header_;
  WmfRecords records_;
};

}  // namespace formats
