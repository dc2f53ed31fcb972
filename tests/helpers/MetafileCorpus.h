#pragma once
// The corpus of WMF and EMF files written by real programs (tests/data/metafiles/real/<writer>/,
// remade by scripts/make-metafile-corpus.py), each with the system's drawing of it beside it
// (<file>.png) and its manifest (<file>.txt), and what the corpus tests measure of our drawings.
#include <filesystem>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "vcl/base/Pixels.h"

namespace picture_test {

struct CorpusFile {
  std::filesystem::path path;
  std::string name;  // <writer>/<file>
  bool enhanced = false;
};

std::vector<CorpusFile> MetafileCorpus();

// A file held to another share of differing pixels, or to none when negative, and why.
struct Excuse {
  double share;
  const char* reason;
};

// Faults of our players still open, which both tests excuse where the corpus shows them.
inline constexpr char kMonoBrushFault[] =
    "monochrome pattern brushes (EMR_CREATEMONOBRUSH) of gnuplot's patterned fills: the system "
    "fills them with its lines, ours leaves some empty and draws the others otherwise";
inline constexpr char kUserDashFault[] =
    "a geometric pen with a user dash style (PS_USERSTYLE): the system dashes the page's border, "
    "ours leaves it out";
inline constexpr char kCosmeticPathLineFault[] =
    "a one-pixel line of a stroked path (STROKEPATH, cosmetic pen): ours leaves out most of the "
    "keyboard's nearly level top side, which the system draws";
inline constexpr char kStretchedBitmapRowFault[] =
    "a stretched bitmap (the shadow's STRETCHDIBITS or STRETCHDIB pair): ours reaches one row "
    "lower than the system's, onto the picture's last row";

// Our drawing of each file against the reference, with the tolerance the test states: a file
// fails when more than its share of pixels differ (tests/helpers/PictureDifference.h). Each
// failing file leaves a sheet (ours, the reference, the differing pixels in red) in folder, and
// every file its figures in folder/differences.txt.
class CorpusComparison {
 public:
  CorpusComparison(std::filesystem::path folder, int reach, int tolerance, double share,
                   std::map<std::string, Excuse> excused);
  ~CorpusComparison();
  CorpusComparison(const CorpusComparison&) = delete;
  CorpusComparison& operator=(const CorpusComparison&) = delete;

  void Compare(const CorpusFile& file, const backend::Pixels& ours,
               const backend::Pixels& reference);
  // A file our players refused or could not draw.
  void NotDrawn(const CorpusFile& file, const std::string& why);
  // Empty when every file passed; else a line for each file that failed, and by how much.
  std::string Failures() const;

 private:
  std::filesystem::path folder_;
  int reach_, tolerance_;
  double share_;
  std::map<std::string, Excuse> excused_;
  std::ostringstream failures_, figures_;
};

}  // namespace picture_test
