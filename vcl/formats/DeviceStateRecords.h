#pragma once
// The records that change the device state the same way in both formats: each player names its
// own record numbers and where their value lies, the change itself is written once here.
#include <cstdint>
#include <optional>

#include "vcl/formats/MetafilePlayback.h"

namespace formats {

enum class StateRecord {
  kSaveDc,
  kRestoreDc,        // value: which save, signed
  kBackgroundMode,   // value: the mode
  kMapMode,          // value: the mode
  kPolyFillMode,     // value: the mode
  kTextAlign,        // value: the alignment bits
  kRop2,             // value: the mix
  kBackgroundColor,  // value: a colour reference
  kTextColor,        // value: a colour reference
  kWindowOrg,        // point
  kWindowExt,        // point
  kViewportOrg,      // point
  kViewportExt,      // point
};

// A record's number and the state record it is.
struct StateRecordNumber {
  std::uint32_t number;
  StateRecord record;
};

template <std::size_t N>
std::optional<StateRecord> StateRecordOf(std::uint32_t number,
                                         const StateRecordNumber (&numbers)[N]) {
  for (const StateRecordNumber& n : numbers)
    if (n.number == number) return n.record;
  return std::nullopt;
}

// Whether the record takes a point rather than a value.
inline bool TakesPoint(StateRecord record) {
  return record >= StateRecord::kWindowOrg;
}

void PlayStateRecord(MetafilePlayback& playback, StateRecord record, std::int64_t value,
                     PointF point);

}  // namespace formats
