#include "vcl/formats/DeviceStateRecords.h"

namespace formats {

void PlayStateRecord(MetafilePlayback& playback, StateRecord record, std::int64_t value,
                     PointF point) {
  DeviceState& s = playback.State();
  const auto mode = static_cast<unsigned>(value);
  switch (record) {
    case StateRecord::kSaveDc:
      playback.Save();
      break;
    case StateRecord::kRestoreDc:
      playback.Restore(static_cast<int>(value));
      break;
    case StateRecord::kBackgroundMode:
      s.opaqueBackground = mode == kOpaqueBackground;
      break;
    case StateRecord::kMapMode:
      s.mapMode = static_cast<int>(mode);
      break;
    case StateRecord::kPolyFillMode:
      s.fillRule = mode == kWindingFill ? FillRule::Winding : FillRule::Alternate;
      break;
    case StateRecord::kTextAlign:
      s.textAlign = mode;
      break;
    case StateRecord::kRop2:
      s.rop2 = static_cast<int>(mode);
      break;
    case StateRecord::kBackgroundColor:
      s.backgroundColor = FromColorRef(static_cast<std::uint32_t>(value));
      break;
    case StateRecord::kTextColor:
      s.textColor = FromColorRef(static_cast<std::uint32_t>(value));
      break;
    case StateRecord::kWindowOrg:
      s.windowOrg = point;
      break;
    case StateRecord::kWindowExt:
      s.windowExt = point;
      break;
    case StateRecord::kViewportOrg:
      s.viewportOrg = point;
      break;
    case StateRecord::kViewportExt:
      s.viewportExt = point;
      break;
  }
}

}  // namespace formats
