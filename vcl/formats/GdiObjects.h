#pragma once
// The drawing objects a metafile creates, selects and deletes, and the table that holds them.
// The table is bounded by the count the file's header declares; slots are allocated as used.
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <variant>

#include "vcl/base/Geometry.h"

namespace formats {

// Colours in a metafile are 0x00BBGGRR.
inline backend::Rgb FromColorRef(std::uint32_t colorRef) {
  return backend::MakeRgb(colorRef & 0xFF, (colorRef >> 8) & 0xFF, (colorRef >> 16) & 0xFF);
}

// Values of the drawing calls that both formats record.
// Raster operations of the bitmap copies.
inline constexpr std::uint32_t kSourceCopy = 0x00CC0020, kPatternCopy = 0x00F00021,
                               kWhiteness = 0x00FF0062, kBlackness = 0x00000042;
// A bitmap's colour usage: its colours index the selected palette (DIB_PAL_COLORS).
inline constexpr std::uint32_t kPaletteIndices = 1;
// Text options: the rectangle given is filled behind the text, or clips it.
inline constexpr unsigned kTextOpaque = 2, kTextClipped = 4;
// The background mode that fills behind text and hatches, and the winding fill mode.
inline constexpr unsigned kOpaqueBackground = 2, kWindingFill = 2;

enum PenStyle {
  kPenSolid,
  kPenDash,
  kPenDot,
  kPenDashDot,
  kPenDashDotDot,
  kPenNull,
  kPenInsideFrame
};
enum BrushStyle { kBrushSolid, kBrushNull, kBrushHatched };

struct LogPen {
  int style = kPenSolid;  // PenStyle
  double width = 0;       // logical units; 0 is one pixel
  backend::Rgb color = 0;
};

struct LogBrush {
  int style = kBrushSolid;  // BrushStyle; patterns are played as no brush
  backend::Rgb color = 0xFFFFFF;
};

struct LogFont {
  double height = 0;      // logical units, Windows' sign
  double escapement = 0;  // tenths of a degree
  int weight = 400;
  bool italic = false, underline = false, strikeout = false;
  std::string face;  // UTF-8
};

// A palette, region or other object that only takes its slot.
struct OtherObject {};

using GdiObject = std::variant<LogPen, LogBrush, LogFont, OtherObject>;

class ObjectTable {
 public:
  explicit ObjectTable(std::size_t capacity) : capacity_(capacity) {}
  // WMF: the lowest free slot takes the object; a full table drops it.
  void AddToFirstFree(GdiObject object);
  // EMF: the record names the slot.
  void Put(std::size_t index, GdiObject object);
  const GdiObject* Find(std::size_t index) const;
  void Remove(std::size_t index);

 private:
  std::size_t capacity_;
  std::map<std::size_t, GdiObject> objects_;
  std::size_t used_ = 0;         // slots handed out from the start of the table
  std::set<std::size_t> freed_;  // free slots below used_
};

}  // namespace formats
