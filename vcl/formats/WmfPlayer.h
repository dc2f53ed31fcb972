#pragma once
// Windows metafiles (placeable WMF) replayed record by record onto a canvas.
#include <cstddef>

#include "vcl/formats/MetafileCanvas.h"

namespace formats {

// Draws the picture at its natural size (PlaceableWmfSize) onto canvas. false, with part of it
// drawn, when a record's size, counts or offsets do not fit, or the picture needs more work than
// one picture may take.
bool PlayWmf(const unsigned char* data, std::size_t size, MetafileCanvas& canvas);

}  // namespace formats
