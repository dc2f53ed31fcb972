#pragma once
// An enhanced metafile (EMF) checked whole before anything reads it further: its header, and
// the chain of its records up to the end record. The player plays what the check let through.
#include <cstddef>
#include <cstdint>
#include <optional>

#include "vcl/base/Geometry.h"
#include "vcl/formats/ByteReader.h"
#include "vcl/formats/RecordChain.h"

namespace formats {

// What the header record says of the picture.
struct EmfHeader {
  // The frame, in hundredths of a millimetre.
  std::int32_t frameLeft = 0, frameTop = 0, frameRight = 0, frameBottom = 0;
  // The reference device's size in pixels, and in millimetres.
  std::int32_t deviceWidth = 0, deviceHeight = 0, millimetresWidth = 0, millimetresHeight = 0;
  std::uint16_t handles = 0;  // entries of the object table
};

// A record of a checked file: its type, and its bytes from its type field through its last one
// (the offsets inside a record count from its start).
struct EmfRecord {
  std::uint32_t type = 0;
  ByteReader bytes;
};

// How EMF records lie: their type, then their size in bytes (8 or more, a multiple of 4).
struct EmfLayout {
  using Record = EmfRecord;
  static constexpr std::size_t kHeaderBytes = 8, kMultiple = 4;
  static std::uint64_t Bytes(const ByteReader& records, std::size_t at);
  static bool IsEnd(const ByteReader& records, std::size_t at);
  static Record Read(const ByteReader& records, std::size_t at, std::size_t bytes);
};

// The records of a checked file after its header, in file order, the end record last.
using EmfRecords = RecordChain<EmfLayout>;

// An EMF that passed the check. It reads the data it was checked on, which must outlive it.
class EmfFile {
 public:
  // The data, checked: the header record, with the EMF signature and a frame whose size at 96
  // pixels an inch is within the picture limits, then records that each hold 8 bytes or more, a
  // multiple of 4, inside the data, up to an end record. nullopt for anything else.
  static std::optional<EmfFile> Check(const unsigned char* data, std::size_t size);

  // The natural size: the frame's, in pixels at 96 an inch.
  backend::Size Size() const { return size_; }
  const EmfHeader& Header() const { return header_; }
  const EmfRecords& Records() const { return records_; }

 private:
  EmfFile(backend::Size size, const EmfHeader& header, ByteReader records)
      : size_(size), header_(header), records_(records) {}

  backend::Size size_;
  EmfHeader header_;
  EmfRecords records_;
};

}  // namespace formats
