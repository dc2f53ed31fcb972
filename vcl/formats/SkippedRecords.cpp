#include "vcl/formats/SkippedRecords.h"

#include <algorithm>
#include <cstdint>
#include <utility>

namespace formats {
namespace {

struct Named {
  std::uint32_t type;
  const char* name;
};

// EMF records that draw, or change how later ones draw, and that are not played.
constexpr Named kEmfSkipped[] = {
    {53, "EMR_EXTFLOODFILL"}, {66, "EMR_WIDENPATH"},     {72, "EMR_FRAMERGN"},
    {73, "EMR_INVERTRGN"},    {79, "EMR_PLGBLT"},        {96, "EMR_POLYTEXTOUTA"},
    {97, "EMR_POLYTEXTOUTW"}, {108, "EMR_SMALLTEXTOUT"}, {115, "EMR_SETLAYOUT"},
};
// The same for WMF.
constexpr Named kWmfSkipped[] = {
    {0x0419, "META_FLOODFILL"},        {0x0548, "META_EXTFLOODFILL"},
    {0x0228, "META_FILLREGION"},       {0x0429, "META_FRAMEREGION"},
    {0x012A, "META_INVERTREGION"},     {0x012B, "META_PAINTREGION"},
    {0x012C, "META_SELECTCLIPREGION"}, {0x0922, "META_BITBLT"},
    {0x0B23, "META_STRETCHBLT"},       {0x01F9, "META_CREATEPATTERNBRUSH"},
};

template <std::size_t N>
void Note(std::uint32_t type, const Named (&table)[N], std::vector<std::string>& names) {
  const auto* found = std::find_if(std::begin(table), std::end(table),
                                   [type](const Named& n) { return n.type == type; });
  if (found == std::end(table)) return;
  if (std::find(names.begin(), names.end(), found->name) == names.end())
    names.push_back(found->name);
}

}  // namespace

std::vector<std::string> SkippedRecords(const EmfFile& emf) {
  std::vector<std::string> names;
  for (const EmfRecord& record : emf.Records()) Note(record.type, kEmfSkipped, names);
  return names;
}

std::vector<std::string> SkippedRecords(const WmfFile& wmf) {
  std::vector<std::string> names;
  for (const WmfRecord& record : wmf.Records()) Note(record.function, kWmfSkipped, names);
  return names;
}

}  // namespace formats
