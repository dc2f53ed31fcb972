#pragma once
// A metafile's pictures at the last few device sizes it was played at, for the drawing drivers
// that play it again at each scale: a picture drawn at one or two sizes is played once per size.
#include <cstddef>
#include <memory>
#include <utility>
#include <vector>

#include "vcl/base/Geometry.h"

namespace backend {

template <class Picture>
class PlayedSizes {
 public:
  // The picture played at size: made by play the first time (null when it plays nothing, which
  // is not kept), then kept while older sizes make room.
  template <class Play>
  const Picture* At(Size size, Play&& play) {
    for (const auto& [played, picture] : played_)
      if (played == size) return picture.get();
    std::unique_ptr<Picture> picture = play();
    if (!picture) return nullptr;
    if (played_.size() == kMost) played_.erase(played_.begin());
    played_.emplace_back(size, std::move(picture));
    return played_.back().second.get();
  }

 private:
  static constexpr std::size_t kMost = 4;
  std::vector<std::pair<Size, std::unique_ptr<Picture>>> played_;
};

}  // namespace backend
