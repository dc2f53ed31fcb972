#pragma once
// Little-endian fields of a metafile record, read only where the record holds them: a damaged
// file ends its playback instead of reading past its end.
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace formats {

// A record, a count or an offset that does not fit: the picture is not played.
struct BadMetafile {};

class MetafileBytes {
 public:
  MetafileBytes(const unsigned char* data, std::size_t size) : data_(data), size_(size) {}

  std::size_t Size() const { return size_; }
  std::uint8_t U8(std::size_t at) const {
    Need(at, 1);
    return data_[at];
  }
  std::uint16_t U16(std::size_t at) const {
    Need(at, 2);
    return static_cast<std::uint16_t>(data_[at] | (data_[at + 1] << 8));
  }
  std::int16_t S16(std::size_t at) const { return static_cast<std::int16_t>(U16(at)); }
  std::uint32_t U32(std::size_t at) const {
    Need(at, 4);
    return data_[at] | (data_[at + 1] << 8) | (data_[at + 2] << 16) |
           (std::uint32_t{data_[at + 3]} << 24);
  }
  std::int32_t S32(std::size_t at) const { return static_cast<std::int32_t>(U32(at)); }
  // count bytes from at, all inside.
  MetafileBytes Part(std::size_t at, std::size_t count) const {
    Need(at, count);
    return {data_ + at, count};
  }
  MetafileBytes From(std::size_t at) const { return Part(at, at <= size_ ? size_ - at : 1); }
  std::string_view Text(std::size_t at, std::size_t count) const {
    Need(at, count);
    return {reinterpret_cast<const char*>(data_ + at), count};
  }

 private:
  void Need(std::size_t at, std::size_t count) const {
    if (at > size_ || count > size_ - at) throw BadMetafile{};
  }
  const unsigned char* data_;
  std::size_t size_;
};

}  // namespace formats
