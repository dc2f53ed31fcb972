#include "tests/helpers/MetafileCorpus.h"

#include <algorithm>
#include <fstream>

#include "tests/helpers/PictureDifference.h"
#include "vcl/platform/Drawing.h"

namespace picture_test {

std::vector<CorpusFile> MetafileCorpus() {
  std::vector<CorpusFile> files;
  for (const auto& writer : std::filesystem::directory_iterator(TEST_DATA_DIR "/metafiles/real"))
    for (const auto& entry : std::filesystem::directory_iterator(writer.path())) {
      const std::string extension = entry.path().extension().string();
      if (extension != ".emf" && extension != ".wmf") continue;
      files.push_back({entry.path(),
                       writer.path().filename().string() + "/" + entry.path().filename().string(),
                       extension == ".emf"});
    }
  std::sort(files.begin(), files.end(),
            [](const CorpusFile& a, const CorpusFile& b) { return a.name < b.name; });
  return files;
}

CorpusComparison::CorpusComparison(std::filesystem::path folder, int reach, int tolerance,
                                   double share, std::map<std::string, Excuse> excused)
    : folder_(std::move(folder)),
      reach_(reach),
      tolerance_(tolerance),
      share_(share),
      excused_(std::move(excused)) {
  std::filesystem::remove_all(folder_);
  std::filesystem::create_directories(folder_);
}

CorpusComparison::~CorpusComparison() {
  std::ofstream(folder_ / "differences.txt") << figures_.str();
}

void CorpusComparison::Compare(const CorpusFile& file, const backend::Pixels& ours,
                               const backend::Pixels& reference) {
  if (ours.width != reference.width || ours.height != reference.height) {
    failures_ << "\n  " << file.name << ": drawn " << ours.width << " x " << ours.height
              << ", the reference " << reference.width << " x " << reference.height;
    return;
  }
  const auto difference = MeasureDifference(ours, reference, reach_, tolerance_);
  const int pixels = ours.width * ours.height;
  const double share = double(difference.differing) / pixels;
  figures_ << file.name << " " << difference.differing << " " << pixels << "\n";
  const auto excuse = excused_.find(file.name);
  const double allowed = excuse != excused_.end() ? excuse->second.share : share_;
  if (allowed < 0 || share <= allowed) return;
  std::string sheet = file.name;
  std::replace(sheet.begin(), sheet.end(), '/', '-');
  backend::SavePng(difference.sheet, (folder_ / (sheet + ".png")).string());
  failures_ << "\n  " << file.name << ": " << difference.differing << " pixels of " << pixels
            << " differ (" << 100 * share << " %, at most " << 100 * allowed << " %";
  if (excuse != excused_.end()) failures_ << ", excused so far: " << excuse->second.reason;
  failures_ << ")";
}

void CorpusComparison::NotDrawn(const CorpusFile& file, const std::string& why) {
  figures_ << file.name << " not drawn\n";
  failures_ << "\n  " << file.name << ": not drawn: " << why;
}

std::string CorpusComparison::Failures() const {
  if (failures_.str().empty()) return {};
  return "drawn otherwise than the reference (sheets of ours, the reference and the differing "
         "pixels in red: " +
         (folder_ / "<writer>-<file>.png").string() + "):" + failures_.str();
}

}  // namespace picture_test
