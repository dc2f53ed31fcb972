#pragma once
// Enhanced metafiles (EMF) replayed record by record onto a canvas.
#include "vcl/formats/EmfFile.h"
#include "vcl/formats/MetafileCanvas.h"

namespace formats {

// Draws the checked picture at its natural size, its frame filling it, onto canvas. false, with
// part of it drawn, when a record's fields, counts or offsets do not fit it, or the picture needs
// more work than one picture may take.
bool PlayEmf(const EmfFile& emf, MetafileCanvas& canvas);

}  // namespace formats
