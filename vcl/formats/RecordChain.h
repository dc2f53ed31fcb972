#pragma once
// The chain of a metafile's records, checked whole before anything reads it further, then walked
// in file order. Both formats' chains are this one: a layout says where a record's size and kind
// lie, the shortest record, and what a record hands its player.
#include <cstddef>
#include <cstdint>
#include <optional>

#include "vcl/formats/ByteReader.h"

namespace formats {

template <class Layout>
class RecordChain {
 public:
  using Record = typename Layout::Record;

  class Iterator {
   public:
    Record operator*() const { return Layout::Read(*records_, at_, Bytes()); }
    Iterator& operator++() {
      at_ += Bytes();
      return *this;
    }
    bool operator==(const Iterator&) const = default;

   private:
    friend RecordChain;
    Iterator(const ByteReader* records, std::size_t at) : records_(records), at_(at) {}
    std::size_t Bytes() const { return static_cast<std::size_t>(Layout::Bytes(*records_, at_)); }
    const ByteReader* records_;
    std::size_t at_;
  };

  // Where the chain from at ends: after the end record, when each record up to it is long enough
  // for its header, of a size its layout allows, and inside the data.
  static std::optional<std::size_t> End(const ByteReader& file, std::size_t at) {
    while (file.Holds(at, Layout::kHeaderBytes)) {
      const std::uint64_t bytes = Layout::Bytes(file, at);
      if (bytes < Layout::kHeaderBytes || bytes % Layout::kMultiple != 0 ||
          bytes > file.Size() - at)
        return std::nullopt;
      if (Layout::IsEnd(file, at)) return at + bytes;
      at += bytes;
    }
    return std::nullopt;
  }

  // records: a chain End has checked, up to the end of its end record.
  explicit RecordChain(ByteReader records) : records_(records) {}
  Iterator begin() const { return {&records_, 0}; }
  Iterator end() const { return {&records_, records_.Size()}; }

 private:
  ByteReader records_;
};

}  // namespace formats
