#pragma once
// Fields of a file's bytes, read only where the bytes hold them: every format of this folder
// reads its files through it, so that a damaged file is refused instead of read past its end.
// Numbers are little-endian, as Windows writes them, unless their name says big-endian (JPEG's
// and PNG's).
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace formats {

// A field, a count or an offset outside the bytes that should hold it, a structure that does not
// fit them, or a metafile that asks more work than one picture may take: the file is read, or
// played, no further.
struct Malformed {};

class ByteReader {
 public:
  ByteReader() = default;
  ByteReader(const unsigned char* data, std::size_t size) : data_(data), size_(size) {}
  explicit ByteReader(std::string_view bytes)
      : ByteReader(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size()) {}

  std::size_t Size() const { return size_; }
  // Whether count bytes from at are all inside.
  bool Holds(std::size_t at, std::size_t count) const { return at <= size_ && count <= size_ - at; }

  // Each of these throws Malformed when the field does not lie inside.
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
  std::uint16_t BigU16(std::size_t at) const {
    Need(at, 2);
    return static_cast<std::uint16_t>((data_[at] << 8) | data_[at + 1]);
  }
  std::uint32_t BigU32(std::size_t at) const {
    Need(at, 4);
    return (std::uint32_t{data_[at]} << 24) | (data_[at + 1] << 16) | (data_[at + 2] << 8) |
           data_[at + 3];
  }

  // count bytes from at, all inside.
  ByteReader Part(std::size_t at, std::size_t count) const {
    Need(at, count);
    return {data_ + at, count};
  }
  // count items of itemBytes each from at, all inside; their product is never formed, so that
  // it cannot overflow.
  ByteReader Items(std::size_t at, std::size_t count, std::size_t itemBytes) const {
    Need(at, 0);
    if (itemBytes != 0 && count > (size_ - at) / itemBytes) throw Malformed{};
    return {data_ + at, count * itemBytes};
  }
  // The bytes from at to the end; at may be the end itself.
  ByteReader From(std::size_t at) const {
    Need(at, 0);
    return {data_ + at, size_ - at};
  }
  std::string_view Text(std::size_t at, std::size_t count) const {
    Need(at, count);
    return {reinterpret_cast<const char*>(data_ + at), count};
  }

 private:
  void Need(std::size_t at, std::size_t count) const {
    if (!Holds(at, count)) throw Malformed{};
  }

  const unsigned char* data_ = nullptr;
  std::size_t size_ = 0;
};

}  // namespace formats
