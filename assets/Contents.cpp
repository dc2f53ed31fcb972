#include <zlib.h>

#include <stdexcept>

#include "assets/Assets.h"

namespace assets {

std::vector<unsigned char> Contents(const Blob& blob) {
  if (!blob.gzip) return {blob.data, blob.data + blob.size};
  z_stream stream{};
  // 16 + MAX_WBITS: a gzip header and trailer (whose checksum zlib verifies) around the stream.
  if (inflateInit2(&stream, 16 + MAX_WBITS) != Z_OK)
    throw std::runtime_error("zlib cannot start inflating");
  stream.next_in = const_cast<unsigned char*>(blob.data);
  stream.avail_in = static_cast<uInt>(blob.size);
  std::vector<unsigned char> out;
  int result = Z_OK;
  while (result == Z_OK) {
    // Pictures shrink to between a tenth and a fortieth: a few rounds at most.
    const std::size_t done = out.size();
    out.resize(done + blob.size * 16);
    stream.next_out = out.data() + done;
    stream.avail_out = static_cast<uInt>(out.size() - done);
    result = inflate(&stream, Z_NO_FLUSH);
    out.resize(out.size() - stream.avail_out);
  }
  const bool whole = result == Z_STREAM_END && stream.avail_in == 0;
  inflateEnd(&stream);
  if (!whole) throw std::runtime_error("embedded file damaged");
  return out;
}

}  // namespace assets
