#pragma once
// The drawing objects a metafile creates, selects and deletes, and the table that holds them.
// The table is bounded by the count the file's header declares; slots are allocated as used.
#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <variant>

#include "vcl/base/Geometry.h"
#include "vcl/base/Pixels.h"

namespace formats {

// Colours in a metafile are 0x00BBGGRR.
inline backend::Rgb FromColorRef(std::uint32_t colorRef) {
  return backend::MakeRgb(colorRef & 0xFF, (colorRef >> 8) & 0xFF, (colorRef >> 16) & 0xFF);
}

// Values of the drawing calls that both formats record.
// Raster operations of the bitmap copies: the one that copies the source, and the one that
// leaves the destination as it is (a mask's other half in a quaternary operation).
inline constexpr std::uint32_t kSourceCopy = 0x00CC0020, kKeepDestination = 0x00AA0029;
// A raster operation's truth table: its third byte. It uses the source when it differs from
// itself with the source bits flipped.
inline constexpr unsigned RopTable(std::uint32_t rop) {
  return (rop >> 16) & 0xFF;
}
inline constexpr bool RopUsesSource(std::uint32_t rop) {
  return ((RopTable(rop) >> 2) & 0x33) != (RopTable(rop) & 0x33);
}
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
// The pen style's low bits; the end cap's, the join's and whether the pen is geometric.
inline constexpr std::uint32_t kPenStyleMask = 0xF, kPenCapMask = 0xF00, kPenJoinMask = 0xF000,
                               kPenGeometric = 0x00010000;
inline constexpr std::uint32_t kPenCapSquare = 0x100, kPenCapFlat = 0x200, kPenJoinBevel = 0x1000,
                               kPenJoinMiter = 0x2000;
enum BrushStyle {
  kBrushSolid,
  kBrushNull,
  kBrushHatched,
  kBrushPattern,
  kBrushIndexed,
  kBrushDibPattern,
  kBrushDibPatternPt = 6
};
inline constexpr int kLastHatch = 5;

struct LogPen {
  LogPen() = default;
  LogPen(int style, double width, backend::Rgb color) : style(style), width(width), color(color) {}
  int style = kPenSolid;  // PenStyle
  double width = 0;       // logical units; 0 is one pixel
  backend::Rgb color = 0;
  // An extended pen's end cap and join bits, and whether its width counts at any scale.
  std::uint32_t capJoin = 0;
  bool geometric = false;
};

struct LogBrush {
  LogBrush() = default;
  LogBrush(int style, backend::Rgb color) : style(style), color(color) {}
  int style = kBrushSolid;  // kBrushSolid, kBrushNull, kBrushHatched or kBrushPattern
  backend::Rgb color = 0xFFFFFF;
  int hatch = 0;
  std::shared_ptr<const backend::Pixels> pattern;
  // A monochrome pattern: its black pixels take the text colour, its white ones the background.
  bool monochrome = false;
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
