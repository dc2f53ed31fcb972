#pragma once
// Windows metafiles (placeable WMF) replayed record by record onto a canvas.
#include "vcl/formats/MetafileCanvas.h"
#include "vcl/formats/WmfFile.h"

namespace formats {

// Draws the checked picture at its natural size onto canvas. false, with part of it drawn, when
// a record's parameters, counts or offsets do not fit it, or the picture needs more work than
// one picture may take.
bool PlayWmf(const WmfFile& wmf, MetafileCanvas& canvas);

}  // namespace formats
