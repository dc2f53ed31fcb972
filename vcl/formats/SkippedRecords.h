#pragma once
// The records that the system's player would draw with and ours leaves out, so that a medium's
// author learns before burning that an icon will look otherwise under Linux. Records that change
// nothing visible (palettes, colour management, comments and the EMF+ records inside them) are
// not among them.
#include <string>
#include <vector>

#include "vcl/formats/EmfFile.h"
#include "vcl/formats/WmfFile.h"

namespace formats {

// Their names, each once, in the order the file first uses them.
std::vector<std::string> SkippedRecords(const EmfFile& emf);
std::vector<std::string> SkippedRecords(const WmfFile& wmf);

}  // namespace formats
