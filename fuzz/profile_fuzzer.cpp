// libFuzzer target: any bytes as a profile file, looked up with names from the file itself and
// from the raw bytes. Besides crashes and sanitizer reports, it stops on a broken rule: a listed
// name is empty or holds a line end, the list overflows its buffer, a value outgrows its cut, or
// the code page does not round-trip.
#include <cstddef>
#include <cstdint>
#include <string>

#include "vcl/base/Ansi.h"
#include "vcl/formats/ProfileReader.h"

namespace {

void Check(bool rule) {
  if (!rule) __builtin_trap();
}

void CheckValue(const std::optional<std::string>& value) {
  if (value) Check(Utf8ToAnsi(*value).size() <= formats::ProfileReader::kMaxValueBytes);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  Check(Utf8ToAnsi(AnsiToUtf8(bytes)) == bytes);
  AnsiUpperCase(bytes);

  const formats::ProfileReader reader(bytes);
  const auto names = reader.SectionNames();
  std::size_t listed = 1;
  for (const std::string& name : names) {
    Check(!name.empty() && name.find_first_of(std::string("\0\r\n", 3)) == std::string::npos);
    listed += Utf8ToAnsi(name).size() + 1;
  }
  Check(listed <= formats::ProfileReader::kSectionListBytes);

  std::size_t lookups = 0;
  for (const std::string& name : names) {
    if (++lookups > 8) break;
    CheckValue(reader.Value(name, name));
    CheckValue(reader.Value(AnsiUpperCase(name), bytes.substr(0, 4)));
  }
  CheckValue(reader.Value(bytes.substr(0, size / 2), bytes.substr(size / 2)));
  return 0;
}
